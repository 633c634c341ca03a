// `zova call`: runs one member of a control on a file, the caret where the editor has it,
// asking the person at each dialog in windows or at the terminal, then writes the document
// back as it came, keeping the old one as a backup.
#include "CallVerb.h"
#include "CaretPosition.h"
#include "CommandLine.h"
#include "DocumentFile.h"
#include "GuiLoader.h"
#include "HostSite.h"
#include "LockWaitNotice.h"
#include "MemberUse.h"
#include "TerminalPresenter.h"
#include "ValueText.h"
#include "Verbs.h"

#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/Win32/DriveMap.h"

#include <climits>
#include <cstdio>
#include <iostream>
#include <unistd.h>
#include <variant>

namespace zova::host {

namespace {

struct Selection {
    int32_t start = 0;
    int32_t length = 0;
};
struct LineColumn {
    uint64_t line;
    uint64_t column;
};
using Position = std::variant<std::monostate, Selection, LineColumn, uint64_t>;

struct CallRequest {
    std::string progId;
    std::string member;
    std::string doc;
    Position caret;
    std::optional<std::string> initDir;
    std::optional<int32_t> language;
    Args args;
};

// False with a message for a command line that does not make a call.
bool parseRequest(const ParsedLine& line, CallRequest& r, std::string& why) {
    r.progId = line.operands[0];
    r.member = line.operands[1];
    for (size_t i = 2; i < line.operands.size(); ++i) {
        auto literal = parseLiteral(line.operands[i]);
        r.args.push_back(literal ? *literal : Variant(fromUtf8(line.operands[i])));
    }
    r.doc = line.last("doc").value_or("");
    if (r.doc.empty()) {
        why = "--doc FILE is required";
        return false;
    }
    r.initDir = line.last("init-dir");
    if (auto lang = line.last("lang")) {
        if (*lang != "1" && *lang != "2") {
            why = "--lang takes 1 (French) or 2 (English)";
            return false;
        }
        r.language = *lang == "1" ? 1 : 2;
    }
    const size_t ways = size_t(line.has("sel")) + (line.has("line") || line.has("column")) +
                        line.has("byte-offset");
    if (ways > 1) {
        why = "give the caret one way: --sel, --line with --column, or --byte-offset";
        return false;
    }
    constexpr uint64_t largest = INT32_MAX;
    if (auto sel = line.last("sel")) {
        auto colon = sel->find(':');
        auto start = decimalNumber(sel->substr(0, colon), largest);
        auto length = colon == std::string::npos ? std::optional<uint64_t>(0)
                                                 : decimalNumber(sel->substr(colon + 1), largest);
        if (!start || !length) {
            why = "--sel takes START or START:LENGTH, whole numbers from 0";
            return false;
        }
        r.caret = Selection{int32_t(*start), int32_t(*length)};
    } else if (line.has("line") || line.has("column")) {
        auto l = decimalNumber(line.last("line").value_or(""), largest);
        auto c = decimalNumber(line.last("column").value_or(""), largest);
        if (!l || !c || *l == 0 || *c == 0) {
            why = "--line L and --column C go together, whole numbers from 1";
            return false;
        }
        r.caret = LineColumn{*l, *c};
    } else if (auto bytes = line.last("byte-offset")) {
        auto n = decimalNumber(*bytes, UINT32_MAX);
        if (!n) {
            why = "--byte-offset takes a whole number from 0";
            return false;
        }
        r.caret = *n;
    }
    return true;
}

// The selection the request places in the text; none with the reason when either of its
// ends lies past the text or between two units of one character or one line end.
std::optional<Selection> selectionIn(const CallRequest& r, StringView text,
                                     const DocumentFormat& format, std::string& why) {
    Selection selection;
    std::string given;
    std::optional<size_t> at;
    if (const auto* sel = std::get_if<Selection>(&r.caret)) {
        selection = *sel;
        given = "--sel " + std::to_string(sel->start);
    } else if (const auto* lc = std::get_if<LineColumn>(&r.caret)) {
        at = offsetOfLineColumn(text, lc->line, lc->column, why);
        given = "line " + std::to_string(lc->line) + ", column " + std::to_string(lc->column);
    } else if (const auto* bytes = std::get_if<uint64_t>(&r.caret)) {
        at = offsetOfByte(text, format, *bytes, why);
        given = "byte offset " + std::to_string(*bytes);
    } else {
        return Selection{};
    }
    if (!why.empty())
        return std::nullopt;
    if (at)
        selection = Selection{static_cast<int32_t>(*at), 0};
    const uint64_t start = uint64_t(selection.start), end = start + uint64_t(selection.length);
    if (std::string problem = caretProblem(text, start); !problem.empty())
        why = given + " " + problem;
    else if (problem = caretProblem(text, end); !problem.empty())
        why = "the selection's end " + std::to_string(end) + " " + problem;
    else
        return selection;
    return std::nullopt;
}

// A folder of the file system where the controls find it: its real place, links resolved,
// as the drive path of the mapped drive that holds it; none when it is no folder or no
// drive holds it.
std::optional<String> mappedFolder(std::filesystem::path folder) {
    namespace fs = std::filesystem;
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return std::nullopt;
    return win32::toWindowsPath(fs::weakly_canonical(fs::absolute(folder, ec), ec));
}

// The dialogs' starting folder as the controls name it: the folder named, or the
// document's, on its mapped drive; none with the reason for a folder that no drive holds.
std::optional<String> startingFolder(const CallRequest& r, const DocumentFile& file,
                                     std::string& why) {
    namespace fs = std::filesystem;
    fs::path folder = r.initDir ? fs::path(*r.initDir) : file.path().parent_path();
    std::optional<String> mapped;
    if (String written = fromUtf8(folder.string()); written.size() >= 2 && written[1] == u':') {
        if (auto native = win32::toNativePath(written))
            mapped = mappedFolder(*native);
    } else {
        mapped = mappedFolder(folder);
    }
    if (!mapped && r.initDir)
        why = "--init-dir " + *r.initDir + " is no folder on a mapped drive";
    return mapped;
}

// The document as the controls name a local file: the drive path of its name in its
// folder's real place; none when no mapped drive holds its folder.
std::optional<String> documentDrivePath(const DocumentFile& file) {
    std::optional<String> folder = mappedFolder(file.path().parent_path());
    if (!folder)
        return std::nullopt;
    String name = fromUtf8(file.path().filename().string());
    return folder->ends_with(u'\\') ? *folder + name : *folder + u'\\' + name;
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

// The call once its command line is understood.
int runCall(CallRequest& r, PresenterChoice choice, std::istream& in, std::ostream& out,
            std::ostream& err, int terminal) {
    // The document's locks and those of the files the control writes (its lists).
    const LockWaitNotice waits(err, "zova call", "the call");
    std::optional<DocumentFile> file;
    try {
        file.emplace(r.doc);
        file->checkWritable();
    } catch (const DocumentError& e) {
        err << "zova call: " << e.what() << "\n";
        return callFailed;
    }
    String text = file->takeText();
    std::string why;
    std::optional<Selection> selection = selectionIn(r, text, file->format(), why);
    std::optional<String> initDir = startingFolder(r, *file, why);
    const std::optional<String> localDocument = documentDrivePath(*file);
    if (!why.empty()) {
        err << "zova call: " << why << "\n";
        return callBadUsage;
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
    bool noSuchMember = false;
    std::string misfit;
    // What the control tells the host, printed once the document is written.
    std::vector<std::string> told;
    try {
        doc->model().setTextSilently(std::move(text));
        doc->model().onChange = [&changed] { changed = true; };
        control = createControl(r.progId);
        control->setSite(std::make_shared<HostSite>(ambientFont));
        std::string shortName = r.progId.substr(r.progId.rfind('.') + 1);
        control->events().connect(std::make_shared<EventPrinter>(
            shortName, [&told](const std::string& l) { told.push_back(l); }, shortValue));
        control->initProperties();
        ObjectRef obj = control;
        if (r.language) {
            if (!hasMember(obj, u"Language"))
                throw AutomationError(err::NotSupported,
                                      fromUtf8(r.progId) + u" has no Language property");
            putProperty(obj, u"Language", Variant(*r.language));
        }
        if (initDir && hasMember(obj, u"InitDir"))
            putProperty(obj, u"InitDir", Variant(*initDir));
        // As an editor tells a control that its document is a local file: links are made
        // relative to it, files picked under the starting folder.
        if (localDocument && initDir && hasMember(obj, u"HtmlLocalLink")) {
            putProperty(obj, u"HtmlBasePath", Variant(*initDir));
            putProperty(obj, u"HtmlFileName", Variant(*localDocument));
            putProperty(obj, u"HtmlLocalLink", Variant(true));
        }
        if (hasMember(obj, u"HtmlDocument"))
            putRefProperty(obj, u"HtmlDocument", doc);
        doc->model().setSelStart(selection->start);
        doc->model().setSelLength(selection->length);
        noSuchMember = !hasMember(obj, fromUtf8(r.member));
        misfit = callMisfit(obj->memberTable(), r.progId, r.member, r.args.size());
        Variant result = callMethod(obj, fromUtf8(r.member), r.args);
        if (!result.isEmpty())
            told.push_back(shortName + "." + r.member + " -> " + shortValue(result));
        control->terminate();
        control.reset();
    } catch (const std::exception& e) {
        if (control)
            control->terminate();
        if (const auto* automation = dynamic_cast<const AutomationError*>(&e)) {
            err << "zova call: error " << automation->number() << " "
                << quote(automation->description());
            const int32_t n = automation->number();
            if (!noSuchMember &&
                (n == err::NotSupported || n == err::WrongArguments ||
                 n == err::ArgumentNotOptional) &&
                !misfit.empty())
                err << ": " << misfit << " (zova members " << r.progId << " lists its members)";
            else if (noSuchMember)
                err << ": " << r.progId << " has no member " << r.member << " (zova members "
                    << r.progId << " lists its members)";
            err << "\n";
        } else
            err << "zova call: " << e.what() << "\n";
        return callFailed;
    }
    DocumentFile::Saved saved;
    if (changed) {
        try {
            std::string bytes = file->encode(doc->model().text());
            doc->model().setTextSilently({});
            // Nothing is written until every lock is had: Ctrl-C while waiting for one
            // leaves the document as it was.
            saved = file->write(std::move(bytes));
        } catch (const DocumentError& e) {
            err << "zova call: " << e.what() << "\n";
            return callFailed;
        }
    }
    if (!saved.attributesNotKept.empty()) {
        std::string names;
        for (const std::string& name : saved.attributesNotKept)
            names += (names.empty() ? "" : ", ") + quote(fromUtf8(name));
        err << "zova call: warning: " << r.doc << " could not keep its extended attributes "
            << names << "\n";
    }
    if (saved.backupListNotKept) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(*saved.backupListNotKept));
        err << "zova call: warning: the backup " << saved.backup.string()
            << " could not keep the access list of " << r.doc
            << ", whose owner or group you cannot give it; it has mode " << mode
            << ", which lets in no one whom the list kept out\n";
    }
    for (const std::string& line : told)
        out << line << "\n";
    out << std::flush;
    if (!saved.written) {
        err << "zova call: " << r.doc << " is unchanged\n";
        return callUnchanged;
    }
    err << "zova call: wrote " << r.doc << ", the old text kept in " << saved.backup.string();
    if (!saved.backupTakenFrom.empty())
        err << " (" << saved.backupTakenFrom.string()
            << " is another user's file, which you may not replace)";
    err << "\n";
    return callWritten;
}

} // namespace

int callOnFile(const ParsedLine& line, std::istream& in, std::ostream& out, std::ostream& err,
               int terminal, PresenterChoice byDefault) {
    try {
        CallRequest r;
        std::string why;
        if (!parseRequest(line, r, why)) {
            err << "zova call: " << why << "\n";
            return callBadUsage;
        }
        PresenterChoice choice = byDefault;
        for (const auto& [name, value] : line.options)
            if (name == "tty" || name == "gui")
                choice = name == "tty" ? PresenterChoice::Terminal : PresenterChoice::Windows;
        return runCall(r, choice, in, out, err, terminal);
    } catch (const std::exception& e) {
        err << "zova call: " << e.what() << "\n";
        return callFailed;
    }
}

int callOnFile(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
               std::ostream& err, int terminal, PresenterChoice byDefault) {
    ParsedLine line;
    std::string why;
    if (!parseVerbLine(*findVerb("call"), arguments, line, why)) {
        err << "zova call: " << why << "\n";
        return callBadUsage;
    }
    return callOnFile(line, in, out, err, terminal, byDefault);
}

int callOnFile(const ParsedLine& line) {
    return callOnFile(line, std::cin, std::cout, std::cerr,
                      ::isatty(STDIN_FILENO) ? STDIN_FILENO : -1, PresenterChoice::ByDisplay);
}

} // namespace zova::host
