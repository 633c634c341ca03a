#include "HostDocument.h"

namespace zova {

String HostDocument::Text() const {
    return getProperty(object_, u"Text").toString();
}

void HostDocument::setText(String text) {
    putProperty(object_, u"Text", std::move(text));
}

int32_t HostDocument::SelStart() const {
    return getProperty(object_, u"SelStart").toLong();
}

void HostDocument::setSelStart(int32_t pos) {
    putProperty(object_, u"SelStart", pos);
}

int32_t HostDocument::SelLength() const {
    return getProperty(object_, u"SelLength").toLong();
}

void HostDocument::setSelLength(int32_t len) {
    putProperty(object_, u"SelLength", len);
}

String HostDocument::SelText() const {
    return getProperty(object_, u"SelText").toString();
}

void HostDocument::setSelText(String text) {
    putProperty(object_, u"SelText", std::move(text));
}

} // namespace zova
