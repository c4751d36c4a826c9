/*
 * Checks the custom actions for brightness, bar progress and size, together with the shader's
 * colour function and the helper that centres a node in its parent. Some tests call
 * startWithTarget() and then update() by hand; update() takes the fraction of the duration that
 * has passed, so one point of the run can be read exactly. Others put the node in the scene, call
 * runAction() and let stepFor() run for longer than the action lasts, which covers its end as
 * well.
 */
#include <gtest/gtest.h>

#include "Util/LayoutUtil.h"
#include "View/Widget/BarProgressActions.h"
#include "View/Widget/BrightnessShader.h"
#include "renderer/ShaderCache.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "View/Widget/SizeActions.h"
#include "sprites/Sprite.h"
#include "support/EngineFixture.h"
#include "ui/LoadingBar.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

using CustomActions = EngineFixture;

struct BrightnessCase {
    float from;
    float to;
    // Key of the shader program the node must name once the fade is over.
    const char* program;
    float brightness;
};

class BrightnessFade : public EngineFixture, public ::testing::WithParamInterface<BrightnessCase> {};

TEST_P(BrightnessFade, EndsOnTheProgramItsLastValueNeeds) {
    const BrightnessCase& c = GetParam();
    engine::Sprite* sprite = engine::Sprite::create();
    scene()->addChild(sprite);
    sprite->runAction(ChangeBrightnessAction::create(0.5f, c.from, c.to));
    EXPECT_EQ(sprite->getShaderProgramName(), BrightnessShader::kProgramKey);
    // Comparing names alone would pass even if no program were registered under that key, so the
    // cache is asked too.
    ASSERT_NE(engine::ShaderCache::getInstance()->getProgram(BrightnessShader::kProgramKey), nullptr)
        << "the program the node names is in the shader cache";
    // Outlasts the 0.5 s fade, so the checks below see the node after the action has ended.
    stepFor(0.6);
    EXPECT_EQ(sprite->getShaderProgramName(), c.program);
    EXPECT_NEAR(sprite->getBrightness(), c.brightness, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Fades, BrightnessFade,
    ::testing::Values(
        // Back to normal: the default program, the brightness left at its last step.
        BrightnessCase{1.5f, 1.0f, BrightnessShader::kDefaultProgramKey, 1.0f + 0.5f * (1 - 29.f / 30.f)},
        BrightnessCase{1.0f, 0.5f, BrightnessShader::kProgramKey, 0.5f},
        BrightnessCase{0.5f, 1.5f, BrightnessShader::kProgramKey, 1.5f}),
    CaseNameFrom([](const BrightnessCase& c) { return caseName("From", c.from, "To", c.to); }));

TEST_F(CustomActions, BrightnessReverseAndCopyKeepTheirValues) {
    ChangeBrightnessAction* action = ChangeBrightnessAction::create(1, 0.5f, 2.0f);
    engine::Node* node = engine::Node::create();
    ChangeBrightnessAction* reverse = action->reverse();
    reverse->startWithTarget(node);
    // At fraction 0 the reversed action gives its own start, which is the end value of the
    // original, 2.0.
    reverse->update(0);
    EXPECT_FLOAT_EQ(node->getBrightness(), 2.0f);
    ChangeBrightnessAction* copy = action->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 1);
    // The node still holds 2.0 from the reversed action. The copy must ignore that and use its own
    // range: 0.5 + (2.0 - 0.5) * 0.5 = 1.25.
    copy->startWithTarget(node);
    copy->update(0.5f);
    EXPECT_FLOAT_EQ(node->getBrightness(), 1.25f);
}

TEST(BrightnessShaderColour, ScalesLumaAndKeepsHueAndAlpha) {
    const engine::Color4F colour(0.8f, 0.4f, 0.2f, 0.7f);
    const engine::Color4F same = BrightnessShader::apply(colour, 1);
    EXPECT_NEAR(same.r, 0.8f, 1e-5);
    EXPECT_NEAR(same.g, 0.4f, 1e-5);
    EXPECT_NEAR(same.b, 0.2f, 1e-5);
    EXPECT_FLOAT_EQ(same.a, 0.7f);
    // Grey has equal channels and so no colour difference; scaling the luma scales each channel
    // alike, 0.5 * 1.5 = 0.75.
    const engine::Color4F grey = BrightnessShader::apply(engine::Color4F(0.5f, 0.5f, 0.5f, 1), 1.5f);
    EXPECT_NEAR(grey.r, 0.75f, 1e-5);
    EXPECT_NEAR(grey.g, 0.75f, 1e-5);
    EXPECT_NEAR(grey.b, 0.75f, 1e-5);
    // Red minus blue is 0.8 - 0.2 = 0.6 before and after. Multiplying each channel by 0.5 would
    // give 0.3 and fail.
    const engine::Color4F dark = BrightnessShader::apply(colour, 0.5f);
    // Only the luma changes: the colour differences stay.
    EXPECT_NEAR(dark.r - dark.b, 0.6f, 1e-5);
}

struct BarCase {
    int startPercent;
    float toPercent;
    // Fraction of the action handed to update(), from 0 to 1, not seconds.
    float t;
    int expected;
};

class BarProgress : public EngineFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarProgress, FillsFromTheCurrentPercentCutTowardZero) {
    const BarCase& c = GetParam();
    engine::ui::LoadingBar* bar = engine::ui::LoadingBar::create();
    bar->setPercent(c.startPercent);
    BarProgressTo* action = BarProgressTo::create(1, c.toPercent);
    action->startWithTarget(bar);
    action->update(c.t);
    EXPECT_EQ(bar->getPercent(), c.expected);
}

