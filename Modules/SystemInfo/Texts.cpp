/*
 * Picks the French or English text by the thread's Language setting; any other value gives an
 * empty text.
 */
#include "Texts.h"

namespace zova::sysinfo {

String byLanguage(StringView french, StringView english) {
    switch (controlSettings().Language) {
    case 1:
        return String(french);
    case 2:
        return String(english);
    default:
        return {};
    }
}

} // namespace zova::sysinfo
