// The Netscape channel objects, placed right after the HTML object model root.
#include "CatalogueRows.h"

namespace zova::scrpad {

namespace {

// The first row goes right after the node keyed "HtmlObject", so the object-model root must be in
// the tree before these rows are added, and every group precedes its leaves for the same reason.
// Netscape and NetCaster are added expanded, and the three groups take their text from pairs that
// follow the language setting. The leaves hold each number from 1066 to 1080 once, listed by text,
// so components (1070) sits apart from the property numbers around it.
constexpr CatalogueNodeRow netscapeRowsTable[] = {
    nextOf(u"HtmlObject", u"Netscape", {u"Netscape"}, imgScript).expand(),
    group(u"Netscape", u"NetCaster", {u"NetCaster"}, imgScript).expand(),
    group(u"NetCaster", u"NetCasterObject", pairObjet, imgObject),
    leaf(u"NetCasterObject", u"components", 1070, imgObject),
    group(u"NetCaster", u"NetCasterProperty", pairProprietes, imgProperty),
    leaf(u"NetCasterProperty", u"absoluteTime", 1066, imgProperty),
    leaf(u"NetCasterProperty", u"active", 1068, imgProperty),
    leaf(u"NetCasterProperty", u"depth", 1071, imgProperty),
    leaf(u"NetCasterProperty", u"heightHint", 1073, imgProperty),
    leaf(u"NetCasterProperty", u"intervalTime", 1074, imgProperty),
    leaf(u"NetCasterProperty", u"maxCacheSize", 1075, imgProperty),
    leaf(u"NetCasterProperty", u"mode", 1076, imgProperty),
    leaf(u"NetCasterProperty", u"name", 1077, imgProperty),
    leaf(u"NetCasterProperty", u"type", 1078, imgProperty),
    leaf(u"NetCasterProperty", u"url", 1079, imgProperty),
    leaf(u"NetCasterProperty", u"widthHint", 1080, imgProperty),
    group(u"NetCaster", u"NetCasterMethods", pairMethodes, imgMethod),
    leaf(u"NetCasterMethods", u"activate()", 1067, imgMethod),
    leaf(u"NetCasterMethods", u"addChannel()", 1069, imgMethod),
    leaf(u"NetCasterMethods", u"getChannelObject()", 1072, imgMethod),
};

} // namespace

std::span<const CatalogueNodeRow> netscapeRows() { return netscapeRowsTable; }

} // namespace zova::scrpad
