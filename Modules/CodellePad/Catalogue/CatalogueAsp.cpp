// The Active Server Pages tree: its root and the constructs the ASP wizard writes.
#include "CatalogueRows.h"

namespace zova::scrpad {

namespace {

// The root row comes first because each leaf is placed under the node keyed "ASP", which must
// already exist. The leaves are in text order, not number order (If, 814, precedes Include, 813).
// Together they hold each number from 809 to 826 once, the same range aspRuns binds.
constexpr CatalogueNodeRow aspRowsTable[] = {
    topRoot(u"ASP", {u"Active Server Pages"}, imgScript),
    leaf(u"ASP", u"<%= ... %>", 809, imgObject),
    leaf(u"ASP", u"Application", 810, imgObject),
    leaf(u"ASP", u"Do While", 811, imgObject),
    leaf(u"ASP", u"Do While Not", 812, imgObject),
    leaf(u"ASP", u"If", 814, imgObject),
    leaf(u"ASP", u"Include", 813, imgObject),
    leaf(u"ASP", u"Request.Cookies", 815, imgObject),
    leaf(u"ASP", u"Request.Form", 816, imgObject),
    leaf(u"ASP", u"Request.QueryString", 817, imgObject),
    leaf(u"ASP", u"Request.ServerVariables", 818, imgObject),
    leaf(u"ASP", u"Response.Write", 819, imgObject),
    leaf(u"ASP", u"Server.CreateObject", 820, imgObject),
    leaf(u"ASP", u"Server.HTMLEncode", 821, imgObject),
    leaf(u"ASP", u"Server.MapPath", 822, imgObject),
    leaf(u"ASP", u"Server.Redirect", 823, imgObject),
    leaf(u"ASP", u"Server.URLEncode", 824, imgObject),
    leaf(u"ASP", u"Session", 825, imgObject),
    leaf(u"ASP", u"Title", 826, imgObject),
};

} // namespace

// Returns a view over the constexpr array; no rows are copied.
std::span<const CatalogueNodeRow> aspRows() { return aspRowsTable; }

} // namespace zova::scrpad
