#include "OutsideSibling.h"

#include "Platform/Automation/ClassFactory.h"
#include "Platform/Outside/OutsideTrace.h"

#include <cstdio>
#include <map>

namespace zova::outside {

namespace {

using K = MemberKind;
using T = VarType;

// The id is printed as eight uppercase hex digits of its unsigned form, so 0x680300C9 with the
// "Property" prefix gives "Property680300C9". The nine bytes needed fit in the sixteen-byte
// buffer.
std::string hexName(const char* prefix, int32_t id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", static_cast<uint32_t>(id));
    return prefix + std::string(buf);
}

// Properties are put-only and take any type, the document is a put-by-reference of an Object, and
// each method takes one parameter named Value. The table is named "_" plus the class name, for
// example "_ZoVbs".
MemberTable buildTable(const SiblingMembers& m) {
    std::vector<MemberInfo> infos;
    for (int32_t id : m.properties)
        infos.push_back({hexName("Property", id), id, K::PropertyPut, {}, T::Any});
    if (m.documentId)
        infos.push_back({"HtmlDocument", m.documentId, K::PropertyPutRef, {}, T::Object});
    // The method range is inclusive and is skipped entirely when firstMethod is 0. For ZoVbs,
    // 0x600300D5 to 0x60030185 gives 177 methods; ZoAsp gives 18 and ZoHom gives 241.
    for (int32_t id = m.firstMethod; id && id <= m.lastMethod; ++id)
        infos.push_back({hexName("Member", id), id, K::Method, {{"Value", T::Any, false, true}}});
    return MemberTable("_" + m.className, std::move(infos));
}

} // namespace

// The settings that the script dialog hands over at its start-up, then the methods that
// the catalogue actions call.
const SiblingMembers& zoVbsMembers() {
    // The fields are, in order: class name, property put ids, document id, first method and last
    // method.
    static const SiblingMembers m{"ZoVbs",
                                  {0x680300C9, 0x680300C5, 0x680300C4, 0x680300C3, 0x680300C6,
                                   0x680300C8, 0x680300C7, 0x680300CC, 0x680300CB, 0x680300CA},
                                  0x680300CD,
                                  0x600300D5,
                                  0x60030185};
    return m;
}

const SiblingMembers& zoAspMembers() {
    static const SiblingMembers m{"ZoAsp",
                                  {0x68030025, 0x68030021, 0x68030020, 0x6803001F, 0x68030022,
                                   0x68030024, 0x68030023, 0x68030028, 0x68030027, 0x68030026},
                                  0x68030029,
                                  0x6003002C,
                                  0x6003003D};
    return m;
}

// ZoHom also takes 0x680300A7, the language family chosen in the dialog.
const SiblingMembers& zoHomMembers() {
    static const SiblingMembers m{"ZoHom",
                                  {0x68030006, 0x68030002, 0x68030001, 0x68030000, 0x68030003,
                                   0x68030005, 0x68030004, 0x68030009, 0x68030008, 0x68030007,
                                   0x680300A7},
                                  0x6803000A,
                                  0x6003000B,
                                  0x600300FB};
    return m;
}

// The first call for a record builds its table, and later calls reuse it. The returned reference
// stays valid because std::map nodes do not move when other entries are added.
const MemberTable& siblingTable(const SiblingMembers& members) {
    static std::map<const SiblingMembers*, MemberTable> tables;
    auto it = tables.find(&members);
    if (it == tables.end())
        it = tables.emplace(&members, buildTable(members)).first;
    return it->second;
}

// Siblings raise no events, so their event table is empty.
const MemberTable& siblingEvents() {
    static const MemberTable t("__Sibling", {});
    return t;
}

OutsideSibling::OutsideSibling(const SiblingMembers& members)
    : Control(siblingEvents()), members_(members) {
    LiveObjects::add(1);
}

OutsideSibling::~OutsideSibling() {
    LiveObjects::add(-1);
}

// When an id is known but not with this kind, for example a property id called as a method, the
// call fails with WrongArguments; an unknown id fails with NotSupported. Accepted calls are traced
// before their arguments are prepared, and nothing is written.
Variant OutsideSibling::invoke(int32_t id, MemberKind kind, Args& args) {
    const MemberInfo* member = memberTable().find(id, kind);
    if (!member) {
        if (memberTable().findId(id))
            throw AutomationError(err::WrongArguments);
        throw AutomationError(err::NotSupported);
    }
    traceCall(members_.className, id, kind, args);
    prepareArguments(*member, args);
    return Variant();
}

} // namespace zova::outside
