// The host's container: ambient font, change reports, and the printing of events.
#pragma once

#include "Platform/Automation/Control.h"

#include <functional>
#include <string>

namespace zova::host {

class HostSite : public ContainerSite {
public:
    explicit HostSite(const String& ambientFont) : font_(ambientFont) {}
    String ambientFontName() const override { return font_; }
    void propertyChanged(StringView, int32_t) override {}

private:
    const String& font_;
};

// Prints `event V.Name(ARG, ...)` for every event of the control it is connected to, each
// value as `format` writes it (formatValue when none is given); `format` may take a value
// apart for a while but gives it back as it was.
class EventPrinter : public EventSink {
public:
    using Formatter = std::function<std::string(Variant&)>;
    EventPrinter(std::string name, std::function<void(const std::string&)> emit,
                 Formatter format = {})
        : name_(std::move(name)), emit_(std::move(emit)), format_(std::move(format)) {}
    void onEvent(const MemberInfo& event, Args& args) override;

private:
    std::string name_;
    std::function<void(const std::string&)> emit_;
    Formatter format_;
};

} // namespace zova::host
