/*
 * Checks the dialog that lists what each level of a building or technology brings, from the
 * request it sends to the layout of the rows built from the reply. Most tests open the dialog,
 * feed a generated list and then read the rows back out of the scroll view. The stripe pattern and
 * the choice of city picture are static functions and are tested without a dialog. One test comes
 * in through the building panel's detail button instead.
 */
#include "CityDialog/CityDialogFixture.h"

#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Dialog/LevelDetailDialog.h"
#include "View/Dialog/LevelDetailItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class LevelDetail : public CityDialogFixture {
protected:
    // Hands over the subject before showing the dialog and leaves the recorded requests untouched,
    // so a test can read the one sent on opening.
    LevelDetailDialog* open(int id, int level, bool technic = false, bool tower = false) {
        LevelDetailDialog* dialog = LevelDetailDialog::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        dialog->prepareShow(id, level, technic, tower);
        showAndOpen(dialog);
        return dialog;
    }
    // A "buildingList" of rows levels, each row's text repeated lines times with "|".
    static std::string levels(int rows, int lines = 1) {
        std::string list;
        for (int i = 1; i <= rows; ++i) {
            std::string info = "gain " + std::to_string(i);
            for (int l = 1; l < lines; ++l) info += "|more";
            list += (i > 1 ? "," : "") + std::string(R"({"level": )") + std::to_string(i) + R"(, "info": ")" + info +
                    "\"}";
        }
        return "[" + list + "]";
    }
    // Picks the rows out from among the scroll view's other children and keeps the child order, on
    // which the tests rely when they index by level.
    std::vector<LevelDetailItem*> rows(LevelDetailDialog* dialog) {
        std::vector<LevelDetailItem*> out;
        for (engine::Node* child : dialog->getScrollView()->getChildren())
            if (auto* row = dynamic_cast<LevelDetailItem*>(child)) out.push_back(row);
        return out;
    }
};

TEST_F(LevelDetail, StripesAlternateAroundTheCurrentLevel) {
    struct Case {
        int rows;
        int level;
        std::vector<int> stripes;
    };
    // Index 0 is a seed, not a row. From there the sign flips row by row, the current level gets
    // 0, and the row after it continues from the one before it: for level 3 of 5, row 2 is 1, row
    // 3 is 0 and row 4 is -1. With level 0, row 1 repeats the seed's 1 instead of flipping it. A
    // level past the list marks no row.
    const Case cases[] = {
        {5, 3, {1, -1, 1, 0, -1, 1}},
        {4, 0, {1, 1, -1, 1, -1}},
        {3, 1, {1, 0, -1, 1}},
        {2, 9, {1, -1, 1}},
        {0, 0, {1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelDetailDialog::computeStripes(c.rows, c.level), c.stripes) << c.rows << "/" << c.level;
    // The store holds the seed and one value per row for the longest lists.
    EXPECT_EQ(LevelDetailDialog::computeStripes(20, 7).size(), 21u);
}

TEST_F(LevelDetail, AsksByKindOrTechnology) {
    open(1, 3);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.getBuildingDetailInfo {"bid":1})"});
    open(5, 2, true);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Technic.getTechnicDetailInfo {"tid":5})"});
}

TEST_F(LevelDetail, RowsStackDownwardsWithTheirStripes) {
    // Both pictures get a known height of 40, which the scale check below divides by.
    addPicture("TarnholtUI/main_ui/building_level_detail.png", 600, 40);
    addPicture("TarnholtUI/mail_ui/mail_ui_attach_top_banner.png", 600, 40);
    LevelDetailDialog* dialog = open(1, 3);
    EXPECT_FALSE(dialog->getTitleLabel()->isVisible());
    reply("Building", "getBuildingDetailInfo", R"({"bid": 1, "buildingList": )" + levels(5) + "}");
    EXPECT_TRUE(dialog->getTitleLabel()->isVisible());
    const std::vector<LevelDetailItem*> items = rows(dialog);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0]->getLevelLabel()->getStringValue(), "Level 1");
    // Row 3 is the current level, stripe 0, and has a picture of its own; row 2, stripe 1, has the
    // banner.
    EXPECT_EQ(items[2]->getStripeImage()->getTextureFile(), "TarnholtUI/main_ui/building_level_detail.png");
    EXPECT_EQ(items[1]->getStripeImage()->getTextureFile(), "TarnholtUI/mail_ui/mail_ui_attach_top_banner.png");
    // The stripe picture is scaled to the row.
    EXPECT_FLOAT_EQ(items[1]->getStripeImage()->getScaleY(), items[1]->getSize().height / 40.f);
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LT(items[i]->getPositionY(), items[i - 1]->getPositionY());
}