// A bar that is already at 100 starts again from 0, so 100 to 40 gives 0, 20 and 40 at the three
// fractions. Other starts run from where the bar stands: 30 to 40 is 35 halfway, and 80 to 0 goes
// down through 40. From 0 to 25 the halfway value is 12.5, which is cut to 12.
INSTANTIATE_TEST_SUITE_P(Starts, BarProgress,
                         ::testing::Values(BarCase{100, 40, 0, 0}, BarCase{100, 40, 0.5f, 20},
                                           BarCase{100, 40, 1, 40}, BarCase{30, 40, 0, 30},
                                           BarCase{30, 40, 0.5f, 35}, BarCase{0, 25, 0.5f, 12},
                                           BarCase{80, 0, 0.5f, 40}),
                         CaseNameFrom([](const BarCase& c) {
                             // GoogleTest needs a distinct name for each case. The fraction has to
                             // be part of it, because the same start and target occur more than
                             // once.
                             return caseName("From", c.startPercent, "To", c.toPercent, "At", c.t);
                         }));

TEST_F(CustomActions, BarProgressFromToRunsItsOwnRangeAndReverses) {
    engine::ui::LoadingBar* bar = engine::ui::LoadingBar::create();
    scene()->addChild(bar);
    BarProgressFromTo* action = BarProgressFromTo::create(0.5f, 0, 25);
    action->startWithTarget(bar);
    // Half of the way, not half a second: 25 * 0.5 = 12.5, cut to 12.
    action->update(0.5f);
    EXPECT_EQ(bar->getPercent(), 12);
    // The reverse runs from 25 down to 0 whatever the bar shows when it starts.
    bar->runAction(action->reverse());
    stepFor(0.6);
    EXPECT_EQ(bar->getPercent(), 0);
    // BarProgressTo is given only a target and reads its start from the bar, so it has no range to
    // turn round and returns null.
    EXPECT_EQ(BarProgressTo::create(1, 50)->reverse(), nullptr);
}

TEST_F(CustomActions, ChangeSizeResizesWidgetsOnly) {
    engine::ui::LoadingBar* widget = engine::ui::LoadingBar::create();
    // Stops the widget from taking its size from its content, so that the size set by the action
    // is the one read back.
    widget->ignoreContentAdaptWithSize(false);
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(7, 7));
    // The cast gives both list elements the same type, which the braced list needs for its type to
    // be deduced.
    for (engine::Node* target : {static_cast<engine::Node*>(widget), node}) {
        ChangeSizeAction* action = ChangeSizeAction::create(1, engine::Size(0, 0), engine::Size(100, 40));
        action->startWithTarget(target);
        action->update(0.25f);
    }
    // A quarter of 100 by 40. The plain node is accepted as a target but keeps its 7 by 7.
    EXPECT_EQ(widget->getSize(), engine::Size(25, 10));
    EXPECT_EQ(node->getContentSize(), engine::Size(7, 7));

    ChangeSizeAction* back = ChangeSizeAction::create(1, engine::Size(0, 0), engine::Size(100, 40))->reverse();
    back->startWithTarget(widget);
    back->update(0);
    EXPECT_EQ(widget->getSize(), engine::Size(100, 40));
}

TEST_F(CustomActions, ChangeContentSizeAnimatesAnyNode) {
    engine::Node* node = engine::Node::create();
    scene()->addChild(node);
    node->runAction(ChangeContentSizeAction::create(0.5f, engine::Size(10, 10), engine::Size(30, 50)));
    stepFor(0.6);
    EXPECT_EQ(node->getContentSize(), engine::Size(30, 50));
    ChangeContentSizeAction* reverse =
        ChangeContentSizeAction::create(0.5f, engine::Size(10, 10), engine::Size(30, 50))->reverse();
    reverse->startWithTarget(node);
    // Halfway back from 30 by 50 to 10 by 10 is 20 by 30.
    reverse->update(0.5f);
    EXPECT_EQ(node->getContentSize(), engine::Size(20, 30));
}

TEST_F(CustomActions, LayoutParentCenterUsesAnchorsScalesAndOffsets) {
    engine::Node* parent = engine::Node::create();
    parent->setContentSize(engine::Size(720, 1280));
    scene()->addChild(parent);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setContentSize(engine::Size(50, 50));
    parent->addChild(sprite);
    LayoutUtil::layoutParentCenter(sprite);
    EXPECT_EQ(sprite->getPosition(), engine::Point(360, 640));

    engine::Node* corner = engine::Node::create();
    corner->setContentSize(engine::Size(100, 50));
    engine::Node* scaled = engine::Node::create();
    scaled->setContentSize(engine::Size(200, 100));
    scaled->setScale(2);
    scaled->addChild(corner);
    scene()->addChild(scaled);
    LayoutUtil::layoutParentCenter(corner, 5, -5);
    EXPECT_EQ(corner->getPosition(), engine::Point(255, 120));

    // A node that ignores its anchor is measured from its corner.
    corner->setAnchorPoint(engine::Point(0.5f, 0.5f));
    corner->ignoreAnchorPointForPosition(true);
    LayoutUtil::layoutParentCenter(corner);
    // Same place as the call before without its offsets of 5 and -5, so the new 0.5 anchor has no
    // effect while it is ignored.
    EXPECT_EQ(corner->getPosition(), engine::Point(250, 125));
}

} // namespace
} // namespace varnhelm::test
