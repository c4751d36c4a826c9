// The tricks on a troop (row and popup) and the gathering yield estimate.

#include <cmath>

#include <gtest/gtest.h>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/ConfigManager.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/FaceBase.h"
#include "View/World/TroopDetailGatherGoodsDialog.h"
#include "View/World/TroopTrickDetailDialog.h"
#include "View/World/TroopTrickItem.h"
#include "World/WorldFixture.h"
#include "common/ReplyFeeder.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Checks the tricks lying on a troop, as a list row and as the popup it opens, and the estimate of
// what a gathering troop brings home. The trick tests load a small configuration, show a row,
// press it and read the popup. The yield tests call GatherYield::compute with plain numbers, with
// no scene needed. The dialog tests at the end show the same calculation on screen, following the
// clock.
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(54, 255, 0);

class TroopTricksTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadStrings(R"({"troop_trick_txt_troop_speedup": "speed +<0>%", "troop_trick_txt_cd_time": "left <0>",
                        "trick_detail_txt_parchment": "Parchment"})");
        // Trick 13 has use type 2 and trick 11 has use type 3, one for each border colour. Any
        // other id is unknown to the configuration.
        ConfigManager::getInstance()->refresh(parseJson(R"({"cfgBuilding": [{"bid": 6}], "cfgHeroLevel": [{"level": 1}],
            "cfgTrick": [{"id": 13, "name": "Haste", "description": "Faster march", "cost": 4, "usetype": 2},
                         {"id": 11, "name": "Delay", "cost": 6, "usetype": 3}]})"));
    }

    static MemTroopTrick trick(int id, int type, int param = 20, long long endTime = 0) {
        MemTroopTrick t;
        t.trickId = id;
        t.trickType = type;
        t.bufparam = param;
        t.endTime = endTime;
        return t;
    }

    // Shows a trick in a row on the current scene, presses the row and returns the popup, or null
    // if none is open after one frame. The row is removed again before the return, so its border
    // colour is saved first, and the popup has to manage without the row.
    TroopTrickDetailDialog* touchRow(const MemTroopTrick& t) {
        TroopTrickItem* row = TroopTrickItem::create();
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        ViewController::getInstance()->getCurrentSubScene()->addChild(row);
        row->prepareShow(&t);
        lastRowBorder = row->getBorder()->getColor();
        row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
        step();
        auto* dialog = ViewController::getInstance()->getDialogOf<TroopTrickDetailDialog>(TroopTrickDetailDialog::kDialogType);
        row->removeFromParent();
        return dialog;
    }

    engine::Color3B lastRowBorder;
};

// The parameter 20 fills the placeholder in "speed +<0>%", and the name and the cost of 4 come
// from the configuration. The countdown is compared after 2.1 seconds, which is enough for the
// shown second to change.
TEST_F(TroopTricksTest, SpeedUpTrickFillsItsParameterAndCountsDown) {
    const long long now = static_cast<long long>(this->now());
    TroopTrickDetailDialog* dialog = touchRow(trick(13, 2, 20, now + 90));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLabel("text_cooldown")->getStringValue(), "speed +20%");
    EXPECT_EQ(dialog->getLabel("text_trick_name")->getStringValue(), "Haste");
    EXPECT_EQ(dialog->getLabel("text_paper_need")->getStringValue(), "Parchment X 4");
    EXPECT_TRUE(dialog->getLabel("text_left_time")->isVisible());
    EXPECT_EQ(dialog->getLabel("text_cooldown")->getColor(), kGreen);
    EXPECT_EQ(lastRowBorder, kGreen);
    EXPECT_EQ(dialog->getFace()->getTrickId(), 13);
    const std::string before = dialog->getLabel("text_left_time")->getStringValue();
    stepFor(2.1);
    EXPECT_NE(dialog->getLabel("text_left_time")->getStringValue(), before);
}

