// Late binding: name lookup, invocation by identifier, argument checks and conversions,
// by-reference write-back.
#include "Platform/Automation/Dispatch.h"

#include <gtest/gtest.h>

namespace zova {
namespace {

using K = MemberKind;
using T = VarType;

class Probe : public Dispatch {
public:
    static const DispatchTable<Probe>& table();
    const MemberTable& memberTable() const override { return table().table(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        return table().invoke(*this, id, kind, args);
    }

    int calls = 0;
    Args seen; // the arguments as the last handler received them
    String name;
    ObjectRef doc;
};

const DispatchTable<Probe>& Probe::table() {
    static const DispatchTable<Probe> t(
        "_Probe",
        {
            {{"Name", 1, K::PropertyGet, {}, T::String},
             [](Probe& p, CallArgs&) { return Variant(p.name); }},
            {{"Name", 1, K::PropertyPut, {}, T::String},
             [](Probe& p, CallArgs& a) {
                 p.name = a.value().toString();
                 return Variant();
             }},
            {{"Take",
              2,
              K::Method,
              {{"A", T::Long}, {"B", T::Integer, false, true}, {"C", T::String, false, true}},
              T::Long},
             [](Probe& p, CallArgs& a) {
                 ++p.calls;
                 p.seen.clear();
                 for (size_t i = 0; i < a.size(); ++i)
                     p.seen.push_back(a[i]);
                 return Variant(a.lng(0));
             }},
            {{"Bump", 3, K::Method, {{"N", T::Long, true}}},
             [](Probe& p, CallArgs& a) {
                 ++p.calls;
                 a.ref(0) = Variant(a.lng(0) + 1);
                 return Variant();
             }},
            {{"Doc", 4, K::PropertyGet, {}, T::Object},
             [](Probe& p, CallArgs&) { return Variant(p.doc); }},
            {{"Doc", 4, K::PropertyPutRef, {}, T::Object},
             [](Probe& p, CallArgs& a) {
                 p.doc = a.value().toObject();
                 return Variant();
             }},
        });
    return t;
}

template <class F> int32_t errorOf(F&& f) {
    try {
        f();
    } catch (const AutomationError& e) {
        return e.number();
    }
    return 0;
}

class DispatchTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> probe = std::make_shared<Probe>();
    ObjectRef obj = probe;
};

TEST_F(DispatchTest, NameLookupIgnoresCaseAndIsSeparateFromInvoke) {
    EXPECT_EQ(obj->memberId(u"nAmE"), 1);
    EXPECT_EQ(obj->memberId(u"TAKE"), 2);
    putProperty(obj, u"NAME", Variant(u"x"));
    EXPECT_EQ(getProperty(obj, u"name"), Variant(u"x"));
    Args none;
    EXPECT_EQ(obj->invoke(1, K::PropertyGet, none), Variant(u"x"));
}

TEST_F(DispatchTest, MissingMemberAndMissingObject) {
    EXPECT_EQ(errorOf([&] { obj->memberId(u"Nope"); }), err::NotSupported);
    EXPECT_EQ(errorOf([&] { getProperty(obj, u"Nope"); }), err::NotSupported);
    EXPECT_EQ(errorOf([&] { callMethod(obj, u"Nope"); }), err::NotSupported);
    Args args;
    EXPECT_EQ(errorOf([&] { invokeId(obj, 99, K::Method, args); }), err::NotSupported);

    ObjectRef nothing;
    EXPECT_EQ(errorOf([&] { getProperty(nothing, u"Name"); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { putProperty(nothing, u"Name", Variant(u"x")); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { putRefProperty(nothing, u"Doc", obj); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { callMethod(nothing, u"Take", {Variant(int32_t(1))}); }),
              err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { invokeId(nothing, 2, K::Method, args); }), err::ObjectNotSet);
}

TEST_F(DispatchTest, ArgumentCountIsCheckedBeforeTheHandlerRuns) {
    EXPECT_EQ(errorOf([&] { callMethod(obj, u"Take"); }), err::ArgumentNotOptional);
    EXPECT_EQ(errorOf([&] {
                  callMethod(obj, u"Take",
                             {Variant(int32_t(1)), Variant(int32_t(2)), Variant(u"c"), Variant()});
              }),
              err::WrongArguments);
    // A required parameter passed as Missing is omitted too.
    EXPECT_EQ(errorOf([&] { callMethod(obj, u"Take", {Variant::missing()}); }),
              err::ArgumentNotOptional);
    Args noValue;
    EXPECT_EQ(errorOf([&] { obj->invoke(1, K::PropertyPut, noValue); }), err::ArgumentNotOptional);
    EXPECT_EQ(probe->calls, 0);
}

TEST_F(DispatchTest, ByValueArgumentsAreConvertedToTheirTypesFirst) {
    EXPECT_EQ(callMethod(obj, u"Take", {Variant(u" 12 "), Variant(3.5), Variant(int32_t(7))}),
              Variant(int32_t(12)));
    ASSERT_EQ(probe->seen.size(), 3u);
    EXPECT_EQ(probe->seen[0], Variant(int32_t(12)));
    EXPECT_EQ(probe->seen[1], Variant(int16_t(4)));
    EXPECT_EQ(probe->seen[2], Variant(u"7"));

    EXPECT_EQ(errorOf([&] { callMethod(obj, u"Take", {Variant(u"abc")}); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([&] {
                  callMethod(obj, u"Take", {Variant(1), Variant(40000)});
              }),
              err::Overflow);
    EXPECT_EQ(errorOf([&] { callMethod(obj, u"Take", {Variant::null()}); }), err::InvalidUseOfNull);
    EXPECT_EQ(probe->calls, 1);

    // The value of a put travels as the declared type of the property.
    putProperty(obj, u"Name", Variant(int32_t(12)));
    EXPECT_EQ(probe->name, u"12");
}

TEST_F(DispatchTest, OmittedOptionalParametersAreMissing) {
    callMethod(obj, u"Take", {Variant(int32_t(1))});
    ASSERT_EQ(probe->seen.size(), 3u);
    EXPECT_TRUE(probe->seen[1].isMissing());
    EXPECT_TRUE(probe->seen[2].isMissing());

    callMethod(obj, u"Take", {Variant(int32_t(1)), Variant::missing(), Variant(u"c")});
    EXPECT_TRUE(probe->seen[1].isMissing());
    EXPECT_EQ(probe->seen[2], Variant(u"c"));
}

TEST_F(DispatchTest, ByReferenceArgumentsWriteBack) {
    Args args{Variant(int32_t(41))};
    callMethod(obj, u"Bump", args);
    EXPECT_EQ(args[0], Variant(int32_t(42)));
    // By identifier too, and a text converted to the parameter's type on the way in.
    Args text{Variant(u"5")};
    invokeId(obj, 3, K::Method, text);
    EXPECT_EQ(text[0], Variant(int32_t(6)));
}

TEST_F(DispatchTest, PutRefTakesAnObjectOrNothing) {
    auto other = std::make_shared<Probe>();
    putRefProperty(obj, u"Doc", other);
    EXPECT_EQ(getProperty(obj, u"Doc").toObject(), other);
    putRefProperty(obj, u"Doc", nullptr);
    EXPECT_EQ(getProperty(obj, u"Doc").toObject(), nullptr);
    Args number{Variant(int32_t(1))};
    EXPECT_EQ(errorOf([&] { obj->invoke(4, K::PropertyPutRef, number); }), err::ObjectRequired);
}

} // namespace
} // namespace zova
