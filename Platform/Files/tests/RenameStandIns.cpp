#include "Platform/Files/tests/RenameStandIns.h"

#include "Platform/Files/tests/StandIns.h"

#include <cerrno>

using zova::testing::next;

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (zova::testing::renameFails) {
        if (const int e = zova::testing::renameFails(from, to)) {
            errno = e;
            return -1;
        }
    }
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    const int made = real(fromFolder, from, toFolder, to);
    if (made == 0 && zova::testing::renamed)
        zova::testing::renamed(from, to);
    return made;
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (zova::testing::linkFails) {
        errno = zova::testing::linkFails;
        return -1;
    }
    static const auto real = next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}
