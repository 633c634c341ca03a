#include "DialogGuard.h"

#include "Platform/Forms/Screen.h"

namespace zova {

DialogGuard::DialogGuard(std::function<void()> unload) : unload_(std::move(unload)) {
    forms::Screen::setMousePointer(forms::vbHourglass);
}

DialogGuard::~DialogGuard() {
    try {
        finish();
    } catch (...) {
        // Already leaving with an error, or nothing left to report it to.
    }
}

void DialogGuard::finish() {
    if (finished_)
        return;
    finished_ = true;
    forms::Screen::setMousePointer(forms::vbDefault);
    if (unload_)
        unload_();
}

} // namespace zova
