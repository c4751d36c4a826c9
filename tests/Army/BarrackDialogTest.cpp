// The barrack and wall dialogs: the lists and badge of the building reply, the replies of the
// child dialogs' requests, the events they follow, and stepping between barracks.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Army/ArmyFixture.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Army/BarrackDialog.h"
#include "View/Army/DraftPanel.h"
#include "View/Army/QueuePanel.h"
#include "View/Army/WallDialog.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Widget/DynamicVListView.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using BarrackDialogs = ArmyFixture;

// Merges changes as the fixture's answer() does, but returns the reply instead of feeding it. A
// test can then hand it straight to refreshLists() or change its type and action first. A null
// removes a key: {"chiefHero": null} gives a reply without a chief.
Json::Value barrackReply(const std::string& changes = "{}") {
    Json::Value reply = loadReply(ArmyFixture::kArmyStore, "barrackInfo");
    const Json::Value extra = parseJson(changes);
    for (const std::string& key : extra.getMemberNames()) {
        if (extra[key].isNull()) reply.removeMember(key);
        else reply[key] = extra[key];
    }
    return reply;
}

TEST_F(BarrackDialogs, TheBuildingReplyFillsTheListsAndTheBadge) {
    // Left unanswered to see the state between the request, which goes out on opening, and the
    // reply.
    BarrackDialog* dialog = openBarrack(21, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 1);
    EXPECT_FALSE(dialog->getBadge()->isVisible()) << "no queue before the reply";
    answer("barrackInfo");
    ASSERT_EQ(dialog->getArmysList().size(), 3u);
    EXPECT_EQ(dialog->getArmysList()[2]->sname, "Rider");
    ASSERT_EQ(dialog->getQueueList().size(), 2u);
    ASSERT_NE(dialog->getMemChiefHero(), nullptr);
    EXPECT_EQ(dialog->getMemChiefHero()->hero.name, "Bran");
    EXPECT_EQ(dialog->getMemChiefHero()->braveryGoodsAddPercent, 20);
    EXPECT_TRUE(dialog->getBadge()->isVisible());
    EXPECT_EQ(dialog->getBadgeLabel()->getStringValue(), "2");
    // The tolerance of a second allows for the frames that have already run down the countdown.
    EXPECT_NEAR(dialog->getRunningCountdown(), 300.f, 1.f);
    EXPECT_NE(dynamic_cast<BuildingInfoPanel*>(dialog->getCurrentTabPanel()), nullptr) << "the tab stays";

    // Called directly, without the message path, so only the effect of the lists is tested.
    dialog->refreshLists(barrackReply(R"({"queues": []})"));
    EXPECT_FALSE(dialog->getBadge()->isVisible()) << "no queue hides the badge";
}

TEST_F(BarrackDialogs, AReplyWithoutAChiefFreesItAndTheWallKeepsItsAreaWithoutOne) {
    BarrackDialog* barrack = openBarrack();
    ASSERT_NE(barrack->getMemChiefHero(), nullptr);
    barrack->refreshLists(barrackReply(R"({"chiefHero": null})"));
    EXPECT_EQ(barrack->getMemChiefHero(), nullptr);
    // The barrack dialog gets frames to close before the wall opens, so the two do not overlap.
    barrack->hideDialog();
    step(40);

    WallDialog* wall = openWall();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getLeftArea(), 100);
    EXPECT_EQ(wall->getAllArea(), 300);
    ASSERT_EQ(wall->getArmysList().size(), 2u);
    EXPECT_EQ(wall->getArmysList()[1]->sid, 3) << "defences become draft rows";
    // The wall puts its defences into the same row type as soldiers, and the people need of that
    // type carries the area a defence takes up.
    EXPECT_EQ(wall->getArmysList()[1]->peopleNeed, 5) << "the area need";
    EXPECT_EQ(wall->getArmysList()[1]->foodUse, 0);
    Json::Value reply = loadReply(kArmyStore, "wallInfo");
    // Without the area in the reply the wall keeps the last known 100 of 300. The list cut to one
    // defence shows that the rest of the same reply was still applied.
    reply.removeMember("wallArea");
    reply["defences"].resize(1);
    wall->refreshLists(reply);
    EXPECT_EQ(wall->getArmysList().size(), 1u);
    EXPECT_EQ(wall->getLeftArea(), 100);
    EXPECT_EQ(wall->getAllArea(), 300);
}

