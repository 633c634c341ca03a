// A control as its container sees it: a dispatch object with an event interface, a
// container site, and the container's notifications.
#pragma once

#include "Events.h"
#include "PropertyBag.h"

#include <memory>

namespace zova {

struct SizeTwips {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const SizeTwips&) const = default;
};

// What the container offers the control placed on it.
class ContainerSite {
public:
    virtual ~ContainerSite() = default;
    virtual String ambientFontName() const = 0;
    // The control reports that a property changed and that it must be saved.
    virtual void propertyChanged(StringView name, int32_t id) = 0;
    // False while the container is in design mode.
    virtual bool userMode() const { return true; }
};

class Control : public Dispatch {
public:
    explicit Control(const MemberTable& events) : events_(events) {}

    EventSource& events() { return events_; }
    const MemberTable& eventMembers() const { return events_.table(); }

    void setSite(std::shared_ptr<ContainerSite> site) { site_ = std::move(site); }
    ContainerSite* site() const { return site_.get(); }

    // Container notifications.
    virtual void initProperties() {}
    virtual void readProperties(const PropertyBag&) {}
    virtual void writeProperties(PropertyBag&) {}
    virtual void ambientChanged(StringView /*name*/) {}
    // The container asks for a size; the result is the size the control keeps.
    virtual SizeTwips resize(SizeTwips asked) { return asked; }
    virtual void terminate() {}

protected:
    void raiseEvent(int32_t id, Args& args) { events_.raise(id, args); }
    void reportChange(StringView name, int32_t id) {
        if (site_)
            site_->propertyChanged(name, id);
    }

private:
    EventSource events_;
    std::shared_ptr<ContainerSite> site_;
};

} // namespace zova
