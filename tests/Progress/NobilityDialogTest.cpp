// The nobility dialog: the ladder of twelve ranks by the own rank, the next rank's panel, the
// medal's raised rank with its count-down and its end, claiming rewards (toast and gold), rising,
// the medal use that asks again, and the rating prompt's event.

#include "Base/LocalStoreManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "Progress/ProgressFixture.h"
#include "View/Progress/NobilityDialog.h"
#include "View/Progress/NobilityHelpDialog.h"
#include "View/Progress/NobilityItems.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/FaceBase.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Indexed by rank id, lowest first: 0 is Commoner, 11 is King.
const char* const kNames[] = {"Commoner", "Knight", "Baronet", "Baron", "Viscount", "Count",
                              "Marquis", "Duke", "Archduke", "Prince", "Grand Prince", "King"};

// One rank as the server sends it. The id must lie in 0 to 11. The city count is always one more
// than the id, so rank(4) is Viscount with 5 cities and a test can tell from the number which rank
// was read.
std::string rank(int id) {
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"" + kNames[id] + "\",\"cityCount\":" + std::to_string(id + 1) +
           "}";
}

// What one server reply says about the player. The defaults describe a Baron with no medal,
// nothing to claim and no requirements, so a test sets only what it is about. The list members
// hold JSON text that goes into the reply as it stands.
struct Info {
    int own = 3;
    // Differs from own only while a medal raises the rank.
    int real = 3;
    long long bufferEnd = 0; // 0: no buffer
    std::string rewards = "[]";
    bool couldGet = false;
    std::string requires = "[]";
};

class Nobility : public ProgressFixture {
protected:
    // Opens the dialog, checks that opening sends exactly one request, and answers it. That check
    // also empties the record of sent requests, so a test starts counting from zero. A dialog that
    // fails to open comes back as null for the caller's ASSERT to stop on.
    NobilityDialog* openWith(const Info& info) {
        NobilityDialog* dialog = open<NobilityDialog>();
        if (!dialog) return nullptr;
        EXPECT_EQ(sent->take(), std::vector<std::string>{"User.getNobilityInfo"});
        feed(info);
        return dialog;
    }
    // Answers the request the dialog has sent, so it fits only after the dialog has asked.
    void feed(const Info& info) {
        reply("User", "getNobilityInfo", members(info));
        step();
    }
    // A later reply, handed to the dialog as its next request's listener would.
    void feedAgain(NobilityDialog* dialog, const Info& info) {
        // Calls the dialog's handler directly, so a test can show a new state without first making
        // the dialog ask.
        dialog->onResponse(false, reply("User", "getNobilityInfo", members(info)));
        step();
    }
    // Builds the reply's text. The optional members are left out instead of sent empty, because
    // the dialog must tell a missing next rank or buffer from a present one.
    static std::string members(const Info& info) {
        std::string members = "{\"nobilityInfo\":" + rank(info.own) + ",\"realNobilityInfo\":" + rank(info.real) +
                              ",\"rewardList\":" + info.rewards + ",\"nextRewardList\":[{\"type\":2,\"count\":9}]" +
                              ",\"requireList\":" + info.requires + ",\"couldGetReward\":" +
                              (info.couldGet ? "true" : "false");
        // The top rank has no next one, and rank(12) would read past the end of the names.
        if (info.own < 11) members += ",\"nextNobility\":" + rank(info.own + 1);
        if (info.bufferEnd) members += ",\"nobilityBuffer\":{\"endtime\":" + std::to_string(info.bufferEnd) + "}";
        return members + "}";
    }
    // Rows run from the highest rank down, so row 0 is rank 11 and row r is rank 11 - r. Null when
    // the row isn't a ladder item.
    static NobilityLevelItem* rung(NobilityDialog* dialog, int index) {
        return dynamic_cast<NobilityLevelItem*>(dialog->getLadder()->getItem(index));
    }
    static std::string label(NobilityDialog* dialog, const std::string& path) {
        auto* text = dynamic_cast<engine::ui::Text*>(dialog->getWidget(path));
        return text ? text->getStringValue() : "<none>";
    }
};

