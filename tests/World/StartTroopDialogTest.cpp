// The troop dispatch dialog: the two info replies in either order, the folded recomputation, the
// local refusals and their order, the warnings before a send, and the march that goes out and
// comes back refused or timed out.

#include <string>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/StartTroopUtil.h"
#include "View/World/StartTroopChooseHeroPanel.h"
#include "View/World/StartTroopChooseResourcePanel.h"
#include "View/World/StartTroopDialog.h"
#include "View/World/StartTroopErrorPanel.h"
#include "View/World/StartTroopManager.h"
#include "View/World/TileInfoDialog.h"
#include "View/World/WorldGround.h"
#include "Util/WorldIds.h"
#include "World/StartTroopFixture.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

using StartTroopDialogTest = StartTroopFixture;

// A tile id packs the place as y * 1000 + x, so 215030 is (30, 215). From the city at (30, 205)
// that is ten tiles straight along y, which gives the distance of exactly 10.
TEST_F(StartTroopDialogTest, TheManagerOpensTheDialogAndAsksForSourceAndTarget) {
    addPicture("TarnholtUI/troop_ui/troop_ui_top_img_partrol.jpg", 720, 200);
    // Drops what was recorded before the opening, so that the take after it holds just the
    // dialog's own two requests.
    sent->take();
    StartTroopDialog* dialog = open(StartTroopOrderScout, 215030);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(StartTroopManager::getInstance()->getSourceCityId(), kCityId);
    EXPECT_EQ(StartTroopManager::getInstance()->getOrder(), StartTroopOrderScout);
    EXPECT_EQ(StartTroopManager::getInstance()->getTargetCityId(), 215030);
    EXPECT_FLOAT_EQ(dialog->getDistance(), 10.f);
    const std::vector<std::string> requests = sent->take();
    ASSERT_EQ(requests.size(), 2u);
    // A recorded request is the command name followed by its JSON body. Cutting at the first brace
    // leaves text that can be parsed.
    EXPECT_EQ(parseJson(requests[0].substr(requests[0].find('{')))["cityId"].asInt(), kCityId);
    // The order of the two requests is part of the check: the source city is asked for first, by
    // id, and the target second, by coordinates. 215030 has to arrive split into posx 30 and posy
    // 215.
    const Json::Value byXY = parseJson(requests[1].substr(requests[1].find('{')));
    EXPECT_EQ(requests[1].rfind("Ground.getStartTroopInfoByXY", 0), 0u);
    EXPECT_EQ(byXY["posx"].asInt(), 30);
    EXPECT_EQ(byXY["posy"].asInt(), 215);
    EXPECT_EQ(dialog->getHeaderImage()->getTextureFile(), "TarnholtUI/troop_ui/troop_ui_top_img_partrol.jpg");
}

// The panels need both replies, so the fill must wait for whichever comes last. Running both
// orders catches a dialog that fills from one particular reply, or that fills twice.
TEST_F(StartTroopDialogTest, RepliesInEitherOrderFillThePanelsOnceWhenTheSecondArrives) {
    for (bool infoFirst : {true, false}) {
        SCOPED_TRACE(infoFirst ? "info first" : "target first");
        StartTroopDialog* dialog = open(StartTroopOrderDispatch);
        ASSERT_NE(dialog, nullptr);
        if (infoFirst) feedInfo(); else feedTarget();
        // One reply alone must leave the panels untouched; a fill here would work with half of the
        // data.
        EXPECT_EQ(dialog->getPanelFillCount(), 0);
        EXPECT_TRUE(dialog->getSoldierPanel()->getShownSoldiers().empty());
        if (infoFirst) feedTarget(); else feedInfo();
        EXPECT_EQ(dialog->getPanelFillCount(), 1);
        // Kinds with soldiers, in the reply's order; the count-0 kind is left out.
        EXPECT_EQ(dialog->getSoldierPanel()->getShownSoldiers().size(), 4u);
        // The flag belongs to the target reply, the labels below to the info reply. Checking both
        // shows that the first reply was kept until the second came.
        EXPECT_EQ(dialog->getTargetInfo().flag, 1);
        EXPECT_EQ(label(dialog, "atk"), "+10%") << "buffer 5 is running";
        EXPECT_EQ(label(dialog, "wound"), "") << "buffer 9 has ended";
        // Takes the dialog down so that the second order starts with a new one and its fill count
        // begins at 0 again.
        closeAll();
    }
}