TEST_F(LevelDetail, LongListsScrollPast727) {
    struct Case {
        int rows;
        bool scrolls;
    };
    for (const Case& c : {Case{20, true}, Case{2, false}}) {
        SCOPED_TRACE(c.rows);
        LevelDetailDialog* dialog = open(1, 0);
        reply("Building", "getBuildingDetailInfo", R"({"bid": 1, "buildingList": )" + levels(c.rows, 3) + "}");
        float total = 0;
        for (LevelDetailItem* row : rows(dialog)) total += static_cast<float>(row->getTotalHeight());
        // Makes sure the generated list really falls on the intended side of 727 before the layout
        // is judged.
        EXPECT_EQ(total > 727.f, c.scrolls);
        const float content = dialog->getScrollView()->getInnerContainerSize().height;
        if (c.scrolls) {
            EXPECT_FLOAT_EQ(content, total);
            EXPECT_FLOAT_EQ(dialog->getBottomSeparator()->getPositionY(), 0.f);
            EXPECT_FLOAT_EQ(dialog->getVerticalSeparator()->getSize().height, 727.f);
        } else {
            EXPECT_FLOAT_EQ(content, dialog->getScrollView()->getSize().height);
            // The two short-list formulas belong together: a total of 100 puts the bottom
            // separator at 625 and makes the vertical one 102 high, which again adds up to 727.
            EXPECT_FLOAT_EQ(dialog->getBottomSeparator()->getPositionY(), 725.f - total);
            EXPECT_FLOAT_EQ(dialog->getVerticalSeparator()->getSize().height, total + 2.f);
        }
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(LevelDetail, TowerTextIsCutAtTheFirstBar) {
    LevelDetailDialog* dialog = open(19, 0, false, true);
    // One text has bars and one has none, so the cut must also leave a text without a bar whole.
    reply("Building", "getBuildingDetailInfo",
          R"({"bid": 19, "buildingList": [{"level": 1, "info": "shots|range|more"}, {"level": 2, "info": "plain"}]})");
    EXPECT_EQ(dialog->getTitleLabel()->getStringValue(), "Tower");
    const std::vector<LevelDetailItem*> items = rows(dialog);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->getDetailLabel()->getStringValue(), "shots");
    EXPECT_EQ(items[1]->getDetailLabel()->getStringValue(), "plain");
}

TEST_F(LevelDetail, HighLevelsShowTheirCityPicture) {
    struct Case {
        int level;
        const char* picture;
    };
    // 10 and 21 lie just outside the range with pictures; 15 and 16 are neighbours on either side
    // of a change.
    const Case cases[] = {{10, nullptr},
                          {11, "TarnholtUI/world_ui/world_ui_city_icon_littlecity.png"},
                          {15, "TarnholtUI/world_ui/world_ui_city_icon_shirecounty.png"},
                          {16, "TarnholtUI/world_ui/world_ui_city_icon_province.png"},
                          {20, "TarnholtUI/world_ui/world_ui_city_icon_capital.png"},
                          {21, nullptr}};
    for (const Case& c : cases) {
        const char* picture = LevelDetailItem::cityImageForLevel(c.level);
        // Compared as strings, since two char pointers would be compared by address. Null becomes
        // empty first, because a std::string must not be built from null.
        EXPECT_EQ(picture ? std::string(picture) : "", c.picture ? std::string(c.picture) : "") << c.level;
    }
}

TEST_F(LevelDetail, DetailButtonOpensItForTheBuilding) {
    BuildingFunctionDialog* frame = BuildingFunctionDialog::create();
    showAndOpen(frame);
    frame->prepareShow(12, true);
    auto* panel = dynamic_cast<BuildingInfoPanel*>(frame->getCurrentTabPanel());
    auto* detail = dynamic_cast<engine::ui::Button*>(
        find(panel, "pnl_back/img_intro_back/img_next_level_intro/btn_detail_info"));
    ASSERT_NE(detail, nullptr);
    // Clears what opening the frame sent, so that the detail request stands alone. That request
    // carries kind 6, not building id 12.
    sent->take();
    panel->onButtonClick(detail, engine::ui::TouchEventType::ENDED);
    LevelDetailDialog* dialog = topDialogOf<LevelDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    // Waits for the dialog to be fully shown, but for 120 steps at most, so a dialog that never
    // gets there cannot hang the test.
    stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.getBuildingDetailInfo {"bid":6})"});
}

TEST_F(LevelDetail, LeavingDropsItsListener) {
    const std::size_t listeners = listenerCount();
    open(1, 0);
    EXPECT_GT(listenerCount(), listeners);
    view()->removeAllDialogs();
    step();
    EXPECT_EQ(listenerCount(), listeners);
}

} // namespace
} // namespace varnhelm::test
