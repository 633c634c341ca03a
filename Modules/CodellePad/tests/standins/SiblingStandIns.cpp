// Test-only stand-ins for the link builder and the Netscape objects control, registered
// only while those deliverables are not part of the build, so that the script dialog can
// load. Both accept every property assignment. The link builder answers a link request
// with NewLinkCreated("lib/menu.js", "") and a save request with FileSaved("C:\linked.js"),
// or "C:\linked.vbs" for a VBScript file; the Netscape control's methods do nothing.
#include "Platform/Automation/ClassFactory.h"
#include "Platform/Automation/Control.h"

namespace {

using namespace zova;
using K = MemberKind;
using T = VarType;

constexpr int32_t idCreateLocalLink = 0x60030015;
constexpr int32_t idCreateExternalLink = 0x60030016;
constexpr int32_t idSaveFile = 0x60030018;

const MemberTable& linkEvents() {
    static const MemberTable t(
        "__ZoUrlBdr",
        {{"NewLinkCreated", 1, K::Method, {{"Url", T::String, true}, {"Text", T::String, true}}},
         {"FileSaved", 2, K::Method, {{"Path", T::String, true}}}});
    return t;
}

const MemberTable& noEvents() {
    static const MemberTable t("__StandIn", {});
    return t;
}

const MemberTable& noMembers() {
    static const MemberTable t("_StandIn", {});
    return t;
}

class StandIn : public Control {
public:
    explicit StandIn(bool linkBuilder)
        : Control(linkBuilder ? linkEvents() : noEvents()), linkBuilder_(linkBuilder) {
        LiveObjects::add(1);
    }
    ~StandIn() override { LiveObjects::add(-1); }
    const MemberTable& memberTable() const override { return noMembers(); }
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        if (!linkBuilder_ || kind != K::Method)
            return Variant();
        if (id == idCreateLocalLink || id == idCreateExternalLink) {
            Args event{Variant(String(u"lib/menu.js")), Variant(String())};
            raiseEvent(1, event);
        } else if (id == idSaveFile) {
            const bool vbs = args.size() > 1 && args[1].toLong() == 5;
            Args event{Variant(String(vbs ? u"C:\\linked.vbs" : u"C:\\linked.js"))};
            raiseEvent(2, event);
        }
        return Variant();
    }

private:
    bool linkBuilder_;
};

ClassInfo standIn(const char* progId, const char* clsid, bool linkBuilder) {
    return ClassInfo{
        progId,
        clsid,
        "Test stand-in",
        "Apartment",
        0x24591,
        "",
        [linkBuilder] { return std::make_shared<StandIn>(linkBuilder); },
        []() -> const MemberTable& { return noMembers(); },
        [linkBuilder]() -> const MemberTable& { return linkBuilder ? linkEvents() : noEvents(); },
        {}};
}

const ClassFactory& factory() {
    static const ClassFactory f = [] {
        std::vector<ClassInfo> classes;
#ifdef ZOVA_STANDIN_URLBDR
        classes.push_back(standIn("ZovaLinkmoorBuilder.ZoUrlBdr",
                                  "{5A0E7E57-7E57-4000-8000-000000000001}", true));
#endif
#ifdef ZOVA_STANDIN_NETNAV
        classes.push_back(
            standIn("ZovaNetNav.ZoNetNav", "{5A0E7E57-7E57-4000-8000-000000000002}", false));
#endif
        return ClassFactory(std::move(classes));
    }();
    return f;
}

} // namespace

ZOVA_DELIVERABLE(factory())
