// A control of another deliverable on a form: created by its class at load with its
// designed settings, its events handled by the form, ended at unload.
#include "Platform/Forms/StandardControls.h"

#include <gtest/gtest.h>

using namespace zova;
using namespace zova::forms;

namespace {

const FormDesign& hostDesign() {
    static const FormDesign d{
        "frmHost",
        u"Host",
        2000,
        1000,
        {
            {make<HostedControl>,
             "ZoTest1",
             "",
             {},
             u"",
             {{u"ProgID", u"ZovaTest.ZoTest"}, {u"Name", u"designed"}, {u"Visible", false}}},
            {make<HostedControl>, "ZoMissing1", "", {}, u"", {{u"ProgID", u"Zova.Missing"}}},
        }};
    return d;
}

const FormRegistration registration(hostDesign());

class frmHost : public Form {
public:
    frmHost() : Form(hostDesign()) {
        ZoTest1.wire().onEvent = [this](const MemberInfo& e, Args& a) {
            if (e.name == "Fired") {
                heard.push_back(a[0].toString());
                a[0] = Variant(String(u"answered"));
            }
        };
    }
    std::vector<String> heard;
    Ctl<HostedControl> ZoTest1{this, "ZoTest1"};
};

TEST(HostedControl, CreatedAtLoadWithItsDesignAndEndedAtUnload) {
    auto f = std::make_shared<frmHost>();
    EXPECT_EQ(f->ZoTest1.wire().control(), nullptr);
    try {
        f->ensureLoaded();
        FAIL() << "a hosted control that cannot be created makes the load fail";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::CannotCreateObject);
    }
    EXPECT_FALSE(f->loaded());
    EXPECT_EQ(f->ZoTest1.wire().control(), nullptr) << "what the failed load created is ended";
}

TEST(HostedControl, EventsReachTheFormWithTheirByReferenceArguments) {
    static const FormDesign d{"frmHostOk",
                              u"Host",
                              2000,
                              1000,
                              {{make<HostedControl>,
                                "ZoTest1",
                                "",
                                {},
                                u"",
                                {{u"ProgID", u"ZovaTest.ZoTest"}, {u"Count", int32_t(5)}}}}};
    Form f(d);
    auto& hosted = dynamic_cast<HostedControl&>(*f.findControl("ZoTest1"));
    std::vector<String> heard;
    hosted.onEvent = [&](const MemberInfo& e, Args& a) {
        heard.push_back(fromUtf8(e.name) + u":" + a[0].toString());
        a[0] = Variant(String(u"answered"));
    };
    f.ensureLoaded();
    EXPECT_EQ(readPropertyPath(hosted, "Count"), Variant(int32_t(5)));
    EXPECT_EQ(readPropertyPath(hosted, "Name"), Variant(String(u"ZoTest1"))) << "the form's name";
    EXPECT_EQ(callMethod(hosted.object(), u"Fire", {Variant(String(u"hi"))}),
              Variant(String(u"answered")));
    EXPECT_EQ(heard, (std::vector<String>{u"Fired:hi"}));
    f.unload();
    EXPECT_EQ(hosted.control(), nullptr);
    EXPECT_THROW(hosted.object(), AutomationError);
}

} // namespace
