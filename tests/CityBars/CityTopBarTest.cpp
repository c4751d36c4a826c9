/*
 * Checks the city's top bar against the stored player data, server replies and game events that it
 * reflects. Most tests change the store, let the bar refresh by calling prepareShow, raising an
 * event or stepping one second, and then read its widgets by path. The login facts are a special
 * case: on a new day the bar asks the server and shows them after the reply, while loginFactsShown
 * marks them as already known. The request recorder proves what the bar asked for and how often.
 */
#include <climits>

#include <gtest/gtest.h>

#include "CityBars/CityBarsFixture.h"
#include "common/ReplyFeeder.h"
#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Model/MemTroop.h"
#include "Model/EventRecords.h"
#include "Model/MemHero.h"
#include "Model/MemUser.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Admin/CityInfoDialog.h"
#include "View/Admin/ResourceWarningDialog.h"
#include "View/Army/BufferDialog.h"
#include "View/Army/HeroDetailDialog.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/City/Bar/FoodWarningDialog.h"
#include "View/City/Bar/GuideScaleEffect.h"
#include "View/Progress/TaskDetailDialog.h"
#include "View/Widget/SpineButton.h"
#include "View/World/TroopInfoDialog.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class CityTopBarTest : public CityBarsFixture {
protected:
    void SetUp() override {
        // The base must run first, since the bar is added to the scene it builds.
        CityBarsFixture::SetUp();
        bar = addTopBar();
        ASSERT_NE(bar, nullptr);
    }
    engine::ui::Text* text(const std::string& path) { return dynamic_cast<engine::ui::Text*>(bar->getWidget(path)); }
    // A path that leads to no widget counts as not shown, so a mistyped path passes an
    // EXPECT_FALSE without notice.
    bool shown(const std::string& path) {
        engine::ui::Widget* widget = bar->getWidget(path);
        return widget && widget->isVisible();
    }
    // The login facts as their reply leaves them, then the bar shows them.
    void loginFactsShown() {
        // With the new-day flag off, prepareShow uses the facts in the store instead of waiting
        // for a reply.
        DataManager::getInstance()->setIsNewDay(false);
        bar->prepareShow();
    }
    // One second is enough for the bar's regular refresh, which picks up store changes that come
    // without an event.
    void tick() { stepFor(1.0); }
    DataManager* data() { return DataManager::getInstance(); }
    void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args) {
        bus()->trigger(event, args);
    }

    CityTopBar* bar = nullptr;
};

TEST_F(CityTopBarTest, UnionHelpCountIsCappedAtTenAndHiddenWithoutAUnion) {
    struct Case {
        int unionId;
        int helpQueueCount;
        bool shown;
        const char* count;
    };
    // The count 25 is written as 10. The button needs both a union and at least one request: 3
    // requests without a union hide it, and so does a union with none.
    for (const Case& c :
         {Case{12, 25, true, "10"}, Case{12, 3, true, "3"}, Case{0, 3, false, ""}, Case{12, 0, false, ""}}) {
        data()->getUser()->unionId = c.unionId;
        data()->setHelpQueueCount(c.helpQueueCount);
        tick();
        EXPECT_EQ(shown("btn_union_help"), c.shown) << c.unionId << " " << c.helpQueueCount;
        if (c.shown) {
            EXPECT_EQ(text("btn_union_help/lbl_help_count")->getStringValue(), c.count);
        }
    }
}

TEST_F(CityTopBarTest, EnemyAlertMovesTheHelpButtonDown) {
    struct Case {
        int enemyAlarm;
        bool war;
        bool alert;
        float helpY;
    };
    // Either an enemy alarm or a war raises the alert, as the third case shows with an alarm of 0.
    // The help button then sits at 496 instead of 586, which is 90 lower.
    for (const Case& c : {Case{2, false, true, 496}, Case{0, false, false, 586}, Case{0, true, true, 496}}) {
        data()->setEnemyAlarm(c.enemyAlarm);
        data()->setIsWar(c.war);
        tick();
        EXPECT_EQ(shown("pnl_enemy"), c.alert) << c.enemyAlarm << " " << c.war;
        EXPECT_FLOAT_EQ(bar->getWidget("btn_union_help")->getPositionY(), c.helpY);
    }
}

