// The presenter that asks a person on the terminal: each form lists its controls and
// takes the author's actions as lines (`type CName "abc"`, `click cmdOk`, `close`);
// message boxes, input boxes and pickers ask one line each.
#pragma once

#include "Platform/Forms/Presenter.h"

#include <iosfwd>

namespace zova::host {

class TerminalPresenter : public forms::Presenter {
public:
    TerminalPresenter(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    void runModal(forms::Form& form) override;
    int16_t messageBox(StringView title, StringView text, int32_t style) override;
    std::optional<String> inputBox(StringView title, StringView prompt,
                                   StringView defaultText) override;
    std::optional<String> pickFile(const forms::FileRequest& request) override;
    std::optional<int32_t> pickColor(int32_t initial, int32_t flags) override;
    std::optional<String> pickFolder(StringView title, StringView initial) override;

private:
    // One line from the person; none at the end of the input.
    std::optional<std::string> ask(const std::string& prompt);
    void listControls(forms::Form& form);
    // A path as the person types it: a Windows path, or a file-system path on a mapped drive.
    std::optional<String> askPath(const std::string& prompt);

    std::istream& in_;
    std::ostream& out_;
};

} // namespace zova::host
