/*
 * Plays a scripted guide on the overlay and checks what it shows, which taps it lets through and
 * how signals move it on. The fixture puts a screen-sized button below the overlay; a tap has
 * passed if that button's counter went up. stepFor runs the clock for the words' delay and the
 * arrow's bounce, while triggerSignal or a tap on the next button ends a sub-step. Where the
 * script has no fitting case, a test decodes its own config and hands it to prepareShow.
 */
#include <string>

#include "Guide/GuideFixture.h"
#include "common/ReplyFeeder.h"
#include "Base/AudioManager.h"
#include "Util/GraphicsUtil.h"
#include "View/Guide/GuideSignals.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/UILayer.h"

namespace varnhelm::test {
namespace {

// The overlay script: step 1 has a delayed words sub-step (rectangle 100,200 150x80), an arrow
// sub-step (rotation 90, hidden by "open_boost_dialog") and a switch-city sub-step (extra
// option 2); step 2 is landscape; step 3 ends the guide.
class GuideOverlay : public GuideFixture {
protected:
    // The order matters: the button goes in first so that the overlay lies above it, and the
    // guide's type and data are set before step 1 opens. If the load fails, googletest skips the
    // test body.
    void SetUp() override {
        GuideFixture::SetUp();
        // A button under the overlay that counts the touches the overlay lets through.
        beneath = engine::ui::Button::create();
        beneath->ignoreContentAdaptWithSize(false);
        beneath->setSize(engine::Size(720, 1280));
        beneath->setAnchorPoint(engine::Point(0, 0));
        beneath->setTouchEnabled(true);
        beneath->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            // Counts the start of a touch alone, so the later events of the same tap add nothing.
            if (type == engine::ui::TouchEventType::BEGAN) ++passed;
        });
        uiLayer()->addWidget(beneath);
        layer = attachLayer();
        guide()->initGuideType(GuideTypeSecondCity);
        ASSERT_TRUE(guide()->initData("Guide/guideoverlay.json"));
        guide()->initLayerWithStepId(1);
    }

    bool arrowGrey() const {
        return layer->getArrow()->getVirtualRenderer()->getShaderProgramName() == GraphicsUtil::kGrayProgramKey;
    }
    // A tap at a point, in overlay coordinates (portrait: the same as design points).
    bool passesThrough(const engine::Point& p) {
        const int before = passed;
        tap(p);
        return passed > before;
    }

    engine::ui::Button* beneath = nullptr;
    GuideLayer* layer = nullptr;
    int passed = 0;
};

// Probes both sides of the delay: at 1.95 s the overlay is still shut, at 1.95 + 0.2 = 2.15 s it
// is open. Other tests step 2.2 s to get past it.
TEST_F(GuideOverlay, DelayKeepsArrowGreyAndRectangleShutUntilTheTickAfterIt) {
    EXPECT_TRUE(arrowGrey());
    EXPECT_FALSE(layer->isRectActive());
    EXPECT_FALSE(layer->getNextButton()->isVisible());
    // The point lies inside the rectangle (x 100 to 250, y 200 to 280), so it is the delay that
    // holds the tap back.
    EXPECT_FALSE(passesThrough({150, 240}));

    stepFor(1.95);
    EXPECT_TRUE(arrowGrey());
    EXPECT_FALSE(layer->isRectActive());
    EXPECT_FALSE(passesThrough({150, 240}));

    stepFor(0.2);
    EXPECT_FALSE(arrowGrey());
    EXPECT_TRUE(layer->isRectActive());
    EXPECT_TRUE(layer->getNextButton()->isVisible());
    EXPECT_TRUE(layer->getNextButton()->isTouchEnabled());
    EXPECT_FLOAT_EQ(layer->getDelayTime(), -1.f);
}

TEST_F(GuideOverlay, NextButtonSendsItsSignalAndHidesTheWords) {
    stepFor(2.2);
    tapWidget(layer->getNextButton());
    EXPECT_EQ(layer->getSubStep().id, 2);
    EXPECT_FALSE(layer->getFigure()->isVisible());
    EXPECT_FALSE(layer->getShadow()->isVisible());
}

