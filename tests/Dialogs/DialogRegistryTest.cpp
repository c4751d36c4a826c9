// The dialog registry: refused registrations, lookups of shared types by class, a registration
// that only a whole-archive link keeps, the sweep's checks proven on fakes, and every registered
// dialog opened by type from the logged-in store (at two frame sizes, and once prepared two frames
// after it was shown) and closed again without leaving a listener, a subscription, a warning
// target, a scheduled callback or a missing layout path behind.

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Dialogs/DialogSweep.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Service/LogicMessageController.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "ui/Widget.h"

namespace varnhelm::test {
namespace {

using DialogRegistryTest = DialogSweepFixture;

// Stands behind each registration of the first two tests, whatever type it is registered under.
// Those tests expect refusals and empty results, so no dialog of this class is ever shown.
class PlainDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(PlainDialog)
    int getDialogType() override { return -9001; }
};

// The registry takes a plain function pointer that returns the base type, and create returns the
// derived one.
BaseDialog* makePlain() { return PlainDialog::create(); }

// Forgets the test's own registrations again, so the sweep sees only the game's dialogs.
struct ScopedRegistrations {
    // Runs on the early return of a failed ASSERT as well. It also removes names that were never
    // accepted, such as FakeSecond, whose only registration is refused.
    ~ScopedRegistrations() {
        for (const char* name : {"FakeFirst", "FakeSecond", "FakeShared"}) DialogRegistry::remove(name);
    }
};

// One registration that must fail: name labels the trace, the next three fields are passed to add,
// and logged is a fragment of the message expected in the log.
struct RefusedCase {
    const char* name;
    int type;
    const char* className;
    bool shared;
    const char* logged;
};

TEST_F(DialogRegistryTest, RefusesATakenTypeATwiceRegisteredClassAndAMismatchedSharedFlag) {
    ScopedRegistrations cleanup;
    // The first two cases need this entry in place: one reuses its type under another class, the
    // other its class under another type.
    ASSERT_TRUE(DialogRegistry::add(-9001, "FakeFirst", &makePlain, false));
    const RefusedCase cases[] = {
        {"type taken outside the shared list", -9001, "FakeSecond", false, "already taken by FakeFirst"},
        {"the same class twice", -9002, "FakeFirst", false, "registered twice"},
        {"shared outside the shared list", -9003, "FakeShared", true, "is not a shared type"},
        {"a shared type registered plainly", -51, "FakeShared", false, "register it as shared"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, a message logged for an earlier case could satisfy this one.
        logs().clear();
        EXPECT_FALSE(DialogRegistry::add(c.type, c.className, &makePlain, c.shared));
        EXPECT_TRUE(logs().contains(c.logged));
    }
    // A refusal must neither replace the holder of the type nor leave an entry under the refused
    // one.
    const DialogRegistry::Entry* first = DialogRegistry::find(-9001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->className, "FakeFirst") << "the first registration stays";
    EXPECT_EQ(DialogRegistry::find(-9002), nullptr);
    EXPECT_EQ(DialogRegistry::find(-9003), nullptr);
}

TEST_F(DialogRegistryTest, ASharedTypeIsFoundOnlyByClass) {
    ScopedRegistrations cleanup;
    ASSERT_TRUE(DialogRegistry::add(-51, "FakeShared", &makePlain, true)) << "a third class of a shared type";
    // Three classes now hold type -51, so the type alone names no single dialog and the lookup
    // gives null instead of picking one.
    EXPECT_EQ(DialogRegistry::find(-51), nullptr);
    logs().clear();
    EXPECT_EQ(DialogRegistry::create(-51), nullptr);
    EXPECT_TRUE(logs().contains("open it by class name"));
    for (const char* name : {"SelectLanguageDialog", "SetTagDialog", "FakeShared"}) {
        const DialogRegistry::Entry* entry = DialogRegistry::find(-51, name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->className, name);
    }
    // Class and type must both match: LoginDialog is registered, but not as -51.
    EXPECT_EQ(DialogRegistry::find(-51, "LoginDialog"), nullptr) << "a class of another type";
    // Opening through the view has to fail the same way as create, and the count shows that no
    // half-opened dialog stays on the stack.
    EXPECT_EQ(view()->openDialog(-51, BundleData()), nullptr);
    EXPECT_EQ(view()->getDialogCount(), 0);
}

TEST_F(DialogRegistryTest, ARegistrationInAnObjectNothingReferencesIsLinked) {
    // The replay dialog is header-only: its .cpp holds just the registration.
    const DialogRegistry::Entry* entry = DialogRegistry::find(-65);
    // A linker takes from a static archive only the objects something refers to. A registration
    // that runs from a static initializer is referred to by nothing, so its object would be
    // dropped silently and this lookup would give null.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->className, "BattleStrategyReplayDialog");
}

// Fakes for the sweep's own checks, each faulty in one way.
class FakeCleanDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(FakeCleanDialog)
    int getDialogType() override { return -9101; }
};

class FakeMissingPathDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(FakeMissingPathDialog)
    int getDialogType() override { return -9102; }
    // Loads a real layout, so that the one faulty thing is the child looked up in it. The result
    // of that lookup is ignored and init still succeeds: the dialog opens normally, and the sweep
    // has to learn of the miss from the recorded lookup.
    bool init() override {
        if (!BaseDialog::init()) return false;
        const char* file = "TarnholtUI/city_recruithall_dlg_command_introduction_dlg.json";
        engine::ui::Widget* layout = MyGUIReader::shareReader()->widgetFromJsonFile(file);
        if (!layout) return false;
        addChild(layout);
        MyGUIReader::shareReader()->getChildByPath(layout, "img_back/btn_gone");
        return true;
    }
};