// Starts at the top rank, where nothing is locked, then falls to rank 3 in the same dialog, so the
// rows already built have to be locked and repainted.
TEST_F(Nobility, TheLadderShowsTwelveRanksHighestFirstAndLocksThoseAbove) {
    Info info;
    info.own = 11;
    info.real = 11;
    NobilityDialog* dialog = openWith(info);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getLadder()->getItems().size(), 12u);
    for (int l = 0; l < 12; ++l) {
        EXPECT_EQ(rung(dialog, l)->getRank(), 11 - l);
        EXPECT_FALSE(rung(dialog, l)->isLocked());
    }
    EXPECT_EQ(rung(dialog, 0)->getNameLabel()->getStringValue(), "King");
    EXPECT_FALSE(dialog->getWidget("pnl_next")->isEnabled()) << "nothing above the top rank";
    EXPECT_NE(dialog->getLadder()->getInnerContainer()->getPositionY(), 0.f) << "the top rank's ladder opens at its top";
    // The ladder already stands where the top rank puts it, so a tap on the title must not move
    // it. The 0.4 seconds give a scroll time to show.
    const float top = dialog->getLadder()->getInnerContainer()->getPositionY();
    tapWidget(dialog->getWidget("pnl_nobility_list/img_list_title"));
    stepFor(0.4);
    EXPECT_FLOAT_EQ(dialog->getLadder()->getInnerContainer()->getPositionY(), top);

    info.own = 3;
    info.real = 3;
    // This reply leaves out the rewards, the requirements and the claim flag, and the dialog has
    // to cope without them. It does name a next rank, which brings back the panel that the top
    // rank had switched off.
    dialog->onResponse(false, reply("User", "getNobilityInfo",
                                    "{\"nobilityInfo\":" + rank(3) + ",\"realNobilityInfo\":" + rank(3) +
                                        ",\"nextNobility\":" + rank(4) + "}"));
    step();
    EXPECT_EQ(dialog->getLadder()->getItems().size(), 12u) << "the rows are reused";
    // With own rank 3, row 0 (rank 11) is locked and grey, row 8 (11 - 8 = 3) is the current rank,
    // and row 9 (rank 2) lies below it and is unlocked.
    EXPECT_TRUE(rung(dialog, 0)->isLocked());
    EXPECT_TRUE(rung(dialog, 0)->getFace()->isFaceGray());
    EXPECT_FALSE(rung(dialog, 8)->isLocked());
    EXPECT_EQ(rung(dialog, 8)->getIconBack()->getTextureFile(), "TarnholtUI/nobility_ui/nobility_ui_current_back.png");
    EXPECT_EQ(rung(dialog, 9)->getIconBack()->getTextureFile(), "TarnholtUI/nobility_ui/nobility_ui_unlock_back.png");
    EXPECT_FLOAT_EQ(dialog->getLadder()->getInnerContainer()->getPositionY(), 0.f) << "low ranks sit at the bottom";
    EXPECT_TRUE(dialog->getWidget("pnl_next")->isEnabled());
    EXPECT_EQ(label(dialog, "pnl_next/img_title/lbl_next_title"), "Rise to Viscount");
    // The panel shows the next rank's own count: rank 4 with 4 + 1 = 5 cities.
    EXPECT_EQ(label(dialog, "pnl_next/lbl_city_title"), "Cities: 5");
    EXPECT_EQ(dialog->getNextFace()->getFaceTextureKey().find("nobility_ui_icon_4.png") != std::string::npos, true);
}

