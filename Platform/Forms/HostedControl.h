// A control of another deliverable placed on a form, created by its class when the form
// loads (its designed settings read as its property bag) and ended when the form unloads.
// The form reaches it late-bound and handles its events through onEvent.
#pragma once

#include "../Automation/Control.h"
#include "FormControl.h"

#include <memory>

namespace zova::forms {

class HostedControl : public FormControl {
public:
    ~HostedControl() override;
    const char* kindName() const override { return "Hosted"; }
    bool canTakeFocus() const override { return false; }

    const std::string& progId() const { return progId_; }
    // The control; none before the form loads and after it unloads.
    const std::shared_ptr<Control>& control() const { return control_; }
    // The control as an object reference; 91 when it is not there.
    ObjectRef object() const;

    // Every event of the control, with its by-reference arguments.
    std::function<void(const MemberInfo& event, Args& args)> onEvent;

    // Creates the control (429 when its class cannot be created) and reads its settings.
    void create(const String& ambientFont);
    void end();

    Variant property(StringView name, const Variant& index) const override;
    void design(StringView setting, const Variant& value) override;

private:
    class Sink;
    std::string progId_;
    MemoryPropertyBag bag_;
    std::shared_ptr<Control> control_;
    std::shared_ptr<EventSink> sink_;
};

} // namespace zova::forms
