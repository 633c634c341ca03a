// `zova call "ProgID" Member --doc FILE [--sel START[:LENGTH]] [--lang 1|2] [--tty|--gui]
// [ARG...]`: runs one member of a control on a file, asking the person at each dialog in
// windows or at the terminal, then writes the document back as it came, keeping the old one as a
// backup.
#include "CallVerb.h"
#include "DocumentFile.h"
#include "GuiLoader.h"
#include "HostSite.h"
#include "TerminalPresenter.h"
#include "ValueText.h"
#include "Verbs.h"

#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/TextDocument.h"

#include <iostream>
#include <unistd.h>

namespace zova::host {

namespace {

struct CallRequest {
    std::string progId;
    std::string member;
    std::string doc;
    std::optional<std::pair<int32_t, std::optional<int32_t>>> selection;
    std::optional<int32_t> language;
    Args args;
};

bool wholeNumber(const std::string& s, int32_t& out) {
    auto v = parseLiteral(s);
    if (!v || (v->type() != VarType::Integer && v->type() != VarType::Long))
        return false;
    out = v->toLong();
    return true;
}

// False with a message for arguments that do not make a call.
bool parseRequest(const std::vector<std::string>& a, CallRequest& r, std::string& why) {
    r.progId = a[0];
    r.member = a[1];
    for (size_t i = 2; i < a.size(); ++i) {
        const std::string& opt = a[i];
        bool hasValue = i + 1 < a.size();
        if (opt == "--doc" && hasValue) {
            r.doc = a[++i];
        } else if (opt == "--sel" && hasValue) {
            std::string v = a[++i];
            auto colon = v.find(':');
            int32_t start = 0, length = 0;
            if (!wholeNumber(v.substr(0, colon), start) ||
                (colon != std::string::npos && !wholeNumber(v.substr(colon + 1), length))) {
                why = "--sel takes START or START:LENGTH";
                return false;
            }
            r.selection = {start, colon == std::string::npos ? std::nullopt
                                                             : std::optional<int32_t>(length)};
        } else if (opt == "--lang" && hasValue) {
            std::string v = a[++i];
            if (v != "1" && v != "2") {
                why = "--lang takes 1 (French) or 2 (English)";
                return false;
            }
            r.language = v == "1" ? 1 : 2;
        } else if (opt.rfind("--", 0) == 0) {
            why = "unknown or incomplete option " + opt;
            return false;
        } else {
            auto literal = parseLiteral(opt);
            r.args.push_back(literal ? *literal : Variant(fromUtf8(opt)));
        }
    }
    if (r.doc.empty()) {
        why = "--doc FILE is required";
        return false;
    }
    return true;
}

// A value as the person reads it: a long text (the whole document an insertion event hands
// back) shows its beginning and its length. The text is moved out and back, never copied.
std::string shortValue(Variant& v) {
    constexpr size_t shown = 60;
    if (v.type() != VarType::String)
        return formatValue(v);
    String text = std::move(v).toString();
    std::string line;
    if (text.size() <= shown + 20) {
        line = quote(text);
    } else {
        line = quote(StringView(text).substr(0, shown));
        line.insert(line.size() - 1, "...");
        line += " (" + std::to_string(text.size()) + " characters)";
    }
    v = Variant(std::move(text));
    return line;
}

bool hasMember(const ObjectRef& obj, StringView name) {
    try {
        obj->memberId(name);
        return true;
    } catch (const AutomationError&) {
        return false;
    }
}

} // namespace

int callOnFile(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
               std::ostream& err, int terminal, PresenterChoice byDefault) {
    std::vector<std::string> written = arguments;
    PresenterChoice choice = takePresenterChoice(written, byDefault);
    CallRequest r;
    std::string why;
    if (!parseRequest(written, r, why)) {
        err << "zova call: " << why << "\n";
        return callBadUsage;
    }
    std::optional<DocumentFile> file;
    try {
        file.emplace(r.doc);
        file->checkWritable();
    } catch (const DocumentError& e) {
        err << "zova call: " << e.what() << "\n";
        return callFailed;
    }
    TerminalPresenter terminalPresenter(in, out, terminal);
    std::unique_ptr<GuiPresenterHandle> windows;
    forms::Presenter* person = choosePresenter(choice, terminalPresenter, windows, why);
    if (!person) {
        err << "zova call: " << why << "\n";
        return callFailed;
    }
    forms::PresenterScope scope(*person);
    String ambientFont = u"MS Sans Serif";
    std::shared_ptr<Control> control;
    auto doc = std::make_shared<forms::TextDocument>();
    bool changed = false;
    try {
        doc->model().setTextSilently(file->takeText());
        doc->model().onChange = [&changed] { changed = true; };
        control = createControl(r.progId);
        control->setSite(std::make_shared<HostSite>(ambientFont));
        std::string shortName = r.progId.substr(r.progId.rfind('.') + 1);
        control->events().connect(std::make_shared<EventPrinter>(
            shortName, [&out](const std::string& l) { out << l << "\n"; }, shortValue));
        control->initProperties();
        ObjectRef obj = control;
        if (r.language) {
            if (!hasMember(obj, u"Language"))
                throw AutomationError(err::NotSupported,
                                      fromUtf8(r.progId) + u" has no Language property");
            putProperty(obj, u"Language", Variant(*r.language));
        }
        if (hasMember(obj, u"HtmlDocument"))
            putRefProperty(obj, u"HtmlDocument", doc);
        if (r.selection) {
            doc->model().setSelStart(r.selection->first);
            doc->model().setSelLength(r.selection->second.value_or(0));
        }
        Variant result = callMethod(obj, fromUtf8(r.member), r.args);
        if (!result.isEmpty())
            out << shortName << "." << r.member << " -> " << shortValue(result) << "\n";
        control->terminate();
        control.reset();
    } catch (const AutomationError& e) {
        if (control)
            control->terminate();
        err << "zova call: error " << e.number() << " " << quote(e.description()) << "\n";
        return callFailed;
    }
    out << std::flush;
    DocumentFile::Saved saved;
    if (changed) {
        try {
            std::string bytes = file->encode(doc->model().text());
            doc->model().setTextSilently({});
            saved = file->write(std::move(bytes));
        } catch (const DocumentError& e) {
            err << "zova call: " << e.what() << "\n";
            return callFailed;
        }
    }
    if (!saved.written) {
        err << "zova call: " << r.doc << " is unchanged\n";
        return callUnchanged;
    }
    err << "zova call: wrote " << r.doc << ", the old text kept in " << saved.backup.string()
        << "\n";
    return callWritten;
}

int callOnFile(const std::vector<std::string>& arguments) {
    return callOnFile(arguments, std::cin, std::cout, std::cerr,
                      ::isatty(STDIN_FILENO) ? STDIN_FILENO : -1, PresenterChoice::ByDisplay);
}

} // namespace zova::host
