// Hooks: what a call gives while nothing is installed, the one "not installed" line, and the
// registry reset the game fixture relies on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Base/Hook.h"
#include "Model/GoodsRecords.h"
#include "Service/HandlerHooks.h"
#include "Service/ServiceHooks.h"
#include "base/Log.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

std::size_t missingLines(const engine::LogCapture& logs, const std::string& name) {
    const std::string line = "hook " + name + " is not installed";
    const std::vector<std::string> lines = logs.lines();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& l) { return l.find(line) != std::string::npos; }));
}

bool isListed(const std::string& name) {
    const std::vector<std::string> names = HookRegistry::installedNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Without a fallback the call logs once until the next reset; a fallback is the hook's own
// default and logs nothing.
TEST(Hooks, UninstalledGivesTheFallbackOrTheNeutralResultAndLogsOnceUntilReset) {
    struct Case {
        const char* name;
        bool withFallback;
        int expected;
        std::size_t lines; // "not installed" lines per reset
    };
    for (const Case& c : {Case{"test.neutral", false, 0, 1}, Case{"test.fallback", true, 7, 0}}) {
        Hook<int(int)> hook(c.name, c.withFallback ? Hook<int(int)>::Function([](int x) { return x + 4; }) : nullptr);
        engine::LogCapture logs;
        EXPECT_EQ(hook(3), c.expected) << c.name;
        EXPECT_EQ(hook(3), c.expected) << c.name;
        EXPECT_EQ(missingLines(logs, c.name), c.lines) << c.name;

        hook.install([](int x) { return x * 10; });
        EXPECT_EQ(hook(3), 30) << c.name;
        EXPECT_TRUE(isListed(c.name));
        EXPECT_EQ(missingLines(logs, c.name), c.lines) << "an installed hook logs nothing";

        hook.install(nullptr);
        EXPECT_EQ(hook(3), c.expected) << "an empty function uninstalls";
        EXPECT_EQ(missingLines(logs, c.name), c.lines) << "still once";

        HookRegistry::reset();
        EXPECT_EQ(hook(3), c.expected);
        EXPECT_EQ(missingLines(logs, c.name), 2 * c.lines) << "a reset lets it say so again";
    }
}

TEST(Hooks, ResetUninstallsEveryRegisteredHookAndADestroyedHookLeavesTheRegistry) {
    Hook<void()> first("test.first");
    {
        Hook<void(const std::string&)> second("test.second");
        first.install([] {});
        second.install([](const std::string&) {});
        EXPECT_TRUE(isListed("test.first"));
        EXPECT_TRUE(isListed("test.second"));
    }
    EXPECT_FALSE(isListed("test.second"));
    const std::vector<HookBase*> all = HookRegistry::all();
    EXPECT_NE(std::find(all.begin(), all.end(), &first), all.end());
    HookRegistry::reset();
    EXPECT_FALSE(first.isInstalled());
    EXPECT_TRUE(HookRegistry::installedNames().empty());
}

TEST(Hooks, ServiceCallsWithoutAnInstallDoNothing) {
    HookRegistry::reset();
    engine::LogCapture logs;
    ServiceHooks::showToast(ServiceHooks::kSuccessToast, "nobody listens");
    HandlerHooks::triggerGuideSignal("signal");
    EXPECT_EQ(missingLines(logs, "ServiceHooks::toastSink"), 1u);
    EXPECT_EQ(missingLines(logs, "HandlerHooks::guideSignal"), 1u);
    // The goods text has its own plain fallback.
    HandlerHooks::GoodsList goods;
    EXPECT_EQ(HandlerHooks::getGoodsListStr(goods), "");
}

// Run in one process (in order, or shuffled), the second test sees nothing the first left.
class HookFixtureReset : public GameFixture {};

TEST_F(HookFixtureReset, AFirstTestLeavesHooksInstalled) {
    HandlerHooks::guideSignal.install([](const std::string&) {});
    ServiceHooks::toastSink.install([](int, const std::string&) {});
    EXPECT_TRUE(isListed("HandlerHooks::guideSignal"));
    EXPECT_TRUE(isListed("ServiceHooks::toastSink"));
}

// The fixture installs the view's hooks as the app does; nothing of the earlier test remains.
TEST_F(HookFixtureReset, TheNextTestStartsWithNone) {
    const std::vector<std::string> atStart = HookRegistry::installedNames();
    EXPECT_FALSE(isListed("HandlerHooks::guideSignal"));
    EXPECT_FALSE(isListed("ServiceHooks::toastSink"));
    HookRegistry::reset();
    installAppHooks();
    EXPECT_EQ(HookRegistry::installedNames(), atStart);
}

} // namespace
} // namespace varnhelm::test
