// Drafting: the gold price of a draft time, the maximum by each need and the early cap, the
// number field, the requests and where their replies go, and a draft dialog that outlives the
// barrack dialog under it.

#include <gtest/gtest.h>

#include <climits>

#include "Army/ArmyFixture.h"
#include "Model/DataManager.h"
#include "View/Army/ArmyDraftNeedItem.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/DraftArmyDialog.h"
#include "View/Army/QueuePanel.h"
#include "View/Army/WallDialog.h"
#include "View/Shop/NoEnoughGoldDialog.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Tests open a barrack or wall dialog first and put a draft dialog over it. The made-up army lets
// a test set each need alone, while the dialog works out its maximum from the city's stock.
class Drafting : public ArmyFixture {
protected:
    // A draft dialog for the army of the open building dialog.
    DraftArmyDialog* openDraft(const MemBarrackArmy& army, bool isWall, int buildingId = 21) {
        DraftArmyDialog* dialog = DraftArmyDialog::create();
        if (!dialog) return nullptr;
        // Callers often pass a temporary army that is gone once openDraft returns, so the dialog
        // has to take its own copy here and may not keep the address.
        dialog->prepareShow(buildingId, &army, isWall);
        showAndOpen(dialog);
        return dialog;
    }
    // A need of 0 sets no limit, so a test can single out one need. Each unit takes 30 seconds.
    static MemBarrackArmy army(int food, int people, int gold = 0) {
        MemBarrackArmy a;
        a.sid = 1;
        a.sname = "Militia";
        a.canDraft = true;
        a.foodNeed = food;
        a.peopleNeed = people;
        a.goldNeed = gold;
        a.draftTime = 30.f;
        return a;
    }
};

TEST_F(Drafting, GoldPriceOfADraftTime) {
    // Pairs of seconds and gold. The price moves in steps, as 30 and 60 seconds both cost 10, and
    // it is not proportional: 900 seconds cost 90, while four times as long costs 170.
    const int table[][2] = {{0, 0}, {30, 10}, {60, 10}, {600, 60}, {900, 90}, {960, 110}, {3600, 170}};
    for (const auto& row : table)
        EXPECT_EQ(DraftArmyDialog::goldCostByTimeLeftInDraft(row[0]), row[1]) << row[0] << " s";
    // An intermediate result that wrapped round would most likely come out negative, hence the
    // check for a positive price.
    EXPECT_GT(DraftArmyDialog::goldCostByTimeLeftInDraft(INT_MAX), 0) << "no overflow at the top";
}

TEST_F(Drafting, TheMaximumFollowsEveryNeedAndTheEarlyCap) {
    openBarrack();
    DataManager* data = DataManager::getInstance();
    // The smallest limit wins, each rounded down: 1000 / 30 gives 33, 400 / 10 gives 40 and 40000
    // / 1000 gives 40. With the counter at 2 the early cap of 50 replaces the 400 that the people
    // would allow.
    struct Case {
        const char* name;
        int food;
        int people;
        int gold;
        int drafts;
        int maximum;
    };
    // 1000 food, 400 idle people, 40000 gold.
    const Case cases[] = {
        {"food at 30 a unit", 30, 0, 0, 3, 33},
        {"people allow 400, counter 3", 1, 1, 0, 3, 400},
        {"people allow 400, counter 2", 1, 1, 0, 2, 50},
        {"people allow 40", 0, 10, 0, 3, 40},
        {"gold limits too", 0, 0, 1000, 3, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter has to be set before the dialog opens, because the maximum is read as soon
        // as it is shown.
        data->setDraftSoldier(c.drafts);
        DraftArmyDialog* dialog = openDraft(army(c.food, c.people, c.gold), false);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getMaxCount(), c.maximum);
        EXPECT_EQ(dialog->getMaxLabel()->getStringValue(), std::to_string(c.maximum));
        EXPECT_EQ(dialog->getCount(), std::min(c.maximum, 10)) << "opens on ten";
        dialog->hideDialog();
        step(40);
    }
}