TEST_F(CityTopBarTest, ReminderRulesFollowFoodBalanceAndCapacities) {
    struct Case {
        float foodAdd, foodArmyUse, iron, ironMax;
        bool food, over;
    };
    // Both limits are strict. Income equal to the army's use gives no food warning, but 9.5
    // against 10 does; iron of 100 out of 100 is fine, but 100.5 is over.
    for (const Case& c : {Case{10, 10, 100, 100, false, false}, Case{9.5f, 10, 100, 100, true, false},
                          Case{10, 10, 100.5f, 100, false, true}}) {
        MemCityResource* city = resource();
        city->foodAdd = c.foodAdd;
        city->foodArmyUse = c.foodArmyUse;
        // The other resources are put exactly at their maximum, so iron alone decides the capacity
        // reminder.
        city->food = city->foodMax = city->wood = city->woodMax = city->rock = city->rockMax = 50;
        city->gold = city->goldMax = 50;
        city->iron = c.iron;
        city->ironMax = c.ironMax;
        tick();
        EXPECT_EQ(shown("img_resource_back"), c.food) << c.foodAdd;
        EXPECT_EQ(shown("img_remind_back"), c.over) << c.iron;
        if (c.food) {
            // Looked at while the food reminder is showing, when the hero reminder has to stand at
            // this place beside it.
            EXPECT_FLOAT_EQ(bar->getWidget("img_hero_back")->getPositionX(), 366);
        }
    }
}

TEST_F(CityTopBarTest, ResourcesCountsAndRankAreWritten) {
    // The fraction is dropped and not rounded: 1234567.9 is written as 1234567.
    resource()->wood = 1234567.9f;
    data()->setTaskCompleteCount(0);
    data()->getUser()->rank = 0;
    bar->prepareShow();
    tick();
    EXPECT_EQ(text("panel_resource_detail/lbl_res_wood")->getStringValue(), StringUtil::intToFormatString(1234567, 1));
    EXPECT_FALSE(shown("btn_task/text_task_complete_count"));
    // A rank of 0 means there is none to show, so dashes stand in for it.
    EXPECT_EQ(text("btn_rankinfo/text_rank_no")->getStringValue(), "--");
    data()->getUser()->rank = 7;
    data()->setTaskCompleteCount(2);
    raise(RankChanged, {});
    tick();
    EXPECT_EQ(text("btn_rankinfo/text_rank_no")->getStringValue(), "7");
    EXPECT_EQ(text("btn_task/text_task_complete_count")->getStringValue(), "2");
    const int cid = data()->getCity()->cid;
    // The city id holds both coordinates: the last three digits are x and the rest is y. For
    // example, 205030 reads (30, 205).
    EXPECT_EQ(text("btn_switchcity/text_citylocation")->getStringValue(),
              "(" + std::to_string(cid % 1000) + ", " + std::to_string(cid / 1000) + ")");
}

TEST_F(CityTopBarTest, UnionAndBindButtonsStackByTheSpinHolder) {
    struct Case {
        bool spinFree, hasUnionOnce;
        bool unionShown;
        float unionY, bindY;
    };
    // With neither account bound, the bind button stays visible throughout the loop and its
    // position can be compared.
    data()->getAccountBinding()->emailBound = false;
    data()->getAccountBinding()->facebookBound = false;
    // Each shown button pushes the next one down by 100. A free spin puts the union at 250 and
    // binding at 150; without it they move up to 350 and 250. Once the player has been in a union,
    // that button goes and binding takes its place at 350.
    for (const Case& c : {Case{true, false, true, 250, 150}, Case{false, false, true, 350, 250},
                          Case{false, true, false, 350, 350}}) {
        data()->setTurnPlayFree(c.spinFree);
        data()->setHasUnionOnce(c.hasUnionOnce);
        loginFactsShown();
        tick();
        EXPECT_EQ(shown("btn_union"), c.unionShown);
        EXPECT_FLOAT_EQ(bar->getWidget("btn_union")->getPositionY(), c.unionY);
        EXPECT_FLOAT_EQ(bar->getWidget("btn_bind_benefit")->getPositionY(), c.bindY);
        EXPECT_TRUE(shown("btn_bind_benefit"));
    }
    // One bound account is enough to hide the reminder; the other is still unbound.
    data()->getAccountBinding()->emailBound = true;
    tick();
    EXPECT_FALSE(shown("btn_bind_benefit")) << "a bound account needs no reminder";
}

TEST_F(CityTopBarTest, NothingOfTheLoginFactsShowsBeforeTheirReply) {
    data()->setIsNewDay(true);
    // Makes the union button due, so its absence before the reply is caused by the missing facts
    // and not by its own rule.
    data()->setHasUnionOnce(false);
    bar->prepareShow();
    EXPECT_EQ(sent->count("Event.getLoginShowInfo"), 1);
    tick();
    EXPECT_FALSE(shown("btn_union"));
    EXPECT_FALSE(bar->isLoginShown());
    // The reply marks the facts as shown at once, while the union button is checked after the next
    // refresh.
    reply("Event", "getLoginShowInfo", R"({"isSignToday":true,"onlineStep":-1})");
    EXPECT_TRUE(bar->isLoginShown());
    tick();
    EXPECT_TRUE(shown("btn_union"));
}

