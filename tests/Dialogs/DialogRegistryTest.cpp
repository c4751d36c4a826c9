// The dialog registry: refused registrations, lookups of shared types by class, a registration
// that only a whole-archive link keeps, and every registered dialog opened by type from the
// logged-in store and closed again without leaving a listener, a subscription, a warning target,
// a scheduled callback or a missing layout path behind.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/WarningDialogManager.h"
#include "Core/GameController.h"
#include "Dispatch/NetMessageController.h"
#include "base/Director.h"
#include "base/Scheduler.h"

namespace varnhelm::test {
namespace {

using DialogRegistryTest = CityBarsFixture;

// Dialogs the sweep below does not open, each with why.
const std::map<std::string, const char*> kOmitted = {};

class PlainDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(PlainDialog)
    int getDialogType() override { return -9001; }
};

BaseDialog* makePlain() { return PlainDialog::create(); }

// Forgets the test's own registrations again, so the sweep sees only the game's dialogs.
struct ScopedRegistrations {
    ~ScopedRegistrations() {
        for (const char* name : {"FakeFirst", "FakeSecond", "FakeShared"}) DialogRegistry::remove(name);
    }
};

struct RefusedCase {
    const char* name;
    int type;
    const char* className;
    bool shared;
    const char* logged;
};

TEST_F(DialogRegistryTest, RefusesATakenTypeATwiceRegisteredClassAndAMismatchedSharedFlag) {
    ScopedRegistrations cleanup;
    ASSERT_TRUE(DialogRegistry::add(-9001, "FakeFirst", &makePlain, false));
    const RefusedCase cases[] = {
        {"type taken outside the shared list", -9001, "FakeSecond", false, "already taken by FakeFirst"},
        {"the same class twice", -9002, "FakeFirst", false, "registered twice"},
        {"shared outside the shared list", -9003, "FakeShared", true, "is not a shared type"},
        {"a shared type registered plainly", -51, "FakeShared", false, "register it as shared"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        logs().clear();
        EXPECT_FALSE(DialogRegistry::add(c.type, c.className, &makePlain, c.shared));
        EXPECT_TRUE(logs().contains(c.logged));
    }
    const DialogRegistry::Entry* first = DialogRegistry::find(-9001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->className, "FakeFirst") << "the first registration stays";
    EXPECT_EQ(DialogRegistry::find(-9002), nullptr);
    EXPECT_EQ(DialogRegistry::find(-9003), nullptr);
}

TEST_F(DialogRegistryTest, ASharedTypeIsFoundOnlyByClass) {
    ScopedRegistrations cleanup;
    ASSERT_TRUE(DialogRegistry::add(-51, "FakeShared", &makePlain, true)) << "a third class of a shared type";
    EXPECT_EQ(DialogRegistry::find(-51), nullptr);
    logs().clear();
    EXPECT_EQ(DialogRegistry::create(-51), nullptr);
    EXPECT_TRUE(logs().contains("open it by class name"));
    for (const char* name : {"SelectLanguageDialog", "SetTagDialog", "FakeShared"}) {
        const DialogRegistry::Entry* entry = DialogRegistry::find(-51, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->className, name);
    }
    EXPECT_EQ(DialogRegistry::find(-51, "LoginDialog"), nullptr) << "a class of another type";
    EXPECT_EQ(view()->openDialog(-51, BundleData()), nullptr);
    EXPECT_EQ(view()->getDialogCount(), 0);
}

TEST_F(DialogRegistryTest, ARegistrationInAnObjectNothingReferencesIsLinked) {
    // The replay dialog is header-only: its .cpp holds just the registration.
    const DialogRegistry::Entry* entry = DialogRegistry::find(-65);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->className, "BattleStrategyReplayDialog");
}

struct Leftovers {
    std::size_t listeners;
    std::size_t subscriptions;
    std::size_t warnings;
    std::size_t timers;
    std::size_t updates;
    int dialogs;

    bool operator==(const Leftovers& o) const {
        return listeners == o.listeners && subscriptions == o.subscriptions && warnings == o.warnings &&
               timers == o.timers && updates == o.updates && dialogs == o.dialogs;
    }
};

std::string describe(const Leftovers& l) {
    char line[160];
    std::snprintf(line, sizeof line, "listeners %zu, subscriptions %zu, warnings %zu, timers %zu, updates %zu, dialogs %d",
                  l.listeners, l.subscriptions, l.warnings, l.timers, l.updates, l.dialogs);
    return line;
}

bool onStack(ViewController* view, BaseDialog* dialog) {
    for (int i = 0; i < view->getDialogCount(); ++i)
        if (view->getDialogAtIndex(i) == dialog) return true;
    return false;
}

TEST_F(DialogRegistryTest, EveryDialogOpensByTypeAndLeavesNothingBehind) {
    auto leftovers = [this]() {
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        return Leftovers{controller()->getNetMessageController()->getListenerCount(),
                         bus()->getDelegateCount(),
                         WarningDialogManager::getInstance()->getHolderCount(),
                         scheduler->timerCount(),
                         scheduler->updateCount(),
                         view()->getDialogCount()};
    };
    for (const auto& omitted : kOmitted) {
        bool registered = false;
        for (const DialogRegistry::Entry& entry : DialogRegistry::entries())
            registered = registered || entry.className == omitted.first;
        EXPECT_TRUE(registered) << "omitted but not registered: " << omitted.first;
    }

    int passed = 0;
    int failed = 0;
    for (const DialogRegistry::Entry& entry : DialogRegistry::entries()) {
        auto skip = kOmitted.find(entry.className);
        if (skip != kOmitted.end()) {
            std::printf("dialog %-28s %5d omitted: %s\n", entry.className.c_str(), entry.type, skip->second);
            continue;
        }
        std::vector<std::string> faults;
        step();
        layoutPaths.take();
        const Leftovers before = leftovers();

        BaseDialog* dialog = view()->openDialog(entry.type, BundleData(), entry.className.c_str());
        if (!dialog) {
            faults.push_back("not made");
        } else {
            dialog->retain();
            if (dialog->getDialogType() != entry.type)
                faults.push_back("its type is " + std::to_string(dialog->getDialogType()));
            if (!onStack(view(), dialog)) faults.push_back("not shown");
            stepFor(1.0);
            if (dialog->isBackable()) {
                back();
                stepFor(1.0);
            }
            if (onStack(view(), dialog)) dialog->hideDialog();
            for (int frame = 0; frame < 600 && onStack(view(), dialog); ++frame) step();
            if (onStack(view(), dialog)) faults.push_back("still on the stack");
            const Leftovers after = leftovers();
            if (!(after == before)) faults.push_back("left behind: before " + describe(before) + "; after " + describe(after));
            dialog->release();
        }
        for (const std::string& path : layoutPaths.take()) faults.push_back("missing layout path " + path);
        view()->removeAllDialogs();
        step();

        for (const std::string& fault : faults) ADD_FAILURE() << entry.className << ": " << fault;
        const std::string result = faults.empty() ? "ok" : faults.front();
        ++(faults.empty() ? passed : failed);
        std::printf("dialog %-28s %5d %s\n", entry.className.c_str(), entry.type, result.c_str());
    }
    std::printf("dialogs registered %zu, passed %d, failed %d, omitted %zu\n", DialogRegistry::entries().size(),
                passed, failed, kOmitted.size());
    EXPECT_GT(passed, 0);
}

} // namespace
} // namespace varnhelm::test