TEST_F(Drafting, NeedItemsOnlyForWhatAKindNeeds) {
    openBarrack();
    DraftArmyDialog* dialog = openDraft(army(30, 1, 0), false);
    EXPECT_EQ(dialog->getNeedTypes(), (std::vector<int>{1, 9})) << "no gold item for a gold need of 0";
    // 33 units need 33 × 30 = 990 of the 1000 food and 33 of the 400 people. Type 1 is thus the
    // food item and type 9 the people item.
    dialog->setCount(33);
    dialog->updateNeedItems();
    EXPECT_EQ(dialog->getNeedItem(1)->getCountLabel()->getStringValue(), "990/1.0k");
    EXPECT_EQ(dialog->getNeedItem(9)->getCountLabel()->getStringValue(), "33/400");
    EXPECT_EQ(dialog->getNeedItem(1)->getCountLabel()->getColor(), engine::Color3B(255, 255, 255));
    DataManager::getInstance()->getCityResource()->food = 20;
    dialog->updateNeedItems();
    EXPECT_EQ(dialog->getNeedItem(1)->getCountLabel()->getColor(), engine::Color3B(255, 0, 0))
        << "less owned than one unit needs";
}

// With no need there is nothing to divide by and the maximum stays at INT_MAX. At 1000 seconds a
// unit the full time would pass the range of int a thousandfold, so the product has to stop at the
// top instead of wrapping.
TEST_F(Drafting, AKindWithoutNeedsKeepsTheTopWithoutOverflow) {
    openBarrack();
    MemBarrackArmy free = army(0, 0);
    free.draftTime = 1000.f;
    DraftArmyDialog* dialog = openDraft(free, false);
    EXPECT_EQ(dialog->getMaxCount(), INT_MAX);
    dialog->setCount(INT_MAX);
    EXPECT_EQ(dialog->getDraftSeconds(), INT_MAX) << "count × time saturates";
    EXPECT_GT(dialog->getGoldCost(), 0);
    EXPECT_EQ(ArmyCountDialog::saturatedProduct(INT_MAX, 1000.0), INT_MAX);
}

TEST_F(Drafting, TheFieldKeepsDigitsAndAnEmptyMaximumMakesEverythingInert) {
    openBarrack();
    DraftArmyDialog* dialog = openDraft(army(1, 0), false);
    ASSERT_EQ(dialog->getMaxCount(), 1000);
    dialog->getCountField()->setText("12a5", true);
    EXPECT_EQ(dialog->getCount(), 125);
    EXPECT_EQ(dialog->getCountField()->getStringValue(), "125");
    // 125 of 1000 is 12.5 percent; the slider takes whole numbers and the fraction is cut off.
    EXPECT_EQ(dialog->getSlider()->getPercent(), 12);
    // This number does not fit a 32-bit int, so the field has to cope with it before the cap can
    // apply.
    dialog->getCountField()->setText("99999999999", true);
    EXPECT_EQ(dialog->getCount(), 1000) << "capped at the maximum";
    dialog->getSlider()->setPercent(50);
    // The event is sent by hand after the percent is set; 50 percent of 1000 gives 500.
    dialog->onSliderEvent(dialog->getSlider(), engine::ui::SliderEventType::PERCENT_CHANGED);
    EXPECT_EQ(dialog->getCount(), 500);
    dialog->hideDialog();
    step(40);

    // One unit needs 2000 food and the city has 1000, so the maximum is 0. The slider's percent
    // must then come out as 0 without dividing by that maximum.
    DraftArmyDialog* empty = openDraft(army(2000, 0), false);
    EXPECT_EQ(empty->getMaxCount(), 0);
    EXPECT_EQ(empty->getCountField()->getStringValue(), "0");
    EXPECT_EQ(empty->getSlider()->getPercent(), 0);
    click(empty, empty->getAddButton());
    EXPECT_EQ(empty->getCount(), 0) << "the max button does not react";
    EXPECT_FALSE(empty->getAddButton()->isTouchEnabled());
    EXPECT_FALSE(empty->getReduceButton()->isTouchEnabled());
    EXPECT_FALSE(empty->getCountField()->isEditEnabled());
}