// The used area is the whole less what is left, and that difference can leave the range of an int.
// 2147483647 - (-1) gives 2147483648 and -2147483648 - 1 gives -2147483649, so the subtraction has
// to be done in a wider type or the text would wrap to the other sign.
TEST_F(BarrackDialogs, TheWallsDraftTabShowsTheUsedAreaForAnyAreas) {
    WallDialog* wall = openWall();
    ASSERT_NE(wall, nullptr);
    wall->getTabs()->fireSwitchTabEvent(0, 1);
    auto* draft = dynamic_cast<DraftPanel*>(wall->getCurrentTabPanel());
    ASSERT_NE(draft, nullptr);
    struct Case {
        int all;
        int left;
        std::string shown;
    };
    const Case cases[] = {
        {300, 100, "Used 200/300"},
        {INT_MAX, -1, "Used 2147483648/2147483647"},
        {INT_MIN, 1, "Used -2147483649/-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Json::Value reply = loadReply(kArmyStore, "wallInfo");
        reply["wallArea"]["allArea"] = c.all;
        reply["wallArea"]["leftArea"] = c.left;
        // The refresh keeps the current panel and only updates its label, so the pointer taken
        // before the loop stays good.
        wall->refreshLists(reply);
        step();
        EXPECT_EQ(draft->getPeopleLabel()->getStringValue(), c.shown);
    }
}

// What a reply does depends on its action. An immediate draft replaces the armies only and stays
// on the tab, a queued draft takes over the lists and moves to the queue tab, and an error reply
// is ignored.
TEST_F(BarrackDialogs, ChildRepliesRefreshTheListsAndChooseTheTab) {
    BarrackDialog* dialog = openBarrack();
    dialog->switchToPanel(BarrackTabDraft);
    step();

    // A draft now keeps the queues and the badge.
    dialog->setMessageRespons("Army", "draftQueueImmediately");
    // The empty army list is taken over, but the empty queue list is not: the two queues and the
    // badge stay as they were.
    reply("Army", "draftQueueImmediately", R"({"armys": [], "queues": [], "money": 800, "soldierName": "Militia"})");
    step();
    EXPECT_TRUE(dialog->getArmysList().empty());
    EXPECT_EQ(dialog->getQueueList().size(), 2u);
    EXPECT_EQ(dialog->getBadgeLabel()->getStringValue(), "2");
    EXPECT_NE(dynamic_cast<DraftPanel*>(dialog->getCurrentTabPanel()), nullptr);

    // A queued draft shows the queue tab.
    dialog->setMessageRespons("Army", "startDraftQueue");
    // The building reply already has the lists a started draft returns, so only its type and
    // action need changing.
    Json::Value started = barrackReply();
    started["type"] = "Army";
    started["action"] = "startDraftQueue";
    feedReply(started);
    step();
    EXPECT_EQ(dialog->getArmysList().size(), 3u);
    EXPECT_EQ(dialog->getCurrentTabIndex(), BarrackTabQueue);
    EXPECT_NE(dynamic_cast<QueuePanel*>(dialog->getCurrentTabPanel()), nullptr);
    // The tab bar has to follow when the dialog changes the panel by itself, or it would mark a
    // tab that is not showing.
    EXPECT_EQ(dialog->getTabs()->getSelectedIndex(), 2);

    // An error reply changes nothing.
    dialog->setMessageRespons("Army", "dissolveSoldier");
    // A ret other than 0 marks an error. The empty army list is there to show that the body is not
    // read, since the three armies remain.
    Json::Value refused = parseJson(R"({"type": "Army", "action": "dissolveSoldier", "ret": 7, "armys": []})");
    feedReply(refused);
    step();
    EXPECT_EQ(dialog->getArmysList().size(), 3u);
}

TEST_F(BarrackDialogs, EventsSetTheCountdownAskAgainAndFollowTheCarriedLevel) {
    BarrackDialog* dialog = openBarrack();
    // The event carries this copy, and the list's own queue is unchanged. A countdown of 42
    // therefore proves that the time came from the event.
    MemBarrackQueue sped = *dialog->getQueueList()[0];
    sped.timeLeft = 42;
    bus()->trigger(BarrackQueueSpedUp, {&sped});
    EXPECT_NEAR(dialog->getRunningCountdown(), 42.f, 0.01f) << "at once, without a round trip";
    MemDefenceQueue defence;
    defence.timeLeft = 5;
    bus()->trigger(DefenceQueueSpedUp, {&defence});
    EXPECT_NEAR(dialog->getRunningCountdown(), 42.f, 0.01f) << "the wall's event is not the barrack's";

    sent->take();
    // A finished queue changes the lists on the server, so the dialog asks for the building again
    // instead of working out the result itself.
    bus()->trigger(BarrackQueueCompleted);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 1);

    // A copy of building 11, while the dialog shows 21. The level is set only on the copy, so what
    // the dialog does follows from the event and not from the DataManager.
    MemBuilding other = *DataManager::getInstance()->getBuilding(11);
    // The tab is locked first, so that the unlocking by level 4 can be seen. Level -1 then locks
    // it again and level 0 hides the dialog.
    dialog->lockTab();
    other.level = 4;
    bus()->trigger(BuildingWorkFinished, {1, &other});
    EXPECT_FALSE(GeneralTabGroup::isTabLocked(dialog->getTabs()->getButtonAt(1))) << "any building's level unlocks";
    other.level = -1;
    bus()->trigger(BuildingWorkFinished, {1, &other});
    EXPECT_TRUE(GeneralTabGroup::isTabLocked(dialog->getTabs()->getButtonAt(1)));
    other.level = 0;
    bus()->trigger(BuildingWorkFinished, {1, &other});
    EXPECT_GE(dialog->getDialogShowState(), DialogShowHiding) << "level 0 hides the dialog";
}