TEST_F(GuideOverlay, RectangleEdgesCountAsInside) {
    // The upper edge is 200 + 80 = 280, so y 280 passes and 281 doesn't. The first tap that gets
    // through hides the words, but the rectangle stays open for the later ones.
    stepFor(2.2);
    // Rectangle 100,200 150 x 80: the right edge lies at x 250.
    EXPECT_TRUE(passesThrough({250, 240}));
    EXPECT_FALSE(passesThrough({251, 240}));
    EXPECT_TRUE(passesThrough({100, 200}));
    EXPECT_TRUE(passesThrough({175, 280}));
    EXPECT_FALSE(passesThrough({175, 281}));
    EXPECT_FALSE(passesThrough({600, 1000}));
}

TEST_F(GuideOverlay, TouchInTheRectangleHidesTheWords) {
    stepFor(2.2);
    ASSERT_TRUE(layer->getFigure()->isVisible());
    EXPECT_TRUE(passesThrough({150, 240}));
    EXPECT_FALSE(layer->getWordBox()->isEnabled());
    EXPECT_FALSE(layer->getFigure()->isVisible());
}

// The last sub-step shows its rectangle and reports it active, yet taps are refused: the extra
// option decides, not the rectangle.
TEST_F(GuideOverlay, SwitchCityOptionNeverLetsTouchesThrough) {
    guide()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    ASSERT_EQ(layer->getSubStep().id, 2);
    EXPECT_TRUE(layer->getArrow()->isVisible());
    guide()->triggerSignal(GuideSignal::OPEN_BOOST_DIALOG);
    EXPECT_FALSE(layer->getArrow()->isVisible());
    EXPECT_FALSE(layer->getTouchRect()->isVisible());
    guide()->triggerSignal(GuideSignal::TOUCH_BUILDING_SLOT);
    ASSERT_EQ(layer->getSubStep().id, 3);
    // The arrow keeps the visibility the earlier sub-step left it with.
    EXPECT_FALSE(layer->getArrow()->isVisible());
    EXPECT_TRUE(layer->getTouchRect()->isVisible());
    EXPECT_TRUE(layer->isRectActive());
    EXPECT_FALSE(passesThrough({360, 430}));
    EXPECT_FALSE(passesThrough({300, 400}));
}

struct ArrowCase {
    int rotation;
    engine::Point farPoint;
    engine::Point nearPoint;
    float shownRotation;
};

// Both points lie on the side the rotation picks, 20 apart, and are centred on the other axis. For
// 90, x is 300 + 121 = 421 near and 441 far, and y is 400 + 61 / 2 = 430. A rotation of 45 gives
// the same points as 0.
TEST_F(GuideOverlay, ArrowBouncesBetweenFarAndNearPoints) {
    // Rectangle 300,400 121 x 61: halves round down.
    const ArrowCase cases[] = {
        {90, {441, 430}, {421, 430}, 90.f},
        {180, {360, 380}, {360, 400}, 180.f},
        {270, {280, 430}, {300, 430}, 270.f},
        {0, {360, 481}, {360, 461}, 0.f},
        {45, {360, 481}, {360, 461}, 0.f},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.rotation);
        // A reference into the layer, so the writes change its current sub-step. The signal after
        // the loop moves on to sub-step 2, whose own rectangle gives 420 rather than 421.
        MemGuideSubStep& shown = layer->getSubStep();
        shown.touchRectX = 300;
        shown.touchRectY = 400;
        shown.touchRectW = 121;
        shown.touchRectH = 61;
        shown.arrowRotation = c.rotation;
        EXPECT_EQ(GuideLayer::arrowFarPoint(shown, layer->getSize()), c.farPoint);
        EXPECT_EQ(GuideLayer::arrowNearPoint(shown, layer->getSize()), c.nearPoint);
    }
    // Shown: placed at the near point, rotated, then half a second later at the far point.
    guide()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    engine::ui::Widget* arrow = layer->getArrow();
    EXPECT_FLOAT_EQ(arrow->getRotation(), 90.f);
    EXPECT_EQ(arrow->getPosition(), engine::Point(420, 430));
    stepFor(0.5);
    EXPECT_NEAR(arrow->getPosition().x, 440.f, 0.5f);
    stepFor(0.5);
    EXPECT_NEAR(arrow->getPosition().x, 420.f, 0.5f);
}

