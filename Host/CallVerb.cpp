// `zova call "ProgID" Member --doc FILE [--sel START[:LENGTH]] [--lang 1|2] [ARG...]`: runs
// one member of a control on a UTF-8 file, with the terminal presenter asking the person at
// each dialog, then writes the document back, keeping the old one as .bak.
#include "GuiLoader.h"
#include "HostSite.h"
#include "TerminalPresenter.h"
#include "ValueText.h"
#include "Verbs.h"

#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/Win32/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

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

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AutomationError(err::FileNotFound,
                              standardErrorText(err::FileNotFound) + u": " + fromUtf8(path));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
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

int callOnFile(const std::vector<std::string>& arguments) {
    std::vector<std::string> written = arguments;
    PresenterChoice choice = takePresenterChoice(written);
    CallRequest r;
    std::string why;
    if (!parseRequest(written, r, why)) {
        std::cerr << "zova call: " << why << "\n";
        return 2;
    }
    TerminalPresenter terminal(std::cin, std::cout);
    std::unique_ptr<GuiPresenterHandle> windows;
    forms::Presenter* person = choosePresenter(choice, terminal, windows, why);
    if (!person) {
        std::cerr << "zova call: " << why << "\n";
        return 1;
    }
    forms::PresenterScope scope(*person);
    String ambientFont = u"MS Sans Serif";
    std::shared_ptr<Control> control;
    try {
        std::string original = readFile(r.doc);
        auto doc = std::make_shared<forms::TextDocument>();
        doc->model().setTextSilently(fromUtf8(original));
        control = createControl(r.progId);
        control->setSite(std::make_shared<HostSite>(ambientFont));
        std::string shortName = r.progId.substr(r.progId.rfind('.') + 1);
        control->events().connect(std::make_shared<EventPrinter>(
            shortName, [](const std::string& l) { std::cout << l << "\n"; }));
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
            std::cout << shortName << "." << r.member << " -> " << formatValue(result) << "\n";
        control->terminate();
        control.reset();
        std::string text = toUtf8(doc->model().text());
        if (text == original) {
            std::cerr << "zova call: " << r.doc << " is unchanged\n";
            return 0;
        }
        std::filesystem::path target(r.doc);
        std::filesystem::path backup = target;
        backup.replace_extension(".bak");
        win32::writeFileAtomically(backup, original);
        win32::writeFileAtomically(target, text);
        std::cerr << "zova call: wrote " << r.doc << ", the old text kept in " << backup.string()
                  << "\n";
        return 0;
    } catch (const AutomationError& e) {
        if (control)
            control->terminate();
        std::cerr << "zova call: error " << e.number() << " " << quote(e.description()) << "\n";
        return 1;
    }
}

} // namespace zova::host
