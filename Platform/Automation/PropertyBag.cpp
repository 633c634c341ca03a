#include "PropertyBag.h"

namespace zova {

Variant MemoryPropertyBag::read(StringView key, const Variant& defaultValue) const {
    for (const auto& [k, v] : entries_)
        if (equalsNoCase(k, key))
            return v;
    return defaultValue;
}

void MemoryPropertyBag::write(StringView key, const Variant& value, const Variant& defaultValue) {
    if (value.sameValue(defaultValue) || value.isObject() || value.isMissing())
        return;
    set(key, value);
}

void MemoryPropertyBag::set(StringView key, Variant value) {
    for (auto& [k, v] : entries_) {
        if (equalsNoCase(k, key)) {
            v = std::move(value);
            return;
        }
    }
    entries_.emplace_back(String(key), std::move(value));
}

} // namespace zova
