#include "Insertion.h"
#include "ZoJScript.h"

namespace zova::jsc {

void InsertJscTag(ZoJScript& ctl, StringView text, SupportedTags tag, bool noSemicolon) {
    ctl.SaveHtmlState();
    HostDocument doc(ctl.HtmlDocument());
    SavedSelText() = doc.SelText();
    String out = SavedSelText() + String(text);
    if (!noSemicolon)
        out += u';';
    doc.setSelText(out);
    ctl.RaiseTagInsert(tag);
}

} // namespace zova::jsc