// A change does not recompute at once but is folded with those that follow it within 0.3 s. The
// second change comes 0.1 s after the first and the count is read at 0.2 s, still inside the fold.
// The test holds whether or not a later change restarts the wait, since the settle outlasts both.
TEST_F(StartTroopDialogTest, ChangesWithinTheFoldGiveOneRecomputation) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch);
    // Opening and filling has already caused recomputations, so the test compares against this
    // count and not against 0.
    const int before = dialog->getRecomputeCount();
    dialog->getSoldierPanel()->setSelect(1, 10);
    stepFor(0.1);
    dialog->getSoldierPanel()->setSelect(1, 20);
    stepFor(0.1);
    EXPECT_EQ(dialog->getRecomputeCount(), before);
    settle();
    EXPECT_EQ(dialog->getRecomputeCount(), before + 1);
    settle();
    EXPECT_EQ(dialog->getRecomputeCount(), before + 1) << "idle until the next change";
}

// One row of the error table. A sid of 0 selects no soldiers, a food of 0 leaves the resource
// panel alone, and hero false clears the chosen hero. The errors are compared as a whole list, so
// a missing, extra or reordered entry fails the row.
struct ErrorCase {
    const char* name;
    StartTroopOrder order;
    int sid;
    int count;
    bool hero;
    int food; // taken food
    int target;
    std::vector<int> errors;
};

// The order matters beyond this list: the first error decides whether the start button dims and
// which message a tap shows. A new check put in the wrong place therefore changes what the player
// sees.
TEST_F(StartTroopDialogTest, TheErrorListFollowsTheOrderOfTheChecks) {
    const int far = 220030; // 15 tiles: 800 foot soldiers eat more than the city has
    // In the overload row ten foot soldiers with a carry of 50 can load 500, against 1000 food
    // taken. The rows with two errors show that the checks go on after the first hit.
    const ErrorCase cases[] = {
        {"transfer, nothing", StartTroopOrderTransfer, 0, 0, false, 0, kNearTarget,
         {StartTroopErrorNoSoldierSelect, StartTroopErrorTransportNoResource}},
        {"transfer, soldiers but no resource", StartTroopOrderTransfer, 1, 10, false, 0, kNearTarget,
         {StartTroopErrorTransportNoResource}},
        {"dispatch, nothing", StartTroopOrderDispatch, 0, 0, false, 0, kNearTarget, {StartTroopErrorNoSoldierSelect}},
        {"scout, nothing", StartTroopOrderScout, 0, 0, false, 0, kNearTarget,
         {StartTroopErrorDetectNoScout, StartTroopErrorNoSoldierSelect}},
        {"scout, scouts", StartTroopOrderScout, 3, 10, false, 0, kNearTarget, {}},
        {"pillage, nothing, no hero", StartTroopOrderPillage, 0, 0, false, 0, kNearTarget,
         {StartTroopErrorMustTakeHero, StartTroopErrorNoSoldierSelect}},
        {"occupy, nothing, no hero", StartTroopOrderOccupy, 0, 0, false, 0, kNearTarget,
         {StartTroopErrorMustTakeHero, StartTroopErrorNoSoldierSelect}},
        {"pillage, scouts only", StartTroopOrderPillage, 3, 10, true, 0, kNearTarget, {StartTroopErrorPlunderOnlyScout}},
        {"occupy, scouts only", StartTroopOrderOccupy, 3, 10, true, 0, kNearTarget, {StartTroopErrorOccupyOnlyScout}},
        {"dispatch, over the load", StartTroopOrderDispatch, 1, 10, false, 1000, kNearTarget, {StartTroopErrorOverload}},
        {"pillage, food over the city", StartTroopOrderPillage, 1, 800, true, 0, far, {StartTroopErrorFoodNotEnough}},
        {"dispatch, over 10 000 per level", StartTroopOrderDispatch, 1, 10001, false, 0, kNearTarget,
         {StartTroopErrorSoldierLimited}},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each row, with both replies fed and the first recomputation done, so
        // that no selection is left over from the row before.
        StartTroopDialog* dialog = openFilled(c.order, c.target);
        ASSERT_NE(dialog, nullptr);
        if (c.sid) dialog->getSoldierPanel()->setSelect(c.sid, c.count);
        // A pillage opens with a hero already chosen, so the rows without one must clear it;
        // otherwise the missing-hero error could not appear.
        if (!c.hero) dialog->getHeroPanel()->setSelect(nullptr);
        if (c.food) dialog->getResourcePanel()->setSelect(GoodsResourceFood, c.food);
        // The error list is rebuilt in the folded recomputation. Read before the settle, it would
        // still be that of the empty selection.
        settle();
        EXPECT_EQ(dialog->getErrors(), c.errors);
        closeAll();
    }
}

