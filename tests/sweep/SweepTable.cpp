#include "SweepTable.h"

#include "Host/ScriptTokens.h"
#include "Host/ValueText.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zova::sweep {

namespace {

using Word = host::Token;

[[noreturn]] void fault(int line, const std::string& why) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + why);
}

std::vector<Word> words(const std::string& line, int number) {
    std::vector<Word> out;
    std::string why;
    if (!host::tokenize(line, out, why))
        fault(number, why);
    return out;
}

// The words between separators.
std::vector<std::vector<Word>> split(const std::vector<Word>& all, std::string_view separator) {
    std::vector<std::vector<Word>> parts(1);
    for (const auto& w : all) {
        if (!w.quoted && w.text == separator)
            parts.emplace_back();
        else
            parts.back().push_back(w);
    }
    return parts;
}

std::string joined(const std::vector<Word>& ws, size_t from = 0) {
    std::string out;
    for (size_t i = from; i < ws.size(); ++i)
        out += (out.empty() ? "" : " ") + ws[i].text;
    return out;
}

int number(const Word& w, int line) {
    try {
        size_t used = 0;
        const int n = std::stoi(w.text, &used);
        if (used == w.text.size() && !w.quoted)
            return n;
    } catch (const std::exception&) {
    }
    fault(line, "not a number: " + w.text);
}

ShownDialog dialog(const std::vector<Word>& ws, int line) {
    if (ws.empty() || ws[0].quoted)
        fault(line, "a dialog begins with its form");
    ShownDialog d{ws[0].text, {}, {}};
    size_t i = 1;
    if (i < ws.size() && ws[i].quoted)
        d.checks.push_back({"Caption", ws[i++].str});
    for (; i < ws.size(); i += 2) {
        if (ws[i].quoted || i + 1 >= ws.size() || !ws[i + 1].quoted)
            fault(line, "a control name and its quoted caption expected in " + d.form);
        const std::string path =
            ws[i].text == "tab" ? "TabStrip1.Tabs(1).Caption" : ws[i].text + ".Caption";
        d.checks.push_back({path, ws[i + 1].str});
    }
    return d;
}

SweepRow row(const std::vector<Word>& ws, int line) {
    const auto fields = split(ws, "|");
    if (fields.size() != 6)
        fault(line, "a row has six fields");
    SweepRow r;
    r.line = line;
    if (fields[0].empty())
        fault(line, "a row begins with its method");
    r.call = joined(fields[0]);
    r.method = fields[0][0].text;
    if (fields[1].size() != 1)
        fault(line, "one language");
    r.language = number(fields[1][0], line);
    if (!(fields[2].size() == 1 && fields[2][0].text == "-")) {
        for (const auto& d : split(fields[2], ";"))
            r.dialogs.push_back(dialog(d, line));
    }
    if (fields[3].size() != 1 || !fields[3][0].quoted)
        fault(line, "the document's text is one string");
    r.text = fields[3][0].str;
    if (fields[4].size() != 2)
        fault(line, "the selection is a start and a length");
    r.start = number(fields[4][0], line);
    r.length = number(fields[4][1], line);
    if (fields[5].size() != 1)
        fault(line, "one tag");
    r.tag = fields[5][0].text;
    if (r.tag != "-")
        number(fields[5][0], line);
    return r;
}

} // namespace

SweepTable readSweepTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    SweepTable table;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        const auto ws = words(raw, line);
        if (ws.empty())
            continue;
        const std::string& head = ws[0].text;
        if (head == "control" && ws.size() == 4 && ws[2].quoted) {
            table.variable = ws[1].text;
            table.progId = toUtf8(ws[2].str);
            table.event = ws[3].text;
        } else if (head == "setup" && ws.size() > 1) {
            table.setup.push_back(raw.substr(raw.find("setup") + 6));
        } else if (head == "answer" && ws.size() > 3) {
            table.answers.push_back({ws[1].text, ws[2].text, joined(ws, 3)});
        } else {
            table.rows.push_back(row(ws, line));
        }
    }
    if (table.variable.empty())
        throw std::runtime_error(path + ": no control line");
    return table;
}

std::string rowScript(const SweepTable& table, const SweepRow& row) {
    const std::string& v = table.variable;
    std::ostringstream s;
    s << "new " << v << " " << host::quote(fromUtf8(table.progId)) << "\n"
      << "doc D\nset " << v << ".HtmlDocument D\n"
      << "set " << v << ".Language " << row.language << "\n";
    for (const auto& line : table.setup)
        s << line << "\n";
    for (const auto& d : row.dialogs) {
        for (const auto& c : d.checks)
            s << "author " << d.form << " print " << c.path << "\n";
        bool own = false;
        for (const auto& a : table.answers)
            own = own || (a.method == row.method && a.form == d.form);
        for (const auto& a : table.answers)
            if (a.form == d.form && a.method == (own ? row.method : "*"))
                s << "author " << d.form << " " << a.action << "\n";
    }
    s << "call " << v << "." << row.call << "\nshow D\npointer\n";
    return s.str();
}

std::string rowTranscript(const SweepTable& table, const SweepRow& row) {
    std::ostringstream s;
    for (const auto& d : row.dialogs) {
        s << "form " << d.form << "\n";
        for (const auto& c : d.checks)
            s << d.form << "." << c.path << " = " << host::quote(c.value) << "\n";
    }
    if (row.tag != "-")
        s << "event " << table.variable << "." << table.event << "(" << row.tag
          << ", \"\", 0, 0)\n";
    s << "D.Text = " << host::quote(row.text) << "\n"
      << "D.SelStart = " << row.start << "\n"
      << "D.SelLength = " << row.length << "\n"
      << "Screen.MousePointer = 0\n";
    return s.str();
}

} // namespace zova::sweep