TEST_F(CityTopBarTest, LoginFactsReplyShowsWhatItCarries) {
    data()->getUser()->unionId = 12;
    // With no alarm in the store, the enemy panel can appear later just because of the war that
    // the second reply reports.
    data()->setEnemyAlarm(0);
    bar->prepareShow();
    ASSERT_EQ(sent->count("Event.getLoginShowInfo"), 1);
    ASSERT_NE(feedFixture("store/city_bars.json", "loginShow"), nullptr);
    EXPECT_EQ(text("pnl_troop_scale_pnl/img_blue/lbl_blue")->getStringValue(), "4");
    EXPECT_TRUE(bar->getSpinButton()->isVisible());
    EXPECT_TRUE(shown("pnl_spin_scale_pnl/pnl_spin"));
    EXPECT_EQ(animationOf(bar->getSignButton()), "animation") << "not signed in today";
    EXPECT_TRUE(bar->getNobilityButton()->isVisible());
    EXPECT_EQ(animationOf(bar->getBoxButton()), "boxani") << "the reward is due";
    EXPECT_FALSE(shown("pnl_enemy"));
    tick();
    // The help count is written by the one-second refresh, so it is read after a tick, unlike the
    // widgets above that the reply sets directly.
    EXPECT_EQ(text("btn_union_help/lbl_help_count")->getStringValue(), "10");
    EXPECT_EQ(animationOf(bar->getSignButton()), "animation");
    // The pulse takes time to brighten, and by now it must have passed 1.2.
    stepFor(0.4);
    EXPECT_GT(bar->getWidget("btn_goal")->getVirtualRenderer()->getBrightness(), 1.2f) << "all targets done";

    // A new day asks again; its reply is shown like the first.
    raise(NewDay, {});
    ASSERT_EQ(sent->count("Event.getLoginShowInfo"), 2);
    ASSERT_NE(feedFixture("store/city_bars.json", "loginShowQuiet"), nullptr);
    EXPECT_FALSE(bar->getSpinButton()->isVisible());
    EXPECT_FALSE(bar->getBoxButton()->isVisible()) << "no online rewards left";
    EXPECT_FALSE(bar->getNobilityButton()->isVisible());
    EXPECT_TRUE(shown("pnl_enemy")) << "a war is on";
    tick();
    EXPECT_FALSE(shown("btn_union_help"));
    // An empty name means no animation is running on the button's track.
    EXPECT_EQ(animationOf(bar->getSignButton()), "") << "signed in: the button stops";
}

TEST_F(CityTopBarTest, OnlineBoxFollowsTheStepAndTheRewardTime) {
    // A step of -1 means there are no rewards to wait for: neither the box nor its timer is shown.
    data()->setOnlineStep(-1);
    loginFactsShown();
    EXPECT_FALSE(bar->getBoxButton()->isVisible());
    EXPECT_FALSE(shown("pnl_back_scale_pnl/lbl_time"));

    data()->setOnlineStep(2);
    // Ten seconds in the past, so the reward is due. The box plays its lively animation and the
    // timer stays hidden.
    data()->setNextOnlineRewardTime(static_cast<int>(now()) - 10);
    loginFactsShown();
    EXPECT_TRUE(bar->getBoxButton()->isVisible());
    EXPECT_EQ(animationOf(bar->getBoxButton()), "boxani");
    EXPECT_FALSE(shown("pnl_back_scale_pnl/lbl_time"));

    // A future time brings the timer back and calms the box until the seconds run out.
    data()->setNextOnlineRewardTime(static_cast<int>(now()) + 3);
    raise(OnlineRewardTaken, {});
    EXPECT_TRUE(shown("pnl_back_scale_pnl/lbl_time"));
    tick();
    EXPECT_EQ(animationOf(bar->getBoxButton()), "box");
    // Steps until the count-down reaches 0 and gives up after 400 steps. The box and the timer
    // have to change in that same moment, as there is no tick before the checks.
    ASSERT_TRUE(stepUntil([this] { return bar->getOnlineSecondsLeft() == 0; }, 400));
    EXPECT_EQ(animationOf(bar->getBoxButton()), "boxani");
    EXPECT_FALSE(shown("pnl_back_scale_pnl/lbl_time"));
}

