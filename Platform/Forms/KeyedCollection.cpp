/*
 * Turns the common controls' error numbers into automation errors with fixed messages, and reads a
 * caller's key argument, where only a non-empty string counts as a key.
 */
#include "KeyedCollection.h"

namespace zova::forms {

void throwCommonControlError(int32_t number) {
    switch (number) {
    case ccerr::IndexOutOfBounds:
        throw AutomationError(number, u"Index out of bounds");
    case ccerr::ElementNotFound:
        throw AutomationError(number, u"Element not found");
    case ccerr::KeyNotUnique:
        throw AutomationError(number, u"Key is not unique in collection");
    case ccerr::InvalidKey:
        throw AutomationError(number, u"Invalid key");
    case ccerr::ImageListNotInitialized:
        throw AutomationError(number, u"ImageList must be initialized before it can be used");
    default:
        throw AutomationError(number);
    }
}

std::optional<String> collectionKey(const Variant& key) {
    // An empty string is no key, so any number of members may lack one; a number is not turned
    // into text here.
    if (key.type() != VarType::String || key.toString().empty())
        return std::nullopt;
    return key.toString();
}

} // namespace zova::forms