// The held rank is 3 (Baron) and a medal raises it to 5 (Count) for three seconds. Both are shown
// side by side until the buffer ends.
TEST_F(Nobility, AMedalShowsTheRaisedRankWithItsTimeUntilItEnds) {
    Info info;
    info.own = 3;
    info.real = 5;
    info.bufferEnd = second() + 3;
    NobilityDialog* dialog = openWith(info);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "pnl_info/lbl_nobility"), "Baron");
    EXPECT_EQ(label(dialog, "pnl_info/lbl_tmp_nobility"), "Count");
    // The cities follow the raised rank: 5 + 1 = 6, where the held rank would give 4.
    EXPECT_EQ(label(dialog, "pnl_current_reward/lbl_manage_city"), "Cities: 6") << "the raised rank's cities";
    stepFor(0.85);
    const std::string left = label(dialog, "pnl_info/lbl_time_left");
    // The time itself depends on the clock, so only the brackets and some text between them are
    // checked.
    EXPECT_TRUE(left.size() > 2 && left.front() == '(' && left.back() == ')') << left;
    // Waits for the count-down to stop by itself, with a limit so that one that never stops fails
    // the test.
    ASSERT_TRUE(stepUntil([&] { return !dialog->isCountdownRunning(); }, 400));
    EXPECT_EQ(label(dialog, "pnl_info/lbl_tmp_nobility"), "--");
    // The label is cleared with a single space, not an empty text.
    EXPECT_EQ(label(dialog, "pnl_info/lbl_time_left"), " ");
    EXPECT_EQ(sent->take(), std::vector<std::string>{"User.getNobilityInfo"}) << "the end asks again";

    // With 100 seconds left the new count-down can't run out during the test, so only the reply
    // without a buffer can stop it.
    info.bufferEnd = second() + 100;
    dialog->onResponse(false, reply("User", "getNobilityInfo",
                                    "{\"nobilityInfo\":" + rank(3) + ",\"realNobilityInfo\":" + rank(5) +
                                        ",\"nobilityBuffer\":{\"endtime\":" + std::to_string(info.bufferEnd) + "}}"));
    EXPECT_TRUE(dialog->isCountdownRunning());
    dialog->onResponse(false, reply("User", "getNobilityInfo",
                                    "{\"nobilityInfo\":" + rank(3) + ",\"realNobilityInfo\":" + rank(3) + "}"));
    EXPECT_FALSE(dialog->isCountdownRunning()) << "no buffer, no count-down";
    EXPECT_EQ(label(dialog, "pnl_info/lbl_tmp_nobility"), "--");
}

// The list holds food (type 1), gold (type 7) and stone (type 3). All three are told in the toast,
// but only the gold is added to the player's money.
TEST_F(Nobility, ClaimingTellsTheRewardsTwoALineAndAddsTheGold) {
    Info info;
    info.rewards = R"([{"type":1,"count":500},{"type":7,"count":30},{"type":3,"count":20}])";
    info.couldGet = true;
    NobilityDialog* dialog = openWith(info);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getCurrentRewards().size(), 3u);
    EXPECT_EQ(dialog->getCurrentRewards()[2]->getPosition(), engine::Point(184, 60));
    EXPECT_EQ(dialog->getCurrentRewards()[1]->getCount()->getStringValue(), "30");
    EXPECT_TRUE(dialog->getWidget("pnl_current_reward/btn_reward")->isTouchEnabled());
    EXPECT_TRUE(SweepLight::isRunning(dialog->getLight()));
    // Read before the claim, so the check measures the gain and doesn't depend on the starting
    // money.
    const int gold = DataManager::getInstance()->getUser()->money;

    tapWidget(dialog->getWidget("pnl_current_reward/btn_reward"));
    EXPECT_EQ(sent->take(), std::vector<std::string>{"User.getNobilityReward"});
    // The reply is empty, so both the toast and the 30 gold come from the reward list the dialog
    // already holds.
    reply("User", "getNobilityReward", "{}");
    ASSERT_FALSE(toasts.empty());
    // Every odd reward is followed by two spaces and every even one by a line break. Three rewards
    // therefore end in two trailing spaces after Stone.
    EXPECT_EQ(toasts.back(), std::make_pair(1, std::string("You got Foodx500  Goldx30\nStonex20  ")));
    EXPECT_EQ(DataManager::getInstance()->getUser()->money, gold + 30);
    EXPECT_EQ(sent->count("User.getNobilityInfo"), 1) << "the claim reads everything again";

    info.rewards = "[]";
    info.couldGet = false;
    // No claim flag in the reply counts as nothing to claim: the button goes dead and its light
    // stops.
    dialog->onResponse(false, reply("User", "getNobilityInfo", "{\"nobilityInfo\":" + rank(3) + ",\"realNobilityInfo\":" +
                                                                  rank(3) + ",\"rewardList\":[]}"));
    EXPECT_TRUE(dialog->getCurrentRewards().empty());
    EXPECT_FALSE(dialog->getWidget("pnl_current_reward/btn_reward")->isTouchEnabled());
    EXPECT_FALSE(SweepLight::isRunning(dialog->getLight()));
}

