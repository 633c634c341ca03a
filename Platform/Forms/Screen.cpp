#include "Screen.h"

namespace zova::forms {

namespace {
int16_t pointer = vbDefault;
}

int16_t Screen::mousePointer() {
    return pointer;
}
void Screen::setMousePointer(int16_t p) {
    pointer = p;
}

} // namespace zova::forms