// The limit itself is allowed: 10,001 of 10,000 turns red, exactly 10,000 goes back to white with
// no error. Going down from the higher number also shows that the colour is reset and not just set
// once.
TEST_F(StartTroopDialogTest, SoldiersOverTheLimitShowRedWithCommas) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch);
    dialog->getSoldierPanel()->setSelect(1, 10001);
    settle();
    EXPECT_EQ(label(dialog, "soldier"), "10,001/10,000");
    EXPECT_EQ(dialog->getLabel("soldier")->getColor(), engine::Color3B(255, 0, 0));
    dialog->getSoldierPanel()->setSelect(1, 10000);
    settle();
    EXPECT_TRUE(dialog->getErrors().empty());
    EXPECT_EQ(dialog->getLabel("soldier")->getColor(), engine::Color3B(255, 255, 255));
}

// Both sides of the boundary with the same march: it needs 73 food, so a city with 73 may send it
// and a city with 72 may not.
TEST_F(StartTroopDialogTest, FoodEqualToTheCitysIsAllowedAndOneMoreIsNot) {
    // 100 foot soldiers over √2 tiles at speed 130: 131 s, 73 food.
    for (int cityFood : {73, 72}) {
        SCOPED_TRACE(cityFood);
        // Opened without the usual helper, because that one feeds the unchanged info reply and
        // here the city's food has to be changed first.
        StartTroopDialog* dialog = open(StartTroopOrderPillage);
        // Each call loads the reply anew, so the changed food does not leak into the next round.
        Json::Value info = infoReply();
        info["cityRes"]["food"] = cityFood;
        feedInfo(info);
        feedTarget();
        dialog->getSoldierPanel()->setSelect(1, 100);
        settle();
        EXPECT_EQ(dialog->getMarchFood(), 73);
        // The empty check must come first, as back() on an empty list is undefined. The food error
        // is looked for in the last place, where a march with a hero and soldiers has it.
        const bool refused = !dialog->getErrors().empty() && dialog->getErrors().back() == StartTroopErrorFoodNotEnough;
        EXPECT_EQ(refused, cityFood < 73);
        closeAll();
    }
}

// With no soldiers chosen either, the list holds two errors, the missing hero first. A tap then
// neither shows the strip nor falls through to the second error's message.
TEST_F(StartTroopDialogTest, AMissingHeroComesFirstDimsTheButtonAndATapShowsNothing) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderPillage);
    dialog->getHeroPanel()->setSelect(nullptr);
    settle();
    ASSERT_EQ(dialog->getErrors().front(), StartTroopErrorMustTakeHero);
    EXPECT_FALSE(dialog->getStartButton()->isBright());
    // Clears the two opening requests, so that the count below covers just the tap.
    sent->take();
    tapWidget(dialog->getStartButton());
    step();
    EXPECT_FALSE(dialog->getErrorPanel()->isVisible());
    EXPECT_EQ(sent->count("Ground.startTroop"), 0);
}

