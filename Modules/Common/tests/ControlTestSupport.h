// Test doubles for controls: a container site, a property bag and a host document that
// record what the control does to them, and an event sink.
#pragma once

#include "Platform/Automation/Control.h"
#include "Platform/Forms/TextDocument.h"

#include <functional>
#include <string>
#include <vector>

namespace zova::testing {

class RecordingSite : public ContainerSite {
public:
    String font = u"MS Sans Serif";
    bool running = true;
    std::vector<std::pair<std::string, int32_t>> changes;

    String ambientFontName() const override { return font; }
    void propertyChanged(StringView name, int32_t id) override {
        changes.emplace_back(toUtf8(name), id);
    }
    bool userMode() const override { return running; }
};

// A bag in memory that records the keys read and written, in order.
class RecordingBag : public MemoryPropertyBag {
public:
    mutable std::vector<std::string> reads;
    std::vector<std::string> writes;

    Variant read(StringView key, const Variant& defaultValue) const override {
        reads.push_back(toUtf8(key));
        return MemoryPropertyBag::read(key, defaultValue);
    }
    void write(StringView key, const Variant& value, const Variant& defaultValue) override {
        writes.push_back(toUtf8(key));
        MemoryPropertyBag::write(key, value, defaultValue);
    }
};

// A text box document that logs every member access as "get Name" or "put Name".
class RecordingDocument : public forms::TextDocument {
public:
    std::vector<std::string> log;
    Variant invoke(int32_t id, MemberKind kind, Args& args) override {
        log.push_back(std::string(kind == MemberKind::PropertyGet ? "get " : "put ") +
                      memberTable().findId(id)->name);
        return TextDocument::invoke(id, kind, args);
    }
    void setUp(StringView text, int32_t start, int32_t length) {
        model().setTextSilently(String(text));
        model().setSelStart(start);
        model().setSelLength(length);
        log.clear();
    }
};

// Collects every event with its arguments; `handler` may assign by-reference arguments.
class EventRecorder : public EventSink {
public:
    std::vector<std::pair<std::string, Args>> events;
    std::function<void(Args&)> handler;
    void onEvent(const MemberInfo& event, Args& args) override {
        if (handler)
            handler(args);
        events.emplace_back(event.name, args);
    }
};

} // namespace zova::testing
