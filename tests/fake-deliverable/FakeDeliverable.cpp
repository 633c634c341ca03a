// A deliverable built by another zova: its interface key differs, and the host must call
// none of its entry points.
#include <cstdint>
#include <cstdlib>

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT const char* zovaInterfaceKey() {
    return "zova-interface 0 another build";
}

EXPORT int32_t DllGetClassObject(const char*, const void**) {
    std::abort();
}

EXPORT int32_t DllRegisterServer() {
    std::abort();
}

EXPORT int32_t DllUnregisterServer() {
    std::abort();
}

EXPORT int32_t DllCanUnloadNow() {
    std::abort();
}
