/*
 * Drives the dialog of a running building queue and the dialog that lowers or burns down a
 * building. A test prepares the store and queue through the fixture, opens the dialog, then acts
 * on it with button handlers, taps, bus events or fed replies. Results are read from widgets found
 * by layout path and from the recorded requests, which are compared as whole strings, members
 * included. Taking the recorded requests also empties the recorder, so a take before an action
 * leaves just that action's requests for the next check.
 */
#include "CityDialog/CityDialogFixture.h"
#include "common/ReplyFeeder.h"

#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "View/Admin/MoreBuildingQueueDialog.h"
#include "View/Dialog/BuildingBoostDialog.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Dialog/DestroyDialog.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class BoostDialog : public CityDialogFixture {
protected:
    // Passes the building's present state to the dialog, so setRunning has to come before this
    // call. Whatever the dialog asks while opening is thrown away at the end, and the tests then
    // see only the requests they cause themselves.
    BuildingBoostDialog* open(int id) {
        BuildingBoostDialog* dialog = BuildingBoostDialog::open(*building(id), "Hotel", building(id)->state);
        EXPECT_NE(dialog, nullptr);
        stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120);
        sent->take();
        return dialog;
    }
    // Null when the path leads nowhere or to a widget of another class.
    engine::ui::Button* button(BaseDialog* dialog, const std::string& path) {
        return dynamic_cast<engine::ui::Button*>(find(dialog, "root/" + path));
    }
    // A wrong path gives "<missing>", so the comparison fails with a readable value instead of
    // reading through a null label.
    std::string text(BaseDialog* dialog, const std::string& path) {
        auto* label = dynamic_cast<engine::ui::Text*>(find(dialog, "root/" + path));
        return label ? label->getStringValue() : "<missing>";
    }
};