// The empty transfer has two errors, no soldiers and no resource. The strip takes the text and the
// pointer of the first one.
TEST_F(StartTroopDialogTest, AnotherFirstErrorLeavesTheButtonBrightAndShowsTheStrip) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderTransfer);
    ASSERT_EQ(dialog->getErrors().front(), StartTroopErrorNoSoldierSelect);
    EXPECT_TRUE(dialog->getStartButton()->isBright());
    tapWidget(dialog->getStartButton());
    // One frame lets the strip appear before its visibility is read.
    step();
    EXPECT_TRUE(dialog->getErrorPanel()->isVisible());
    EXPECT_EQ(dialog->getErrorPanel()->getMessageLabel()->getStringValue(),
              StartTroopUtil::getErrorMsgByType(StartTroopErrorNoSoldierSelect));
    EXPECT_TRUE(dialog->getErrorPanel()->getPointer(0)->isVisible()) << "points at the soldiers";
    EXPECT_FALSE(dialog->getErrorPanel()->getPointer(2)->isVisible());
    // Long enough for the strip to be shown and to fade. Nothing else is tapped meanwhile, so it
    // goes away by itself.
    stepFor(2.2);
    EXPECT_FALSE(dialog->getErrorPanel()->isVisible()) << "fades out again";
}

// Kind 4 is set before kind 1, and kind 3 is set and taken back, so the message can be neither a
// log of the calls nor a list with zero counts in it.
TEST_F(StartTroopDialogTest, TheSentMarchCarriesTheChosenSoldiersAndResources) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch);
    dialog->getSoldierPanel()->setSelect(4, 300);
    dialog->getSoldierPanel()->setSelect(1, 500);
    dialog->getSoldierPanel()->setSelect(3, 7);
    dialog->getSoldierPanel()->setSelect(3, 0);
    dialog->getResourcePanel()->setSelect(GoodsResourceFood, 100);
    settle();
    // With an error left the tap would send nothing, and the checks on the message would fail for
    // the wrong reason.
    ASSERT_TRUE(dialog->getErrors().empty());
    sent->take();
    tapWidget(dialog->getStartButton());
    const std::vector<Json::Value> sends = takeRequests("Ground.startTroop");
    ASSERT_EQ(sends.size(), 1u);
    // The text starts with the number of kinds, then gives sid and count in pairs: 2 kinds, 500 of
    // kind 1, 300 of kind 4. Kind 1 comes first although it was chosen second.
    EXPECT_EQ(sends[0]["takeSoldiers"].asString(), "2,1,500,4,300") << "the kind set back to 0 is not sent";
    // Five amounts at fixed places, with food in the second. Kinds that are not taken still send
    // their 0, as leaving one out would shift those after it.
    EXPECT_EQ(sends[0]["takeResouces"].asString(), "0,100,0,0,0");
    EXPECT_EQ(sends[0]["cityId"].asInt(), kCityId);
    EXPECT_EQ(sends[0]["targetCid"].asInt(), kNearTarget);
    EXPECT_EQ(sends[0]["task"].asInt(), StartTroopOrderDispatch);
    // No hero was chosen for this dispatch, and that goes out as id 0.
    EXPECT_EQ(sends[0]["hid"].asInt(), 0);
    EXPECT_EQ(sends[0]["secondAdd"].asInt(), 0);

    // Accepted: a toast and the dialog slides out.
    feedFixture(kReplies, "started");
    // Gives the slide-out time to end; the dialog is looked up by its type afterwards, since the
    // old pointer may no longer be used.
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(StartTroopDialog::kDialogType), nullptr);
}

