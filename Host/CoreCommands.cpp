// The commands of a host script that need no form.
#include "BagFile.h"
#include "HostSite.h"
#include "Script.h"
#include "ValueText.h"

#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Forms/TextDocument.h"
#include "Platform/Outside/OutsideTrace.h"
#include "Platform/Win32/Clock.h"
#include "Platform/Win32/DriveMap.h"

#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace zova::host {

namespace {

// Used as the largest operand count of a command, so "call" takes any number of arguments after
// its target.
constexpr size_t Any = SIZE_MAX;

// "V.Prop" or "V.#0x60030002": the variable and the member as written.
struct Target {
    std::string var;
    std::string member;
};

// Splits at the first dot only, so "V.a.b" gives variable "V" and member "a.b". A quoted token, a
// token with no dot, or a dot at either end is rejected.
Target splitTarget(const Token& t) {
    auto dot = t.text.find('.');
    if (t.quoted || dot == std::string::npos || dot == 0 || dot + 1 == t.text.size())
        badArgument("expected VARIABLE.MEMBER, found " + t.text);
    return {t.text.substr(0, dot), t.text.substr(dot + 1)};
}

// The identifier of a member written by name or as #0x...
int32_t memberIdOf(const ObjectRef& obj, const std::string& member) {
    // "#0x60030002" is parsed as a literal from the text after '#' and must be numeric. Any other
    // member text is resolved by name through the object's own memberId.
    if (!member.empty() && member[0] == '#') {
        auto lit = parseLiteral(member.substr(1));
        if (!lit || !lit->isNumeric())
            badArgument("bad member identifier " + member);
        return lit->toLong();
    }
    return obj->memberId(fromUtf8(member));
}

// Names must be written bare: a quoted token is rejected even when its text would be a valid name.
std::string word(const Token& t) {
    if (t.quoted)
        badArgument("expected a name, found " + t.text);
    return t.text;
}

String text(const Runner& r, const Token& t) {
    return r.value(t).toString();
}

// The variable is set to an empty object before the control exists, so a failure in creating or
// loading it leaves the name bound to nothing. The site and the event printer are attached before
// the properties are read or initialised, so events raised while loading are already printed. The
// printer captures the runner by reference, so the runner must outlive the control.
void placeControl(Runner& r, const std::string& name, const std::string& progId,
                  const std::optional<std::string>& bagPath) {
    r.variables()[name] = Variant(ObjectRef{});
    auto control = createControl(progId);
    control->setSite(std::make_shared<HostSite>(r.ambientFont()));
    control->events().connect(
        std::make_shared<EventPrinter>(name, [&r](const std::string& l) { r.emit(l); }));
    if (bagPath) {
        auto bag = loadBag(*bagPath);
        control->readProperties(bag);
    } else {
        control->initProperties();
    }
    r.controls().push_back({name, control});
    r.variables()[name] = Variant(ObjectRef(control));
}

// Matches the variable's object by identity against the placed controls. A variable holding any
// other object, a document for instance, fails even though it resolves.
std::shared_ptr<Control> controlOf(Runner& r, const std::string& name) {
    auto obj = r.object(name);
    for (const auto& c : r.controls())
        if (c.control == obj)
            return c.control;
    badArgument(name + " is not a control");
}

// Host variables passed as &NAME take what a by-reference parameter left in them; one
// passed to a by-value parameter keeps its value.
void writeBack(Runner& r, const MemberInfo* member, const std::vector<std::string>& refs,
               const Args& args) {
    // A value is copied back only when the token was &NAME, the member's information is known, and
    // that parameter is marked by-reference. The loop stops at the shorter of the two lists.
    for (size_t i = 0; i < refs.size() && i < args.size(); ++i)
        if (!refs[i].empty() && member && i < member->params.size() && member->params[i].byRef)
            r.variables()[refs[i]] = args[i];
}

// `refs` runs parallel to `args`: the variable's name for a &NAME token, and an empty string
// otherwise.
void callCommand(Runner& r, const Line& l) {
    auto target = splitTarget(l.args[0]);
    auto obj = r.object(target.var);
    int32_t id = memberIdOf(obj, target.member);
    Args args;
    std::vector<std::string> refs;
    for (size_t i = 1; i < l.args.size(); ++i) {
        const auto& t = l.args[i];
        // "&" alone is not a reference, since the text must be longer than one character.
        // try_emplace creates a missing variable as empty and leaves an existing one untouched, so
        // its current value is what is passed in.
        if (!t.quoted && t.text.size() > 1 && t.text[0] == '&') {
            auto name = t.text.substr(1);
            auto [it, fresh] = r.variables().try_emplace(name, Variant());
            args.push_back(it->second);
            refs.push_back(name);
        } else {
            args.push_back(r.value(t));
            refs.emplace_back();
        }
    }
    // Looked up before the call so that writeBack and the result line can use it. When the member
    // is unknown to the table, the call still goes ahead, but nothing is written back or printed.
    const MemberInfo* m = obj->memberTable().find(id, MemberKind::Method);
    Variant result;
    try {
        result = obj->invoke(id, MemberKind::Method, args);
    } catch (...) {
        writeBack(r, m, refs, args);
        throw;
    }
    writeBack(r, m, refs, args);
    // Prints only for members with a non-empty result type, as "D.Find -> 3".
    if (m && m->result != VarType::Empty)
        r.emit(l.args[0].text + " -> " + formatValue(result));
}

void setCommand(Runner& r, const Line& l) {
    auto target = splitTarget(l.args[0]);
    auto obj = r.object(target.var);
    int32_t id = memberIdOf(obj, target.member);
    Variant v = r.value(l.args[1]);
    Args args{v};
    // An object value uses the member's put-by-reference form when the member table has one. Every
    // other value, and an object for a member without it, goes through the plain put.
    if (v.isObject() && obj->memberTable().find(id, MemberKind::PropertyPutRef))
        obj->invoke(id, MemberKind::PropertyPutRef, args);
    else
        obj->invoke(id, MemberKind::PropertyPut, args);
}

void getCommand(Runner& r, const Line& l) {
    auto target = splitTarget(l.args[0]);
    auto obj = r.object(target.var);
    Args args;
    auto v = obj->invoke(memberIdOf(obj, target.member), MemberKind::PropertyGet, args);
    r.emit(l.args[0].text + " = " + formatValue(v));
}

std::tm parseClock(const String& s) {
    std::tm t{};
    std::string text = toUtf8(s);
    int y, mo, d, h, mi, se;
    char tail;
    // The trailing %c makes sscanf return 7 when anything follows the seconds, so only exactly six
    // fields pass. Seconds above 59 and out-of-range months, hours or minutes are rejected here,
    // but the year is not checked.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &se, &tail) != 6 ||
        mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || se < 0 ||
        se > 59)
        badArgument("expected \"YYYY-MM-DD HH:MM:SS\", found \"" + text + "\"");
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = se;
    t.tm_isdst = -1;
    // timegm normalises a copy. A day past the month's end rolls into the next month, so a changed
    // day or month reveals a date that does not exist. Only the weekday and day of the year are
    // taken back from the copy.
    std::tm copy = t;
    ::timegm(&copy); // fills in the day of the week and of the year
    if (copy.tm_mday != t.tm_mday || copy.tm_mon != t.tm_mon)
        badArgument("no such date: \"" + text + "\"");
    t.tm_wday = copy.tm_wday;
    t.tm_yday = copy.tm_yday;
    return t;
}

} // namespace

