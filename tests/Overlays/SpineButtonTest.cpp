/*
 * Tests the button drawn by a skeleton: its creation, sizing, press effect, cloning and behaviour
 * inside a scroll view. A factory hook replaces skeleton loading with plain nodes and records each
 * request, so the tests can check which files and scale were asked for. Touch tests put the button
 * on the sub-scene's UI layer, step a frame and then send down, move and up at points on the
 * stage. Focus is the sign that the button still holds the press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Overlays/OverlayFixture.h"
#include "View/Widget/BrightnessShader.h"
#include "View/Widget/SpineButton.h"
#include "ui/ScrollView.h"

namespace varnhelm::test {
namespace {

// Skeletons stand in as plain nodes of a 100 x 50 content size.
class SpineButtons : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        SpineButton::skeletonFactory.install([this](const std::string& json, const std::string& atlas, float scale) {
            // Joins the arguments into one string for easy comparison. to_string writes six
            // decimals, so a scale of 0.5 is recorded as 0.500000.
            made.push_back(json + "|" + atlas + "|" + std::to_string(scale));
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(100, 50));
            return node;
        });
    }
    SpineButton* make() { return SpineButton::create("spine/top.json", "spine/top.atlas", 0.5f); }
    // A touch-enabled vertical scroll view of 400 x 400 over 1000 high content, with the button.
    engine::ui::ScrollView* inScrollView(SpineButton* button) {
        engine::ui::ScrollView* view = engine::ui::ScrollView::create();
        view->setTouchEnabled(true);
        view->setDirection(engine::ui::ScrollViewDir::VERTICAL);
        view->setSize(engine::Size(400, 400));
        view->setInnerContainerSize(engine::Size(400, 1000));
        view->setPosition(engine::Point(160, 440));
        button->setTouchEnabled(true);
        // Lies within the uppermost 400 points of the content, where the tests press it without
        // scrolling first.
        button->setPosition(engine::Point(200, 900));
        view->addChild(button);
        subScene()->getUILayer()->addWidget(view);
        return view;
    }
    std::vector<std::string> made;
};

TEST_F(SpineButtons, NoSkeletonNoButton) {
    // Replaces the factory set up by the fixture. Without a skeleton, create has to return null
    // rather than a button with nothing to draw.
    SpineButton::skeletonFactory.install(nullptr);
    EXPECT_EQ(make(), nullptr);
}

TEST_F(SpineButtons, TakesTheSkeletonSizeAndBrightnessProgram) {
    SpineButton* button = make();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(made, std::vector<std::string>{"spine/top.json|spine/top.atlas|0.500000"});
    EXPECT_EQ(button->getSkeletonSize(), engine::Size(100, 50));
    EXPECT_EQ(button->getSize(), engine::Size(100, 50));
    EXPECT_EQ(button->getVirtualRenderer()->getShaderProgramName(), BrightnessShader::kProgramKey);
    // The anchor set on the button must be passed on to the node that draws it.
    button->setAnchorPoint(engine::Point(0, 1));
    EXPECT_EQ(button->getVirtualRenderer()->getAnchorPoint(), engine::Point(0, 1));
}

TEST_F(SpineButtons, StretchesToItsWidgetSizeUnlessItKeepsItsOwn) {
    SpineButton* button = make();
    ASSERT_NE(button, nullptr);
    // With its own size not kept, the skeleton is scaled to fill the widget: 200 / 100 and 100 /
    // 50 both give 2.
    button->ignoreContentAdaptWithSize(false);
    button->setWidgetsize(engine::Size(200, 100));
    EXPECT_FLOAT_EQ(button->getVirtualRenderer()->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(button->getVirtualRenderer()->getScaleY(), 2.f);
    button->ignoreContentAdaptWithSize(true);
    EXPECT_FLOAT_EQ(button->getVirtualRenderer()->getScaleX(), 1.f);
    // Going back to the skeleton's own size resets the scale, but the widget keeps the size it was
    // given.
    EXPECT_EQ(button->getSize(), engine::Size(200, 100));
}

TEST_F(SpineButtons, LightsUpWhilePressedWithItsClick) {
    SpineButton* button = make();
    ASSERT_NE(button, nullptr);
    button->setTouchEnabled(true);
    button->setPosition(engine::Point(360, 640));
    subScene()->getUILayer()->addWidget(button);
    step();
    // Drops the lines logged during set-up, so the checks below can match only what the touch
    // causes.
    logs().clear();
    down(engine::Point(360, 640));
    EXPECT_FLOAT_EQ(button->getVirtualRenderer()->getBrightness(), 1.5f);
    EXPECT_TRUE(logs().contains("brightness changed to light"));
    const std::vector<std::string> sounds = playedSounds();
    // The click may stand anywhere in the list, so it is searched for instead of compared by
    // position.
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "music/click_button.ogg"), sounds.end());
    up(engine::Point(360, 640));
    EXPECT_FLOAT_EQ(button->getVirtualRenderer()->getBrightness(), 1.f);
    EXPECT_TRUE(logs().contains("brightness changed to normal"));

    button->setEnabled(false);
    // Disabling hides the drawn node.
    EXPECT_FALSE(button->getVirtualRenderer()->isVisible());
}

TEST_F(SpineButtons, DragOfSixPointsInAScrollViewLetsGoAndScrolls) {
    SpineButton* button = make();
    ASSERT_NE(button, nullptr);
    engine::ui::ScrollView* view = inScrollView(button);
    step();
    // Touches are given in stage coordinates, while the button's own position is relative to the
    // scroll view's content.
    const engine::Point start = button->getWorldPosition();
    const float before = view->getInnerContainer()->getPositionY();
    down(start);
    ASSERT_TRUE(button->isFocused());
    // The limit is approached in steps, each measured from the start: 4 points keep the press and
    // 6 give it up.
    move(engine::Point(start.x, start.y + 4));
    EXPECT_TRUE(button->isFocused());
    move(engine::Point(start.x, start.y + 6));
    EXPECT_FALSE(button->isFocused());
    // The same touch goes on after the button has let go, and the scroll view now has to follow
    // it.
    move(engine::Point(start.x, start.y + 30));
    EXPECT_NE(view->getInnerContainer()->getPositionY(), before);
    up(engine::Point(start.x, start.y + 30));
}

TEST_F(SpineButtons, DragOfFourPointsKeepsItPressed) {
    SpineButton* button = make();
    ASSERT_NE(button, nullptr);
    inScrollView(button);
    step();
    const engine::Point start = button->getWorldPosition();
    down(start);
    // 2 across and 3 up is about 3.6 points in a straight line, short of what makes the button let
    // go.
    move(engine::Point(start.x + 2, start.y + 3));
    EXPECT_TRUE(button->isFocused());
    up(engine::Point(start.x + 2, start.y + 3));
}

TEST_F(SpineButtons, CloneIsMadeFromTheSameFilesAndKeepsTheSizeChoice) {
    SpineButton* button = make();
    ASSERT_NE(button, nullptr);
    button->ignoreContentAdaptWithSize(false);
    auto* copy = dynamic_cast<SpineButton*>(button->clone());
    ASSERT_NE(copy, nullptr);
    // The clone asks the factory for a skeleton of its own instead of sharing the first one. Equal
    // records mean the same files and the same scale.
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1], made[0]);
    EXPECT_FALSE(copy->isIgnoreContentAdaptWithSize());
}

} // namespace
} // namespace varnhelm::test