// Subscribed by the leaky dialog on its behalf, so leaving does not take it along.
struct StrayListener {
    void onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) {}
};
// Lives at file scope because the registration keeps its pointer after the dialog has closed; it
// has to stay valid until removeTriggers is called with the same pointer.
StrayListener stray;

class FakeLeakyDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(FakeLeakyDialog)
    int getDialogType() override { return -9103; }
    void onEnter() override {
        BaseDialog::onEnter();
        // Registers under the stray pointer and not under this, so a removal by the dialog's own
        // pointer misses it. The sweep must then report GoodsBought as left behind.
        GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, &stray,
                                                                               &StrayListener::onTriggerEvent);
    }
};

// Like the two classes after it, behaves as the clean dialog does; the fault lies in the tables
// given to the sweep. Each needs its own type number, because a type outside the shared list can
// be registered only once.
class FakeNoSuiteDialog : public FakeCleanDialog {
public:
    ENGINE_CREATE_FUNC(FakeNoSuiteDialog)
    int getDialogType() override { return -9104; }
};

// No row names this class, which the sweep reports as registered without a row.
class FakeRowlessDialog : public FakeCleanDialog {
public:
    ENGINE_CREATE_FUNC(FakeRowlessDialog)
    int getDialogType() override { return -9105; }
};

// Listed as omitted, but with an empty reason, which does not count as an omission.
class FakeUnexplainedDialog : public FakeCleanDialog {
public:
    ENGINE_CREATE_FUNC(FakeUnexplainedDialog)
    int getDialogType() override { return -9106; }
};

// Places its label by the frame's width, as a screen must not under show-all.
class FakeFrameSizedDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(FakeFrameSizedDialog)
    int getDialogType() override { return -9107; }
    bool init() override {
        if (!BaseDialog::init()) return false;
        engine::ui::Widget* label = engine::ui::Widget::create();
        // Positions are compared and reported by widget name, so the label needs one.
        label->setName("lbl_edge");
        // Frame width less 40: 680 at 720 wide and 1040 at 1080. A widget placed in design
        // coordinates would give the same number at both sizes.
        label->setPosition(engine::Point(
            engine::Director::getInstance()->getOpenGLView()->getFrameSize().width - 40.f, 100.f));
        addChild(label);
        return true;
    }
};

// Makes one factory for each fake, whose address fits the function pointer that add expects.
template <class Dialog> BaseDialog* make() { return Dialog::create(); }

TEST_F(DialogRegistryTest, AWidgetPlacedByTheFrameSizeIsCaughtAtTheLargerFrame) {
    struct Cleanup {
        ~Cleanup() { DialogRegistry::remove("FakeFrameSizedDialog"); }
    } cleanup;
    ASSERT_TRUE(DialogRegistry::add(-9107, "FakeFrameSizedDialog", &make<FakeFrameSizedDialog>, false));
    const std::vector<DialogRegistry::Entry> entries = {*DialogRegistry::find(-9107)};
    const std::vector<DialogRow> rows = {{"FakeFrameSizedDialog", "DialogRegistryTest", "", nullptr}};
    // Has to run before setFrameSize, since it supplies the reference positions the larger frame
    // is compared with.
    const std::vector<SweepLine> design = sweep(entries, rows, {});
    setFrameSize(1080, 1920);
    const std::vector<SweepLine> large = sweep(entries, rows, {});
    ASSERT_EQ(design.size(), 1u);
    ASSERT_EQ(large.size(), 1u);
    // The misplacement is no fault within a single sweep; it shows only when two sweeps are
    // compared. Comparing a line with itself must report nothing.
    EXPECT_TRUE(design[0].faults.empty());
    EXPECT_EQ(movedWidgets(design[0], design[0]), std::vector<std::string>{});
    EXPECT_EQ(movedWidgets(design[0], large[0]),
              std::vector<std::string>{"moves lbl_edge from 680.0,100.0 to 1040.0,100.0"});
    // A widget present in the reference but gone from the other line is reported as lacking, not
    // as moved.
    SweepLine without = large[0];
    without.positions.clear();
    EXPECT_EQ(movedWidgets(design[0], without), std::vector<std::string>{"lacks lbl_edge"});
}