// The money is an int, and adding a claim must stop at the type's limits instead of wrapping
// round.
TEST_F(Nobility, ClaimedGoldStopsAtTheMoneyLimits) {
    struct Case {
        int money;
        const char* rewards;
        int after;
    };
    // First, 900 plus the largest int would overflow and must end at the largest int. Next, two
    // gold rewards on a full purse must leave it full. Last, a negative count on the smallest int
    // must stay there. That value is written as -2147483647 - 1 because 2147483648 doesn't fit an
    // int literal.
    const Case cases[] = {
        {900, R"([{"type":7,"count":2147483647}])", 2147483647},
        {2147483647, R"([{"type":7,"count":1},{"type":7,"count":5}])", 2147483647},
        {-2147483647 - 1, R"([{"type":7,"count":-2147483648}])", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        DataManager::getInstance()->getUser()->money = c.money;
        Info info;
        info.rewards = c.rewards;
        info.couldGet = true;
        NobilityDialog* dialog = openWith(info);
        ASSERT_NE(dialog, nullptr);
        tapWidget(dialog->getWidget("pnl_current_reward/btn_reward"));
        reply("User", "getNobilityReward", "{}");
        EXPECT_EQ(DataManager::getInstance()->getUser()->money, c.after) << c.rewards;
        ViewController::getInstance()->removeAllDialogs();
        step(2);
        // Drops what the claim sent after its reply. Otherwise the next round's openWith, which
        // expects exactly one request, would fail.
        sent->take();
    }
}

TEST_F(Nobility, RisingLightsTheNewRankAndRequirementsShowWhatIsMissing) {
    Info info;
    // 800 of 12000 is missing; 2 of 2 is met, so reaching the goal exactly is enough.
    info.requires = R"([{"name":"Prestige","goalCount":12000,"ownerCount":800},{"name":"Cities","goalCount":2,"ownerCount":2}])";
    NobilityDialog* dialog = openWith(info);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->getNeedList()->getItems().size(), 2u);
    auto* missing = dynamic_cast<NobilityNeedItem*>(dialog->getNeedList()->getItem(0));
    auto* met = dynamic_cast<NobilityNeedItem*>(dialog->getNeedList()->getItem(1));
    ASSERT_TRUE(missing && met);
    EXPECT_EQ(missing->getValidIcon()->getTextureFile(), "TarnholtUI/common_ui/common_icon_invalid.png");
    EXPECT_EQ(missing->getOwnLabel()->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(met->getValidIcon()->getTextureFile(), "TarnholtUI/common_ui/common_icon_valid.png");
    EXPECT_EQ(missing->getBackGroundImageFile(), "TarnholtUI/nobility_ui/nobility_ui_need_back_1.png");
    EXPECT_EQ(met->getBackGroundImageFile(), "TarnholtUI/nobility_ui/nobility_ui_need_back_2.png");

    tapWidget(dialog->getWidget("pnl_next/btn_upgrade"));
    EXPECT_EQ(sent->take(), std::vector<std::string>{"User.levelUpNobility"});
    // Rising takes two replies: this one names the new rank, and the dialog then asks for
    // everything again to redraw the ladder and the requirements.
    reply("User", "levelUpNobility", "{\"nobilityInfo\":" + rank(4) + ",\"realNobilityInfo\":" + rank(4) + "}");
    EXPECT_EQ(sent->take(), std::vector<std::string>{"User.getNobilityInfo"});
    info.own = 4;
    info.real = 4;
    info.requires = "[]";
    // Answers the request just checked. Its empty requirement list must clear the two old rows.
    feed(info);
    EXPECT_TRUE(dialog->getNeedList()->getItems().empty());
    // Rank 4 sits in row 11 - 4 = 7.
    NobilityLevelItem* reached = rung(dialog, 7);
    ASSERT_EQ(reached->getRank(), 4);
    ASSERT_NE(reached->getBurst(), nullptr) << "the burst over the new rank";
    EXPECT_TRUE(reached->getBurst()->isVisible());
    // The row above never had a burst; only the reached rank's row gets one.
    EXPECT_EQ(rung(dialog, 6)->getBurst(), nullptr);
    // The burst hides itself after about a second but stays in its row, so the pointer can still
    // be asked.
    stepFor(1.1);
    EXPECT_FALSE(reached->getBurst()->isVisible());
}

TEST_F(Nobility, AHonorMedalUseAsksAgainAndTheHelpGrowsFromItsButton) {
    NobilityDialog* dialog = openWith(Info());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getWidget("pnl_info/btn_add")->isVisible());
    tapWidget(dialog->getWidget("pnl_info/btn_help"));
    auto* help = dynamic_cast<NobilityHelpDialog*>(topDialog());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getEnterAnimateOriginPosition(), dialog->getWidget("pnl_info/btn_help")->getWorldPosition());
    // Gives the help time to open before the tap, and the same again to close, so that the
    // nobility dialog is on top once more.
    stepFor(0.3);
    tapWidget(help->getCloseButton());
    stepFor(0.3);
    EXPECT_EQ(topDialog(), dialog);

    struct Case {
        int gid; // 0: no argument
        int asks;
    };
    // Goods 117 and 124 can change the rank and must ask again, and another item must not. An
    // event without an argument must be ignored, not read.
    for (const Case& c : {Case{117, 1}, Case{124, 1}, Case{12, 0}, Case{0, 0}}) {
        // The event carries a pointer, so the goods live in a local that outlasts the raise.
        MemGood goods;
        goods.gid = c.gid;
        if (c.gid)
            raise(GoodsUsed, {&goods});
        else
            raise(GoodsUsed, {});
        EXPECT_EQ(sent->count("User.getNobilityInfo"), c.asks) << c.gid;
        // Starts the next case's count at zero. No reply is fed here, so the second case also
        // shows that an unanswered request doesn't hold back a new one.
        sent->take();
    }
}

