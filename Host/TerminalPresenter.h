// The presenter that asks a person on the terminal: each form lists its controls (with a
// combo or list box's items and a tab strip's tabs) and takes the author's actions as
// lines (`type CName "abc"`, `click cmdOk`, `close` or `cancel`, `help`); a line that is
// no action gets an error and the prompt again. Message boxes, input boxes and pickers
// ask one line each, and list the valid answers when given another.
#pragma once

#include "TerminalEncoding.h"

#include "Platform/Forms/Presenter.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace zova::forms {
class FormControl;
}

namespace zova::host {

class TerminalPresenter : public forms::Presenter {
public:
    // `terminal`: the descriptor of the terminal that `in` reads, whose echo is turned off
    // while a password is typed; -1 when `in` is no terminal. `charset`: the character set
    // typed lines are in; where it is UTF-8, texts show their characters beyond ASCII as
    // they are, elsewhere as \u escapes.
    TerminalPresenter(std::istream& in, std::ostream& out, int terminal = -1,
                      std::string charset = terminalCharset());

    void runModal(forms::Form& form) override;
    int16_t messageBox(StringView title, StringView text, int32_t style) override;
    std::optional<String> inputBox(StringView title, StringView prompt,
                                   StringView defaultText) override;
    std::optional<String> pickFile(const forms::FileRequest& request) override;
    std::optional<int32_t> pickColor(int32_t initial, int32_t flags) override;
    std::optional<String> pickFolder(StringView title, StringView initial,
                                     int32_t language) override;

private:
    // One line from the person, as UTF-8, with the terminal's echo off when `unseen`; none
    // at the end of the input. A line that is no text in the terminal's character set is
    // asked again, with `escapes` saying how the prompt takes any character where it does.
    std::optional<std::string> ask(const std::string& prompt, bool unseen = false,
                                   const char* escapes = nullptr);
    void listControls(forms::Form& form);
    void listItems(const forms::FormControl& control);
    // A row of texts numbered from 0, as `pick` takes them.
    void listTexts(const char* what, const std::vector<String>& texts, const std::string& more);
    void listNodes(const forms::FormControl& control);
    // A text quoted as the terminal shows it, to be typed back as it stands.
    std::string text(StringView s) const;
    void showHelp();
    // Runs one line typed at the form's prompt.
    void doLine(forms::Form& form, const std::string& line);
    enum class PathKind { File, ExistingFile, Folder };
    // A path as the person types it, as it stands or whole in double quotes (terminalPath): a
    // Windows path, or a file-system path on a mapped drive (a relative one from `base`, else
    // from the working folder).
    std::optional<String> askPath(const std::string& prompt, PathKind kind,
                                  const std::filesystem::path& base = {});

    std::istream& in_;
    std::ostream& out_;
    int terminal_;
    std::string charset_;
    bool utf8_;
};

} // namespace zova::host
