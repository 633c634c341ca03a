#include "Platform/Forms/TextBoxModel.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

// A whole document taken out of a box with a short text (an empty one, as the host does once
// the document is encoded, or one that fits in the string itself) is given back, not held.
TEST(TextBoxModel, AShortTextLetsTheLongTextBeforeItGo) {
    for (const String& shortText : {String(), String(u"<p>")}) {
        TextBoxModel model;
        String document(size_t(1) << 20, u'x');
        document.reserve(document.size() + 4096);
        model.setTextSilently(std::move(document));
        ASSERT_EQ(model.text().size(), size_t(1) << 20);
        model.setTextSilently(shortText);
        EXPECT_EQ(model.text(), shortText);
        EXPECT_LT(model.text().capacity(), size_t(64)) << "the document's storage is still held";
        model.setText(String(size_t(1) << 20, u'y'));
        model.setText(shortText);
        EXPECT_LT(model.text().capacity(), size_t(64));
    }
}

} // namespace