TEST_F(CityTopBarTest, ShopOfferCountsDownAndAsksAgainWhenItPasses) {
    // With two days left the label uses the long duration format. Under a day, as after the reply
    // below, it changes to hours, minutes and seconds.
    data()->setGoldShopExpireTime(static_cast<int>(now()) + 2 * 86400);
    loginFactsShown();
    tick();
    EXPECT_TRUE(shown("pnl_shop_scale_pnl"));
    EXPECT_EQ(text("pnl_shop_scale_pnl/pnl_shop/lbl_time")->getStringValue(),
              TimeUtil::getDurationStringSeconds(bar->getShopSecondsLeft()));

    reply("Shop", "getGoldShopExpireTime", R"({"goldShopExpireTime":)" + std::to_string(int(now()) + 6) + "}");
    tick();
    // The expiry is built from whole seconds, so the result depends on the clock's fraction. From
    // 100.0 the expiry is 106 and after one second 5 remain; from 100.7 it is also 106, but 4.3
    // remain, read as 4.
    const int left = bar->getShopSecondsLeft();
    EXPECT_TRUE(left == 4 || left == 5) << left;
    EXPECT_EQ(text("pnl_shop_scale_pnl/pnl_shop/lbl_time")->getStringValue(), TimeUtil::formatTimeSecondsToHMS(left));
    EXPECT_EQ(text("pnl_shop_scale_pnl/pnl_shop/lbl_time")->getStringValue().substr(0, 7), "00:00:0");

    // Empties the record, so the wait below sees just the request sent when the offer passes.
    sent->take();
    ASSERT_TRUE(stepUntil([this] { return sent->count("Shop.getGoldShopExpireTime") == 1; }, 600));
    tick();
    EXPECT_FALSE(shown("pnl_shop_scale_pnl"));

    // A fresh expiry in the reply brings the panel back at once, before any refresh.
    reply("Shop", "getGoldShopExpireTime", R"({"goldShopExpireTime":)" + std::to_string(int(now()) + 100) + "}");
    EXPECT_TRUE(shown("pnl_shop_scale_pnl"));
    tick();
    EXPECT_GT(bar->getShopSecondsLeft(), 90);
}

TEST_F(CityTopBarTest, PastShopExpiryIsAskedAgainOnPrepareShow) {
    // An expiry in the past may be out of date, so the bar asks for a new one. An expiry of 0
    // means there is no offer, and the request count stays at 1.
    data()->setGoldShopExpireTime(static_cast<int>(now()) - 5);
    loginFactsShown();
    EXPECT_EQ(sent->count("Shop.getGoldShopExpireTime"), 1);
    data()->setGoldShopExpireTime(0);
    loginFactsShown();
    EXPECT_EQ(sent->count("Shop.getGoldShopExpireTime"), 1) << "no offer, nothing to ask";
}

TEST_F(CityTopBarTest, TrickGlowOnlyForTricksOnThePlayerOrTheShownCity) {
    const int uid = data()->getUser()->uid;
    const int city = data()->getCurrentCityId();
    struct Case {
        int trick, city, target;
        bool glow;
    };
    // Trick 8 is judged by the city: it glows for the shown city even with target 0, and not for
    // the neighbouring one even when the player is the target. Trick 9 is judged by the player's
    // id and ignores the city. Trick 7 meets both conditions and still causes no glow.
    for (const Case& c : {Case{8, city + 1, uid, false}, Case{8, city, 0, true}, Case{9, city + 1, uid, true},
                          Case{9, city, uid + 1, false}, Case{7, city, uid, false}}) {
        // This event switches the glow off. It has to come before each case, because a glow stays
        // on until something stops it.
        raise(BufferDialogOpened, {});
        ASSERT_FALSE(bar->isTrickGlowOn());
        raise(TrickUsedOnPlayer, {c.trick, c.city, c.target});
        EXPECT_EQ(bar->isTrickGlowOn(), c.glow) << c.trick << " " << c.city;
        EXPECT_EQ(animationOf(bar->getTrickButton()), c.glow ? "red" : "");
    }
}

TEST_F(CityTopBarTest, TroopGlowFollowsMarchingAndFightingTroops) {
    // States 2 and 3 light the button and state 4 does not. Both refresh events must lead to the
    // same result, so whichever one arrives is enough.
    for (int state : {2, 3, 4}) {
        MemReportTroop troop;
        troop.troop.id = 1;
        troop.troop.state = state;
        data()->refreshTroopQueues({troop});
        for (LogicTriggerEvent event : {AllQueuesRefreshed, AllTroopQueuesRefreshed}) {
            raise(event, {});
            EXPECT_EQ(bar->isTroopGlowOn(), state != 4) << state;
            EXPECT_EQ(animationOf(bar->getTroopButton()), state != 4 ? "red" : "");
        }
    }
    // The store still holds the troop of the last round, in state 4, which counts under green and
    // not under red.
    EXPECT_EQ(text("pnl_troop_scale_pnl/img_green/lbl_green")->getStringValue(), "1");
    EXPECT_EQ(text("pnl_troop_scale_pnl/img_red/lbl_red")->getStringValue(), "0");
}

TEST_F(CityTopBarTest, TroopGlowSoundsItsAlarmOutsideTheGuide) {
    // During the guide the glow comes on silently. The second call sounds the alarm even though
    // the glow is already on, so the sound depends on the guide state and not on the glow
    // changing.
    GuideManager::getInstance()->setGuideState(true);
    bar->fireBattleGuide();
    EXPECT_TRUE(bar->isTroopGlowOn());
    EXPECT_EQ(playedSounds(), std::vector<std::string>{});
    GuideManager::getInstance()->setGuideState(false);
    bar->fireBattleGuide();
    EXPECT_EQ(playedSounds(), std::vector<std::string>{"music/battle_alarm.ogg"});
}

