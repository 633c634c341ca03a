// A windows' library built for another zova: its interface key differs, and the host must
// call nothing else of it.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) const char* zovaGuiInterfaceKey() {
    return "zova-gui 0 another layout";
}

extern "C" __attribute__((visibility("default"))) void* zovaOpenGuiPresenter(bool, void*) {
    std::abort();
}

extern "C" __attribute__((visibility("default"))) void zovaCloseGuiPresenter(void*) {
    std::abort();
}