TEST_F(DialogRegistryTest, TheSweepNamesEachFaultyDialogAndPassesACleanOne) {
    const std::vector<const char*> fakes = {"FakeCleanDialog",   "FakeMissingPathDialog", "FakeLeakyDialog",
                                            "FakeNoSuiteDialog", "FakeRowlessDialog",     "FakeUnexplainedDialog"};
    struct Cleanup {
        std::vector<const char*> names;
        // Besides the registrations, the stray listener has to go, or it would stay subscribed for
        // the tests that run later in the same process.
        ~Cleanup() {
            for (const char* name : names) DialogRegistry::remove(name);
            GameController::getInstance()->getLogicMessageController()->removeTriggers(&stray);
        }
    } cleanup{fakes};
    ASSERT_TRUE(DialogRegistry::add(-9101, "FakeCleanDialog", &make<FakeCleanDialog>, false));
    ASSERT_TRUE(DialogRegistry::add(-9102, "FakeMissingPathDialog", &make<FakeMissingPathDialog>, false));
    ASSERT_TRUE(DialogRegistry::add(-9103, "FakeLeakyDialog", &make<FakeLeakyDialog>, false));
    ASSERT_TRUE(DialogRegistry::add(-9104, "FakeNoSuiteDialog", &make<FakeNoSuiteDialog>, false));
    ASSERT_TRUE(DialogRegistry::add(-9105, "FakeRowlessDialog", &make<FakeRowlessDialog>, false));
    ASSERT_TRUE(DialogRegistry::add(-9106, "FakeUnexplainedDialog", &make<FakeUnexplainedDialog>, false));
    std::vector<DialogRegistry::Entry> entries;
    // The outer loop runs over the fakes, so the entries come out in that order and not in the
    // registry's. The expected results below are matched to the lines by index and rely on it.
    for (const char* name : fakes)
        for (const DialogRegistry::Entry& entry : DialogRegistry::entries())
            if (entry.className == name) entries.push_back(entry);
    ASSERT_EQ(entries.size(), fakes.size());
    // Ordered by class, unlike the entries, so the sweep has to find a row by its class name and
    // not by position.
    const std::vector<DialogRow> rows = {
        {"FakeCleanDialog", "DialogRegistryTest", "", nullptr},
        {"FakeLeakyDialog", "DialogRegistryTest", "", nullptr},
        {"FakeMissingPathDialog", "DialogRegistryTest", "", nullptr},
        {"FakeNoSuiteDialog", "NoSuchSuite", "", nullptr},
    };
    const OmittedDialogs omitted = {{"FakeUnexplainedDialog", ""}};

    const std::vector<SweepLine> lines = sweep(entries, rows, omitted);
    print(lines, "the fakes");
    // Asserted, because the loop below indexes expected and lines together.
    ASSERT_EQ(lines.size(), fakes.size());
    struct Expected {
        const char* className;
        const char* result;
    };
    const Expected expected[] = {
        {"FakeCleanDialog", "ok"},
        {"FakeMissingPathDialog", "missing layout path root: img_back/btn_gone"},
        {"FakeLeakyDialog", "left behind: event GoodsBought"},
        {"FakeNoSuiteDialog", "its suite NoSuchSuite is not in the test binary"},
        {"FakeRowlessDialog", "registered without a row"},
        {"FakeUnexplainedDialog", "omitted without a reason"},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].className);
        EXPECT_EQ(lines[i].className, expected[i].className);
        // rfind with position 0 is a prefix test, so a result may carry more text after the
        // expected part.
        EXPECT_EQ(lines[i].result().rfind(expected[i].result, 0), 0u) << lines[i].result();
        // Holds for the last fake too: an omission without a reason is a fault and excuses
        // nothing.
        EXPECT_FALSE(lines[i].omitted);
    }
    // The layout is named without its folder and extension, and the same name is the key in the
    // recorded path tables.
    EXPECT_EQ(lines[1].fixtures, "city_recruithall_dlg_command_introduction_dlg");
    // The miss is recorded a second time by layout, then path, with the kind of widget found and
    // the screens that asked. This is the form later compared with the declared tables.
    const WidgetPathTables& looked = widgetPaths.recorded();
    ASSERT_TRUE(looked.count("city_recruithall_dlg_command_introduction_dlg"));
    const auto& paths = looked.at("city_recruithall_dlg_command_introduction_dlg");
    ASSERT_TRUE(paths.count("img_back/btn_gone"));
    EXPECT_EQ(paths.at("img_back/btn_gone").kind, "missing");
    EXPECT_EQ(paths.at("img_back/btn_gone").screens, std::set<std::string>{"FakeMissingPathDialog"});
    EXPECT_TRUE(lines[0].fixtures.empty());
    EXPECT_EQ(lines[0].faults.size(), 0u);
}

