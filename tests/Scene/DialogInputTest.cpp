// Touches and the back key on dialogs: a closing dialog's buttons stay silent, and the back
// key closes only a top dialog that has opened and may be closed by it.

#include "Scene/SceneFixture.h"

#include "support/WidgetInput.h"

namespace varnhelm::test {
namespace {

using DialogInput = SceneFixture;

constexpr int kEnded = static_cast<int>(engine::ui::TouchEventType::ENDED);
constexpr int kCanceled = static_cast<int>(engine::ui::TouchEventType::CANCELED);

TEST_F(DialogInput, AButtonOfAClosingDialogDoesNotFire) {
    // A long close keeps the button under the finger between down and up.
    TestPopup* popup = TestPopup::createWithOrigin(-1, engine::Point(360, 640), 0.2f);
    view()->showDialog(popup);
    stepFor(0.2);
    const engine::Point button = widgetWorldCenter(popup->button);
    down(button);
    up(button);
    ASSERT_EQ(popup->events.back(), kEnded) << "an open dialog's button fires";

    popup->events.clear();
    popup->hideDialog();
    step();
    const engine::Point closing = widgetWorldCenter(popup->button);
    down(closing);
    up(closing);
    EXPECT_EQ(std::count(popup->events.begin(), popup->events.end(), kEnded), 0);
    EXPECT_EQ(popup->events.back(), kCanceled);
}

struct BackKeyCase {
    const char* name;
    bool topBackable;
    bool topOpened;
    bool topCloses;
};

TEST_F(DialogInput, BackKeyClosesOnlyAnOpenedBackableTopDialog) {
    const BackKeyCase cases[] = {
        {"opened and backable", true, true, true},
        {"still opening", true, false, false},
        {"not backable over a backable one", false, true, false},
    };
    startController();
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog* lower = TestDialog::create(-1);
        TestPopup* top = TestPopup::create(-2);
        top->backable = c.topBackable;
        view()->showDialog(lower);
        view()->showDialog(top);
        if (c.topOpened) stepFor(0.2);
        back();
        stepFor(0.2);
        EXPECT_EQ(view()->getDialog(-2) != nullptr, !c.topCloses);
        EXPECT_EQ(view()->getDialog(-1), lower) << "the lower dialog is never closed";
        view()->removeAllDialogs();
    }
}

} // namespace
} // namespace varnhelm::test
