// The presenter that draws forms as windows, as the host sees it: the host's contract with
// the windows' library (Platform/QtPresenter), which it loads only when windows are wanted.
// No Qt in this header.
#pragma once

#include "ScriptedPresenter.h"

#include "../Automation/InterfaceKey.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zova::forms {

class GuiPresenter : public Presenter, public LiveView {
public:
    // Renders the form as its window shows it (with a drawn title bar) into a PNG file;
    // false with the reason.
    virtual bool renderForm(Form& form, const std::filesystem::path& png, std::string& why) = 0;
    // Picture mode: every form shown modally is rendered once into the folder (FORM.png),
    // then closed; message boxes take their last button, input boxes and pickers are
    // cancelled. None: windows for a person.
    virtual void setShotFolder(std::optional<std::filesystem::path> folder) = 0;
    // The forms rendered in picture mode so far.
    virtual const std::set<std::string>& shotForms() const = 0;
    // The pause after each action a script plays on a window, in milliseconds.
    virtual void setPace(int milliseconds) = 0;
};

// What the host and the library must agree on to share these types (see interfaceKey).
inline std::string guiInterfaceKey() {
    return interfaceKey();
}

} // namespace zova::forms

extern "C" {
// The library's guiInterfaceKey(), read by the host before it calls anything else.
const char* zovaGuiInterfaceKey();
// Opens the windows' presenter on the display, or on Qt's offscreen platform when asked
// (or when no display is set). Null with the reason when no window can be opened.
zova::forms::GuiPresenter* zovaOpenGuiPresenter(bool offscreen, std::string* why);
void zovaCloseGuiPresenter(zova::forms::GuiPresenter* presenter);
}
