#include "HostedControl.h"

#include "../Automation/ClassRegistry.h"

namespace zova::forms {

namespace {

class FormSite : public ContainerSite {
public:
    explicit FormSite(String font) : font_(std::move(font)) {}
    String ambientFontName() const override { return font_; }
    void propertyChanged(StringView, int32_t) override {}

private:
    String font_;
};

} // namespace

class HostedControl::Sink : public EventSink {
public:
    explicit Sink(HostedControl& owner) : owner_(&owner) {}
    void onEvent(const MemberInfo& event, Args& args) override {
        if (owner_ && owner_->onEvent)
            owner_->onEvent(event, args);
    }
    HostedControl* owner_;
};

HostedControl::~HostedControl() {
    end();
}

ObjectRef HostedControl::object() const {
    if (!control_)
        throw AutomationError(err::ObjectNotSet);
    return control_;
}

void HostedControl::create(const String& ambientFont) {
    end();
    auto control = createControl(progId_);
    control->setSite(std::make_shared<FormSite>(ambientFont));
    auto sink = std::make_shared<Sink>(*this);
    control->events().connect(sink);
    control->readProperties(bag_);
    control_ = std::move(control);
    sink_ = std::move(sink);
}

void HostedControl::end() {
    if (!control_)
        return;
    auto control = std::move(control_);
    if (auto* sink = dynamic_cast<Sink*>(sink_.get()))
        sink->owner_ = nullptr;
    control->events().disconnect(sink_);
    sink_.reset();
    try {
        control->terminate();
    } catch (const std::exception&) {
        // A control that fails to end is gone all the same.
    }
}

Variant HostedControl::property(StringView name, const Variant& index) const {
    if (control_ && !equalsNoCase("Name", name) && !equalsNoCase("Index", name) &&
        !equalsNoCase("Tag", name))
        return getProperty(control_, name);
    return FormControl::property(name, index);
}

void HostedControl::design(StringView setting, const Variant& value) {
    if (equalsNoCase("ProgID", setting))
        progId_ = toUtf8(value.toString());
    else if (equalsNoCase("Visible", setting) || equalsNoCase("Enabled", setting) ||
             equalsNoCase("Tag", setting))
        FormControl::design(setting, value);
    else
        bag_.set(setting, value);
}

} // namespace zova::forms
