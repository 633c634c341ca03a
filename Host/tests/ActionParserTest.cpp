// The words of an author action read into the action, or what is wrong with them, in the
// script's words.
#include "Host/ActionParser.h"

#include <gtest/gtest.h>

namespace zova::host {
namespace {

using forms::AuthorAction;

std::variant<AuthorAction, ActionProblem> parsed(const std::string& line) {
    std::vector<Token> words;
    std::string error;
    EXPECT_TRUE(tokenize(line, words, error)) << line;
    return parseAction(words, [](const Token& t) -> std::optional<Variant> {
        if (t.quoted)
            return Variant(t.str);
        return t.text == "one" ? std::optional(Variant(1)) : std::nullopt;
    });
}

TEST(ActionParser, AWrongActionIsNamedInTheScriptsWords) {
    const std::pair<const char*, const char*> rows[] = {
        {"jump", "unknown author action jump"},
        {"\"click\" cmdOk", "expected a name, found \"click\""},
        {"click \"cmdOk\"", "expected a name, found \"cmdOk\""},
        {"close now", "author close takes 0 value(s)"},
        {"type", "author type needs a control"},
        {"type CName", "author type takes 1 value(s)"},
        {"select CName one", "author select takes 2 value(s)"},
        {"node Tree", "author node needs the texts of the path"},
        {"spin CUp sideways", "spin takes up or down, not sideways"},
        {"spin CUp \"up\"", "expected a name, found \"up\""},
        {"key CName Tab", "unknown key Tab"},
        {"check CBox two", "two is no value: write a text in double quotes, a number, true or "
                           "false"},
    };
    for (const auto& [line, text] : rows) {
        auto got = parsed(line);
        ASSERT_TRUE(std::holds_alternative<ActionProblem>(got)) << line;
        EXPECT_EQ(describe(std::get<ActionProblem>(got), "author "), text) << line;
    }
}

TEST(ActionParser, ReadsEachActionsValues) {
    auto node = std::get<AuthorAction>(parsed("dblnode Tree \"C:\\\\\" one"));
    EXPECT_EQ(node.kind, AuthorAction::Kind::DblNode);
    EXPECT_EQ(node.target, "Tree");
    // A path's texts are texts, whatever they were written as.
    EXPECT_EQ(node.args, (std::vector<Variant>{Variant(u"C:\\"), Variant(u"1")}));
    auto key = std::get<AuthorAction>(parsed("key CName home"));
    EXPECT_EQ(key.args, std::vector<Variant>{Variant(int16_t(36))});
    auto spin = std::get<AuthorAction>(parsed("spin CUp down"));
    EXPECT_EQ(spin.args, std::vector<Variant>{Variant(false)});
}

} // namespace
} // namespace zova::host
