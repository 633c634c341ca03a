#include "JscModuleData.h"

namespace zova::jsc {

ControlSettings& controlSettings() {
    thread_local ControlSettings settings;
    return settings;
}

String& SavedSelText() {
    thread_local String saved;
    return saved;
}

String HostDocument::Text() const {
    return getProperty(doc_, u"Text").toString();
}
int32_t HostDocument::SelStart() const {
    return getProperty(doc_, u"SelStart").toLong();
}
void HostDocument::setSelStart(int32_t pos) const {
    putProperty(doc_, u"SelStart", pos);
}
int32_t HostDocument::SelLength() const {
    return getProperty(doc_, u"SelLength").toLong();
}
void HostDocument::setSelLength(int32_t len) const {
    putProperty(doc_, u"SelLength", len);
}
String HostDocument::SelText() const {
    return getProperty(doc_, u"SelText").toString();
}
void HostDocument::setSelText(StringView text) const {
    putProperty(doc_, u"SelText", String(text));
}

} // namespace zova::jsc