TEST_F(CityTopBarTest, TaskTagEventOfAnotherKindChangesNothing) {
    // Shown by hand so that there is something to hide. An event whose first argument is 2 leaves
    // it alone, and one with 1 hides it.
    bar->getWidget("btn_task/img_recommend_back")->setVisible(true);
    raise(BuildingTagSwitched, {2, 1});
    EXPECT_TRUE(shown("btn_task/img_recommend_back"));
    raise(BuildingTagSwitched, {1, 1});
    EXPECT_FALSE(shown("btn_task/img_recommend_back"));
}

TEST_F(CityTopBarTest, RatingEventAtGovernmentLevelThreeUntilTheKeyIsStored) {
    buildingOfKind(6, 3);
    EventRecorder events(bus());
    events.listen({RatePromptFirstStep, RatePromptSecondStep});
    bar->prepareShow();
    bar->prepareShow();
    // Two calls of prepareShow leave two events, so the prompt is repeated for as long as the key
    // is not stored. Taking them also empties the recorder for the next check.
    EXPECT_EQ(events.take().size(), 2u);
    LocalStoreManager::getInstance()->setBoolean("score_first_step", true);
    bar->prepareShow();
    EXPECT_TRUE(events.take().empty());
    buildingOfKind(6, 4);
    // Clears the key again, which leaves the level of 4 as the one reason for silence.
    LocalStoreManager::getInstance()->setBoolean("score_first_step", false);
    bar->prepareShow();
    EXPECT_TRUE(events.take().empty()) << "only at level 3";
}

TEST_F(CityTopBarTest, HeroReminderAsksOnceAndOpensTheRememberedHero) {
    // The list names the heroes with points to spend; prepareShow asks for the details of the
    // first one.
    data()->getPointHeroIdList() = {41};
    bar->prepareShow();
    EXPECT_EQ(sent->count("Office.getHeroDetail"), 1);
    reply("Office", "getHeroDetail", R"({"hero":{"hid":41,"state":0,"name":"Ida"}})");
    EXPECT_TRUE(shown("img_hero_back"));
    EXPECT_EQ(bar->getRememberedHero().hid, 41);

    // The tap asks again before opening the dialog, and the button stays locked until an answer
    // comes.
    tapWidget(bar->getWidget("img_hero_back/btn_remind_hero"));
    EXPECT_EQ(sent->count("Office.getHeroDetail"), 2);
    EXPECT_FALSE(bar->getWidget("img_hero_back/btn_remind_hero")->isTouchEnabled()) << "one request at a time";
    // A busy hero hides the reminder; the pending tap still opens the hero shown before.
    reply("Office", "getHeroDetail", R"({"hero":{"hid":41,"state":3}})");
    EXPECT_FALSE(shown("img_hero_back"));
    // The second reply carries no name, so finding Ida proves that the dialog uses the hero
    // remembered from the first.
    auto* dialog = dynamic_cast<HeroDetailDialog*>(topDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getHero().name, "Ida");
    EXPECT_TRUE(bar->getWidget("img_hero_back/btn_remind_hero")->isTouchEnabled());
}