// Script rectangles whose arrow points lie past 32 bits or off the screen.
struct FarArrowCase {
    const char* name;
    int x, y, w, h;
    int rotation;
    int layerDirection;
    // Near comes before far here, the reverse of ArrowCase; swapped initialisers would still
    // compile.
    engine::Point nearPoint;
    engine::Point farPoint;
};

// Sums must not wrap at 32 bits before they are held to the layer's size. With x 2147483600 and
// width 100 the right edge is 2147483700, above 2147483647, and the arrow still has to land on
// 720. Near and far can both end on the border, in which case the arrow stands still.
TEST_F(GuideOverlay, ArrowFromHugeRectanglesStaysOnTheScreen) {
    const FarArrowCase cases[] = {
        {"x near 2^31 with a width", 2147483600, 400, 100, 60, 90, 0, {720, 430}, {720, 430}},
        {"centre past 2^31", 2147483600, 400, 100, 60, 0, 0, {720, 460}, {720, 480}},
        {"below -2^31 upwards", 300, -2147483640, 120, 60, 180, 0, {360, 0}, {360, 0}},
        {"left of -2^31", -2147483640, 400, 120, 60, 270, 0, {0, 430}, {0, 430}},
        {"largest size", 300, 400, 2147483647, 2147483647, 90, 0, {720, 1280}, {720, 1280}},
        {"top edge", 300, 1250, 120, 60, 0, 0, {360, 1280}, {360, 1280}},
        {"landscape", 2147483600, 100, 100, 60, 90, 1, {1280, 130}, {1280, 130}},
    };
    for (const FarArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value step;
        step["id"] = 1;
        step["layerDirection"] = c.layerDirection;
        Json::Value& sub = step["optionList"][0];
        sub["id"] = 1;
        sub["showArrow"] = 1;
        sub["arrowRotation"] = c.rotation;
        sub["touchRectX"] = c.x;
        sub["touchRectY"] = c.y;
        sub["touchRectW"] = c.w;
        sub["touchRectH"] = c.h;
        MemGuideConfig config;
        config.decode(step);
        layer->prepareShow(config);
        engine::ui::Widget* arrow = layer->getArrow();
        EXPECT_EQ(arrow->getPosition(), c.nearPoint);
        stepFor(0.5);
        EXPECT_NEAR(arrow->getPosition().x, c.farPoint.x, 0.5f);
        EXPECT_NEAR(arrow->getPosition().y, c.farPoint.y, 0.5f);
    }
}

TEST_F(GuideOverlay, GuideSoundPlaysReplaysAndStopsWithTheWords) {
    AudioManager* audio = AudioManager::getInstance();
    ASSERT_TRUE(audio->init());
    // SetUp opened step 1 before the audio was initialised, so it is opened again to get its sound
    // as number 1. The replay below starts the same file as number 2.
    guide()->initLayerWithStepId(1);
    ASSERT_EQ(audio->getPlayingCount(), 1u);
    ASSERT_NE(audio->getPlayingAudio(1), nullptr);
    EXPECT_EQ(audio->getPlayingAudio(1)->file, "music/guide_1.ogg");
    // Replay stops the sound that plays and starts it again.
    layer->onButtonClicked(layer->getReplayButton(), engine::ui::TouchEventType::ENDED);
    audio->updateFModSystem(1.f / 30.f);
    EXPECT_EQ(audio->getPlayingAudio(1), nullptr);
    ASSERT_NE(audio->getPlayingAudio(2), nullptr);
    EXPECT_EQ(audio->getPlayingAudio(2)->file, "music/guide_1.ogg");
    // The next button hides the words and silences them.
    stepFor(2.2);
    tapWidget(layer->getNextButton());
    audio->updateFModSystem(1.f / 30.f);
    // Only the button's click is left.
    EXPECT_EQ(audio->getPlayingAudio(2), nullptr);
}

// The three signals end sub-steps 1, 2 and 3 in turn. With no sub-step left the step itself ends,
// and step 2 opens at its first sub-step.
TEST_F(GuideOverlay, LastSubStepEndRunsTheStepEnd) {
    guide()->triggerSignal(GuideSignal::GUIDE_LAYER_PRESS_NEXT);
    guide()->triggerSignal(GuideSignal::TOUCH_BUILDING_SLOT);
    guide()->triggerSignal(GuideSignal::CLOSE_SWITCH_CITY_DIALOG);
    EXPECT_EQ(layer->getConfig().id, 2);
    EXPECT_EQ(layer->getSubStep().id, 1);
}