// The start button is the lock: a send turns its touch off, and a refusal or a time-out turns it
// on again. Without the second way out, a lost reply would leave the dialog stuck.
TEST_F(StartTroopDialogTest, OneMarchAtATimeUntilARefusalOrATimeOut) {
    StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch, kNearTarget, "ownCity");
    dialog->getSoldierPanel()->setSelect(1, 50);
    settle();
    sent->take();
    tapWidget(dialog->getStartButton());
    step();
    // Tapped again while the first march still waits for its reply; the count must stay at 1.
    tapWidget(dialog->getStartButton());
    EXPECT_EQ(sent->count("Ground.startTroop"), 1);
    EXPECT_FALSE(dialog->getStartButton()->isTouchEnabled());

    feedFixture(kReplies, "refused");
    EXPECT_TRUE(dialog->getStartButton()->isTouchEnabled()) << "a refusal gives the button back";
    EXPECT_NE(view()->getDialog(StartTroopDialog::kDialogType), nullptr) << "the choices stay";

    // Empties the record, so the 1 below is the new march and not the refused one.
    sent->take();
    tapWidget(dialog->getStartButton());
    EXPECT_EQ(sent->count("Ground.startTroop"), 1);
    EXPECT_FALSE(dialog->getStartButton()->isTouchEnabled());
    // The time-out is raised directly on the bus, with the request named by its two parts, instead
    // of waiting for it to happen.
    bus()->trigger(ResponseTimeOut, {std::string("Ground"), std::string("startTroop")});
    EXPECT_TRUE(dialog->getStartButton()->isTouchEnabled()) << "so does a time-out";
}

// Gives null when no warning is open, which the tests use as the sign that the march went out
// unasked.
CommonWarningDialog* topWarning(ViewController* view) {
    return view->getDialogOf<CommonWarningDialog>(CommonWarningDialog::kDialogType);
}

// The warning stands between the tap and the send. Both ways out of it are tried: a cancel sends
// nothing and leaves the button usable, a confirm sends and locks the button as a plain tap would.
TEST_F(StartTroopDialogTest, AProtectedPlayerIsWarnedBeforeDispatchingOutsideTheOwnCities) {
    // State 2 is the protected player of this test. It is set on the stored user before the dialog
    // opens.
    DataManager::getInstance()->getUser()->state = 2;
    struct Case {
        const char* target;
        bool warned;
    };
    for (const Case& c : {Case{"unionCity", true}, Case{"ownCity", false}}) {
        SCOPED_TRACE(c.target);
        StartTroopDialog* dialog = openFilled(StartTroopOrderDispatch, kNearTarget, c.target);
        dialog->getSoldierPanel()->setSelect(1, 50);
        settle();
        sent->take();
        tapWidget(dialog->getStartButton());
        step();
        CommonWarningDialog* warning = topWarning(view());
        EXPECT_EQ(warning != nullptr, c.warned);
        EXPECT_EQ(sent->count("Ground.startTroop"), c.warned ? 0 : 1);
        if (warning) {
            // Lets the warning finish opening before its button is tapped.
            stepFor(0.5);
            tapWidget(warning->getCancelButton());
            stepFor(0.5);
            EXPECT_EQ(sent->count("Ground.startTroop"), 0) << "a cancel sends nothing";
            EXPECT_TRUE(dialog->getStartButton()->isTouchEnabled());
            tapWidget(dialog->getStartButton());
            stepFor(0.5);
            // Looked up again, because the cancel closed the first warning and its pointer must
            // not be used any more.
            warning = topWarning(view());
            ASSERT_NE(warning, nullptr);
            tapWidget(warning->getConfirmButton());
            EXPECT_EQ(sent->count("Ground.startTroop"), 1) << "the confirm sends";
            EXPECT_FALSE(dialog->getStartButton()->isTouchEnabled()) << "and the button waits as after a tap";
        }
        closeAll();
    }
}

