#include "TerminalPresenter.h"

#include "ActionParser.h"
#include "Script.h"
#include "TerminalGuard.h"
#include "TerminalWords.h"
#include "ValueText.h"

#include "Platform/Forms/Form.h"
#include "Platform/Forms/FormControl.h"
#include "Platform/Forms/ListView.h"
#include "Platform/Forms/PickedPath.h"
#include "Platform/Forms/SSTab.h"
#include "Platform/Forms/TabStrip.h"
#include "Platform/Forms/TreeView.h"
#include "Platform/Win32/DriveMap.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace zova::host {

namespace {

using forms::AuthorAction;
using K = AuthorAction::Kind;

struct ActionHelp {
    K kind;
    const char* arguments;
    const char* meaning;
};

// What each action takes, as `help` shows it.
constexpr std::array<ActionHelp, 16> actionHelp = {{
    {K::Set, "CTRL VALUE", "assign a text box's or combo box's Text, a check box's Value"},
    {K::Type, "CTRL \"chars\"", "type into CTRL (a password box: type CTRL, then the chars)"},
    {K::Select, "CTRL START LENGTH", "select text in a text box"},
    {K::Pick, "CTRL \"item\" | CTRL N", "choose an item of a list, by its text or from 0"},
    {K::Option, "CTRL", "choose an option button (CTRL(N) in an array)"},
    {K::Check, "CTRL 0|1", "clear or tick a check box"},
    {K::Click, "CTRL", "press a button"},
    {K::DblClick, "CTRL", "double-click the chosen item of a list"},
    {K::Node, "CTRL \"text\" \"text\" ...", "select the tree node at that path"},
    {K::DblNode, "CTRL \"text\" \"text\" ...", "select that tree node and double-click it"},
    {K::Tab, "CTRL N", "switch to tab N, from 0"},
    {K::Print, "CTRL.Prop | Caption", "show a property (CTRL.List(3), Tabs(1).Caption ...)"},
    {K::Focus, "", "show which control has the focus"},
    {K::Spin, "CTRL up|down", "click an arrow of a spin button"},
    {K::Key, "CTRL Delete|Back|Return|Escape|Left|Right|Home|End", "press a key in CTRL"},
    {K::Close, "", "the close box"},
}};

const ActionHelp* helpOf(std::string_view word) {
    K kind{};
    if (!forms::actionFromWord(word, kind))
        return nullptr;
    for (const auto& h : actionHelp)
        if (h.kind == kind)
            return &h;
    return nullptr;
}

std::string usageOf(const ActionHelp& h) {
    std::string usage = forms::actionWord(h.kind);
    if (*h.arguments)
        usage += std::string(" ") + h.arguments;
    return usage;
}

std::string lowered(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return s;
}

// Line breaks of a system text as the terminal shows them.
std::string shown(StringView text) {
    std::string s = toUtf8(text);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            out += '\n';
        } else {
            out += s[i];
        }
    }
    return out;
}

constexpr size_t shownItems = 40;

