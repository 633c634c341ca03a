// Stand-ins for the three outside sibling language controls that the script dialog hosts
// (ZoVbs, ZoAsp, ZoHom). Each answers the members the dialog and its catalogue actions
// use, writes nothing, and reports every call it receives through the outside trace.
#pragma once

#include "Platform/Automation/Control.h"

#include <string>
#include <vector>

namespace zova::outside {

// What one sibling class answers: its property puts (a String or Long value; the
// document is a reference assignment) and an inclusive range of methods that take no
// argument or one.
struct SiblingMembers {
    std::string className;
    std::vector<int32_t> properties;
    int32_t documentId = 0;
    int32_t firstMethod = 0;
    int32_t lastMethod = 0;
};

const SiblingMembers& zoVbsMembers();
const SiblingMembers& zoAspMembers();
const SiblingMembers& zoHomMembers();

// The member table of a sibling class, built from its members.
const MemberTable& siblingTable(const SiblingMembers& members);
const MemberTable& siblingEvents();

class OutsideSibling : public Control {
public:
    explicit OutsideSibling(const SiblingMembers& members);
    ~OutsideSibling() override;
    const MemberTable& memberTable() const override { return siblingTable(members_); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override;

private:
    const SiblingMembers& members_;
};

} // namespace zova::outside
