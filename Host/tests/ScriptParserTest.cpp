// Reading a host script: lines, tokens, comments, and the errors that stop a script.
#include "Host/Script.h"

#include <gtest/gtest.h>

namespace zova::host {
namespace {

// Each test parses against a table holding the core and form commands, so the parser knows the
// command names and how many arguments each takes; lines and error receive the result.
class ScriptParser : public ::testing::Test {
protected:
    void SetUp() override {
        addCoreCommands(table);
        addFormCommands(table);
    }
    CommandTable table;
    std::vector<Line> lines;
    std::string error;
};

// Comment and blank lines give no Line but still count, so the two commands keep the numbers 3 and
// 4. A # inside quotes stays text, a trailing # starts a comment, \r\n ends a line, and unquoted
// tokens keep # and & as written.
TEST_F(ScriptParser, SplitsLinesIntoTokens) {
    ASSERT_TRUE(parseScript("# a comment\n"
                            "\n"
                            "new T \"Zova # not a comment\"   # a comment\r\n"
                            "call T.#0x60030000 &A -1 \"a\\\"b\"\n",
                            table, lines, error))
        << error;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].command, "new");
    ASSERT_EQ(lines[0].args.size(), 2u);
    EXPECT_FALSE(lines[0].args[0].quoted);
    EXPECT_TRUE(lines[0].args[1].quoted);
    EXPECT_EQ(lines[0].args[1].str, u"Zova # not a comment");
    EXPECT_EQ(lines[1].number, 4);
    ASSERT_EQ(lines[1].args.size(), 4u);
    EXPECT_EQ(lines[1].args[0].text, "T.#0x60030000");
    EXPECT_EQ(lines[1].args[1].text, "&A");
    EXPECT_EQ(lines[1].args[3].str, u"a\"b");
}

TEST_F(ScriptParser, SkipsTheByteOrderMarkOfTheFirstLineOnly) {
    ASSERT_TRUE(parseScript("\xEF\xBB\xBF"
                            "doc D\n",
                            table, lines, error))
        << error;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].command, "doc");
}

TEST_F(ScriptParser, ErrorsNameTheLine) {
    // Only the first byte order mark is skipped, so a second one becomes part of the command word.
    // Bytes outside printable text are shown as \xNN, and a word of 60 letters is cut to 40
    // followed by ...
    const std::pair<std::string, std::string> rows[] = {
        {"doc D\n\nfrobnicate D\n", "line 3: unknown command 'frobnicate'"},
        {"doc D\ntext D \"open\n", "line 2: unterminated string or bad escape"},
        {"text D \"bad \\q\"\n", "line 1: unterminated string or bad escape"},
        {"doc\n", "line 1: wrong number of arguments for 'doc'"},
        {"doc D\nselect D 1 2 3\n", "line 2: wrong number of arguments for 'select'"},
        {"\"doc\" D\n", "line 1: a command must start with a word"},
        {"\xFF\xFE"
         "d\0o\0c\0",
         "line 1: the script is UTF-16 text; save it as UTF-8"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "doc D\n",
         "line 1: unknown command '\\xEF\\xBB\\xBFdoc'"},
        {"\x1B]0;title\x07 x\n", "line 1: unknown command '\\x1B]0;title\\x07'"},
        {std::string(60, 'w') + "\n", "line 1: unknown command '" + std::string(40, 'w') + "...'"},
    };
    for (const auto& [script, message] : rows) {
        SCOPED_TRACE(script);
        // Every row shares the fixture's vector, so it is emptied before each parse.
        lines.clear();
        EXPECT_FALSE(parseScript(script, table, lines, error));
        EXPECT_EQ(error, message);
    }
}

} // namespace
} // namespace zova::host
