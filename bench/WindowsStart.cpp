// The start of zova's windows up to Qt's own start, in a program started afresh as zova is
// (the host's library linked, the windows' library loaded when wanted): `load` loads the
// windows' library alone; `check` loads it while the display check runs, as a call that opens
// windows does. DisplayCheckBench times each from its start to its end: what `check` takes
// beyond `load` is what the check adds to the time to the first window. Bench-only.
#include "Host/GuiLoader.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode != "load" && mode != "check") {
        std::fputs("usage: zova-windows-start load|check\n", stderr);
        return 2;
    }
    std::string why;
    const zova::host::WindowsLibrary loaded = zova::host::loadWindowsLibrary(mode == "load", why);
    if (!loaded.library || loaded.noDisplay) {
        std::fprintf(stderr, "%s\n", loaded.noDisplay ? loaded.noDisplay->c_str() : why.c_str());
        return 1;
    }
    // Ended at once, as the windows would start here.
    std::_Exit(0);
}