TEST_F(Nobility, TheRatingPromptIsRaisedAtRankOneUntilItsStepsAreStored) {
    struct Case {
        bool first, second, third, markMode;
        int own;
        bool raised;
    };
    // The first case meets every condition: no step stored, the mark mode on, and own rank exactly
    // 1. Each later case changes just one of them and must stay silent, with ranks 2 and 0
    // covering both sides of 1.
    const Case cases[] = {
        {false, false, false, true, 1, true},  {true, false, false, true, 1, false}, {false, true, false, true, 1, false},
        {false, false, true, true, 1, false},  {false, false, false, false, 1, false},
        {false, false, false, true, 2, false}, {false, false, false, true, 0, false},
    };
    for (const Case& c : cases) {
        LocalStoreManager* store = LocalStoreManager::getInstance();
        // The store is shared between rounds, so all three steps are written each time, false ones
        // included. The third key has no "_value" ending.
        store->setBoolean("score_first_step_value", c.first);
        store->setBoolean("score_second_step_value", c.second);
        store->setBoolean("score_third_step", c.third);
        DataManager::getInstance()->setMarkScoreMode(c.markMode);
        // Has to listen before the dialog opens, because openWith already feeds the first reply,
        // and that one may raise the event.
        EventRecorder events(bus());
        events.listen({RatePromptNobility});
        Info info;
        info.own = c.own;
        info.real = c.own;
        NobilityDialog* dialog = openWith(info);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(events.take().size(), c.raised ? 1u : 0u) << c.first << c.second << c.third << c.markMode << c.own;
        // The same reply again raises the event again: the stored steps stop the prompt, not the
        // dialog's memory.
        feedAgain(dialog, info);
        EXPECT_EQ(events.take().size(), c.raised ? 1u : 0u) << "once per reply";
        view()->removeAllDialogs();
        step();
    }
}

} // namespace
} // namespace varnhelm::test