TEST_F(BoostDialog, ShowsLevelsAndTheDestroyTitle) {
    struct Case {
        int state;
        const char* next;
    };
    // The hotel is at level 3. State 1 is an upgrade and shows 3 + 1, state 2 is a destruction and
    // shows 3 - 1.
    for (const Case& c : {Case{1, "Lv 4"}, Case{2, "Lv 2"}}) {
        setRunning(13, c.state, 3000, 3600);
        BuildingBoostDialog* dialog = open(13);
        EXPECT_EQ(text(dialog, "img_back/lbl_level_now"), "Lv 3");
        EXPECT_EQ(text(dialog, "img_back/lbl_level_next"), c.next);
        EXPECT_EQ(text(dialog, "img_back/lbl_name"), "Hotel");
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(BoostDialog, BarIsFullWithoutASpanAndNeverBelowOne) {
    struct Case {
        double secondsLeft;
        double span;
        int percent;
    };
    // With a span of 0 there is nothing to divide by and the bar is full. With 7200 seconds left
    // of 3600 the elapsed share would be -100 percent, so it is held at 1. With 1800 left of 3600,
    // half has passed and the bar stands at 50.
    for (const Case& c : {Case{100, 0, 100}, Case{7200, 3600, 1}, Case{1800, 3600, 50}}) {
        setRunning(13, 1, c.secondsLeft, c.span);
        BuildingBoostDialog* dialog = open(13);
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(find(dialog, "root/img_back/img_bar_back/bar_bar"));
        ASSERT_NE(bar, nullptr);
        // The end time is cut to whole seconds and the clock runs on while the dialog opens, hence
        // the tolerance of one percent.
        EXPECT_NEAR(bar->getPercent(), c.percent, 1) << c.secondsLeft;
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(BoostDialog, FollowsOnlyItsOwnQueue) {
    setRunning(13, 1, 3000, 3600, 0);
    BuildingBoostDialog* dialog = open(13);
    // A copy is changed rather than the store's record, so the level 9 can reach the dialog only
    // through the event.
    MemBuilding other = *building(14);
    other.level = 9;
    bus()->trigger(BuildingQueueChanged, {&other});
    EXPECT_EQ(dialog->getBuilding().level, 3);

    MemBuilding mine = *building(13);
    mine.level = 4;
    mine.helpId = 0;
    // The order matters: the help id 21 arrives first, and the queue change that follows carries
    // 0. The dialog must take the new level from that record without letting its 0 wipe out the
    // id.
    bus()->trigger(UnionHelpAsked, {1, 13, 21});
    bus()->trigger(BuildingQueueChanged, {&mine});
    EXPECT_EQ(dialog->getBuilding().level, 4);
    EXPECT_EQ(dialog->getBuilding().helpId, 21);  // a help id already known is kept

    bus()->trigger(BuildingQueueRemoved, {14});
    // Forty steps leave time for a closing dialog to finish, so a dialog that still counts as open
    // afterwards really ignored the event for building 14.
    step(40);
    EXPECT_TRUE(isOpen<BuildingBoostDialog>());
    bus()->trigger(BuildingQueueRemoved, {13});
    step(40);
    EXPECT_FALSE(isOpen<BuildingBoostDialog>());
}

TEST_F(BoostDialog, AnUnansweredHelpRequestLightsTheButtonAgain) {
    setRunning(13, 1, 3000, 3600, 0);
    BuildingBoostDialog* dialog = open(13);
    engine::ui::Button* boost = button(dialog, "img_back/btn_boost");
    ASSERT_NE(boost, nullptr);
    dialog->onButtonClick(boost, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->count("Union.askUnionHelp"), 1);
    // 19.9 and then 0.2 seconds put the two checks on either side of a 20 second wait, after which
    // the button is lit without any reply.
    stepFor(19.9);
    EXPECT_FALSE(boost->isTouchEnabled());
    stepFor(0.2);
    EXPECT_TRUE(boost->isTouchEnabled());
    EXPECT_TRUE(boost->isBright());
}

TEST_F(BoostDialog, TheDimmedHelpButtonTakesNoSecondTapAndARefusalOrAnyTimeOutLightsItAgain) {
    setRunning(13, 1, 3000, 3600, 0);
    BuildingBoostDialog* dialog = open(13);
    engine::ui::Button* boost = button(dialog, "img_back/btn_boost");
    ASSERT_NE(boost, nullptr);
    // Real taps are used here, since calling the handler directly would bypass the disabled touch
    // that has to stop the second one.
    tapWidget(boost);
    step();
    tapWidget(boost);
    step();
    EXPECT_EQ(sent->count("Union.askUnionHelp"), 1);
    // Fed by hand because the fixture's reply() sets ret to 0, and a refusal needs another value.
    feedReply(parseJson(R"({"type":"Union","action":"askUnionHelp","ret":1})"));
    EXPECT_TRUE(boost->isTouchEnabled());
    EXPECT_TRUE(boost->isBright());

    // The overlay's request starts 10 seconds ahead of the second help request, so the time-out
    // forced below belongs to a request other than the button's own.
    askWithOverlay();
    stepFor(10.0);
    tapWidget(boost);
    step();
    // The count runs on from the first tap, so 2 means exactly one new request.
    ASSERT_EQ(sent->count("Union.askUnionHelp"), 2);
    ASSERT_FALSE(boost->isTouchEnabled());
    timeOutOverlayRequest();
    EXPECT_TRUE(boost->isTouchEnabled()) << "event 39 dropped its listener with the others";
}

TEST_F(BoostDialog, ClosesWhenAnExtraQueueIsUsed) {
    struct Case {
        int gid;
        bool closes;
    };
    // Goods 56 are the ones MoreBuildingQueueDialog asks for when a queue is to be added. Using
    // them closes this dialog, while the neighbouring id 55 leaves it open.
    for (const Case& c : {Case{55, false}, Case{56, true}}) {
        open(13);
        MemGood goods;
        goods.gid = c.gid;
        bus()->trigger(GoodsUsed, {&goods});
        step(40);
        EXPECT_EQ(isOpen<BuildingBoostDialog>(), !c.closes) << c.gid;
        view()->removeAllDialogs();
        step();
    }
}

// Stopping takes three stages: the button only opens a warning, confirming it sends the request,
// and the dialog stays until the reply has arrived. Closing on the confirm already would break the
// check between request and reply.
TEST_F(BoostDialog, StopConfirmsSendsAndClosesOnTheReply) {
    setRunning(13, 1, 3000, 3600);
    BuildingBoostDialog* dialog = open(13);
    dialog->onButtonClick(button(dialog, "img_back/btn_stop"), engine::ui::TouchEventType::ENDED);
    step(20);
    CommonWarningDialog* warning = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapWidget(warning->getConfirmButton());
    step(30);
    // The request names the building by its kind, 10, and its slot, not by its id, 13.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.stopUpgrade {"buildingId":10,"cityId":205030,"inner":1,"x":4,"y":6})"});
    EXPECT_TRUE(isOpen<BuildingBoostDialog>());
    reply("Building", "stopUpgrade", R"({"building": {"id": 13, "bid": 10, "level": 3, "state": 0, "xy": 146}})");
    step(40);
    EXPECT_FALSE(isOpen<BuildingBoostDialog>());
}

TEST_F(BoostDialog, AddQueueOnlyWithASingleQueue) {
    struct Case {
        int maxQueues;
        bool enabled;
    };
    // The panel is offered while the city has one queue and disabled from two on.
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        DataManager::getInstance()->setMaxBuildingQueue(c.maxQueues);
        BuildingBoostDialog* dialog = open(13);
        engine::ui::Widget* panel = dynamic_cast<engine::ui::Widget*>(find(dialog, "root/img_back/pnl_add_queue"));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isEnabled(), c.enabled);
        if (c.enabled) {
            dialog->onButtonClick(button(dialog, "img_back/pnl_add_queue/btn_add_queue"),
                                  engine::ui::TouchEventType::ENDED);
            MoreBuildingQueueDialog* more = topDialogOf<MoreBuildingQueueDialog>();
            ASSERT_NE(more, nullptr);
            // The stock and the shop entry of goods 56 are asked for at once, in this order.
            EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":56})",
                                                               R"(Shop.getShopInfoByGids {"gids":"56"})"}));
        }
        view()->removeAllDialogs();
        step();
    }
}

