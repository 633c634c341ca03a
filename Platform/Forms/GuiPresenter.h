// The presenter that draws forms as windows, as the host sees it: the host's contract with
// the windows' library (Platform/QtPresenter), which it loads only when windows are wanted.
// No Qt in this header.
#pragma once

#include "ScriptedPresenter.h"

#include "../Automation/InterfaceKey.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zova::forms {

class GuiPresenter : public Presenter, public LiveView {
public:
    // Renders the form as its window shows it (with a drawn title bar): the bytes of a PNG
    // image, which the caller writes where it will; none with the reason.
    virtual std::optional<std::string> renderForm(Form& form, std::string& why) = 0;
    // Given a form's name and the PNG image of its window; true once the picture is kept.
    using PictureTaker = std::function<bool(const std::string& form, std::string_view png)>;
    // Picture mode: every form shown modally is rendered and given to `take` (until a
    // picture of a form of that name is kept), then closed; message boxes take their most
    // cautious answer, input boxes and pickers are cancelled. None: windows for a person.
    virtual void setPictureTaker(PictureTaker take) = 0;
    // The forms whose pictures were kept in picture mode so far.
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