TEST_F(Drafting, TheWallWithoutFreeAreaDraftsNothing) {
    WallDialog* wall = openWall();
    // The stored reply is used whole and only the free area is changed, so the 0 can come from
    // nothing else.
    Json::Value full = loadReply(kArmyStore, "wallInfo");
    full["wallArea"]["leftArea"] = 0;
    wall->refreshLists(full);
    DraftArmyDialog* dialog = openDraft(*wall->getArmysList()[0], true, 30);
    EXPECT_EQ(dialog->getMaxCount(), 0);
    EXPECT_EQ(dialog->getNeedTypes(), (std::vector<int>{2, 9}));
    EXPECT_FALSE(dialog->getAvatar()->isVisible());
}

TEST_F(Drafting, DraftRequestsGoOutAndTheirRepliesReachTheBuildingDialog) {
    BarrackDialog* barrack = openBarrack();
    DraftArmyDialog* dialog = openDraft(*barrack->getArmysList()[0], false);
    sent->take();
    click(dialog, dialog->getBuildButton());
    const std::vector<std::string> requests = sent->take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find("Army.startDraftQueue"), std::string::npos);
    // The count was never touched, so the request carries the ten the dialog opens with.
    EXPECT_NE(requests[0].find("\"soldierCount\":10"), std::string::npos) << requests[0];
    EXPECT_NE(requests[0].find("\"x\":5"), std::string::npos) << "the barracks' slot";
    // The states are ordered, so hiding or anything after it passes: the dialog closes by itself
    // once the request is out.
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding);
    // The barrack's own reply is relabelled as the answer to the draft request, which makes the
    // building dialog refresh and turn to its queue.
    Json::Value started = loadReply(kArmyStore, "barrackInfo");
    started["type"] = "Army";
    started["action"] = "startDraftQueue";
    feedReply(started);
    step();
    EXPECT_NE(dynamic_cast<QueuePanel*>(barrack->getCurrentTabPanel()), nullptr);

    // Not enough gold to finish at once: the popup, and the dialog stays.
    MemBarrackArmy slow = *barrack->getArmysList()[0];
    // An hour for a single unit already costs 170, more than the 100 gold left to the user, so the
    // price for ten is out of reach.
    slow.draftTime = 3600.f;
    DataManager::getInstance()->getUser()->money = 100;
    DraftArmyDialog* now = openDraft(slow, false);
    ASSERT_GT(now->getGoldCost(), DataManager::getInstance()->getUser()->money);
    sent->take();
    click(now, now->getBuildNowButton());
    EXPECT_TRUE(sent->take().empty());
    EXPECT_NE(topDialogOf<NoEnoughGoldDialog>(), nullptr);
    EXPECT_EQ(now->getDialogShowState(), DialogShowShown);
}

TEST_F(Drafting, TheDraftDialogOutlivesTheBarrackDialogUnderIt) {
    BarrackDialog* barrack = openBarrack();
    DraftArmyDialog* dialog = openDraft(*barrack->getArmysList()[0], false);
    barrack->hideDialog();
    step(60);
    EXPECT_EQ(topDialogOf<BarrackDialog>(), nullptr);
    // Another second of frames runs the draft dialog's own updates with the barrack dialog gone,
    // which would bring out a pointer still held to it.
    stepFor(1.0);
    EXPECT_EQ(dialog->getArmy().sname, "Militia") << "its own copy";
    dialog->setCount(3);
    dialog->updateNeedItems();
    sent->take();
    click(dialog, dialog->getBuildButton());
    EXPECT_EQ(sent->count("Army.startDraftQueue"), 1) << "sent without a dialog to take the reply";
}

} // namespace
} // namespace varnhelm::test
