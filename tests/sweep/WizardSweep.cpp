// Runs a golden sweep table through the host's own script runner, one fresh run per row,
// with the controls created by ProgID from the tests' class registry, and compares each
// row's transcript with the one the table fixes.
//
//   WizardSweep TABLE           the test
//   WizardSweep TABLE --draft   prints each row as the code answers it today, to start a
//                               table from; every value must then be checked by hand
#include "SweepTable.h"

#include "Host/Script.h"
#include "Host/ValueText.h"

#include "Platform/Automation/ClassRegistry.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>

namespace zova::sweep {
namespace {

std::string tablePath;

std::string runScript(const std::string& text) {
    host::CommandTable commands;
    host::addCoreCommands(commands);
    host::addFormCommands(commands);
    std::vector<host::Line> lines;
    std::string error;
    if (!host::parseScript(text, commands, lines, error))
        return "script fault: " + error + "\n" + text;
    std::ostringstream out;
    {
        host::Runner runner(commands, out);
        host::DialogSession dialogs(runner);
        runner.run(lines);
        runner.terminateAll();
    }
    return out.str();
}

std::string rowName(const SweepRow& row) {
    return "line " + std::to_string(row.line) + ": " + row.call + " (Language " +
           std::to_string(row.language) + ")";
}

TEST(WizardSweep, EveryRowShowsAndWritesWhatItsTableSays) {
    const SweepTable table = readSweepTable(tablePath);
    ASSERT_FALSE(table.rows.empty());
    for (const auto& row : table.rows) {
        const std::string script = rowScript(table, row);
        EXPECT_EQ(runScript(script), rowTranscript(table, row)) << rowName(row) << "\n" << script;
    }
}

TEST(WizardSweep, EveryMethodOfTheControlHasARowInEachLanguage) {
    const SweepTable table = readSweepTable(tablePath);
    std::set<std::pair<std::string, int>> rows;
    for (const auto& row : table.rows)
        rows.insert({row.method, row.language});
    std::set<std::string> methods;
    for (const auto& m : loadClass(table.progId).dispatchTable().members()) {
        if (m.kind != MemberKind::Method)
            continue;
        methods.insert(m.name);
        EXPECT_TRUE(rows.contains({m.name, 2})) << m.name << " has no English row";
        EXPECT_TRUE(rows.contains({m.name, 1})) << m.name << " has no French row";
    }
    for (const auto& row : table.rows)
        EXPECT_TRUE(methods.contains(row.method)) << rowName(row) << ": no such method";
}

// A string as the table writes it: the host's escapes for control characters, quotes and
// backslashes, everything else as UTF-8.
std::string tableString(const String& s) {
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

String printedString(const std::string& line) {
    const size_t at = line.find(" = \"");
    String s;
    size_t pos = at + 3;
    if (at == std::string::npos || !host::readQuoted(line, pos, s))
        return u"?";
    return s;
}

// The row as the run printed it; a line that no field holds is kept after "??".
std::string draftRow(const SweepRow& row, const std::string& out) {
    std::string dialogs, text, selection = "? ?", tag = "-";
    std::string start;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("form ", 0) == 0) {
            dialogs += (dialogs.empty() ? "" : " ; ") + line.substr(5);
        } else if (line.rfind("event ", 0) == 0) {
            const size_t open = line.find('(');
            tag = line.substr(open + 1, line.find(',') - open - 1);
        } else if (line.rfind("D.Text = ", 0) == 0) {
            text = tableString(printedString(line));
        } else if (line.rfind("D.SelStart = ", 0) == 0) {
            start = line.substr(13);
        } else if (line.rfind("D.SelLength = ", 0) == 0) {
            selection = start + " " + line.substr(14);
        } else if (const size_t eq = line.find(" = \""); eq != std::string::npos) {
            std::string path = line.substr(line.find('.') + 1, eq - line.find('.') - 1);
            if (path == "Caption")
                dialogs += " " + tableString(printedString(line));
            else if (path == "TabStrip1.Tabs(1).Caption")
                dialogs += " tab " + tableString(printedString(line));
            else
                dialogs += " " + path.substr(0, path.rfind(".Caption")) + " " +
                           tableString(printedString(line));
        } else if (line.rfind("Screen.", 0) != 0) {
            dialogs += " ?? " + line;
        }
    }
    return row.call + " | " + std::to_string(row.language) + " | " +
           (dialogs.empty() ? "-" : dialogs) + " | " + text + " | " + selection + " | " + tag;
}

int draft() {
    const SweepTable table = readSweepTable(tablePath);
    for (const auto& row : table.rows)
        std::cout << draftRow(row, runScript(rowScript(table, row))) << "\n";
    return 0;
}

} // namespace
} // namespace zova::sweep

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        std::cerr << "usage: WizardSweep TABLE [--draft]\n";
        return 2;
    }
    zova::sweep::tablePath = argv[1];
    if (argc > 2 && std::string(argv[2]) == "--draft")
        return zova::sweep::draft();
    return RUN_ALL_TESTS();
}