// A failed tap must release the button and also forget that a dialog was wanted. If that wish
// stayed behind, the next background reply would open a dialog nobody had asked for.
TEST_F(CityTopBarTest, HeroReminderComesBackAfterARefusalOrAnyTimeOutAndForgetsTheAsk) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refusal" : "time-out");
        data()->getPointHeroIdList() = {41};
        bar->prepareShow();
        reply("Office", "getHeroDetail", R"({"hero":{"hid":41,"state":0,"name":"Ida"}})");
        engine::ui::Widget* remind = bar->getWidget("img_hero_back/btn_remind_hero");
        // In the time-out round the fixture's own request is made, and ten seconds pass, before
        // the tap. The time-out below is raised for that request.
        if (!refused) {
            askWithOverlay();
            stepFor(10.0);
        }
        // The recorder is not emptied between the rounds, so later counts are compared with this
        // one.
        const int asked = sent->count("Office.getHeroDetail");
        tapWidget(remind);
        ASSERT_EQ(sent->count("Office.getHeroDetail"), asked + 1);
        ASSERT_FALSE(remind->isTouchEnabled());
        if (refused)
            feedReply(parseJson(R"({"type":"Office","action":"getHeroDetail","ret":1})"));
        else
            timeOutOverlayRequest();
        EXPECT_TRUE(remind->isTouchEnabled());
        // A later reply to a background ask opens nothing.
        bus()->trigger(HeroLevelUp, {data()->getCurrentCityId()});
        reply("Office", "getHeroDetail", R"({"hero":{"hid":41,"state":0,"name":"Ida"}})");
        EXPECT_EQ(dynamic_cast<HeroDetailDialog*>(topDialog()), nullptr);
        tapWidget(remind);
        // Three requests since the baseline: the failed tap, the background ask after the
        // level-up, and this tap.
        EXPECT_EQ(sent->count("Office.getHeroDetail"), asked + 3) << "the reminder asks again";
        reply("Office", "getHeroDetail", R"({"hero":{"hid":41,"state":0,"name":"Ida"}})");
        EXPECT_NE(dynamic_cast<HeroDetailDialog*>(topDialog()), nullptr);
        // The dialog must be gone before the next round, which expects none after its background
        // reply.
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(CityTopBarTest, EveryButtonOpensItsDialog) {
    data()->getUser()->unionId = 12;
    struct Case {
        const char* path; // or a spine button by name
        int type;
    };
    // Spine buttons are reached through getters, so the table gives them short names. Any other
    // name is used as a widget path.
    auto target = [this](const std::string& name) -> engine::ui::Widget* {
        if (name == "sign") return bar->getSignButton();
        if (name == "trick") return bar->getTrickButton();
        if (name == "troop") return bar->getTroopButton();
        if (name == "shop") return bar->getShopButton();
        if (name == "spin") return bar->getSpinButton();
        if (name == "nobility") return bar->getNobilityButton();
        if (name == "box") return bar->getBoxButton();
        return bar->getWidget(name);
    };
    const Case cases[] = {
        {"imageview_avatar", -31}, {"btn_rankinfo", -31}, {"nobility", -147}, {"btn_banner", -147},
        {"panel_resource_detail", -32}, {"btn_task", -123}, {"btn_switchcity", -61}, {"btn_purchase", -43},
        {"trick", -152}, {"troop", -60}, {"btn_activity", -177}, {"sign", -174}, {"btn_union", -176},
        {"box", -173}, {"spin", -49}, {"img_remind_back/btn_remind_over", -202},
        {"img_resource_back/btn_remind_food", -203}, {"btn_bind_benefit", -216}, {"btn_goal", -221},
        {"btn_union_help", -220}, {"shop", -43},
    };
    for (const Case& c : cases) {
        engine::ui::Widget* button = target(c.path);
        ASSERT_NE(button, nullptr) << c.path;
        // A button may be hidden, or sit in a panel that is hidden or scaled down, depending on
        // the stored state. Every node from the button up to the bar is made visible at full size
        // so that the tap can reach it.
        for (engine::Node* n = button; n && n != bar; n = n->getParent()) {
            n->setVisible(true);
            n->setScale(1.f);
        }
        tapWidget(button);
        EXPECT_EQ(topDialogType(), c.type) << c.path;
        // Clears the stack so that a button that opens nothing cannot pass on the dialog of the
        // case before.
        view()->removeAllDialogs();
        step();
    }
}

TEST_F(CityTopBarTest, TroopButtonStartsTheBattleGuideInItsGuide) {
    GuideManager::getInstance()->setGuideState(true);
    // In this guide the troop button leads to dialog type -83 instead of the usual -60, and the
    // tap also ends the glow.
    GuideManager::getInstance()->initGuideType(3);
    bar->fireBattleGuide();
    tapWidget(bar->getTroopButton());
    EXPECT_EQ(topDialogType(), -83);
    EXPECT_FALSE(bar->isTroopGlowOn());
}

TEST_F(CityTopBarTest, RecommendedTaskStripOpensItsTaskOutsideTheGuide) {
    MemTaskItemInfo task;
    task.tid = 77;
    // The angle brackets must come through unchanged and not be read as markup.
    task.summary = "Build <a farm>";
    bar->showRecommendTaskPanel(task);
    EXPECT_EQ(text("btn_task/img_recommend_back/lbl_content")->getPlainText(), "Build <a farm>")
        << "server text stays text";
    // While the guide runs, a tap on the strip does nothing; the same tap afterwards opens the
    // task.
    GuideManager::getInstance()->setGuideState(true);
    tapWidget(bar->getWidget("btn_task/img_recommend_back"));
    EXPECT_EQ(topDialog(), nullptr);
    GuideManager::getInstance()->setGuideState(false);
    tapWidget(bar->getWidget("btn_task/img_recommend_back"));
    auto* dialog = dynamic_cast<TaskDetailDialog*>(topDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTid(), 77);
    EXPECT_EQ(dialog->getGroupId(), 0) << "the strip passes the task id alone";
    EXPECT_EQ(sent->last("Task.getTaskDetail"), "Task.getTaskDetail {\"tid\":77}");
}

