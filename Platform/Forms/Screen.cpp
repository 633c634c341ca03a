#include "Screen.h"

#include <atomic>

namespace zova::forms {

namespace {
std::atomic<int16_t> pointer = vbDefault; // the process's, set by controls of any thread
}

int16_t Screen::mousePointer() {
    return pointer;
}
void Screen::setMousePointer(int16_t p) {
    pointer = p;
}

} // namespace zova::forms
