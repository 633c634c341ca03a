// Per-thread module data of the deliverable and the access to the host's text object.
#pragma once

#include "Platform/Automation/Dispatch.h"

namespace zova::jsc {

// The settings that the deliverable's dialogs read, one copy per thread.
struct ControlSettings {
    int32_t language = 2;
    String fontName;
};
ControlSettings& controlSettings();

// The text object's SelText as read just before an insertion, one copy per thread.
String& SavedSelText();

// The undo snapshot: the text object's Text, SelStart and SelLength before an insertion.
struct OldHtmlState {
    String OldHtmlText;
    int32_t OldHtmlSelStart = 0;
    int32_t OldHtmlSelLength = 0;
};

// The four members of the host's text object, reached late-bound by name at each use.
class HostDocument {
public:
    explicit HostDocument(ObjectRef doc) : doc_(std::move(doc)) {}
    String Text() const;
    int32_t SelStart() const;
    void setSelStart(int32_t pos) const;
    int32_t SelLength() const;
    void setSelLength(int32_t len) const;
    String SelText() const;
    void setSelText(StringView text) const;

private:
    ObjectRef doc_;
};

} // namespace zova::jsc