TEST_F(CityTopBarTest, GuideButtonsHideAndGrowBackWithTheirLight) {
    ASSERT_EQ(bar->getGuideEffectWidgets().size(), 12u);
    // Hiding shrinks the widgets to scale 0, which is why the checks read the scale and not the
    // visible flag.
    bar->hideGuideEffectButtons();
    EXPECT_FALSE(bar->isShowGuideButtons());
    for (engine::ui::Widget* widget : bar->getGuideEffectWidgets()) EXPECT_FLOAT_EQ(widget->getScale(), 0.f);
    bar->showGuideEffectButtons();
    EXPECT_TRUE(bar->isShowGuideButtons());
    engine::ui::Widget* first = bar->getGuideEffectWidgets().front();
    // Counts the lights among the first widget's siblings. Twelve are expected there, so the
    // lights of the other widgets have to be placed under this same parent.
    auto effects = [first] {
        int n = 0;
        for (engine::Node* child : first->getParent()->getChildren())
            n += dynamic_cast<GuideScaleEffect*>(child) != nullptr;
        return n;
    };
    EXPECT_EQ(effects(), 12) << "one light over each widget";
    // Half a second completes the growth, but the lights live longer and are looked for again 3.5
    // s after the start.
    stepFor(0.5);
    EXPECT_FLOAT_EQ(first->getScale(), 1.f);
    EXPECT_EQ(first->getOpacity(), 255);
    stepFor(3.0);
    EXPECT_EQ(effects(), 0) << "the light takes itself away";
}

TEST_F(CityTopBarTest, EventTimerShowsTheFourEventStates) {
    struct Case {
        int startOffset, endOffset; // from now; 0 0 means no events
        const char* text;           // null: the count-down of the running event
    };
    loginFactsShown();
    // In order: running, not yet begun, already over, and no event at all. The last three show a
    // fixed text from the fixture's strings.
    for (const Case& c : {Case{-100, 7200, nullptr}, Case{100, 7200, "Soon"}, Case{-7200, -100, "Ended"},
                          Case{0, 0, "None"}}) {
        std::vector<MemMainEventStartEndInfo>& events = data()->getEventTimeList();
        events.clear();
        if (c.startOffset || c.endOffset) {
            MemMainEventStartEndInfo event;
            event.starttime = static_cast<int>(now()) + c.startOffset;
            event.endtime = static_cast<int>(now()) + c.endOffset;
            events.push_back(event);
        }
        tick();
        const std::string shown = text("btn_activity/lbl_time")->getStringValue();
        if (c.text) {
            EXPECT_EQ(shown, c.text);
        } else {
            // Eight characters are HH:MM:SS. The event ends 7200 seconds from now and a tick has
            // passed, so the remaining time has just dropped below two hours and starts with 01.
            EXPECT_EQ(shown.size(), 8u) << shown;
            EXPECT_EQ(shown.substr(0, 3), "01:") << "about two hours left";
        }
    }
}

TEST_F(CityTopBarTest, NobilityRewardBlinksTheBannerUntilItIsTaken) {
    data()->setCouldGetNobilityReward(true);
    loginFactsShown();
    EXPECT_TRUE(bar->getNobilityButton()->isVisible());
    EXPECT_EQ(animationOf(bar->getNobilityButton()), "animation");
    stepFor(1.0);
    EXPECT_EQ(bar->getWidget("btn_banner")->getColor().r, 255);
    raise(NobilityRewardTaken, {});
    EXPECT_FALSE(bar->getNobilityButton()->isVisible());
    EXPECT_EQ(animationOf(bar->getNobilityButton()), "budong");
    // The blink may stop at any shade, so the colour is noted here and compared a second later
    // instead of with a fixed value.
    const engine::Color3B held = bar->getWidget("btn_banner")->getColor();
    stepFor(1.0);
    EXPECT_EQ(bar->getWidget("btn_banner")->getColor().r, held.r) << "the blink stopped";
}

TEST_F(CityTopBarTest, FinishedTargetsPulseTheTargetsButtonUntilTheReward) {
    engine::Node* renderer = bar->getWidget("btn_goal")->getVirtualRenderer();
    ASSERT_NE(renderer, nullptr);
    raise(TargetFinished, {});
    stepFor(0.4);
    EXPECT_GT(renderer->getBrightness(), 1.2f);
    raise(TargetRewardTaken, {});
    // Once the reward is taken the pulse must end and the brightness return to exactly 1, not stay
    // where the pulse was.
    stepFor(0.4);
    EXPECT_FLOAT_EQ(renderer->getBrightness(), 1.f);
}

