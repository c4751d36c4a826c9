// Opening and closing of popup and slide dialogs: durations, positions and the easing.

#include <cmath>

#include "Scene/SceneFixture.h"

namespace varnhelm::test {
namespace {

using DialogAnimation = SceneFixture;

// Half way the value is already 1 - 2^-5 = 0.96875. At t = 1 the formula would stop at about
// 0.999, so the end is pinned to exactly 1.
float easeOut(float t) { return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t); }

// The dialog lays itself out at (360, 640).
const engine::Point kLaidOut(360, 640);

struct PopupCase {
    const char* name;
    bool defaultInit;
    engine::Point origin; // world; the window's centre for the default init
};

TEST_F(DialogAnimation, PopupGrowsFromItsOriginInTwoTenthsUnderExponentialEaseOut) {
    const PopupCase cases[] = {
        {"from a button", false, engine::Point(100, 200)},
        {"default init", true, engine::Point(360, 640)},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The default popup must find the window's centre by itself. The other is created with an
        // empty origin that the setter replaces before showing, so the case also proves that the
        // setter takes effect.
        TestPopup* popup = c.defaultInit ? TestPopup::create(-1) : TestPopup::createWithOrigin(-1, engine::Point(), 0.2f);
        ASSERT_NE(popup, nullptr);
        if (!c.defaultInit) popup->setEnterAnimateOriginPosition(c.origin);
        // The position a popup has when it is shown becomes the target of its opening; showDialog
        // then puts it at the origin with scale 0. The target differs from both origins on both
        // axes, so a mixed-up coordinate would show.
        popup->setPosition(engine::Point(500, 900));
        const engine::Point target(500, 900);
        view()->showDialog(popup);
        EXPECT_FLOAT_EQ(popup->getScale(), 0.f);
        EXPECT_EQ(popup->getPosition(), c.origin);

        // Frames of 1/60 s: 3, 6 and 9 frames are a quarter, a half and three quarters of 0.2 s.
        int stepped = 0;
        // The counts are totals since the opening began, so only the difference is stepped. At 3
        // frames of 12 the curve gives 1 - 2^-2.5 = 0.823, which puts a popup from x = 100 at 100
        // + 400 * 0.823 = 429.3.
        for (int frames : {3, 6, 9}) {
            step(frames - stepped);
            stepped = frames;
            const float e = easeOut(frames / 12.f);
            EXPECT_NEAR(popup->getScale(), e, 1e-4) << frames << " frames";
            EXPECT_NEAR(popup->getPositionX(), c.origin.x + (target.x - c.origin.x) * e, 1e-2) << frames << " frames";
            EXPECT_NEAR(popup->getPositionY(), c.origin.y + (target.y - c.origin.y) * e, 1e-2) << frames << " frames";
            EXPECT_EQ(popup->getDialogShowState(), DialogShowOpening);
        }
        step(12 - stepped);
        EXPECT_FLOAT_EQ(popup->getScale(), 1.f);
        EXPECT_EQ(popup->getPosition(), target);
        EXPECT_EQ(popup->getDialogShowState(), DialogShowShown);

        popup->hideDialog();
        EXPECT_EQ(popup->getDialogShowState(), DialogShowHiding);
        step(6);
        // Closing runs the same curve downwards: half way the scale is 1 - 0.96875 = 0.03125.
        EXPECT_NEAR(popup->getScale(), 1.f - easeOut(0.5f), 1e-4);
        // The dialog leaves the stack when its close animation ends and would be freed with it.
        // The extra reference keeps it readable for the checks after the last six frames.
        popup->retain();
        step(6);
        EXPECT_FLOAT_EQ(popup->getScale(), 0.f);
        EXPECT_EQ(popup->getPosition(), c.origin);
        EXPECT_EQ(popup->getDialogShowState(), DialogShowHidden);
        EXPECT_EQ(view()->getDialogCount(), 0);
        popup->release();
    }
}

TEST_F(DialogAnimation, SlideDialogComesUpFromBelowTheBottomEdgeInHalfASecond) {
    TestSlide* slide = TestSlide::create(-1);
    ASSERT_NE(slide, nullptr);
    view()->showDialog(slide);
    // 300 high, anchored at its middle: its top edge starts at the bottom of the screen.
    EXPECT_EQ(slide->getPosition(), engine::Point(360, -150));
    EXPECT_EQ(slide->sounds, (std::vector<std::string>{"music/dialog_slide_in.ogg"}));
    step(15);
    // The way is 640 + 150 = 790 long, so half the time brings the dialog to about 615.3.
    EXPECT_NEAR(slide->getPositionY(), -150 + 790 * easeOut(0.5f), 1e-2);
    // Half a second is 30 frames. Stopping at 29 proves that the dialog is not reported as shown a
    // frame early.
    step(14);
    EXPECT_EQ(slide->getDialogShowState(), DialogShowOpening);
    step(1);
    EXPECT_EQ(slide->getPosition(), kLaidOut);
    EXPECT_EQ(slide->getDialogShowState(), DialogShowShown);

    slide->retain();
    slide->hideDialog();
    EXPECT_EQ(slide->sounds.back(), "music/dialog_slide_out.ogg");
    step(29);
    EXPECT_EQ(view()->getDialogCount(), 1);
    step(1);
    EXPECT_EQ(slide->getPosition(), engine::Point(360, -150));
    EXPECT_EQ(view()->getDialogCount(), 0);
    slide->release();
}

// The start leaves the dialog just touching the edge, so it depends on the anchor. From the right
// it is 720 + 400 * anchor.x, giving 920 or 720; from the bottom it is -300 * (1 - anchor.y),
// giving -150 or -300. The other axis keeps its laid-out coordinate.
TEST_F(DialogAnimation, SlideStartsJustOutsideTheEdgeOfItsDirection) {
    struct Case {
        DialogSlideDirection direction;
        engine::Point anchor;
        engine::Point start;
    };
    // 400 x 300 at (360, 640) on a 720 x 1280 window.
    const Case cases[] = {
        {SlideFromRight, {0.5f, 0.5f}, {920, 640}}, {SlideFromLeft, {0.5f, 0.5f}, {-200, 640}},
        {SlideFromBottom, {0.5f, 0.5f}, {360, -150}}, {SlideFromTop, {0.5f, 0.5f}, {360, 1430}},
        {SlideFromRight, {0.f, 0.f}, {720, 640}},     {SlideFromLeft, {0.f, 0.f}, {-400, 640}},
        {SlideFromBottom, {0.f, 0.f}, {360, -300}},   {SlideFromTop, {1.f, 1.f}, {360, 1580}},
    };
    for (const Case& c : cases) {
        TestSlide* slide = TestSlide::create(-1, c.direction);
        slide->setAnchorPoint(c.anchor);
        // Only the computed point is tested, so no dialog is shown and no frame is stepped.
        EXPECT_EQ(slide->offscreenPointFor(kLaidOut), c.start)
            << "direction " << c.direction << " anchor " << c.anchor.x << "," << c.anchor.y;
    }
}

} // namespace
} // namespace varnhelm::test
