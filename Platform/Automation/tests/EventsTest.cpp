// Connection-point events: synchronous delivery in order, by-reference parameters, and
// handlers that raise again.
#include "Platform/Automation/Events.h"

#include <gtest/gtest.h>

namespace zova {
namespace {

using K = MemberKind;
using T = VarType;

const MemberTable& events() {
    static const MemberTable t(
        "__Source",
        {{"TagInsert", 1, K::Method, {{"Text", T::String, true}}}, {"Done", 2, K::Method, {}}});
    return t;
}

using Log = std::vector<std::string>;

// Records each event it receives; an optional action runs inside the handler.
class Recorder : public EventSink {
public:
    Recorder(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void onEvent(const MemberInfo& event, Args& args) override {
        log_.push_back(name_ + ":" + event.name +
                       (args.empty() ? "" : "(" + toUtf8(args[0].toString()) + ")"));
        if (action)
            action(event, args);
        log_.push_back(name_ + ":end " + event.name);
    }
    std::function<void(const MemberInfo&, Args&)> action;

private:
    std::string name_;
    Log& log_;
};

class EventsTest : public ::testing::Test {
protected:
    EventSource source{events()};
    Log log;
    std::shared_ptr<Recorder> a = std::make_shared<Recorder>("A", log);
    std::shared_ptr<Recorder> b = std::make_shared<Recorder>("B", log);
    void SetUp() override {
        source.connect(a);
        source.connect(b);
    }
};

TEST_F(EventsTest, EachHandlerReturnsBeforeTheNextSinkIsCalled) {
    Args none;
    source.raise(2, none);
    EXPECT_EQ(log, (Log{"A:Done", "A:end Done", "B:Done", "B:end Done"}));
}

TEST_F(EventsTest, ByReferenceParametersWriteBackIntoTheRaisersArguments) {
    a->action = [](const MemberInfo&, Args& args) { args[0] = Variant(u"from A"); };
    Args args{Variant(u"old")};
    source.raise(1, args);
    // B sees what A left, and the raiser sees what the last handler left.
    EXPECT_EQ(log[2], "B:TagInsert(from A)");
    EXPECT_EQ(args[0], Variant(u"from A"));
}

TEST_F(EventsTest, AHandlerThatRaisesAgainIsServedBeforeTheFirstEventGoesOn) {
    a->action = [this](const MemberInfo& e, Args&) {
        if (e.id == 1) {
            Args none;
            source.raise(2, none);
        }
    };
    Args args{Variant(u"x")};
    source.raise(1, args);
    EXPECT_EQ(log, (Log{"A:TagInsert(x)", "A:Done", "A:end Done", "B:Done", "B:end Done",
                        "A:end TagInsert", "B:TagInsert(x)", "B:end TagInsert"}));
}

TEST_F(EventsTest, ADisconnectDuringAnEventTakesEffectFromTheNextRaise) {
    a->action = [this](const MemberInfo&, Args&) { source.disconnect(b); };
    Args none;
    source.raise(2, none);
    EXPECT_EQ(log.size(), 4u);
    log.clear();
    source.raise(2, none);
    EXPECT_EQ(log, (Log{"A:Done", "A:end Done"}));
}

TEST_F(EventsTest, AnUnknownEventIsNotSupported) {
    Args none;
    try {
        source.raise(7, none);
        FAIL();
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), err::NotSupported);
    }
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace zova
