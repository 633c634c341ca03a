/*
 * Tests SharedTexts through a table of names and member pointers covering each of its 27 text
 * methods. They check that every text has distinct English and French forms and that an unknown
 * language reads as English. They also check that every filter is exactly one non-empty
 * description and one non-empty pattern, and that the language follows the last write.
 */
#include "Platform/Outside/SharedTexts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zova;
using outside::SharedTexts;

namespace {

using Member = String (SharedTexts::*)() const;

// A method added to SharedTexts must also get an entry here, or none of these checks will cover
// it.
const std::vector<std::pair<const char*, Member>>& allTexts() {
    static const std::vector<std::pair<const char*, Member>> texts{
        {"FilterVBScript", &SharedTexts::FilterVBScript},
        {"FilterVBScriptLoadPicture", &SharedTexts::FilterVBScriptLoadPicture},
        {"FilterVBScriptHelpFile", &SharedTexts::FilterVBScriptHelpFile},
        {"FilterVBScriptTextFile", &SharedTexts::FilterVBScriptTextFile},
        {"FilterJavaScript", &SharedTexts::FilterJavaScript},
        {"FilterSsi", &SharedTexts::FilterSsi},
        {"FilterGlobal", &SharedTexts::FilterGlobal},
        {"FilterPicture", &SharedTexts::FilterPicture},
        {"FilterSound", &SharedTexts::FilterSound},
        {"FilterHtml", &SharedTexts::FilterHtml},
        {"FilterAll", &SharedTexts::FilterAll},
        {"FilterMovie", &SharedTexts::FilterMovie},
        {"FilterVrml", &SharedTexts::FilterVrml},
        {"FilterApplet", &SharedTexts::FilterApplet},
        {"TitleOpenFile", &SharedTexts::TitleOpenFile},
        {"TitleSaveTyped", &SharedTexts::TitleSaveTyped},
        {"TitleSaveUntyped", &SharedTexts::TitleSaveUntyped},
        {"TitleSaveScript", &SharedTexts::TitleSaveScript},
        {"MsgFolderExists", &SharedTexts::MsgFolderExists},
        {"MsgInvalidFileName", &SharedTexts::MsgInvalidFileName},
        {"MsgInvalidFolderName", &SharedTexts::MsgInvalidFolderName},
        {"MsgReplaceFile", &SharedTexts::MsgReplaceFile},
        {"CaptionCancel", &SharedTexts::CaptionCancel},
        {"CaptionInsert", &SharedTexts::CaptionInsert},
        {"CaptionSave", &SharedTexts::CaptionSave},
        {"TitleNewFolder", &SharedTexts::TitleNewFolder},
        {"CaptionFileName", &SharedTexts::CaptionFileName},
    };
    return texts;
}

} // namespace

TEST(SharedTexts, EveryTextExistsInBothLanguagesAndEnglishIsTheDefault) {
    SharedTexts english, french, other;
    french.setLanguage(1);
    other.setLanguage(7);
    for (auto [name, member] : allTexts()) {
        String en = (english.*member)();
        String fr = (french.*member)();
        EXPECT_FALSE(en.empty()) << name;
        // Any text that reads the same in both languages fails this check, even if the sameness is
        // intended.
        EXPECT_NE(en, fr) << name;
        // Language 7 is neither 1 nor 2, and pick gives English for it.
        EXPECT_EQ((other.*member)(), en) << name;
    }
}

TEST(SharedTexts, FiltersAreOneDescriptionAndOnePattern) {
    for (int language : {1, 2}) {
        SharedTexts t;
        t.setLanguage(language);
        for (auto [name, member] : allTexts()) {
            // Filters are selected by the "Filter" prefix of their table name, so a filter method
            // must keep that prefix to be checked.
            if (std::string_view(name).substr(0, 6) != "Filter")
                continue;
            String f = (t.*member)();
            // The assertions require exactly one bar, neither as the first character nor as the
            // last, so that both halves are non-empty.
            auto bar = f.find(u'|');
            ASSERT_NE(bar, String::npos) << name;
            EXPECT_EQ(f.find(u'|', bar + 1), String::npos) << name;
            EXPECT_GT(bar, 0u) << name;
            EXPECT_LT(bar + 1, f.size()) << name;
        }
    }
    SharedTexts t;
    EXPECT_EQ(t.FilterAll(), u"All files (*.*)|*.*");
    // Only the pattern half is compared, starting at the bar, so the check does not depend on the
    // description's wording.
    EXPECT_EQ(t.FilterJavaScript().substr(t.FilterJavaScript().find(u'|')), u"|*.js");
    EXPECT_EQ(t.FilterVBScript().substr(t.FilterVBScript().find(u'|')), u"|*.vbs");
}

TEST(SharedTexts, LanguageFollowsTheLastWrite) {
    SharedTexts t;
    // A new object starts at language 2, so it gives English before any setLanguage call.
    EXPECT_EQ(t.CaptionCancel(), u"&Cancel");
    t.setLanguage(1);
    EXPECT_EQ(t.CaptionCancel(), u"&Annuler");
    t.setLanguage(2);
    EXPECT_EQ(t.CaptionInsert(), u"&Insert");
}
