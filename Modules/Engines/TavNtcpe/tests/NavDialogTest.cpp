// The name-check message of the dialogs.
#include "NavDialog.h"

#include "Platform/Forms/Form.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::nav;

TEST(NavDialog, InvalidNameMessageByLanguage) {
    struct Row {
        const char16_t* typed;
        int32_t language;
        const char16_t* expected;
    };
    // Each row shows the format: the typed text, a period, CR LF, then the message. Language 1
    // gives the French text, languages 0, 2 and 7 give English, and an empty name still gets its
    // period.
    const Row rows[] = {
        {u"2abc", 2, u"2abc.\r\nInvalid variable name !!!"},
        {u"a-b", 1, u"a-b.\r\nNom de variable invalide !!!"},
        {u"", 7, u".\r\nInvalid variable name !!!"},
        {u"while", 0, u"while.\r\nInvalid variable name !!!"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(invalidNameMessage(r.typed, r.language), r.expected) << toUtf8(r.typed);
}
