/*
 * Builds the empty-list panel and reads its labels, images and background after each change. Each
 * test creates its own panel and never adds it to a layer, so the numbers come from the panel's
 * own layout. That layout is worked out again when the texts are set and when the size changes.
 * The expected heights and positions are written as sums, so that the share of each part stays
 * readable.
 */
#include <gtest/gtest.h>

#include "Lists/ListsFixture.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using EmptyPanel = ListsFixture;

// The fixture panel is 400 x 300 with flowers 40 high: 220 are left for the texts.
TEST_F(EmptyPanel, StartsDarkWithTheLocalizedContentAlone) {
    EmptyListViewPanel* panel = EmptyListViewPanel::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMode(), 1);
    EXPECT_FALSE(panel->getTitleLabel()->isVisible());
    EXPECT_EQ(panel->getContentLabel()->getStringValue().rfind("game_txt_listview_empty", 0), 0u);
    EXPECT_EQ(panel->getContentLabel()->getColor(), engine::Color3B(71, 50, 55));
    EXPECT_EQ(panel->getContentLabel()->getTextHorizontalAlignment(), 1);
    EXPECT_EQ(panel->getContentLabel()->getTextVerticalAlignment(), 1);
    // 300 less two flowers of 40 leaves 220, and the content alone takes it all, its centre at 40
    // + 110 = 150.
    EXPECT_EQ(panel->getContentLabel()->getSize(), engine::Size(400, 220));
    EXPECT_FLOAT_EQ(panel->getContentLabel()->getPositionY(), 40 + 110);
    EXPECT_FALSE(panel->getTopImage()->isFlipY());
    EXPECT_TRUE(panel->getBottomImage()->isFlipY());
}

TEST_F(EmptyPanel, TitleAndContentShareTheSpaceBetweenTheFlowers) {
    EmptyListViewPanel* panel = EmptyListViewPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->setTitleContent("Nothing here", "Come back later");
    EXPECT_TRUE(panel->getTitleLabel()->isVisible());
    EXPECT_FLOAT_EQ(panel->getTitleLabel()->getSize().height, 220.f / 3);
    // The title has the top third, 73.33 high, so its centre lies 36.67 below the upper flower:
    // 260 - 36.67 = 223.33. The content's 146.67 is centred at 113.33.
    EXPECT_FLOAT_EQ(panel->getTitleLabel()->getPositionY(), 220 + 40 - 220.f / 6);
    EXPECT_FLOAT_EQ(panel->getContentLabel()->getSize().height, 220.f * 2 / 3);
    EXPECT_FLOAT_EQ(panel->getContentLabel()->getPositionY(), 220.f / 3 + 40);

    panel->setSize(engine::Size(500, 400));
    EXPECT_FLOAT_EQ(panel->getTopImage()->getPositionY(), 400);
    // The background is one flower height shorter than the panel, 360 of 400, yet centred on the
    // whole panel.
    EXPECT_EQ(panel->getBackgroundImage()->getSize(), engine::Size(500, 400 - 40));
    EXPECT_EQ(panel->getBackgroundImage()->getPosition(), engine::Point(250, 200));
}

TEST_F(EmptyPanel, LightStyleUsesTheShadowedLightLook) {
    EmptyListViewPanel* panel = EmptyListViewPanel::create();
    ASSERT_NE(panel, nullptr);
    panel->setStyle(EmptyListViewPanelStyleLight);
    EXPECT_EQ(panel->getTitleLabel()->getColor(), engine::Color3B(224, 200, 153));
    EXPECT_EQ(panel->getContentLabel()->getFontStyle(), 3);
    EXPECT_TRUE(panel->getBottomImage()->isFlipY());
}

} // namespace
} // namespace varnhelm::test
