// Property bags: where a container keeps a control's properties between sessions.
#pragma once

#include "Variant.h"

#include <utility>
#include <vector>

namespace zova {

class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    // The value stored under the key (compared without regard to case), or the default.
    virtual Variant read(StringView key, const Variant& defaultValue) const = 0;
    // Stores the value unless it equals the default. An object value cannot be persisted
    // and is skipped without failing, so that the other properties are still saved.
    virtual void write(StringView key, const Variant& value, const Variant& defaultValue) = 0;
};

// A bag in memory that keeps its entries in the order they were first written.
class MemoryPropertyBag : public PropertyBag {
public:
    using Entry = std::pair<String, Variant>;

    Variant read(StringView key, const Variant& defaultValue) const override;
    void write(StringView key, const Variant& value, const Variant& defaultValue) override;

    const std::vector<Entry>& entries() const { return entries_; }
    // Sets an entry as loaded from storage (no default comparison).
    void set(StringView key, Variant value);
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

} // namespace zova
