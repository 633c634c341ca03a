// How each snapshot entry is taken, read and kept in the property bag.
#pragma once

#include "ZoSystem.h"

namespace zova::sysinfo {

struct SnapshotEntry {
    Field field;
    const char16_t* key; // the property's name and its bag key
    VarType type;        // String or Long
    Variant (*take)();   // the query run at initialisation
    Variant (*live)();   // the query a read runs; none for a value held in the control
    Variant bagDefault;
    bool persisted = true;
};

// In the order of Field.
const std::array<SnapshotEntry, size_t(Field::Count)>& snapshotEntries();
inline const SnapshotEntry& snapshotEntry(Field f) {
    return snapshotEntries()[size_t(f)];
}

} // namespace zova::sysinfo
