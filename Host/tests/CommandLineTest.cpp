// The verbs' command lines by the convention, and the one table that the help, the manual
// page's synopsis and the reference all show.
#include "Host/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zova::host {
namespace {

using Options = std::vector<std::pair<std::string, std::string>>;
using Words = std::vector<std::string>;

TEST(CommandLine, OptionsAndOperandsAreTakenByTheConvention) {
    struct Row {
        const char* verb;
        Words args;
        Words operands;
        Options options;
        bool help;
    } rows[] = {
        {"run", {"s.zova", "--gui"}, {"s.zova"}, {{"gui", ""}}, false},
        {"run", {"-"}, {"-"}, {}, false},
        {"run", {"--", "-dash.zova"}, {"-dash.zova"}, {}, false},
        {"run", {"--", "--help"}, {"--help"}, {}, false},
        {"members", {"--help", "X"}, {"X"}, {}, true},
        {"call",
         {"P", "M", "--doc=a b.html", "--sel", "3:1", "-1", "--lang=2", "--", "--x"},
         {"P", "M", "-1", "--x"},
         {{"doc", "a b.html"}, {"sel", "3:1"}, {"lang", "2"}},
         false},
        // A value is taken whole, even one that starts with dashes.
        {"call",
         {"P", "M", "--doc", "--help", "--sel=-1"},
         {"P", "M"},
         {{"doc", "--help"}, {"sel", "-1"}},
         false},
        {"call",
         {"--byte-offset", "7", "P", "M", "--tty", "--gui", "-.5"},
         {"P", "M", "-.5"},
         {{"byte-offset", "7"}, {"tty", ""}, {"gui", ""}},
         false},
    };
    for (const auto& r : rows) {
        ParsedLine line;
        std::string why;
        ASSERT_TRUE(parseVerbLine(*findVerb(r.verb), r.args, line, why)) << why;
        EXPECT_EQ(line.operands, r.operands) << r.args[0];
        EXPECT_EQ(line.options, r.options) << r.args[0];
        EXPECT_EQ(line.help, r.help) << r.args[0];
    }
}

TEST(CommandLine, AWrongLineIsOneLineThatSaysWhatIsWrong) {
    struct Row {
        const char* verb;
        Words args;
        std::string why;
    } rows[] = {
        {"shots", {"--version"}, "unknown option '--version' (try 'zova shots --help')"},
        {"register", {"a.so", "--frob=1"}, "unknown option '--frob=1'"},
        {"run", {"-x", "s.zova"}, "unknown option '-x'"},
        {"run", {"--gui=1", "s.zova"}, "option '--gui' takes no value"},
        {"run", {"--help=1"}, "option '--help' takes no value"},
        {"call", {"P", "M", "--doc"}, "option '--doc' needs a value"},
        {"run", {}, "missing argument (usage: zova run [--gui] FILE|-)"},
        {"run", {"a", "b"}, "too many arguments"},
        {"members", {"--", "--help", "X"}, "too many arguments"},
        // An option is named whole: an abbreviation is unknown, even one that only one
        // option begins with.
        {"call", {"P", "M", "--do", "a.html"}, "unknown option '--do'"},
        {"call", {"P", "M", "--doc", "a.html", "--l", "2"}, "unknown option '--l'"},
        {"call", {"P", "M", "--doc", "a.html", "--lan=2"}, "unknown option '--lan=2'"},
        {"run", {"--g", "s.zova"}, "unknown option '--g'"},
        {"members", {"--he"}, "unknown option '--he'"},
    };
    for (const auto& r : rows) {
        ParsedLine line;
        std::string why;
        EXPECT_FALSE(parseVerbLine(*findVerb(r.verb), r.args, line, why)) << r.why;
        EXPECT_NE(why.find(r.why), std::string::npos) << why;
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
    }
}

// Output that cannot be written turns a success into a failure, except for a verb whose
// status says what became of its work: zova call's document was written or not all the same.
TEST(CommandLine, OnlyCallKeepsItsStatusWhenItsOutputIsLost) {
    for (const auto& v : verbTable()) {
        bool keeps = v.name == "call";
        EXPECT_EQ(statusWithFailedOutput(&v, 0), keeps ? 0 : 1) << v.name;
        EXPECT_EQ(statusWithFailedOutput(&v, 3), 3) << v.name;
        EXPECT_EQ(statusWithFailedOutput(&v, 2), 2) << v.name;
    }
    EXPECT_EQ(statusWithFailedOutput(nullptr, 0), 1); // --help, --version
}

// The general help and every verb's.
std::vector<std::string> everyHelp() {
    std::vector<std::string> helps{generalHelp()};
    for (const auto& v : verbTable())
        helps.push_back(verbHelp(v));
    return helps;
}

TEST(CommandLine, EveryHelpFitsATerminal) {
    for (const auto& help : everyHelp()) {
        std::istringstream lines(help);
        for (std::string line; std::getline(lines, line);)
            EXPECT_LE(line.size(), 88u) << line;
    }
}

TEST(CommandLine, EveryHelpsParagraphsRunOnToTheWidth) {
    // A line of a paragraph ends near the width (88), where the next word would not fit
    // within a few columns: one that leaves room to spare breaks the paragraph where the
    // reader expects it to go on. Rows (indented) and the lines before them are left as they
    // are written.
    for (const auto& help : everyHelp()) {
        std::istringstream lines(help);
        std::string line, next;
        std::getline(lines, line);
        for (; std::getline(lines, next); line = next) {
            if (line.empty() || next.empty() || line.starts_with(' ') || next.starts_with(' '))
                continue;
            const std::string word = next.substr(0, next.find(' '));
            EXPECT_GT(line.size() + 1 + word.size(), 80u) << line << "\n" << next;
        }
    }
}

std::string fileText(const std::string& name) {
    std::ifstream in(std::string(ZOVA_DOCS) + "/" + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The macro's arguments, a quoted one as one.
Words macroArguments(std::string_view text) {
    Words out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
        } else if (text[i] == '"') {
            size_t end = text.find('"', i + 1);
            out.emplace_back(text.substr(i + 1, end - i - 1));
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            size_t end = std::min(text.find(' ', i), text.size());
            out.emplace_back(text.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

// The manual page's synopsis as a reader sees it, a line a command.
Words manualSynopsis() {
    std::string page = fileText("zova.1");
    size_t from = page.find(".SH SYNOPSIS\n"), to = page.find(".SH DESCRIPTION");
    std::istringstream lines(page.substr(from, to - from));
    Words shown{""};
    std::string row;
    std::getline(lines, row);
    while (std::getline(lines, row)) {
        if (row == ".br") {
            shown.emplace_back();
            continue;
        }
        std::string macro = row.substr(0, row.find(' '));
        Words args = macroArguments(row.substr(macro.size()));
        // .B and .I join their words with spaces; .BR, .RI ... alternate fonts without any.
        std::string words;
        for (size_t i = 0; i < args.size(); ++i)
            words += (i && macro.size() == 2 ? " " : "") + args[i];
        for (size_t at; (at = words.find("\\-")) != std::string::npos;)
            words.erase(at, 1);
        shown.back() += (shown.back().empty() ? "" : " ") + words;
    }
    return shown;
}

TEST(CommandLine, TheManualAndTheReferenceShowTheVerbTable) {
    Words synopses;
    for (const auto& v : verbTable())
        synopses.push_back("zova " + std::string(v.synopsis));
    synopses.push_back("zova --help | --version");
    EXPECT_EQ(manualSynopsis(), synopses);

    std::string reference = fileText("zova.md");
    for (const auto& v : verbTable()) {
        std::string heading = "### zova " + std::string(v.synopsis);
        if (v.name == "register" || v.name == "unregister")
            heading = "### zova register [LIB...] / zova unregister [LIB...]";
        size_t section = reference.find(heading + "\n");
        ASSERT_NE(section, std::string::npos) << heading;
        std::string body =
            reference.substr(section, reference.find("\n### ", section + 1) - section);
        for (const auto& o : v.options)
            EXPECT_NE(body.find("--" + std::string(o.name)), std::string::npos)
                << v.name << " --" << o.name;
        for (const auto& o : v.options)
            EXPECT_NE(v.synopsis.find("--" + std::string(o.name)), std::string::npos) << o.name;
    }
}

} // namespace
} // namespace zova::host