TEST_F(TroopTricksTest, TrickOnAnotherPlayerIsRedInRowAndPopup) {
    // The row reads the trick's own type, the popup the configuration's use type (3 for trick 11).
    TroopTrickDetailDialog* dialog = touchRow(trick(11, 3, 600));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastRowBorder, kRed);
    EXPECT_EQ(dialog->getLabel("text_cooldown")->getColor(), kRed);
    // The helper's default end time is 0, so there is no time left to show.
    EXPECT_FALSE(dialog->getLabel("text_left_time")->isVisible());
}

// Trick 77 is not in the configuration, so there is nothing to fill the popup with. It must be
// gone after the one frame that touchRow runs.
TEST_F(TroopTricksTest, UnknownTrickClosesThePopupAtOnce) {
    EXPECT_EQ(touchRow(trick(77, 2)), nullptr);
    EXPECT_EQ(ViewController::getInstance()->getDialog(TroopTrickDetailDialog::kDialogType), nullptr);
}

TEST_F(TroopTricksTest, ConfigurationViewHidesEffectAndTime) {
    auto* dialog = dynamic_cast<TroopTrickDetailDialog*>(DialogRegistry::create(TroopTrickDetailDialog::kDialogType));
    ASSERT_NE(dialog, nullptr);
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(*ConfigManager::getInstance()->getCfgTrick(11));
    EXPECT_FALSE(dialog->getLabel("text_cooldown")->isVisible());
    EXPECT_FALSE(dialog->getLabel("text_left_time")->isVisible());
    // Filled from a configuration entry, the popup has no trick of a troop and so no parameter or
    // end time. The effect label is hidden and keeps the text from the layout.
    EXPECT_EQ(dialog->getLabel("text_cooldown")->getStringValue(), "layout effect");
    EXPECT_EQ(dialog->getLabel("text_paper_need")->getStringValue(), "Parchment X 6");
}

TEST_F(TroopTricksTest, EmptySlotIsItsLayout) { EXPECT_NE(EmptyTroopTrickItem::create(), nullptr); }

// ---- gathering yield ----

GatherYield grass(int level, int fooduse, int64_t start, int64_t settled, int stored = 0) {
    GatherYield y;
    y.tileType = 4;
    y.level = level;
    y.fooduse = fooduse;
    y.start = start;
    y.settled = settled;
    y.stored = stored;
    return y;
}

// The rate of 31.05 is cut to 31 whole units. The value of a matches 31 * 0.1 / 0.07 = 44.29, with
// f and r of tile type 4. At level 1 the experience is 25 * 5.47 = 136.75 an hour, cut to 136.
TEST(GatherYieldTest, GrassAfterOneHour) {
    GatherYield y = grass(1, 100, 1000, 1000);
    y.compute(1000 + 3600);
    EXPECT_NEAR(y.rate, 31.05, 0.01);
    EXPECT_EQ(y.count, 31);
    EXPECT_NEAR(y.a, 44.29, 0.01);
    EXPECT_NEAR(y.e, 5.47, 0.01);
    EXPECT_EQ(y.experience, 136);
    EXPECT_EQ(y.resourceType, 1);
}

TEST(GatherYieldTest, TablesOfFields) {
    struct Case {
        int tileType, resource;
        float r, f;
    } cases[] = {{2, 3, 0.045f, 0.2f}, {3, 2, 0.09f, 0.1f}, {4, 1, 0.07f, 0.1f},
                 {5, 4, 0.035f, 0.25f}, {6, 1, 0.09f, 0.1f}, {7, 1, 0.08f, 0.1f}};
    // The tile type is replaced before compute, which picks the resource and both factors from it.
    // Types 4, 6 and 7 give the same resource with different values of r.
    for (const Case& c : cases) {
        GatherYield y = grass(2, 50, 0, 0);
        y.tileType = c.tileType;
        y.compute(7200);
        EXPECT_EQ(y.resourceType, c.resource) << c.tileType;
        EXPECT_FLOAT_EQ(y.r, c.r) << c.tileType;
        EXPECT_FLOAT_EQ(y.f, c.f) << c.tileType;
    }
}

