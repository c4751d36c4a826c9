// The dialog stack of a sub-scene: z-orders, masks, finding, hiding and removing dialogs.

#include "Scene/SceneFixture.h"

#include <functional>
#include <utility>
#include <vector>

#include "Core/GameController.h"
#include "Core/Dialog/DialogMask.h"
#include "base/Ref.h"

namespace varnhelm::test {
namespace {

using DialogStack = SceneFixture;

// Counting from 0 at the bottom, dialog i has z-order 3 + 2i and its mask sits one below at 2 +
// 2i. Removing the middle one closes the gap: the third dialog drops from 7 to 5 and its mask from
// 6 to 4.
TEST_F(DialogStack, ThreeDialogsGetOddZOrdersAndRemovingTheMiddleRenumbers) {
    TestDialog* a = TestDialog::create(-1);
    TestDialog* b = TestDialog::create(-2);
    TestDialog* c = TestDialog::create(-3);
    for (BaseDialog* dialog : {a, b, c}) view()->showDialog(dialog);
    EXPECT_EQ(dialogZOrders(), (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(maskZOrders(), (std::vector<int>{2, 4, 6}));

    view()->removeDialog(b);
    EXPECT_EQ(view()->getDialogCount(), 2);
    EXPECT_EQ(view()->getDialogAtIndex(1), c);
    EXPECT_EQ(dialogZOrders(), (std::vector<int>{3, 5}));
    EXPECT_EQ(maskZOrders(), (std::vector<int>{2, 4}));
    // The removed dialog can still be read here because no frame has ended since it was created.
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(subScene()->getMaskOfDialog(b), nullptr);

    view()->showBottomMask();
    ASSERT_NE(subScene()->getBottomMask(), nullptr);
    // The bottom mask shares the z-order of the lowest dialog's mask, which keeps it under every
    // dialog.
    EXPECT_EQ(subScene()->getBottomMask()->getLocalZOrder(), 2);
    view()->hideBottomMask();
    EXPECT_EQ(subScene()->getBottomMask(), nullptr);
}

// Two dialogs of type -7 enclose one of type -8. Looking up a type has to search from the top,
// while hiding by type has to reach both and leave the one between them alone.
TEST_F(DialogStack, GetDialogGivesTheTopmostOfItsTypeAndHideDialogClosesEveryOne) {
    TestPopup* lower = TestPopup::create(-7);
    TestPopup* other = TestPopup::create(-8);
    TestPopup* upper = TestPopup::create(-7);
    for (BaseDialog* dialog : {lower, other, upper}) view()->showDialog(dialog);
    stepFor(0.2);
    EXPECT_EQ(view()->getDialog(-7), upper);
    EXPECT_EQ(view()->getDialog(-9), nullptr);

    view()->hideDialog(-7);
    EXPECT_EQ(lower->getDialogShowState(), DialogShowHiding);
    EXPECT_EQ(upper->getDialogShowState(), DialogShowHiding);
    // They stay on the stack until their close animation ends.
    EXPECT_EQ(view()->getDialogCount(), 3);
    stepFor(0.2);
    ASSERT_EQ(view()->getDialogCount(), 1);
    EXPECT_EQ(view()->getTopDialog(), other);
    EXPECT_EQ(view()->getDialog(-7), nullptr);
}

TEST_F(DialogStack, RemovingADialogThatIsNotOnTheStackChangesNothing) {
    TestDialog* shown = TestDialog::create(-1);
    view()->showDialog(shown);
    // The stranger has the same type as the shown dialog, so this also proves that removing by
    // pointer goes by identity and not by type.
    TestDialog* stranger = TestDialog::create(-1);
    view()->removeDialog(stranger);
    view()->removeDialog(-99);
    EXPECT_EQ(view()->getDialogCount(), 1);
    EXPECT_EQ(dialogZOrders(), (std::vector<int>{3}));
    EXPECT_EQ(maskZOrders(), (std::vector<int>{2}));
}

// Without the Java side each web-view call leaves its method's name in the log.
int webViewCalls(const engine::LogCapture& logs, const std::string& method) {
    // Lines are counted, not occurrences, and over everything captured so far. The numbers
    // expected by the test are therefore running totals, not calls since the last check.
    int calls = 0;
    for (const std::string& line : logs.lines()) calls += line.find(method) != std::string::npos ? 1 : 0;
    return calls;
}

TEST_F(DialogStack, AWebViewUnderAnotherDialogIsHiddenAndResumedWhenOnTopAgain) {
    TestDialog* page = TestDialog::create(-1);
    // The flag is set before the dialog is shown, so that the stack already sees a web view when
    // the second dialog covers it.
    page->webView = true;
    view()->showDialog(page);
    EXPECT_EQ(webViewCalls(logs(), "hideWebView"), 0);
    TestDialog* over = TestDialog::create(-2);
    view()->showDialog(over);
    EXPECT_EQ(webViewCalls(logs(), "hideWebView"), 1);
    view()->removeDialog(over);
    EXPECT_EQ(webViewCalls(logs(), "resumeWebView"), 1);
    // Only the resume happens for a dialog that is not on the stack.
    view()->removeDialog(TestDialog::create(-3));
    EXPECT_EQ(webViewCalls(logs(), "resumeWebView"), 2);
    EXPECT_EQ(view()->getDialogCount(), 1);
    view()->removeAllDialogs();
    EXPECT_EQ(webViewCalls(logs(), "resumeWebView"), 2) << "removing all resumes nothing";
}

// The dialogs to remove lie on both sides of the one to keep, so a removal that loses its place
// after the first hit would be noticed. The kept dialog moves from z-order 5 down to 3.
TEST_F(DialogStack, RemoveByTypeTakesEveryDialogOfItAndRemoveAllEmptiesTheStack) {
    TestDialog* keep = TestDialog::create(-4);
    view()->showDialog(TestDialog::create(-5));
    view()->showDialog(keep);
    view()->showDialog(TestDialog::create(-5));
    view()->removeDialog(-5);
    ASSERT_EQ(view()->getDialogCount(), 1);
    EXPECT_EQ(view()->getTopDialog(), keep);
    EXPECT_EQ(dialogZOrders(), (std::vector<int>{3}));
    EXPECT_EQ(maskZOrders(), (std::vector<int>{2}));

    view()->showDialog(TestDialog::create(-6));
    view()->removeAllDialogs();
    EXPECT_EQ(view()->getDialogCount(), 0);
    EXPECT_EQ(view()->getTopDialog(), nullptr);
    // Only the sub-scene's root remains in its UI layer: no dialog or mask is left behind.
    EXPECT_TRUE(subScene()->getUILayer()->getRootWidget()->getChildren().empty());
}

// However it is taken down, a dialog whose own handler took it down stays readable to the end of
// that handler: it is given up when the frame ends, and nothing of it is left after.
TEST_F(DialogStack, ADialogTakenOffTheStackLivesToTheFrameEnd) {
    // Each way must have the dialog off the stack by the time it returns. That includes the
    // animated-sounding hideDialog(), since a plain TestDialog closes without an animation.
    const std::vector<std::pair<const char*, std::function<void(BaseDialog*)>>> ways = {
        {"instant hide", [](BaseDialog* d) { d->instantHideDialog(); }},
        {"hide", [](BaseDialog* d) { d->hideDialog(); }},
        {"remove", [this](BaseDialog* d) { view()->removeDialog(d); }},
        {"remove by type", [this](BaseDialog*) { view()->removeDialog(-5); }},
        {"remove all", [this](BaseDialog*) { view()->removeAllDialogs(); }},
    };
    // Once through first, so what the first dialog makes for good is counted before.
    view()->showDialog(TestDialog::create(-5));
    step();
    view()->removeAllDialogs();
    step();
    for (const auto& [name, takeDown] : ways) {
        SCOPED_TRACE(name);
        // Taken before the dialog exists, so the comparison at the end covers the dialog, its mask
        // and its child widgets together.
        const std::size_t before = engine::Ref::liveCount();
        TestDialog* dialog = TestDialog::create(-5);
        view()->showDialog(dialog);
        // The creation's reference is given back: the stack alone holds it, as when a player taps.
        step();
        // From here to the next step() the dialog is off the stack but still alive, and the three
        // reads below depend on that. Moving the step above them would read freed memory.
        takeDown(dialog);
        EXPECT_FALSE(subScene()->isDialogExists(dialog));
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_EQ(dialog->getDialogType(), -5);
        step();
        // An equal count shows that nothing is left over, such as a mask, a child or a reference
        // held too long.
        EXPECT_EQ(engine::Ref::liveCount(), before);
    }
}

TEST_F(DialogStack, MaskFadesInToHalfDarkAndADialogWithoutMaskGetsAFakeOneUntilOpened) {
    TestDialog* masked = TestDialog::create(-1);
    view()->showDialog(masked);
    DialogMask* mask = subScene()->getMaskOfDialog(masked);
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->isFake());
    // The mask reaches 100 beyond the 720 x 1280 window on every side: 720 + 200 = 920 and 1280 +
    // 200 = 1480.
    EXPECT_EQ(mask->getPosition(), engine::Point(-100, -100));
    EXPECT_EQ(mask->getSize(), engine::Size(920, 1480));
    stepFor(0.5);
    EXPECT_EQ(mask->getBackGroundColorRenderer()->getOpacity(), 128);

    TestPopup* unmasked = TestPopup::create(-2);
    // Set before showing, because the kind of mask is chosen when the dialog goes onto the stack.
    unmasked->needMask = false;
    view()->showDialog(unmasked);
    DialogMask* fake = subScene()->getMaskOfDialog(unmasked);
    ASSERT_NE(fake, nullptr);
    EXPECT_TRUE(fake->isFake());
    // Six frames are half of the popup's 0.2 s opening, so the fake mask is still there, fully
    // transparent but in place.
    step(6);
    EXPECT_EQ(fake->getBackGroundColorRenderer()->getOpacity(), 0);
    // While the popup opens its fake mask swallows a touch on the masked dialog's button.
    down(engine::Point(360, 640));
    up(engine::Point(360, 640));
    EXPECT_TRUE(masked->events.empty());
    stepFor(0.2);
    EXPECT_EQ(unmasked->getDialogShowState(), DialogShowShown);
    EXPECT_EQ(subScene()->getMaskOfDialog(unmasked), nullptr);
}

// The ground button fills the whole window at z-order 1, just under the bottom mask at 2, so any
// touch that is not stopped above it gets counted.
TEST_F(DialogStack, TheBottomMaskBlocksTouchesUnderTheDialogsButNotOnThem) {
    engine::ui::Button* ground = engine::ui::Button::create();
    ground->setTouchEnabled(true);
    ground->ignoreContentAdaptWithSize(false);
    ground->setSize(engine::Size(720, 1280));
    ground->setPosition(engine::Point(360, 640));
    int groundTouches = 0;
    ground->addTouchEventListener([&](engine::Ref*, engine::ui::TouchEventType) { ++groundTouches; });
    subScene()->getUILayer()->addWidget(ground);
    ground->setLocalZOrder(1);
    // Shows first that a tap at this point does reach the ground. Without it, the zero expected
    // later would prove nothing.
    tap(engine::Point(50, 50));
    ASSERT_GT(groundTouches, 0);

    groundTouches = 0;
    view()->showBottomMask();
    TestDialog* dialog = TestDialog::create(-1);
    // With a mask of its own the dialog would also cover the ground, and it would be unclear which
    // mask stopped the tap.
    dialog->needMask = false;
    view()->showDialog(dialog);
    tap(engine::Point(50, 50));
    EXPECT_EQ(groundTouches, 0);
    down(engine::Point(360, 640));
    up(engine::Point(360, 640));
    EXPECT_EQ(dialog->events.back(), static_cast<int>(engine::ui::TouchEventType::ENDED));
    view()->hideBottomMask();
    // The dialog is still on the stack, so it was the bottom mask alone that held the touches
    // back.
    tap(engine::Point(50, 50));
    EXPECT_GT(groundTouches, 0);
}

// All three dialogs write to the same list as they are hidden, which gives one order across them:
// the parent first, then its children in reverse order of showing.
TEST_F(DialogStack, ChildDialogsCloseLastFirstWithTheirParent) {
    std::vector<std::string> hidden;
    TestDialog* parent = TestDialog::create(-1, "parent");
    TestDialog* first = TestDialog::create(-2, "first");
    TestDialog* second = TestDialog::create(-3, "second");
    for (TestDialog* dialog : {parent, first, second}) dialog->log = &hidden;
    view()->showDialog(parent);
    view()->showDialog(first, parent);
    view()->showDialog(second, parent);
    ASSERT_EQ(parent->getChildDialogs().size(), 2u);
    EXPECT_EQ(first->getParentDialog(), parent);

    parent->instantHideDialog();
    EXPECT_EQ(hidden, (std::vector<std::string>{"parent", "second", "first"}));
    // No frame has been stepped, so the whole family leaves the stack within the one call.
    EXPECT_EQ(view()->getDialogCount(), 0);
    EXPECT_TRUE(parent->getChildDialogs().empty());
}

// The dialog itself is still shown. Only the link is refused, and on both sides, so neither dialog
// points to the other.
TEST_F(DialogStack, ShowingWithAParentOffTheStackMakesNoRelation) {
    TestDialog* stranger = TestDialog::create(-1);
    TestDialog* dialog = TestDialog::create(-2);
    view()->showDialog(dialog, stranger);
    EXPECT_EQ(dialog->getParentDialog(), nullptr);
    EXPECT_TRUE(stranger->getChildDialogs().empty());
    EXPECT_EQ(view()->getDialogCount(), 1);
}

// A listener kept by a dialog that left the stage would be called on a freed object.
class SubscribingDialog : public TestDialog {
public:
    // The type is set before init() runs, so that the set-up already sees it.
    static SubscribingDialog* create() {
        return engine::createWithInit<SubscribingDialog>([](SubscribingDialog* d) {
            d->type = -30;
            return d->init();
        });
    }
    // The handlers are empty because only their registration counts; the test never lets them be
    // called.
    void onResponse(bool, std::shared_ptr<AppMessage>) {}
    void onEvent(LogicTriggerEvent, int, const TriggerArgs&) {}
};

TEST_F(DialogStack, ADialogLeavingTheStageDropsItsListenersAndSubscriptions) {
    SubscribingDialog* dialog = SubscribingDialog::create();
    view()->showDialog(dialog);
    GameController* game = controller();
    game->addResponseEventListener("City", "getCityInfo", dialog, &SubscribingDialog::onResponse, false, 0);
    bus()->regTrigger(LogicTriggerEvent::NetConnected, dialog, &SubscribingDialog::onEvent);
    // Exactly one of each shows that nothing else is registered, so the zeros below can only come
    // from this dialog.
    ASSERT_EQ(game->getNetMessageController()->getListenerCount(), 1u);
    ASSERT_EQ(bus()->getDelegateCount(LogicTriggerEvent::NetConnected), 1u);

    // No frame is stepped between the removal and the checks. The listeners must go as the dialog
    // leaves the stage, not when it is destroyed, or an answer arriving in between would still
    // reach it.
    view()->removeDialog(dialog);
    EXPECT_EQ(game->getNetMessageController()->getListenerCount(), 0u);
    EXPECT_EQ(bus()->getDelegateCount(LogicTriggerEvent::NetConnected), 0u);
}

} // namespace
} // namespace varnhelm::test