TEST_F(GuideOverlay, LandscapeStepShowsNoNameOrShadowButATaskIcon) {
    guide()->initLayerWithStepId(2);
    EXPECT_FLOAT_EQ(layer->getRotation(), -90.f);
    // A 1280 x 720 layer turned by -90 degrees about (720, 0) covers the 720 x 1280 screen: its
    // long side runs up and its short side runs left.
    EXPECT_EQ(layer->getPosition(), engine::Point(720, 0));
    EXPECT_EQ(layer->getSize(), engine::Size(1280, 720));
    EXPECT_FALSE(layer->getNameText()->isVisible());
    EXPECT_FALSE(layer->getShadow()->isEnabled());
    EXPECT_FLOAT_EQ(layer->getFigurePanel()->getScale(), 0.f);
    ASSERT_NE(layer->getTaskIcon(), nullptr);
    EXPECT_EQ(layer->getTaskIcon()->getParent(), layer->getWordBox());
    EXPECT_EQ(layer->getNextButton()->getNormalFile(), "TarnholtUI/guide_ui/guide_ui_btn_next_icon.png");
    EXPECT_FLOAT_EQ(layer->getReplayButton()->getScale(), 0.7f);

    // The same layer object goes back to portrait, so whatever the landscape step hid or added has
    // to be undone.
    guide()->initLayerWithStepId(3);
    EXPECT_EQ(layer->getTaskIcon(), nullptr);
    EXPECT_TRUE(layer->getNameText()->isVisible());
    EXPECT_TRUE(layer->getShadow()->isEnabled());
    EXPECT_FLOAT_EQ(layer->getRotation(), 0.f);
}

// One signal can match several triggers, and the first match in this order wins. In sub-step 1 "b"
// merely hides the arrow; in sub-step 2 it is both end and hide trigger, so sub-step 3 opens with
// its arrow visible. A signal that matches nothing, such as "z", changes nothing.
TEST_F(GuideOverlay, SignalsMatchStepEndThenSubStepEndThenArrowHide) {
    MemGuideConfig config;
    config.decode(parseJson(R"({"id": 1, "nextId": 2, "endTrigger": "a", "optionList": [
        {"id": 1, "endTrigger": "a", "arrowHideTrigger": "b", "showArrow": 1},
        {"id": 2, "endTrigger": "b", "arrowHideTrigger": "b", "showArrow": 1},
        {"id": 3, "endTrigger": "c", "arrowHideTrigger": "c", "showArrow": 1}]})"));
    layer->prepareShow(config);
    layer->onTriggerSignal("b");
    EXPECT_EQ(layer->getSubStep().id, 1);
    EXPECT_FALSE(layer->getArrow()->isVisible());
    layer->prepareShow(config);
    layer->onTriggerSignal("z");
    EXPECT_EQ(layer->getSubStep().id, 1);
    // Takes a sub-step id, not the id of a guide step.
    layer->switchToStep(2);
    layer->onTriggerSignal("b");
    EXPECT_EQ(layer->getSubStep().id, 3);
    EXPECT_TRUE(layer->getArrow()->isVisible());
    // "a" ends the step (the overlay script's step 2 follows), not only its first sub-step.
    layer->prepareShow(config);
    layer->onTriggerSignal("a");
    EXPECT_EQ(layer->getConfig().name, "overlay_landscape");
}

// A script's highest sub-step id has no next one: its end ends the step.
TEST_F(GuideOverlay, TheHighestSubStepIdEndsTheStep) {
    MemGuideConfig config;
    config.decode(parseJson(R"({"id": 1, "nextId": 2, "endTrigger": "a", "optionList": [
        {"id": 1, "endTrigger": "x", "showArrow": 1},
        {"id": 2147483647, "endTrigger": "b", "showArrow": 1}]})"));
    layer->prepareShow(config);
    // Jumps straight to the largest 32-bit int. Adding 1 to it would overflow, so the search for a
    // following sub-step has to cope without that sum.
    layer->switchToStep(2147483647);
    ASSERT_EQ(layer->getSubStep().id, 2147483647);
    layer->onTriggerSignal("b");
    EXPECT_EQ(layer->getConfig().name, "overlay_landscape");
}

} // namespace
} // namespace varnhelm::test