TEST(GatherYieldTest, StopsGrowingAfterADay) {
    GatherYield day = grass(3, 500, 0, 600, 40);
    day.compute(86400);
    // The copy already holds results, so computing it again also shows that compute starts afresh
    // and does not add to them.
    GatherYield later = day;
    later.compute(86400 * 3);
    EXPECT_EQ(later.count, day.count);
    EXPECT_EQ(later.experience, day.experience);
    EXPECT_EQ(later.gatherSeconds, 86400);
}

TEST(GatherYieldTest, HugeYieldCapsTheExperienceRate) {
    GatherYield y = grass(100000000, 1, 0, 0);
    y.compute(3600);
    // The uncapped rate is worked out here to prove that the cap is reached: 25 * 1e8^0.4 is about
    // 39622, already above 30000 before e is applied. One hour at the cap then gives 30000.
    EXPECT_GT(25.0 * std::pow(1e8, 0.4) * y.e, 30000.0);
    EXPECT_DOUBLE_EQ(y.expRate, 30000.0);
    EXPECT_EQ(y.experience, 30000);
}

// Level 0, no elapsed time and an unknown tile type each leave a at 0. In these cases e must be 1,
// not the NaN of a division by zero, which would go on into the experience.
TEST(GatherYieldTest, NothingToDivideByGivesNoNumbersThatAreNot) {
    struct Case {
        const char* name;
        int level, tileType;
        int64_t now;
    } cases[] = {{"level 0", 0, 4, 3600}, {"no time", 1, 4, 0}, {"no field", 1, 9, 3600}};
    for (const Case& c : cases) {
        GatherYield y = grass(c.level, 100, 0, 0);
        y.tileType = c.tileType;
        y.compute(c.now);
        EXPECT_EQ(y.a, 0.f) << c.name;
        EXPECT_FALSE(std::isnan(y.e)) << c.name;
        EXPECT_EQ(y.e, 1.0) << c.name;
        EXPECT_GE(y.experience, 0) << c.name;
    }
    // pow of a negative base with a fractional exponent is NaN, and turning that into an integer
    // is undefined, so the count has to come out as 0.
    GatherYield odd = grass(1, -100, 0, 0); // a negative food use has no real power
    odd.compute(7200);
    EXPECT_EQ(odd.count, 0);
}

class GatherGoodsDialogTest : public WorldFixture {
protected:
    TroopDetailGatherGoodsDialog* open(long long secondsAgo) {
        auto* dialog = dynamic_cast<TroopDetailGatherGoodsDialog*>(
            DialogRegistry::create(TroopDetailGatherGoodsDialog::kDialogType));
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        ViewController::getInstance()->showDialog(dialog);
        const long long start = static_cast<long long>(now()) - secondsAgo;
        // The same field as in GrassAfterOneHour: type 4, level 1 and food use 100, gathering
        // since `start`. After an hour the dialog must therefore show the same 31 and 136.
        dialog->prepareShow(4, 1, 0, start, start, 100);
        stepFor(0.3);
        return dialog;
    }
};

// One second decides: at 3599 the list is empty and says so, at 3600 it has one row for the
// resource and one for the experience.
TEST_F(GatherGoodsDialogTest, OneHourDividesEmptyFromTwoRows) {
    TroopDetailGatherGoodsDialog* early = open(3599);
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->getEmptyText()->isVisible());
    EXPECT_FALSE(early->getNotFullText()->isVisible());
    EXPECT_EQ(early->getList()->getItemCount(), 0);
    ViewController::getInstance()->removeAllDialogs();
    step();

    TroopDetailGatherGoodsDialog* ready = open(3600);
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->getEmptyText()->isVisible());
    EXPECT_TRUE(ready->getNotFullText()->isVisible());
    EXPECT_EQ(ready->getList()->getItemCount(), 2);
    EXPECT_EQ(ready->getResource().count, 31);
    EXPECT_EQ(ready->getExperience(), 136);
    // Once a second the estimate follows the clock.
    stepFor(120);
    EXPECT_GT(ready->getResource().count, 31);
}

} // namespace
} // namespace varnhelm::test
