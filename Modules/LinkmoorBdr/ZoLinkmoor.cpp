// The deliverable ZoLinkmoor: its one control class and its four entry points.
#include "UrlBdrProperties.h"
#include "ZoUrlBdr.h"

#include "Platform/Automation/ClassFactory.h"
#include "Platform/Outside/SharedUtility.h"

namespace {

using namespace zova;
using namespace zova::linkmoor;

// The title object of this deliverable, built once at load from the ZoLinkmoor entry of the shared
// titles.
const outside::ApplicationTitle applicationTitle(outside::titles::ZoLinkmoor);

// The one class table the deliverable registers. It is a function-local static, so it is built on
// the first call and shared by every later call.
const ClassFactory& factory() {
    // One ClassInfo for ZoUrlBdr holds its names and class id, the Apartment threading model and
    // its type library. It also holds a maker that gives each request a new ZoUrlBdr, the member
    // and event tables fetched lazily through lambdas, and the named constants of its three
    // enumerations, each tagged with its enumeration's name.
    static const ClassFactory f({ClassInfo{
        "ZovaLinkmoorBuilder.ZoUrlBdr",
        "{5A0E7E57-0201-4000-8000-000000000001}",
        "Zova Linkmoor Builder Control",
        "Apartment",
        0x24591,
        "ZovaLinkmoorBuilder 1.0",
        [] { return std::make_shared<ZoUrlBdr>(); },
        []() -> const MemberTable& { return ZoUrlBdr::table().table(); },
        []() -> const MemberTable& { return ZoUrlBdr::eventTable(); },
        {{"LanguageConstants", "urlFrench", urlFrench},
         {"LanguageConstants", "urlEnglish", urlEnglish},
         {"FileExtensionsConstants", "urlFileHtm", urlFileHtm},
         {"FileExtensionsConstants", "urlFileSht", urlFileSht},
         {"FileExtensionsConstants", "urlFileAsp", urlFileAsp},
         {"FileExtensionsConstants", "urlFileCss", urlFileCss},
         {"FileExtensionsConstants", "urlFileJs", urlFileJs},
         {"FileExtensionsConstants", "urlFileVbs", urlFileVbs},
         {"FileExtensionsConstants", "urlFileNone", urlFileNone},
         {"FileExtensionsConstants", "urlFileAll", urlFileAll},
         {"FileExtensionsConstants", "urlFileMap", urlFileMap},
         {"FileExtensionsConstants", "urlFileImp", urlFileImp},
         {"FileExtensionsConstants", "urlFileCdf", urlFileCdf},
         // In the order of the type library.
         {"FilterConstants", "urlFtrHtml", urlFtrHtml},
         {"FilterConstants", "urlFtrPicture", urlFtrPicture},
         {"FilterConstants", "urlFtrMovie", urlFtrMovie},
         {"FilterConstants", "urlFtrGlobal", urlFtrGlobal},
         {"FilterConstants", "urlFtrAll", urlFtrAll},
         {"FilterConstants", "urlFtrVrml", urlFtrVrml},
         {"FilterConstants", "urlFtrJavaScript", urlFtrJavaScript},
         {"FilterConstants", "urlFtrVBScript", urlFtrVBScript},
         {"FilterConstants", "urlFtrApplet", urlFtrApplet},
         {"FilterConstants", "urlFtrSound", urlFtrSound},
         {"FilterConstants", "urlFtrSsi", urlFtrSsi},
         {"FilterConstants", "urlFtrVBScriptTextFile", urlFtrVBScriptTextFile},
         {"FilterConstants", "urlFtrVBScriptHelpFile", urlFtrVBScriptHelpFile},
         {"FilterConstants", "urlFtrVBScriptLoadPicture", urlFtrVBScriptLoadPicture},
         {"FilterConstants", "urlFtrMap", urlFtrMap},
         {"FilterConstants", "urlFtrImp", urlFtrImp}},
    }});
    // Returned by reference, so each caller gets this same instance.
    return f;
}

} // namespace

// Hands the class table to the deliverable's entry points, so the control is created and described
// only through factory().
ZOVA_DELIVERABLE(factory())
