// A golden sweep of an inserting control: every wizard method called on an empty document
// with the author's simplest answers, in French and in English, and what it showed and
// wrote compared with a table kept beside the test.
//
// The table is a UTF-8 text file; `#` starts a comment line. Its lines:
//   clock "YYYY-MM-DD HH:MM:SS"       the local time that the dialogs read
//   answer FORM ACTION...             one answer to FORM, in host-script words, in order
//   METHOD LANGUAGE FIELD...          one row: the method (`ctrConstructor(3)` passes 3),
//                                     the control's Language, and what the call gave
// A row's fields, in this order: form=FORM (the dialog shown), caption="..." (its window
// caption), tab="..." (its first tab's caption), NAME="..." for every control that shows
// a caption (labels, frames, check boxes, buttons, in the order of the form's table);
// then text="..." (the document afterwards), sel=START,LENGTH (its selection afterwards)
// and tag=N (the first argument of the insertion event) or tag=none (no event). Strings
// are in double quotes with the escapes \r \n \t \" \\; everything else is as it reads.
// Blanks between fields are free, so rows may be aligned.
#pragma once

#include "ControlTestSupport.h"

#include "Host/Script.h"
#include "Platform/Automation/ClassRegistry.h"
#include "Platform/Forms/Form.h"
#include "Platform/Forms/Screen.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Win32/Clock.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zova::testing {

struct SweepRow {
    int lineNumber = 0;
    std::string method; // the member's name
    std::optional<int32_t> argument;
    int32_t language = 2;
    std::string form;     // the dialog expected, empty for none
    std::string expected; // the row as written, blanks between fields made single
};

struct SweepTable {
    std::optional<std::tm> clock;
    std::map<std::string, std::vector<forms::AuthorAction>> answers;
    std::vector<SweepRow> rows;
};

// A text in the table's notation.
inline std::string sweepQuote(StringView s) {
    std::string out = "\"";
    for (char c : toUtf8(s)) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// The fields of a line: split at blanks outside double quotes.
inline std::vector<std::string> sweepFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string cur;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '\\' && i + 1 < line.size()) {
            cur += c;
            cur += line[++i];
        } else if (c == '"') {
            quoted = !quoted;
            cur += c;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (!cur.empty())
                fields.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (quoted)
        throw std::runtime_error("unterminated string");
    if (!cur.empty())
        fields.push_back(std::move(cur));
    return fields;
}

inline std::string sweepJoin(const std::vector<std::string>& fields) {
    std::string out;
    for (const auto& f : fields)
        out += (out.empty() ? "" : " ") + f;
    return out;
}

inline SweepTable loadSweepTable(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    SweepTable table;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto where = path + ":" + std::to_string(number) + ": ";
        try {
            const auto fields = sweepFields(line);
            if (fields.empty() || fields[0][0] == '#')
                continue;
            if (fields[0] == "clock" && fields.size() == 2) {
                std::tm t{};
                int y = 0, mo = 0, d = 0;
                if (std::sscanf(fields[1].c_str(), "\"%d-%d-%d %d:%d:%d\"", &y, &mo, &d, &t.tm_hour,
                                &t.tm_min, &t.tm_sec) != 6)
                    throw std::runtime_error("expected clock \"YYYY-MM-DD HH:MM:SS\"");
                t.tm_year = y - 1900;
                t.tm_mon = mo - 1;
                t.tm_mday = d;
                t.tm_isdst = -1;
                table.clock = t;
            } else if (fields[0] == "answer" && fields.size() >= 3) {
                const auto action = line.substr(line.find(fields[1]) + fields[1].size());
                table.answers[fields[1]].push_back(host::parseAuthorAction(action));
            } else {
                if (fields.size() < 2)
                    throw std::runtime_error("a row needs a method and a language");
                SweepRow row;
                row.lineNumber = number;
                row.method = fields[0];
                if (const auto open = row.method.find('('); open != std::string::npos) {
                    row.argument = std::stoi(row.method.substr(open + 1));
                    row.method.resize(open);
                }
                row.language = std::stoi(fields[1]);
                if (fields.size() > 2 && fields[2].starts_with("form="))
                    row.form = fields[2].substr(5);
                row.expected = sweepJoin(fields);
                table.rows.push_back(std::move(row));
            }
        } catch (const std::exception& e) {
            throw std::runtime_error(where + e.what());
        }
    }
    return table;
}