// Derives from BoostDialog to reuse its widget lookups. Its open hides the inherited one and gives
// a DestroyDialog.
class Destroy : public BoostDialog {
protected:
    // Unlike the inherited open, this one keeps the requests sent while opening, because the first
    // test checks them. Tests that look only at later requests call take() themselves.
    DestroyDialog* open(int id) {
        DestroyDialog* dialog = DestroyDialog::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow(building(id), "Farmland", 59.6);
        stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 120);
        return dialog;
    }
};

TEST_F(Destroy, AsksForBarrelsAndShopEntry) {
    DestroyDialog* dialog = open(11);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":83})",
                                                      R"(Shop.getShopInfoByGids {"gids":"83"})"}));
    // From level 15 the left side takes off one level and the right side goes straight to 0.
    EXPECT_EQ(text(dialog, "img_back/img_left/lbl_decrease"), "Lv.15 to Lv.14");
    EXPECT_EQ(text(dialog, "img_back/img_right/lbl_destroy"), "Lv.15 to Lv.0");
}

TEST_F(Destroy, OwnedBarrelsOfferUseElseBuy) {
    struct Case {
        int count;
        float y;
        bool useShown;
    };
    // With at least one barrel the use button shows and the count label sits at y -48. With none
    // the buy button takes its place and the label moves to -40.
    for (const Case& c : {Case{1, -48.f, true}, Case{0, -40.f, false}}) {
        SCOPED_TRACE(c.count);
        DestroyDialog* dialog = open(11);
        // The count is spliced into the JSON text, so a count of 1 gives {"goods": {"gid": 83,
        // "count": 1}}.
        reply("Goods", "getSingleGoods", R"({"goods": {"gid": 83, "count": )" + std::to_string(c.count) + "}}");
        auto* number = dynamic_cast<engine::ui::Text*>(find(dialog, "root/img_back/img_right/lbl_number"));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getStringValue(), "Own " + std::to_string(c.count));
        EXPECT_FLOAT_EQ(number->getPositionX(), -63.f);
        EXPECT_FLOAT_EQ(number->getPositionY(), c.y);
        EXPECT_EQ(button(dialog, "img_back/img_right/btn_destroy")->isVisible(), c.useShown);
        EXPECT_EQ(button(dialog, "btn_buy")->isVisible(), !c.useShown);
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(Destroy, BuyingAsksTheCountAgain) {
    DestroyDialog* dialog = open(11);
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 83, "count": 0}})");
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 700, "gid": 83, "price": 25}]})");
    EXPECT_EQ(text(dialog, "btn_buy/imageview_cost/lbl_cost"), "25");
    sent->take();
    dialog->onButtonClick(button(dialog, "btn_buy"), engine::ui::TouchEventType::ENDED);
    // The purchase names the shop entry, 700, not the goods id, 83. Without the shop reply fed
    // above there would be no entry id to send.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":700})"});
    reply("Shop", "buyGoods", R"({"goods": {"gid": 83, "count": 1}})");
    // The count of 1 in the purchase reply is not the end of it: the dialog asks the server for
    // the stock again.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getSingleGoods {"gid":83})"});
}

TEST_F(Destroy, ShopEntryOfAnotherGoodsIsIgnored) {
    DestroyDialog* dialog = open(11);
    // The entry is for goods 84, while the dialog deals in 83.
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 700, "gid": 84, "price": 25}]})");
    EXPECT_FALSE(dialog->hasShopInfo());
}

TEST_F(Destroy, DecreaseSendsAndClosesTheFrame) {
    // The fixture's city already has two buildings in the queue, so a third place is needed for
    // the decrease to be sent.
    DataManager::getInstance()->setMaxBuildingQueue(3);
    BuildingFunctionDialog* frame = BuildingFunctionDialog::create();
    showAndOpen(frame);
    frame->prepareShow(11, true);
    DestroyDialog* dialog = open(11);
    sent->take();
    dialog->onButtonClick(button(dialog, "img_back/img_left/btn_decrease"), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Building.destroy {"buildingId":1,"cityId":205030,"inner":0,"x":3,"y":4})"});
    // No reply is fed: sending alone closes the dialog and the building frame beneath it, in
    // contrast to burning, which waits for its reply.
    step(40);
    EXPECT_FALSE(isOpen<DestroyDialog>());
    EXPECT_FALSE(isOpen<BuildingFunctionDialog>());
}

TEST_F(Destroy, UseBurnsAndClosesOnTheReply) {
    DestroyDialog* dialog = open(11);
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 83, "count": 2}})");
    sent->take();
    dialog->onButtonClick(button(dialog, "img_back/img_right/btn_destroy"), engine::ui::TouchEventType::ENDED);
    // Burning names the building by its store id, 11, where the decrease sends kind and slot.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.useFireBarrel {"buildingId":11})"});
    reply("Goods", "useFireBarrel", R"({"buildingId": 11})");
    step(40);
    EXPECT_FALSE(isOpen<DestroyDialog>());
}

} // namespace
} // namespace varnhelm::test
