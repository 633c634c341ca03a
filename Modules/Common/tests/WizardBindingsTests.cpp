// Joining a member table's wizard rows to the families' methods: every row bound once, in
// row order, and each kind of mismatch a fault that names the method.
#include "Modules/Common/WizardBindings.h"

#include <gtest/gtest.h>

using namespace zova;

namespace {

// Collects which wizard handlers ran, in order.
struct Wizards {
    std::string ran;
};
using Family = WizardFamily<Wizards>;

Family firstFamily() {
    return {{"wizB", [](Wizards& w, CallArgs& a) { w.ran += "B" + toUtf8(a.str(0)); }}};
}
Family secondFamily() {
    return {{"wizA", [](Wizards& w, CallArgs&) { w.ran += "A"; }}};
}
Family boundAgain() {
    return {{"wizA", [](Wizards&, CallArgs&) {}}};
}
Family extraMethod() {
    return {{"wizC", [](Wizards&, CallArgs&) {}}};
}

// wizA takes no parameters. wizB takes one string, which its handler reads as argument 0.
const WizardRow rows[] = {
    {"wizA", 0x60030001},
    {"wizB", 0x60030002, {{"strText", VarType::String}}},
};

TEST(WizardBindings, BindsEveryRowInRowOrder) {
    Family (*const families[])() = {firstFamily, secondFamily};
    // firstFamily binds wizB, yet bindings come out in row order, so wizA is first.
    const auto bindings = bindWizards<Wizards>(rows, families);
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(bindings[0].info.name, "wizA");
    EXPECT_EQ(bindings[1].info.id, 0x60030002);
    EXPECT_EQ(bindings[1].info.kind, MemberKind::Method);
    ASSERT_EQ(bindings[1].info.params.size(), 1u);

    Wizards w;
    Args args{Variant(u"x")};
    CallArgs call(bindings[1].info, args);
    // A wizard handler returns an empty Variant. Running B with "x" and then A leaves BxA.
    EXPECT_TRUE(bindings[1].handler(w, call).isEmpty());
    CallArgs none(bindings[0].info, args);
    bindings[0].handler(w, none);
    EXPECT_EQ(w.ran, "BxA");
}

TEST(WizardBindings, MismatchIsAFaultNamingTheMethod) {
    struct Case {
        std::vector<Family (*)()> families;
        std::string fault;
    };
    const Case cases[] = {
        {{firstFamily}, "wizard bound by no family: wizA"},
        {{firstFamily, secondFamily, boundAgain}, "wizard bound twice: wizA"},
        {{firstFamily, secondFamily, extraMethod}, "wizard not in the member table: wizC"},
    };
    for (const auto& c : cases) {
        try {
            bindWizards<Wizards>(rows, c.families);
            ADD_FAILURE() << "no fault for " << c.fault;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), c.fault);
        }
    }
}

} // namespace
