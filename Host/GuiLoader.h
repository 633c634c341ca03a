// The windows' presenter, loaded from its own library only when windows are wanted, and
// the choice between windows and the terminal for the verbs that ask a person.
#pragma once

#include "Platform/Forms/GuiPresenter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zova::host {

enum class PresenterChoice { ByDisplay, Terminal, Windows };

// True when DISPLAY or WAYLAND_DISPLAY is set.
bool displaySet();

// The loaded presenter of windows; closed with this object (the library stays loaded).
class GuiPresenterHandle {
public:
    GuiPresenterHandle(forms::GuiPresenter* presenter, void (*close)(forms::GuiPresenter*))
        : presenter_(presenter), close_(close) {}
    ~GuiPresenterHandle() { close_(presenter_); }
    GuiPresenterHandle(const GuiPresenterHandle&) = delete;
    GuiPresenterHandle& operator=(const GuiPresenterHandle&) = delete;
    forms::GuiPresenter& presenter() const { return *presenter_; }

private:
    forms::GuiPresenter* presenter_;
    void (*close_)(forms::GuiPresenter*);
};

// The windows' library, loaded from the deliverables' folder, and unless `offscreen` whether
// the windows can open, asked meanwhile: why not, where they cannot. A library that cannot be
// loaded is null, with the reason in `why`. It stays loaded.
struct WindowsLibrary {
    void* library = nullptr;
    std::optional<std::string> noDisplay;
};
WindowsLibrary loadWindowsLibrary(bool offscreen, std::string& why);

// Loads the library from the deliverables' folder, refusing one built for another interface,
// and opens the presenter, on the display or offscreen; none with the reason when it cannot.
std::unique_ptr<GuiPresenterHandle> loadGuiPresenter(bool offscreen, std::string& why);

// The presenter that asks the person: the windows when chosen, or by default when a display
// is set and they open (else the terminal, with a note on standard error); none with the
// reason when windows were asked for and cannot open.
forms::Presenter* choosePresenter(PresenterChoice choice, forms::Presenter& terminal,
                                  std::unique_ptr<GuiPresenterHandle>& windows, std::string& why);

} // namespace zova::host
