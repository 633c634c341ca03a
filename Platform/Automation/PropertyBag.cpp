#include "PropertyBag.h"

namespace zova {

Variant MemoryPropertyBag::read(StringView key, const Variant& defaultValue) const {
    for (const auto& [k, v] : entries_)
        if (equalsNoCase(k, key))
            return v;
    return defaultValue;
}

void MemoryPropertyBag::write(StringView key, const Variant& value, const Variant& defaultValue) {
    if (value.isObject() || value.isMissing())
        return;
    if (value.sameValue(defaultValue)) {
        // Nothing is stored for a default, not even a value written before.
        std::erase_if(entries_, [&](const Entry& e) { return equalsNoCase(e.first, key); });
        return;
    }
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
