// The host's text object as the inserting controls use it: four members reached by name
// on the object at every access. No identifier is cached and no interface is required,
// so any automation object with these members will do.
#pragma once

#include "Platform/Automation/Dispatch.h"

namespace zova {

class HostDocument {
public:
    // No check: an access to no object fails with 91, to a missing member with 438.
    explicit HostDocument(ObjectRef object) : object_(std::move(object)) {}

    String Text() const;
    void setText(String text);
    int32_t SelStart() const;
    void setSelStart(int32_t pos);
    int32_t SelLength() const;
    void setSelLength(int32_t len);
    String SelText() const;
    void setSelText(String text);

private:
    ObjectRef object_;
};

} // namespace zova