// Each entry is the command's least and greatest operand count and its handler. For example, "new"
// takes 2 or 3 operands, and its handler tests for the third.
void addCoreCommands(CommandTable& t) {
    // Binds a fresh, empty text document to the name, replacing whatever the variable held.
    t["doc"] = {1, 1, [](Runner& r, const Line& l) {
                    r.variables()[word(l.args[0])] =
                        Variant(ObjectRef(std::make_shared<forms::TextDocument>()));
                }};
    t["text"] = {2, 2, [](Runner& r, const Line& l) {
                     putProperty(r.object(word(l.args[0])), u"Text", text(r, l.args[1]));
                 }};
    // The whole file is read in binary and decoded as UTF-8. A file that cannot be opened raises
    // FileNotFound with the path appended to the standard text.
    t["load"] = {2, 2, [](Runner& r, const Line& l) {
                     std::string path = toUtf8(text(r, l.args[1]));
                     std::ifstream in(path, std::ios::binary);
                     if (!in)
                         throw AutomationError(err::FileNotFound,
                                               standardErrorText(err::FileNotFound) + u": " +
                                                   fromUtf8(path));
                     std::ostringstream s;
                     s << in.rdbuf();
                     putProperty(r.object(word(l.args[0])), u"Text", fromUtf8(s.str()));
                 }};
    t["select"] = {3, 3, [](Runner& r, const Line& l) {
                       auto doc = r.object(word(l.args[0]));
                       // The start is set before the length.
                       putProperty(doc, u"SelStart", r.value(l.args[1]));
                       putProperty(doc, u"SelLength", r.value(l.args[2]));
                   }};
    // The optional third operand is a property-bag file path. With it, the control reads its
    // properties from the file instead of initialising them.
    t["new"] = {2, 3, [](Runner& r, const Line& l) {
                    std::optional<std::string> bag;
                    if (l.args.size() == 3)
                        bag = toUtf8(text(r, l.args[2]));
                    placeControl(r, word(l.args[0]), toUtf8(text(r, l.args[1])), bag);
                }};
    t["set"] = {2, 2, setCommand};
    t["get"] = {1, 1, getCommand};
    t["call"] = {1, Any, callCommand};
    // Unlike an object lookup, only the variable table is consulted, and an unknown name is an
    // error rather than an empty value.
    t["print"] = {1, 1, [](Runner& r, const Line& l) {
                      auto name = word(l.args[0]);
                      auto it = r.variables().find(name);
                      if (it == r.variables().end())
                          badArgument("unknown variable " + name);
                      r.emit(name + " = " + formatValue(it->second));
                  }};
    t["show"] = {1, 1, [](Runner& r, const Line& l) {
                     auto name = word(l.args[0]);
                     auto doc = r.object(name);
                     auto txt = getProperty(doc, u"Text");
                     auto start = getProperty(doc, u"SelStart");
                     auto len = getProperty(doc, u"SelLength");
                     r.emit(name + ".Text = " + formatValue(txt));
                     r.emit(name + ".SelStart = " + formatValue(start));
                     r.emit(name + ".SelLength = " + formatValue(len));
                 }};
    // The control writes its properties into an in-memory bag, which is then saved to the path.
    t["bag-save"] = {2, 2, [](Runner& r, const Line& l) {
                         auto control = controlOf(r, word(l.args[0]));
                         MemoryPropertyBag bag;
                         control->writeProperties(bag);
                         saveBag(bag, toUtf8(text(r, l.args[1])));
                     }};
    // One line per bag entry, in the bag's own order, as "bag NAME.KEY = value".
    t["bag-print"] = {1, 1, [](Runner& r, const Line& l) {
                          auto name = word(l.args[0]);
                          auto control = controlOf(r, name);
                          MemoryPropertyBag bag;
                          control->writeProperties(bag);
                          for (const auto& [key, value] : bag.entries())
                              r.emit("bag " + name + "." + toUtf8(key) + " = " +
                                     formatValue(value));
                      }};
    // The ambient font is changed first, and then every placed control is told that its Font
    // ambient changed.
    t["font"] = {1, 1, [](Runner& r, const Line& l) {
                     r.ambientFont() = text(r, l.args[0]);
                     auto controls = r.controls();
                     for (const auto& c : controls)
                         c.control->ambientChanged(u"Font");
                 }};
    // Prints the size the control kept, which is whatever resize returned rather than the size
    // requested.
    t["resize"] = {3, 3, [](Runner& r, const Line& l) {
                       auto name = word(l.args[0]);
                       auto control = controlOf(r, name);
                       SizeTwips kept = control->resize(
                           {r.value(l.args[1]).toLong(), r.value(l.args[2]).toLong()});
                       r.emit(name + ".Size = " + std::to_string(kept.width) + " x " +
                              std::to_string(kept.height));
                   }};
    t["pointer"] = {0, 0, [](Runner& r, const Line&) {
                        r.emit("Screen.MousePointer = " +
                               std::to_string(forms::Screen::mousePointer()));
                    }};
    t["clock"] = {
        1, 1, [](Runner& r, const Line& l) { win32::fixClock(parseClock(text(r, l.args[0]))); }};
    // Accepts "X" or "X:". The colon is dropped, and what is left must be a single letter.
    t["drive"] = {2, 2, [](Runner& r, const Line& l) {
                      auto letter = word(l.args[0]);
                      if (letter.size() == 2 && letter[1] == ':')
                          letter.pop_back();
                      if (letter.size() != 1 ||
                          !std::isalpha(static_cast<unsigned char>(letter[0])))
                          badArgument("expected a drive letter, found " + letter);
                      win32::mapDrive(static_cast<char16_t>(letter[0]), toUtf8(text(r, l.args[1])));
                  }};
    t["trace-outside"] = {0, 0, [](Runner& r, const Line&) {
                              // The hook captures the runner by reference and prints every outside
                              // invocation. Methods print as "call", and other kinds print under
                              // memberKindName.
                              outside::setTraceHook([&r](const std::string& cls, int32_t id,
                                                         MemberKind kind, const Args& args) {
                                  char hex[16];
                                  // The identifier is printed as eight uppercase hex digits; 16
                                  // bytes hold them with room for the terminator.
                                  std::snprintf(hex, sizeof hex, "%08X", static_cast<uint32_t>(id));
                                  std::string line = "outside " + cls + ".#0x" + hex + " " +
                                                     (kind == MemberKind::Method
                                                          ? std::string("call")
                                                          : std::string(memberKindName(kind))) +
                                                     "(";
                                  for (size_t i = 0; i < args.size(); ++i)
                                      line += (i ? ", " : "") + formatValue(args[i]);
                                  r.emit(line + ")");
                              });
                          }};
}

} // namespace zova::host