TEST_F(BarrackDialogs, TheTabBarAndTheWallsOwnEvents) {
    WallDialog* wall = openWall();
    GeneralTabGroup* tabs = wall->getTabs();
    // Goes through the tabs out of order, from information to queue to drafting and back, so a
    // panel cannot be right merely by being the next one.
    tabs->fireSwitchTabEvent(0, 2);
    EXPECT_NE(dynamic_cast<QueuePanel*>(wall->getCurrentTabPanel()), nullptr);
    tabs->fireSwitchTabEvent(2, 1);
    EXPECT_NE(dynamic_cast<DraftPanel*>(wall->getCurrentTabPanel()), nullptr);
    tabs->fireSwitchTabEvent(1, 0);
    EXPECT_NE(dynamic_cast<BuildingInfoPanel*>(wall->getCurrentTabPanel()), nullptr);
    EXPECT_EQ(wall->getCurrentTabIndex(), BarrackTabInfo);

    MemDefenceQueue sped;
    sped.timeLeft = 7;
    bus()->trigger(DefenceQueueSpedUp, {&sped});
    EXPECT_NEAR(wall->getRunningCountdown(), 7.f, 0.01f);
    stepFor(0.5);
    EXPECT_NEAR(wall->getRunningCountdown(), 6.5f, 0.1f) << "it counts down every frame";
    // 8 seconds is more than the 6.5 left, which shows that the countdown stops at 0 and does not
    // go negative.
    stepFor(8.0);
    EXPECT_EQ(wall->getRunningCountdown(), 0.f) << "and stops at 0";
    sent->take();
    // Both dialogs listen for finished queues, but each for its own kind. The wall stays silent
    // here and asks once for the defence event below.
    bus()->trigger(BarrackQueueCompleted);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 0) << "a soldier queue is not the wall's";
    bus()->trigger(DefenceQueueCompleted);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 1);
}

