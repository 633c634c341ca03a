// Property bags: defaults, keys without regard to case, values that cannot be persisted.
#include "Platform/Automation/PropertyBag.h"

#include "Platform/Automation/Dispatch.h"

#include <gtest/gtest.h>

namespace zova {
namespace {

class Nothing : public Dispatch {
public:
    const MemberTable& memberTable() const override {
        static const MemberTable t("_Nothing", {});
        return t;
    }
    Variant invoke(int32_t, MemberKind, Args&) override {
        throw AutomationError(err::NotSupported);
    }
};

TEST(PropertyBag, AValueEqualToItsDefaultIsNotStored) {
    MemoryPropertyBag bag;
    bag.write(u"Language", Variant(int16_t(2)), Variant(int32_t(2)));
    bag.write(u"HtmlLocalLink", false, false);
    bag.write(u"InitDir", Variant(u""), Variant(u""));
    bag.write(u"HtmlDocument", Variant(ObjectRef{}), Variant(ObjectRef{}));
    EXPECT_TRUE(bag.entries().empty());
    EXPECT_EQ(bag.read(u"Language", Variant(int32_t(2))), Variant(int32_t(2)));
}

TEST(PropertyBag, KeysAreComparedWithoutRegardToCase) {
    MemoryPropertyBag bag;
    bag.write(u"UrlFilename", Variant(u"a.txt"), Variant(u""));
    EXPECT_EQ(bag.read(u"UrlFileName", Variant(u"")), Variant(u"a.txt"));
    bag.write(u"URLFILENAME", Variant(u"b.txt"), Variant(u""));
    ASSERT_EQ(bag.entries().size(), 1u);
    EXPECT_EQ(bag.entries()[0].first, u"UrlFilename");
    EXPECT_EQ(bag.read(u"urlfilename", Variant(u"")), Variant(u"b.txt"));
}

TEST(PropertyBag, AnObjectIsSkippedAndLaterKeysAreStillSaved) {
    MemoryPropertyBag bag;
    bag.write(u"Name", Variant(u"first"), Variant(u""));
    bag.write(u"HtmlDocument", Variant(std::make_shared<Nothing>()), Variant(ObjectRef{}));
    bag.write(u"Language", Variant(int32_t(1)), Variant(int32_t(2)));
    ASSERT_EQ(bag.entries().size(), 2u);
    EXPECT_EQ(bag.entries()[0].first, u"Name");
    EXPECT_EQ(bag.entries()[1].first, u"Language");
    EXPECT_EQ(bag.read(u"HtmlDocument", Variant(ObjectRef{})).toObject(), nullptr);
}

TEST(PropertyBag, WritingTheDefaultOverAStoredValueLeavesNothingStored) {
    MemoryPropertyBag bag;
    bag.write(u"Language", Variant(int32_t(1)), Variant(int32_t(2)));
    bag.write(u"language", Variant(int32_t(2)), Variant(int32_t(2)));
    EXPECT_TRUE(bag.entries().empty());
    EXPECT_EQ(bag.read(u"Language", Variant(int32_t(2))), Variant(int32_t(2)));
}

} // namespace
} // namespace zova