// Every registered dialog, at the design size and at 1080 x 1920, where show-all must keep each
// widget at its design position.
TEST_F(DialogRegistryTest, EveryDialogOpensByTypeAndLeavesNothingBehind) {
    // Catches a stale line after a dialog was renamed or removed. The other direction, a
    // registered dialog without a row, is reported by the sweep itself.
    for (const auto& omitted : omittedDialogs()) {
        bool registered = false;
        for (const DialogRegistry::Entry& entry : DialogRegistry::entries())
            registered = registered || entry.className == omitted.first;
        EXPECT_TRUE(registered) << "omitted but not registered: " << omitted.first;
    }
    for (const DialogRow& row : dialogRows()) {
        bool registered = false;
        for (const DialogRegistry::Entry& entry : DialogRegistry::entries())
            registered = registered || entry.className == row.className;
        EXPECT_TRUE(registered) << "a row without a registered dialog: " << row.className;
    }

    const std::vector<SweepLine> design = sweep(DialogRegistry::entries(), dialogRows(), omittedDialogs());
    print(design, "720 x 1280");
    // Shown first and prepared two frames later: what a dialog made in init and keeps must have
    // outlived the frames' autorelease pools.
    framesBeforePrepare = 2;
    const std::vector<SweepLine> late = sweep(DialogRegistry::entries(), dialogRows(), omittedDialogs());
    print(late, "720 x 1280, prepared two frames after showing");
    // Back to preparing at once, so that the large sweep differs from the design sweep in the
    // frame size alone.
    framesBeforePrepare = 0;
    setFrameSize(1080, 1920);
    const std::vector<SweepLine> large = sweep(DialogRegistry::entries(), dialogRows(), omittedDialogs());
    print(large, "1080 x 1920");

    // Lines are paired by index from here on, so unequal lengths must stop the test.
    ASSERT_EQ(design.size(), large.size());
    ASSERT_EQ(design.size(), late.size());
    for (const SweepLine& line : late)
        for (const std::string& fault : line.faults)
            if (!line.omitted) ADD_FAILURE() << line.className << " prepared two frames after showing: " << fault;
    // Counts the dialogs that opened without a fault, so a sweep that built nothing cannot pass.
    int built = 0;
    for (std::size_t i = 0; i < design.size(); ++i) {
        const SweepLine& line = design[i];
        for (const std::string& fault : line.faults)
            if (!line.omitted) ADD_FAILURE() << line.className << ": " << fault;
        for (const std::string& fault : large[i].faults)
            if (!large[i].omitted) ADD_FAILURE() << line.className << " at 1080 x 1920: " << fault;
        // Positions are compared for each line, including one that already has faults, and each
        // moved widget is a failure of its own.
        for (const std::string& moved : movedWidgets(line, large[i]))
            ADD_FAILURE() << line.className << " at 1080 x 1920 " << moved;
        if (!line.omitted && line.faults.empty()) ++built;
    }
    EXPECT_GT(built, 0);

    // Every lookup the dialogs, the sub-scenes and the bars made, against the declared tables.
    for (const std::string& fault : recordScreens()) ADD_FAILURE() << fault;
    // Only prints. It comes after recordScreens so that the lookups made there are in the listing
    // as well.
    for (const auto& fixture : widgetPaths.recorded()) {
        std::string missing;
        for (const auto& path : fixture.second)
            if (path.second.kind == "missing") missing += " " + path.first;
        std::printf("paths %-56s %3zu looked up%s%s\n", fixture.first.c_str(), fixture.second.size(),
                    missing.empty() ? "" : ", missing:", missing.c_str());
    }
    const std::string folder = WidgetPathRecorder::tablesFolder();
    const WidgetPathTables declared = WidgetPathRecorder::readTables(folder);
    // In write mode the tables are replaced by what was recorded and the comparison is skipped,
    // since it would measure against the old content. The declared tables are read before writing
    // because writeTables takes them too. Failures added earlier in the test still stand.
    if (WidgetPathRecorder::writeRequested()) {
        WidgetPathRecorder::writeTables(folder, widgetPaths.recorded(), declared);
        std::printf("widget path tables rewritten in %s\n", folder.c_str());
        return;
    }
    for (const std::string& difference : WidgetPathRecorder::compare(widgetPaths.recorded(), declared))
        ADD_FAILURE() << difference << " (VARNHELM_WIDGET_PATHS_WRITE=1 rewrites the tables)";
}
} // namespace
} // namespace varnhelm::test
