// The user reference and the manual page name every command of the script language and
// every author action, so that neither falls behind the host.
#include "Host/Script.h"

#include "Platform/Forms/AuthorAction.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace zova::host {
namespace {

std::string readDoc(const char* name) {
    std::ifstream in(std::string(ZOVA_DOCS) + "/" + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> scriptWords() {
    CommandTable table;
    addCoreCommands(table);
    addFormCommands(table);
    std::vector<std::string> words;
    for (const auto& [name, command] : table)
        words.push_back(name);
    using Kind = forms::AuthorAction::Kind;
    for (int k = 0; k <= static_cast<int>(Kind::Close); ++k)
        words.push_back(forms::actionWord(static_cast<Kind>(k)));
    return words;
}

TEST(Reference, TheUserReferenceShowsEveryCommandAndAction) {
    std::string doc = readDoc("zova.md");
    ASSERT_FALSE(doc.empty());
    for (const auto& word : scriptWords())
        EXPECT_TRUE(doc.find("`" + word + " ") != std::string::npos ||
                    doc.find("`" + word + "`") != std::string::npos)
            << word;
}

TEST(Reference, TheManualPageShowsEveryCommandAndAction) {
    std::string page = readDoc("zova.1");
    ASSERT_FALSE(page.empty());
    for (const auto& word : scriptWords()) {
        // In bold where it starts a line: ".B word", ".BI \"word ...", ".BR word ,", with
        // its dashes written \- as the manual's typesetting wants.
        std::string written = std::regex_replace(word, std::regex("-"), R"(\\-)");
        std::regex shown(R"(\n\.B[IR]? "?)" + written + R"([ "\n])");
        EXPECT_TRUE(std::regex_search(page, shown)) << word;
    }
}

} // namespace
} // namespace zova::host
