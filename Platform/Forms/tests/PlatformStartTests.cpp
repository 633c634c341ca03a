// The platform's start-up gives the system facts the screen of the presenter current on the
// asking thread; before it, and on a thread whose presenter has no display, the screen is a
// headless one.
#include "Platform/Forms/PlatformStart.h"
#include "Platform/Forms/ScriptedPresenter.h"
#include "Platform/Win32/SystemFacts.h"

#include <gtest/gtest.h>

#include <thread>
#include <tuple>

using namespace zova;
using namespace zova::forms;

namespace {

class SmallScreen : public ScriptedPresenter {
public:
    ScreenMetrics screen() const override { return {640, 480, 4, 1}; }
};

std::tuple<int32_t, int32_t, int32_t> factsScreen() {
    auto s = win32::systemFacts().screen();
    return {s.width, s.height, s.bitsPerPixel};
}

TEST(PlatformStart, TheSystemFactsAskThePresenterOfTheCallingThreadForTheScreen) {
    SmallScreen small;
    PresenterScope scope(small);
    win32::setScreenQuery(nullptr);
    EXPECT_EQ(factsScreen(), std::make_tuple(1024, 768, 24));
    startPlatform();
    EXPECT_EQ(factsScreen(), std::make_tuple(640, 480, 4));
    std::tuple<int32_t, int32_t, int32_t> elsewhere;
    std::thread([&] { elsewhere = factsScreen(); }).join();
    EXPECT_EQ(elsewhere, std::make_tuple(1024, 768, 24));
}

} // namespace
