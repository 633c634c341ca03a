// The test program's stand-ins for the C library's renameat and linkat (RenameStandIns.cpp),
// which the platform library calls: what the tests set here makes the chosen calls fail, or
// acts once a rename is made.
#pragma once

#include <functional>
#include <string_view>

namespace zova::testing {

// Told each rename before it is made, by the names it is given (the file layer gives bare
// names, each in its folder): the
// errno to fail it with, or 0 to make it. Unset: every rename is made.
inline std::function<int(std::string_view from, std::string_view to)> renameFails;
// Told each rename that was made.
inline std::function<void(std::string_view from, std::string_view to)> renamed;
// The errno with which linkat fails (EPERM: a file system without hard links); 0: it links.
inline int linkFails = 0;

// Unsets all of the above.
inline void restoreRenamesAndLinks() {
    renameFails = nullptr;
    renamed = nullptr;
    linkFails = 0;
}

} // namespace zova::testing