// A colour number (red + 256 * green + 65536 * blue) as an HTML author writes it: #RRGGBB.
std::string htmlColour(int32_t colour) {
    char written[8];
    std::snprintf(written, sizeof written, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return written;
}

// The colour number of a colour typed as #RRGGBB or 0xRRGGBB (red first, as in HTML), or
// typed as its number in decimal; none for anything else.
std::optional<int32_t> typedColour(std::string_view typed) {
    typed.remove_prefix(std::min(typed.find_first_not_of(" \t"), typed.size()));
    typed = typed.substr(0, typed.find_last_not_of(" \t") + 1);
    std::string_view digits = typed;
    const bool hex = typed.starts_with('#') || typed.starts_with("0x") || typed.starts_with("0X");
    if (hex)
        digits.remove_prefix(typed.starts_with('#') ? 1 : 2);
    const auto isDigit = [hex](char c) {
        return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : c >= '0' && c <= '9';
    };
    if (digits.empty() || (hex && digits.size() != 6) || digits.size() > 8 ||
        !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    const auto value = static_cast<int32_t>(std::stol(std::string(digits), nullptr, hex ? 16 : 10));
    if (!hex)
        return value <= 0xFFFFFF ? std::optional<int32_t>(value) : std::nullopt;
    return ((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16);
}

// A text box or combo box that takes no typing: the form fills it.
bool readOnly(const forms::FormControl& c) {
    try {
        return c.property(u"Locked", Variant::missing()).toBool();
    } catch (const AutomationError&) {
        return false;
    }
}

// The tab of the tabbed dialog whose page holds the control, or the frame it lies in.
std::optional<int16_t> tabOf(const forms::FormControl& c) {
    for (const forms::FormControl* in = &c; in; in = in->container())
        if (in->page() >= 0)
            return in->page();
    return std::nullopt;
}

} // namespace

TerminalPresenter::TerminalPresenter(std::istream& in, std::ostream& out, int terminal,
                                     std::string charset)
    : in_(in), out_(out), terminal_(terminal), charset_(std::move(charset)),
      utf8_(isUtf8Charset(charset_)) {}

std::optional<std::string> TerminalPresenter::ask(const std::string& prompt, bool unseen,
                                                  const char* escapes) {
    TerminalGuard guard(terminal_, unseen, prompt);
    while (true) {
        out_ << prompt << std::flush;
        std::string line;
        const bool read = static_cast<bool>(std::getline(in_, line));
        // The input ended on the prompt's line (Ctrl-D), after a line or without one: what
        // follows starts a line of its own.
        if (in_.eof())
            out_ << "\n" << std::flush;
        if (!read)
            return {};
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (auto typed = typedText(line, charset_))
            return typed;
        out_ << "error: what was typed is no text in the terminal's character set, " << charset_
             << " (LC_ALL, LC_CTYPE or LANG name it); type the line again";
        if (escapes)
            out_ << " (" << escapes << ")";
        out_ << "\n";
    }
}

std::string TerminalPresenter::text(StringView s) const {
    return terminalText(s, utf8_);
}

void TerminalPresenter::listTexts(const char* what, const std::vector<String>& texts,
                                  const std::string& more) {
    if (texts.empty())
        return;
    out_ << "      " << what << ":";
    for (size_t i = 0; i < texts.size() && i < shownItems; ++i)
        out_ << "  " << i << " " << text(texts[i]);
    if (texts.size() > shownItems)
        out_ << "  ... " << texts.size() - shownItems << " more (" << more << ")";
    out_ << "\n";
}

void TerminalPresenter::listNodes(const forms::FormControl& c) {
    const auto* tree = dynamic_cast<const forms::TreeView*>(&c);
    if (!tree || tree->roots().empty())
        return;
    out_ << "      nodes (node " << c.displayName() << " \"text\" \"text\" ...):\n";
    // Depth first, each node under its parent, indented by its depth.
    std::vector<std::pair<const forms::Node*, size_t>> pending;
    for (auto n = tree->roots().rbegin(); n != tree->roots().rend(); ++n)
        pending.emplace_back(*n, 0);
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        out_ << "        " << std::string(2 * depth, ' ') << text(node->text());
        // A node whose text an earlier sibling has is no path's end: its key names it.
        const auto& siblings = node->parent() ? node->parent()->children() : tree->roots();
        if (std::any_of(siblings.begin(), std::find(siblings.begin(), siblings.end(), node),
                        [&](const forms::Node* s) { return s->text() == node->text(); }))
            out_ << " (key " << text(node->key()) << ")";
        out_ << "\n";
        for (auto n = node->children().rbegin(); n != node->children().rend(); ++n)
            pending.emplace_back(*n, depth + 1);
    }
}

void TerminalPresenter::listItems(const forms::FormControl& c) {
    if (const auto* strip = dynamic_cast<const forms::TabStrip*>(&c)) {
        out_ << "      tabs:";
        for (int32_t i = 1; i <= strip->tabs().count(); ++i) {
            const forms::Tab& tab = strip->tab(Variant(i));
            out_ << "  " << i - 1 << " " << text(tab.caption());
            if (tab.selected())
                out_ << " (current)";
        }
        out_ << "\n";
        return;
    }
    if (const auto* pages = dynamic_cast<const forms::SSTab*>(&c)) {
        out_ << "      tabs:";
        for (int16_t i = 0; i < pages->tabs(); ++i) {
            if (!pages->tabVisible(i))
                continue;
            out_ << "  " << i << " " << text(pages->tabCaption(i));
            if (i == pages->tab())
                out_ << " (current)";
            else if (!pages->tabEnabled(i))
                out_ << " (disabled)";
        }
        out_ << "\n";
        return;
    }
    if (const auto* list = dynamic_cast<const forms::ListView*>(&c)) {
        std::vector<String> texts;
        for (int32_t i = 1; i <= list->listItems().count(); ++i)
            texts.push_back(list->listItem(Variant(i)).text());
        listTexts("items", texts,
                  "print " + c.displayName() + ".ListItems(" + std::to_string(shownItems + 1) +
                      ").Text");
        return;
    }
    listNodes(c);
    if (std::string_view(c.kindName()) != "ComboBox" && std::string_view(c.kindName()) != "ListBox")
        return;
    try {
        std::vector<String> texts;
        int32_t count = c.property(u"ListCount", Variant::missing()).toLong();
        for (int32_t i = 0; i < count; ++i)
            texts.push_back(c.property(u"List", Variant(i)).toString());
        listTexts("items", texts,
                  "print " + c.displayName() + ".List(" + std::to_string(shownItems) + ")");
    } catch (const AutomationError&) {
    }
}

void TerminalPresenter::listControls(forms::Form& form) {
    out_ << "-- " << form.name() << " " << text(form.caption()) << "\n";
    for (const auto& c : form.controls()) {
        if (!c->visible())
            continue;
        out_ << "   " << c->displayName() << " (" << c->kindName() << ")";
        if (c->hasCaption())
            out_ << " " << text(c->caption());
        for (const char16_t* prop : {u"Text", u"Value", u"ListIndex"}) {
            try {
                Variant v = c->property(prop, Variant::missing());
                if (c->masksText() && String(prop) == u"Text")
                    v = Variant(String(v.toString().size(), u'*'));
                out_ << " " << toUtf8(prop) << "=" << terminalValue(v, utf8_);
            } catch (const AutomationError&) {
            }
        }
        if (c->masksText())
            out_ << " [password]";
        if (readOnly(*c))
            out_ << " [read-only]";
        if (!c->usable())
            out_ << " [disabled]";
        if (auto tab = tabOf(*c))
            out_ << " [on tab " << *tab << "]";
        out_ << "\n";
        listItems(*c);
    }
}

void TerminalPresenter::showHelp() {
    out_ << "   actions (CTRL is a control's name as listed):\n";
    auto row = [&](const std::string& usage, const char* meaning) {
        out_ << "     " << usage;
        for (size_t n = usage.size(); n < 34; ++n)
            out_ << ' ';
        out_ << " " << meaning << "\n";
    };
    for (const auto& h : actionHelp)
        row(usageOf(h), h.meaning);
    row("cancel", "the close box, as close");
    row("list", "the form's controls again");
    row("help", "this list");
}

void TerminalPresenter::doLine(forms::Form& form, const std::string& line) {
    std::string word;
    std::istringstream(line) >> word;
    auto mistake = [&](const std::string& why) {
        out_ << "error: " << why << "\n";
        if (const ActionHelp* h = helpOf(word))
            out_ << "   " << usageOf(*h) << "\n";
        else
            out_ << "   (help lists the actions)\n";
    };
    std::vector<Token> words;
    std::string why;
    if (!terminalWords(line, words, why)) {
        mistake(why);
        return;
    }
    if (word == "list") {
        listControls(form);
        return;
    }
    if (word == "help" || word == "?") {
        showHelp();
        return;
    }
    AuthorAction action{K::Close, {}};
    if (word == "cancel" && words.size() == 1) {
        // As close.
    } else if (const forms::FormControl* box =
                   word == "type" && words.size() == 2 && !words[1].quoted
                       ? form.findWritten(words[1].text)
                       : nullptr;
               box && box->masksText()) {
        auto secret = ask(words[1].text + " (not shown): ", true);
        if (!secret)
            return;
        action = {K::Type, words[1].text, {Variant(fromUtf8(*secret))}};
    } else {
        try {
            auto parsed = parseAction(words, literalValue);
            if (const auto* problem = std::get_if<ActionProblem>(&parsed)) {
                mistake(describe(*problem, ""));
                return;
            }
            action = std::get<AuthorAction>(parsed);
        } catch (const AutomationError& e) {
            mistake(toUtf8(e.description()));
            return;
        }
    }
    if (const forms::FormControl* box =
            action.kind == K::Type ? form.findWritten(action.target) : nullptr;
        box && readOnly(*box)) {
        out_ << "error: " << action.target << " is read-only: the form fills it, typing does not\n";
        return;
    }
    forms::ActionOutput output;
    output.printed = [&](const std::string& path, const Variant& v) {
        out_ << form.name() << "." << path << " = " << terminalValue(v, utf8_) << "\n";
    };
    output.focused = [&](const std::string& name) {
        out_ << form.name() << ".ActiveControl = " << name << "\n";
    };
    try {
        forms::performAction(form, action, output);
    } catch (const forms::AuthorError& e) {
        out_ << "error " << e.number() << " " << text(e.description()) << "\n";
    } catch (const std::exception& e) {
        forms::reportHandlerFailure(e);
    }
}

void TerminalPresenter::runModal(forms::Form& form) {
    listControls(form);
    while (form.visible()) {
        auto line =
            ask(form.name() + "> ", false, "in a text in quotes, \\uXXXX writes any character");
        if (!line) {
            forms::closeUnattended(form);
            return;
        }
        if (line->find_first_not_of(" \t") != std::string::npos)
            doLine(form, *line);
    }
}

int16_t TerminalPresenter::messageBox(StringView title, StringView text, int32_t style) {
    out_ << "[" << toUtf8(title) << "] " << shown(text) << "\n";
    const auto buttons = forms::styleButtons(style);
    const int16_t defaultButton = forms::defaultAnswer(style);
    std::string names;
    for (int16_t b : buttons)
        names += (names.empty() ? "" : "/") + std::string(forms::answerName(b));
    while (true) {
        auto line = ask("(" + names + "; Enter: " + forms::answerName(defaultButton) + ") ");
        if (!line)
            return forms::cautiousAnswer(style); // nobody answers any more
        std::string typed = lowered(*line);
        typed.erase(0, typed.find_first_not_of(" \t"));
        typed.erase(typed.find_last_not_of(" \t") + 1);
        if (typed.empty())
            return defaultButton;
        // A button's name, or the beginning of one.
        for (int16_t b : buttons)
            if (std::string_view(forms::answerName(b)).starts_with(typed))
                return b;
        std::string choices;
        for (size_t i = 0; i < buttons.size(); ++i)
            choices += std::string(i == 0                    ? ""
                                   : i + 1 == buttons.size() ? " or "
                                                             : ", ") +
                       forms::answerName(buttons[i]);
        out_ << "answer " << choices << "\n";
    }
}

std::optional<String> TerminalPresenter::inputBox(StringView title, StringView prompt,
                                                  StringView defaultText) {
    out_ << "[" << toUtf8(title) << "] " << shown(prompt) << "\n";
    auto line = ask(defaultText.empty() ? "(an empty line cancels) "
                                        : "(" + toUtf8(defaultText) + "; an empty line cancels) ");
    if (!line || line->empty())
        return {};
    return fromUtf8(*line);
}

std::optional<String> TerminalPresenter::askPath(const std::string& prompt, PathKind kind,
                                                 const std::filesystem::path& base) {
    while (true) {
        auto line = ask(prompt + " (an empty line cancels) ", false,
                        "in a path in double quotes, \\uXXXX writes any character");
        if (!line || line->empty())
            return {};
        std::string why;
        auto typed = terminalPath(*line, why);
        if (!typed) {
            out_ << why << "\n";
            continue;
        }
        auto picked = forms::pickedPath(*typed, base);
        if (!picked.drivePath) {
            out_ << toUtf8(forms::unmappedPathMessage(*typed)) << "\n";
            continue;
        }
        const std::filesystem::path& native = *picked.native;
        std::error_code ec;
        if (kind == PathKind::Folder && !std::filesystem::is_directory(native, ec)) {
            out_ << *line << " is not a folder; give an existing folder\n";
            continue;
        }
        if (kind == PathKind::ExistingFile && !std::filesystem::is_regular_file(native, ec)) {
            out_ << *line << " is not an existing file; give one that exists\n";
            continue;
        }
        return picked.drivePath;
    }
}

std::optional<String> TerminalPresenter::pickFile(const forms::FileRequest& request) {
    out_ << (request.save ? "[Save] " : "[Open] ") << toUtf8(request.title) << "\n";
    if (auto types = forms::fileTypes(request.filter); !types.empty()) {
        out_ << "   files:";
        for (size_t i = 0; i < types.size(); ++i)
            out_ << (i == 0 ? " " : "; ") << toUtf8(types[i].description);
        out_ << "\n";
    }
    // The starting folder's entries; a name typed alone is one of them.
    std::filesystem::path base;
    std::error_code ec;
    if (auto folder = win32::toNativePath(request.initDir);
        folder && !request.initDir.empty() && std::filesystem::is_directory(*folder, ec)) {
        base = *folder;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(base, ec))
            names.push_back(entry.path().filename().string() + (entry.is_directory(ec) ? "/" : ""));
        std::sort(names.begin(), names.end());
        for (std::string& name : names)
            name = name.ends_with('/') ? terminalName(name.substr(0, name.size() - 1), utf8_) + "/"
                                       : terminalName(name, utf8_);
        out_ << "   in " << toUtf8(request.initDir) << ":";
        for (size_t i = 0; i < names.size() && i < shownItems; ++i)
            out_ << "  " << names[i];
        if (names.size() > shownItems)
            out_ << "  ... " << names.size() - shownItems << " more";
        out_ << "\n";
    }
    // The common dialog's "the file must exist" flag.
    constexpr int32_t fileMustExist = 0x1000;
    return askPath("file:",
                   !request.save && (request.flags & fileMustExist) ? PathKind::ExistingFile
                                                                    : PathKind::File,
                   base);
}

std::optional<int32_t> TerminalPresenter::pickColor(int32_t initial, int32_t) {
    const std::string now =
        initial >= 0 && initial <= 0xFFFFFF ? htmlColour(initial) : std::to_string(initial);
    while (true) {
        auto line = ask("colour, #RRGGBB as in HTML: red, green, blue (now " + now +
                        "; an empty line cancels) ");
        if (!line || line->empty())
            return {};
        if (auto colour = typedColour(*line))
            return colour;
        out_ << "a colour is #RRGGBB or 0xRRGGBB, red, green and blue in hexadecimal as in HTML "
                "(#FF0000 is red), or its number from 0 to 16777215 (red + 256 * green + 65536 "
                "* blue)\n";
    }
}

std::optional<String> TerminalPresenter::pickFolder(StringView title, StringView, int32_t) {
    out_ << "[Folder] " << toUtf8(title) << "\n";
    return askPath("folder:", PathKind::Folder);
}

} // namespace zova::host