// The troop's summed value is held against what the wild's level asks for. Kind 22 counts 0, so a
// hundred of them are still weak and warned about; a level past the table asks for 0, which no
// troop can fall short of, so that march goes out.
TEST_F(StartTroopDialogTest, AWeakTroopIsWarnedOnlyInsideTheWildTable) {
    DataManager::getInstance()->getUser()->state = 1;
    struct Case {
        const char* target;
        int sid;
        bool warned;
    };
    // Level 6 asks 60 000; 100 foot soldiers count 100. Level 20 and kind 22 lie outside the tables.
    for (const Case& c : {Case{"strongWild", 1, true}, Case{"wildPastTable", 1, false}, Case{"strongWild", 22, true}}) {
        SCOPED_TRACE(c.target);
        StartTroopDialog* dialog = openFilled(StartTroopOrderPillage, kNearTarget, c.target);
        dialog->getSoldierPanel()->setSelect(c.sid, 100);
        settle();
        // Rules out a local refusal, so that a march which is not sent can be put down to the
        // warning.
        ASSERT_TRUE(dialog->getErrors().empty());
        sent->take();
        tapWidget(dialog->getStartButton());
        step();
        EXPECT_EQ(topWarning(view()) != nullptr, c.warned);
        EXPECT_EQ(sent->count("Ground.startTroop"), c.warned ? 0 : 1);
        closeAll();
    }
    // The lookups themselves at their edges: a kind or level outside the table gives 0 instead of
    // reading past it, and level 0 counts as outside too.
    EXPECT_EQ(startTroopSoldierValue(22), 0);
    EXPECT_EQ(startTroopSoldierValue(12), 2900);
    EXPECT_EQ(startTroopWildValue(20), 0);
    EXPECT_EQ(startTroopWildValue(0), 0);
    EXPECT_EQ(startTroopWildValue(10), 1200000);
}

// The whole way from the map to the reply: a tile is fed, built and tapped, its grid id becomes
// the target, and the refused march leaves the dialog in place.
TEST_F(StartTroopDialogTest, AMarchFromATappedTileIsSentAndRefused) {
    WorldGround* ground = addGround();
    step(15);
    Json::Value grids(Json::arrayValue);
    grids.append(grid(31, 206, 1, 0, 2));
    feedBlocks(grids);
    buildAll();
    tap(screenPointOfTile(ground, 31, 206));
    stepFor(0.7);
    auto* tile = view()->getDialogOf<TileInfoDialog>(TileInfoDialog::kDialogType);
    ASSERT_NE(tile, nullptr);
    // The tile dialog holds a grid id, while the dispatch expects the y * 1000 + x form. For (31,
    // 206) the conversion has to give 206031.
    const int target = WorldIds::tileIdFromGridId(tile->getGridInfo().wid);
    EXPECT_EQ(target, kNearTarget);

    sent->take();
    StartTroopManager::getInstance()->startTroop(kCityId, StartTroopOrderPillage, target);
    stepFor(0.6);
    auto* dialog = view()->getDialogOf<StartTroopDialog>(StartTroopDialog::kDialogType);
    ASSERT_NE(dialog, nullptr);
    // One name is the beginning of the other, yet both counts are 1, so the recorder counts whole
    // command names.
    EXPECT_EQ(sent->count("Ground.getStartTroopInfo"), 1);
    EXPECT_EQ(sent->count("Ground.getStartTroopInfoByXY"), 1);
    // The same target and troop draw the weak-troop warning when the user's state is 1. Here the
    // state is left as the fixture set it, and the tap sends at once.
    feedTarget("strongWild");
    feedInfo();
    dialog->getSoldierPanel()->setSelect(1, 100);
    settle();
    sent->take();
    tapWidget(dialog->getStartButton());
    const std::vector<Json::Value> sends = takeRequests("Ground.startTroop");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0]["targetCid"].asInt(), kNearTarget);
    // The test chose no hero; the pillage took one by itself when the panels were filled.
    EXPECT_EQ(sends[0]["hid"].asInt(), 12) << "the first best hero leads the pillage";
    EXPECT_EQ(sends[0]["takeSoldiers"].asString(), "1,1,100");
    feedFixture(kReplies, "refused");
    EXPECT_TRUE(dialog->getStartButton()->isTouchEnabled());
    // Compared by pointer: the dialog must be the same one with its choices, not a newly opened
    // one.
    EXPECT_EQ(view()->getDialog(StartTroopDialog::kDialogType), dialog);
}

} // namespace
} // namespace varnhelm::test
