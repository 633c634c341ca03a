#include "TerminalPresenter.h"

#include "Script.h"
#include "ValueText.h"

#include "Platform/Forms/Form.h"
#include "Platform/Win32/DriveMap.h"

#include <istream>
#include <ostream>

namespace zova::host {

namespace {

const char* buttonsOf(int32_t style) {
    switch (style & 7) {
    case forms::vbOKCancel:
        return "ok/cancel";
    case forms::vbAbortRetryIgnore:
        return "abort/retry/ignore";
    case forms::vbYesNoCancel:
        return "yes/no/cancel";
    case forms::vbYesNo:
        return "yes/no";
    case forms::vbRetryCancel:
        return "retry/cancel";
    default:
        return "ok";
    }
}

} // namespace

std::optional<std::string> TerminalPresenter::ask(const std::string& prompt) {
    out_ << prompt << std::flush;
    std::string line;
    if (!std::getline(in_, line))
        return {};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

void TerminalPresenter::listControls(forms::Form& form) {
    out_ << "-- " << form.name() << " " << quote(form.caption()) << "\n";
    for (const auto& c : form.controls()) {
        if (!c->visible())
            continue;
        out_ << "   " << c->displayName() << " (" << c->kindName() << ")";
        if (c->hasCaption())
            out_ << " " << quote(c->caption());
        for (const char16_t* prop : {u"Text", u"Value", u"ListIndex"}) {
            try {
                Variant v = c->property(prop, Variant::missing());
                if (c->masksText() && String(prop) == u"Text")
                    v = Variant(String(v.toString().size(), u'*'));
                out_ << " " << toUtf8(prop) << "=" << formatValue(v);
            } catch (const AutomationError&) {
            }
        }
        if (!c->usable())
            out_ << " [disabled]";
        out_ << "\n";
    }
}

void TerminalPresenter::runModal(forms::Form& form) {
    forms::ActionOutput output;
    output.printed = [&](const std::string& path, const Variant& v) {
        out_ << form.name() << "." << path << " = " << formatValue(v) << "\n";
    };
    output.focused = [&](const std::string& name) {
        out_ << form.name() << ".ActiveControl = " << name << "\n";
    };
    listControls(form);
    while (form.visible()) {
        auto line = ask(form.name() + "> ");
        if (!line) {
            forms::runHandler([&] { form.close(); });
            if (form.visible())
                form.hide();
            return;
        }
        if (line->empty())
            continue;
        if (*line == "list" || *line == "help") {
            listControls(form);
            out_ << "   actions: set type select pick option check click dblclick node dblnode "
                    "tab print focus spin key close\n";
            continue;
        }
        try {
            forms::performAction(form, parseAuthorAction(*line), output);
        } catch (const forms::AuthorError& e) {
            out_ << "error " << e.number() << " " << quote(e.description()) << "\n";
        } catch (const std::exception& e) {
            forms::reportHandlerFailure(e);
        }
    }
}

int16_t TerminalPresenter::messageBox(StringView title, StringView text, int32_t style) {
    out_ << "[" << toUtf8(title) << "] " << toUtf8(text) << "\n";
    while (true) {
        auto line = ask(std::string("(") + buttonsOf(style) + ") ");
        if (!line || line->empty())
            return forms::firstButton(style);
        if (auto answer = forms::answerFromName(*line);
            answer && forms::styleHasButton(style, *answer))
            return *answer;
    }
}

std::optional<String> TerminalPresenter::inputBox(StringView title, StringView prompt,
                                                  StringView defaultText) {
    out_ << "[" << toUtf8(title) << "] " << toUtf8(prompt) << "\n";
    auto line = ask(defaultText.empty() ? "(an empty line cancels) "
                                        : "(" + toUtf8(defaultText) + "; an empty line cancels) ");
    if (!line || line->empty())
        return {};
    return fromUtf8(*line);
}

std::optional<String> TerminalPresenter::askPath(const std::string& prompt) {
    while (true) {
        auto line = ask(prompt + " (an empty line cancels) ");
        if (!line || line->empty())
            return {};
        // A drive path as the system sees it, else a path of the file system.
        String typed = fromUtf8(*line);
        if (typed.size() >= 2 && typed[1] == u':') {
            if (win32::toNativePath(typed))
                return win32::fullDrivePath(typed).value_or(typed);
        } else if (auto windows = win32::toWindowsPath(std::filesystem::absolute(*line))) {
            return windows;
        }
        out_ << "no mapped drive holds " << *line << "\n";
    }
}

std::optional<String> TerminalPresenter::pickFile(const forms::FileRequest& request) {
    out_ << (request.save ? "[Save] " : "[Open] ") << toUtf8(request.title);
    if (!request.filter.empty())
        out_ << " " << toUtf8(request.filter);
    out_ << "\n";
    return askPath("file:");
}

std::optional<int32_t> TerminalPresenter::pickColor(int32_t initial, int32_t) {
    while (true) {
        auto line =
            ask("colour, a number (now " + std::to_string(initial) + "; an empty line cancels) ");
        if (!line || line->empty())
            return {};
        if (auto v = parseLiteral(*line); v && v->isNumeric())
            return v->toLong();
    }
}

std::optional<String> TerminalPresenter::pickFolder(StringView title, StringView) {
    out_ << "[Folder] " << toUtf8(title) << "\n";
    return askPath("folder:");
}

} // namespace zova::host