// Calls the row's method on a new control of the class over an empty document, answering
// its dialog as the table says, and writes what happened as a row. What goes wrong beside
// the row (an unexpected form or message box, answers left over, an error, the hourglass
// left on) lands in `trouble`.
inline std::string runSweepRow(const std::string& progId, const SweepTable& table,
                               const SweepRow& row, std::vector<std::string>& trouble) {
    forms::ScriptedPresenter presenter;
    presenter.setFailureHook([&trouble](const std::string& f) { trouble.push_back(f); });
    forms::PresenterScope scope(presenter);
    if (table.clock)
        win32::fixClock(*table.clock);

    std::vector<std::string> shown;
    if (!row.form.empty()) {
        auto author = presenter.author(row.form);
        author.run([&shown](forms::Form& form) {
            shown.push_back("form=" + form.name());
            shown.push_back("caption=" + sweepQuote(form.caption()));
            // The first tab as each toolkit counts its tabs.
            for (const auto& c : form.controls()) {
                const std::string_view kind = c->kindName();
                if (kind == "TabStrip" || kind == "SSTab") {
                    const auto path = kind == "TabStrip" ? "Tabs(1).Caption" : "TabCaption(0)";
                    shown.push_back("tab=" + sweepQuote(readPropertyPath(*c, path).toString()));
                    break;
                }
            }
            for (const auto& c : form.controls())
                if (c->hasCaption() && !c->caption().empty())
                    shown.push_back(c->displayName() + "=" + sweepQuote(c->caption()));
        });
        if (auto a = table.answers.find(row.form); a != table.answers.end())
            for (const auto& action : a->second)
                presenter.queue(row.form, action);
    }

    auto control = createControl(progId);
    control->setSite(std::make_shared<RecordingSite>());
    auto events = std::make_shared<EventRecorder>();
    control->events().connect(events);
    control->initProperties();
    auto doc = std::make_shared<forms::TextDocument>();
    Args language{Variant(row.language)};
    control->invoke(control->memberId(u"Language"), MemberKind::PropertyPut, language);
    Args document{Variant(ObjectRef(doc))};
    control->invoke(control->memberId(u"HtmlDocument"), MemberKind::PropertyPutRef, document);

    try {
        Args args;
        if (row.argument)
            args.push_back(Variant(*row.argument));
        control->invoke(control->memberId(fromUtf8(row.method)), MemberKind::Method, args);
    } catch (const AutomationError& e) {
        trouble.push_back("error " + std::to_string(e.number()) + " " + toUtf8(e.description()));
    }
    presenter.check();
    if (forms::Screen::mousePointer() != forms::vbDefault) {
        trouble.push_back("the mouse pointer stays " +
                          std::to_string(forms::Screen::mousePointer()));
        forms::Screen::setMousePointer(forms::vbDefault);
    }
    control->terminate();
    win32::releaseClock();

    std::vector<std::string> found{
        row.method + (row.argument ? "(" + std::to_string(*row.argument) + ")" : ""),
        std::to_string(row.language)};
    found.insert(found.end(), shown.begin(), shown.end());
    found.push_back("text=" + sweepQuote(doc->model().text()));
    found.push_back("sel=" + std::to_string(doc->model().selStart()) + "," +
                    std::to_string(doc->model().selLength()));
    if (events->events.empty())
        found.push_back("tag=none");
    for (const auto& [name, args] : events->events) {
        found.push_back("tag=" + std::to_string(args.at(0).toLong()));
        // The document was empty before the call: so is the snapshot handed back.
        if (args.size() != 4 || !args[1].toString().empty() || args[2].toLong() != 0 ||
            args[3].toLong() != 0)
            trouble.push_back(name + " hands back a snapshot of a document that was not there");
    }
    return sweepJoin(found);
}

// The methods of a control's member table, by name.
inline std::set<std::string> sweepMethods(const std::string& progId) {
    std::set<std::string> names;
    auto control = createControl(progId);
    for (const auto& m : control->memberTable().members())
        if (m.kind == MemberKind::Method)
            names.insert(m.name);
    return names;
}

} // namespace zova::testing