TEST_F(CityTopBarTest, SpentHeroPointsMoveTheReminderToTheNextHero) {
    data()->getPointHeroIdList() = {41, 42};
    MemHero hero;
    hero.hid = 41;
    // A hero's points are spent when the three additions equal the level. 2 + 2 + 0 = 4 leaves one
    // at level 5, so the list stays; with wisdom at 1 the sum is 5, hero 41 drops out and the bar
    // asks for 42.
    hero.level = 5;
    hero.affairsAdd = 2;
    hero.braveryAdd = 2;
    hero.wisdomAdd = 0;
    raise(HeroPointsChanged, {&hero});
    EXPECT_EQ(data()->getPointHeroIdList().size(), 2u) << "points are left";
    hero.wisdomAdd = 1;
    raise(HeroPointsChanged, {&hero});
    EXPECT_EQ(data()->getPointHeroIdList(), (std::list<int>{42}));
    EXPECT_EQ(sent->count("Office.getHeroDetail"), 1);
    EXPECT_NE(sent->all().back().find("\"hid\":42"), std::string::npos);
    // Shown by hand, so that the empty list has a visible reminder to hide.
    bar->getWidget("img_hero_back")->setVisible(true);
    data()->getPointHeroIdList().clear();
    raise(HeroPointsChanged, {&hero});
    EXPECT_FALSE(shown("img_hero_back"));

    // A level-up in the shown city asks for the first hero with points; elsewhere nothing.
    data()->getPointHeroIdList() = {43};
    raise(HeroLevelUp, {data()->getCurrentCityId() + 1});
    EXPECT_EQ(sent->count("Office.getHeroDetail"), 1);
    raise(HeroLevelUp, {data()->getCurrentCityId()});
    EXPECT_EQ(sent->count("Office.getHeroDetail"), 2);
}

TEST_F(CityTopBarTest, ExtremePointsAreSpentOnlyWhenTheirTrueSumIsTheLevel) {
    struct Case {
        int affairs, bravery, wisdom, level;
        bool spent;
    };
    // In 32 bits the first two sums would wrap to the level and look spent: twice INT_MIN becomes
    // 0, and three times INT_MAX becomes INT_MAX - 2. The third overflows if added up differently
    // but truly equals 0. The comparison therefore needs a type wider than int.
    const Case cases[] = {
        {INT_MIN, INT_MIN, 0, 0, false},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX - 2, false},
        {INT_MAX, 1, INT_MIN, 0, true},
        {INT_MIN, 0, 0, INT_MIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.affairs);
        // Filled again for every case, because a spent hero is removed from the list.
        data()->getPointHeroIdList() = {41, 42};
        MemHero hero;
        hero.hid = 41;
        hero.level = c.level;
        hero.affairsAdd = c.affairs;
        hero.braveryAdd = c.bravery;
        hero.wisdomAdd = c.wisdom;
        raise(HeroPointsChanged, {&hero});
        EXPECT_EQ(data()->getPointHeroIdList().size(), c.spent ? 1u : 2u);
    }
}

TEST_F(CityTopBarTest, OpeningTheBufferDialogStopsTheTrickGlow) {
    bar->startTrickGlow();
    tapWidget(bar->getTrickButton());
    auto* dialog = dynamic_cast<BufferDialog*>(topDialog());
    ASSERT_NE(dialog, nullptr);
    // Opening the dialog stops the glow, so the bar has to choose the tab from the glow before
    // that happens. In the other order the tricks tab would not be picked.
    EXPECT_EQ(dialog->getCurrentTabIndex(), 1) << "the tricks tab while it glowed";
    EXPECT_FALSE(bar->isTrickGlowOn());
}

TEST_F(CityTopBarTest, FoodWarningClosesOnItsButton) {
    FoodWarningDialog* dialog = FoodWarningDialog::create();
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog);
    // The dialog takes some steps to open, so the tap waits until it is fully shown. Closing takes
    // steps too, which is why the last line waits for an empty stack.
    ASSERT_TRUE(stepUntil([dialog] { return dialog->getDialogShowState() == DialogShowShown; }, 60));
    tapWidget(dialog->getCloseButton());
    ASSERT_TRUE(stepUntil([this] { return view()->getDialogCount() == 0; }, 60));
}

TEST_F(CityTopBarTest, LeavingTheSceneDropsEveryListenerAndSubscription) {
    bar->prepareShow();
    // Others may listen to the same event, so the test looks for exactly one delegate fewer and
    // not for none.
    const std::size_t before = bus()->getDelegateCount(TrickUsedOnPlayer);
    ASSERT_GE(before, 1u);
    bar->removeFromParent();
    EXPECT_EQ(bus()->getDelegateCount(TrickUsedOnPlayer), before - 1);
    // These arguments would switch the glow on in a live bar. Nothing is checked afterwards: the
    // event and the reply just have to pass without reaching the removed bar.
    raise(TrickUsedOnPlayer, {9, 0, data()->getUser()->uid});
    reply("Event", "getLoginShowInfo", "{}");
}

} // namespace
} // namespace varnhelm::test
