// The mouse pointer and the unload around a call that shows a dialog, on every way out.
//
// The guard sets the hourglass when it is made. Whatever way the call ends, errors
// included, it puts the default mouse pointer back and runs the unload it was given, so
// that the pointer never stays the hourglass and no later call finds a stale dialog.
#pragma once

#include <functional>

namespace zova {

class DialogGuard {
public:
    // Sets the hourglass; `unload` (none: nothing to unload) runs at the end.
    explicit DialogGuard(std::function<void()> unload = {});
    DialogGuard(const DialogGuard&) = delete;
    DialogGuard& operator=(const DialogGuard&) = delete;
    // finish(), a failure of the unload swallowed: the call is already leaving.
    ~DialogGuard();

    // The default pointer, then the unload; once. Call it to see a failure of the unload.
    void finish();

private:
    std::function<void()> unload_;
    bool finished_ = false;
};

} // namespace zova