TEST_F(BarrackDialogs, TheSwitcherStepsAroundTheBarracks) {
    DataManager* data = DataManager::getInstance();
    // Leaves 21 as the only barracks, so there is nothing to step to and the switcher is disabled.
    data->removeBuilding(22);
    data->removeBuilding(23);
    BarrackDialog* single = openBarrack();
    EXPECT_FALSE(single->getSwitcher()->isEnabled()) << "one barracks";
    EXPECT_EQ(single->getSwitchCountLabel()->getStringValue(), "1/1");
    single->hideDialog();
    step(40);
    // The login data brings back the two removed barracks for the second half of the test.
    ASSERT_NE(feedFixture(kArmyStore, "login"), nullptr);

    // Starts at the last of the three, so one step forward and one back cross the end of the list
    // in both directions.
    BarrackDialog* dialog = openBarrack(23);
    EXPECT_TRUE(dialog->getSwitcher()->isEnabled());
    EXPECT_EQ(dialog->getSwitchCountLabel()->getStringValue(), "3/3");
    dialog->goNextBarrack();
    EXPECT_EQ(dialog->getBuildingId(), 21) << "from the last to the first";
    EXPECT_EQ(dialog->getSwitchCountLabel()->getStringValue(), "1/3");
    dialog->goPreBarrack();
    EXPECT_EQ(dialog->getBuildingId(), 23) << "from the first back to the last";

    dialog->switchToPanel(BarrackTabQueue);
    step();
    sent->take();
    // Stepping loads another building, so a new request goes out. The queue tab is not carried
    // over to it; the dialog shows drafting instead.
    dialog->goPreBarrack();
    EXPECT_EQ(dialog->getBuildingId(), 22);
    EXPECT_EQ(dialog->getCurrentTabIndex(), BarrackTabDraft) << "the queue tab lands on drafting";
    EXPECT_NE(dynamic_cast<DraftPanel*>(dialog->getCurrentTabPanel()), nullptr);
    EXPECT_EQ(sent->count("Building.getBuildingInfo"), 1);
    stepFor(1.0);
    EXPECT_TRUE(dialog->getCurrentTabPanel()->isVisible()) << "the panel slides back in";

    MemBuilding removed = *data->getBuilding(21);
    // The test does not remove 21 from the DataManager. The event with 2 as its first value is
    // what makes the dialog drop it from its ids and renumber: 22 was the second of three and is
    // now the first of two.
    bus()->trigger(BuildingWorkFinished, {2, &removed});
    EXPECT_EQ(dialog->getBarrackIds().size(), 2u);
    EXPECT_EQ(dialog->getSwitchCountLabel()->getStringValue(), "1/2") << "22 is now the first of two";
}

TEST_F(BarrackDialogs, OpeningAtDraftingComesBackToItAfterEveryReply) {
    BarrackDialog* dialog = BarrackDialog::create();
    ASSERT_NE(dialog, nullptr);
    dialog->prepareShow(21, false);
    // Moving on from the information tab before the dialog is shown is what makes it open at
    // drafting. openBarrack() does not do this, so there the reply leaves the information tab in
    // place.
    dialog->switchToNext();
    showAndOpen(dialog);
    EXPECT_TRUE(dialog->isOpenAtDraft());
    answer("barrackInfo");
    auto* panel = dynamic_cast<DraftPanel*>(dialog->getCurrentTabPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getArmies().size(), 3u);
    EXPECT_EQ(panel->getListView()->getItemCount(), 3);
    EXPECT_EQ(panel->getPeopleLabel()->getStringValue(), "Idle 400");
    EXPECT_FALSE(panel->getWallRepairLabel()->isVisible());

    // Starts from the queue tab to show that the reply leads back to drafting even when the player
    // has moved elsewhere.
    dialog->switchToPanel(BarrackTabQueue);
    dialog->requestBuildingInfo();
    answer("barrackInfo");
    EXPECT_NE(dynamic_cast<DraftPanel*>(dialog->getCurrentTabPanel()), nullptr);
}

} // namespace
} // namespace varnhelm::test
