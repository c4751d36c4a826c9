// Casting tricks: the rows that fit the target, the hero choice, the parchment and the cast.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "Service/ServiceHooks.h"
#include "View/Army/CityTrickDetailDialog.h"
#include "View/Army/TrickChooseHeroDialog.h"
#include "View/Army/TrickDialog.h"
#include "View/Army/TrickItem.h"
#include "View/Widget/DialogTypes.h"
#include "World/WorldFixture.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens a trick dialog with chosen arguments, hands it server replies in the order a test picks,
// then reads back the requests it sent and the widgets it filled. Rows are built from the trick
// list and the parchment offer together, so a test that uses getItems() has to feed both first.
class TrickDialogTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Toasts are kept as the type, a space and the text, so one string compare covers both, as
        // in "2 choose a hero".
        ServiceHooks::toastSink.install([this](int type, const std::string& text) {
            toasts.push_back(std::to_string(type) + " " + text);
        });
        loadStrings(R"({"toast_message_trick_choose_hero_first": "choose a hero"})");
    }

    // A troopId of 0 aims at the city itself, and a hid of 0 leaves the caster open instead of
    // fixing one. The result is null when the opened dialog is not a TrickDialog, so callers
    // assert the pointer before using it.
    TrickDialog* open(bool own, int troopId = 0, int hid = 0, int cityId = kCityId) {
        BundleData args;
        args.addInt(DialogTypes::kTrickOwnKey, own ? 1 : 0);
        args.addInt(DialogTypes::kTrickCityKey, cityId);
        args.addInt(DialogTypes::kTrickTroopKey, troopId);
        args.addInt(DialogTypes::kTrickHeroKey, hid);
        auto* dialog = dynamic_cast<TrickDialog*>(ViewController::getInstance()->openDialog(DialogTypes::kTrick, args));
        stepFor(0.6);
        return dialog;
    }

    // n tricks of the use type, then two of another type.
    static std::string trickList(int n, int usetype, int count = 7) {
        std::string list;
        for (int i = 0; i < n + 2; ++i) {
            if (!list.empty()) list += ",";
            // The two extra tricks get the next type, and the modulo keeps it within 0 to 3: use
            // type 1 gives them 2, use type 3 wraps to 0. They never match the wanted type, so
            // exactly n rows means the filter left them out.
            const int type = i < n ? usetype : (usetype + 1) % 4;
            list += R"({"id": )" + std::to_string(i + 1) + R"(, "name": "T)" + std::to_string(i + 1) +
                    R"(", "cost": 2, "usetype": )" + std::to_string(type) + "}";
        }
        return R"({"trickList": [)" + list + R"(], "trickPoint": {"count": )" + std::to_string(count) + "}}";
    }

    void feedTricks(int n, int usetype, int count = 7) { reply("Trick", "getTrickList", trickList(n, usetype, count)); }
    // The offer names good 13, the one the dialog asks for when it opens and the one whose
    // purchase raises the parchment count.
    void feedOffer() { reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 31, "gid": 13, "price": 50}]})"); }
    // The text is pasted between the brackets of a JSON array, so several heroes are passed as
    // objects joined by commas.
    void feedHeroes(const std::string& heroes) {
        reply("Office", "getHeroListWithLargessTime", R"({"heroList": [)" + heroes + "]}");
    }
    static std::string label(engine::ui::Widget* widget) {
        auto* text = dynamic_cast<engine::ui::Text*>(widget);
        return text ? text->getStringValue() : "<none>";
    }

    std::vector<std::string> toasts;
};

TEST_F(TrickDialogTest, OpeningAsksForTricksHeroesOfferAndTheFixedHero) {
    // Drops what was recorded before the opening, so the count of four covers the dialog's
    // requests alone.
    sent->take();
    ASSERT_NE(open(true, 77, 9), nullptr);
    const std::vector<std::string> requests = sent->take();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0], "Trick.getTrickList");
    EXPECT_EQ(requests[1], R"(Office.getHeroListWithLargessTime {"cityId":205030})");
    EXPECT_EQ(requests[2], R"(Shop.getShopInfoByGids {"gids":"13"})");
    // This request comes from the fixed hero 9: the hero list may not contain him, so his details
    // are asked for separately.
    EXPECT_EQ(requests[3], R"(Office.getHeroDetail {"hid":9})");
}

// A foreign target adds 1 and a troop adds 2 to the type, so a foreign troop gives 1 + 2 = 3. The
// second argument is a troop id, and any value other than 0, here 5, means a troop.
TEST_F(TrickDialogTest, TargetPicksTheUseType) {
    EXPECT_EQ(TrickDialog::useTypeOf(true, 0), 0);
    EXPECT_EQ(TrickDialog::useTypeOf(false, 0), 1);
    EXPECT_EQ(TrickDialog::useTypeOf(true, 5), 2);
    EXPECT_EQ(TrickDialog::useTypeOf(false, 5), 3);
}

// Three tricks fill a row and rows are 275 apart. Seven tricks need three rows, so the panel grows
// to 3 * 275 = 825 and the top row sits at 550. Four need only 550, less than the minimum of 585,
// so the height stays there and the rows hang from the top at 310 and 35. A separator lies 5 below
// each row but the last.
TEST_F(TrickDialogTest, RowsAreLaidOutByCountOnceListAndOfferArrive) {
    struct Case {
        int n;
        float height;
        std::vector<float> rowYs;
        std::vector<float> separatorYs;
    } cases[] = {{0, 585, {}, {}}, {4, 585, {310, 35}, {305}}, {7, 825, {550, 275, 0}, {545, 270}}};
    for (const Case& c : cases) {
        TrickDialog* dialog = open(false, 0);
        ASSERT_NE(dialog, nullptr);
        feedTricks(c.n, 1);
        EXPECT_TRUE(dialog->getItems().empty()) << "rows wait for the offer";
        feedOffer();
        EXPECT_FLOAT_EQ(dialog->getTrickPanel()->getSize().height, c.height) << c.n;
        // Has to be an assert, because the loop below indexes the rows up to this count.
        ASSERT_EQ(dialog->getItems().size(), static_cast<size_t>(c.n));
        for (int i = 0; i < c.n; ++i) {
            // Integer division finds the row and the remainder the column: trick 4 is in row 1,
            // column 1, at x = 35 + 234 = 269.
            EXPECT_FLOAT_EQ(dialog->getItems()[i]->getPositionY(), c.rowYs[i / 3]) << c.n << " row " << i;
            EXPECT_FLOAT_EQ(dialog->getItems()[i]->getPositionX(), static_cast<float>(35 + (i % 3) * 234));
            EXPECT_EQ(dialog->getItems()[i]->getTrick().usetype, 1);
        }
        ASSERT_EQ(dialog->getSeparators().size(), c.separatorYs.size());
        for (size_t s = 0; s < c.separatorYs.size(); ++s)
            EXPECT_FLOAT_EQ(dialog->getSeparators()[s]->getPositionY(), c.separatorYs[s]);
        // Closes this case's dialog and runs a step, so the next case opens its own and is not
        // measured against old rows.
        ViewController::getInstance()->removeAllDialogs();
        step();
    }
}

// Ranking uses base plus added wisdom, so C with 20 and D with 15 + 5 tie and stay in reply order,
// ahead of A with 10. B and E are wiser but in states 2 and 5, and only heroes in states 0 and 1
// are offered.
TEST_F(TrickDialogTest, HeroesByWisdomKeepReplyOrderOnTiesAndSkipOtherStates) {
    TrickDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    feedHeroes(R"({"hid": 1, "name": "A", "wisdomBase": 10, "state": 0},
                  {"hid": 2, "name": "B", "wisdomBase": 30, "state": 2},
                  {"hid": 3, "name": "C", "wisdomBase": 20, "state": 1},
                  {"hid": 4, "name": "D", "wisdomBase": 15, "wisdomAdd": 5, "state": 0},
                  {"hid": 5, "name": "E", "wisdomBase": 40, "state": 5})");
    std::vector<int> order;
    for (const MemHero& hero : dialog->getHeroes()) order.push_back(hero.hid);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 1}));
    // With no fixed hero, the first of the sorted list becomes the caster without a touch.
    EXPECT_EQ(dialog->getHero().hid, 3);
    EXPECT_EQ(label(dialog->getWidget("pnl_hero_back/pnl_hero_attri/lbl_hero_name")), "C");
    EXPECT_TRUE(dialog->getWidget("pnl_hero_back/btn_change_hero")->isEnabled());
    // The chooser offers the same heroes and its touch makes one the caster.
    dialog->onButtonClick(dialog->getWidget("pnl_hero_back/btn_change_hero"), engine::ui::TouchEventType::ENDED);
    auto* chooser = ViewController::getInstance()->getDialogOf<TrickChooseHeroDialog>(TrickChooseHeroDialog::kDialogType);
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->getList()->getItems().size(), 3u);
    // Index 2 is the last of the order 3, 4, 1, so the touch must change the caster from hero 3 to
    // hero 1.
    auto* row = dynamic_cast<TrickChooseHeroItem*>(chooser->getList()->getItem(2));
    ASSERT_NE(row, nullptr);
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->getHero().hid, 1);
}

// The percentage is taken from the base and its fraction dropped: 57 with 10 percent gains 5.7 and
// shows 62. A value raised by goods turns green, and one without a bonus stays white.
TEST_F(TrickDialogTest, AttributesCarryTheGoodsBonus) {
    TrickDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    feedHeroes(R"({"hid": 1, "braveryBase": 100, "braveryGoodsAddPercent": 15, "affairsBase": 57,
                   "affairsGoodsAddPercent": 10, "wisdomBase": 30, "commandBase": 20, "state": 0})");
    auto* brave = dynamic_cast<engine::ui::Text*>(dialog->getWidget("pnl_hero_back/pnl_hero_attri/lbl_brave"));
    auto* affair = dynamic_cast<engine::ui::Text*>(dialog->getWidget("pnl_hero_back/pnl_hero_attri/lbl_affair"));
    auto* wisdom = dynamic_cast<engine::ui::Text*>(dialog->getWidget("pnl_hero_back/pnl_hero_attri/lbl_wisdom"));
    ASSERT_TRUE(brave && affair && wisdom);
    EXPECT_EQ(brave->getStringValue(), "115");
    EXPECT_EQ(brave->getColor(), engine::Color3B(54, 255, 0));
    EXPECT_EQ(affair->getStringValue(), "62");
    EXPECT_EQ(wisdom->getStringValue(), "30");
    EXPECT_EQ(wisdom->getColor(), engine::Color3B(255, 255, 255));
}

// Sums past the range of int are held at its ends. Wrapped, the top plus one would show as the
// lowest number, and the bottom less one as the highest, which could then pass for a raise and
// turn green. The colour is therefore checked along with the text: only the goods bonus in the
// last case may change it.
TEST_F(TrickDialogTest, AttributesAtTheLimitsAreNotRaisedByAWrappedSum) {
    struct Case {
        const char* name;
        const char* hero;
        const char* shown;
        engine::Color3B colour;
    };
    const engine::Color3B white(255, 255, 255);
    const Case cases[] = {
        {"top plus one", R"({"hid": 1, "braveryBase": 2147483647, "braveryAdd": 1, "state": 0})", "2147483647", white},
        {"bottom less one", R"({"hid": 1, "braveryBase": -2147483648, "braveryAdd": -1, "state": 0})", "-2147483648", white},
        {"a bonus at the top", R"({"hid": 1, "braveryBase": 2147483600, "braveryGoodsAddPercent": 15, "state": 0})",
         "2147483647", engine::Color3B(54, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrickDialog* dialog = open(true);
        ASSERT_NE(dialog, nullptr);
        feedHeroes(c.hero);
        auto* brave = dynamic_cast<engine::ui::Text*>(dialog->getWidget("pnl_hero_back/pnl_hero_attri/lbl_brave"));
        ASSERT_NE(brave, nullptr);
        EXPECT_EQ(brave->getStringValue(), c.shown);
        EXPECT_EQ(brave->getColor(), c.colour);
        ViewController::getInstance()->removeAllDialogs();
        step(2);
    }
}

// The list holds only hero 1, yet he is not put in the fixed hero's place: the caster stays at -1
// until the detail reply brings hero 9. His state 3 would keep him out of the choice, but a fixed
// hero is shown regardless and cannot be changed.
TEST_F(TrickDialogTest, FixedHeroMissingFromTheListStillShows) {
    TrickDialog* dialog = open(true, 77, 9);
    ASSERT_NE(dialog, nullptr);
    feedHeroes(R"({"hid": 1, "name": "A", "state": 0})");
    EXPECT_EQ(dialog->getHero().hid, -1);
    reply("Office", "getHeroDetail", R"({"hero": {"hid": 9, "name": "Leader", "state": 3}})");
    EXPECT_EQ(dialog->getHero().hid, 9);
    EXPECT_FALSE(dialog->getWidget("pnl_hero_back/btn_change_hero")->isEnabled());
}

// The same trickTarget field carries either kind of id: the troop's when one was given, otherwise
// the city's, 205030. No trick list is fed, since useTrick() works from the trick id alone.
TEST_F(TrickDialogTest, CastTargetsTheTroopOrTheCity) {
    struct Case {
        int troopId;
        std::string request;
    } cases[] = {{77, R"(Trick.useTrick {"hid":1,"trickId":3,"trickTarget":77})"},
                 {0, R"(Trick.useTrick {"hid":1,"trickId":3,"trickTarget":205030})"}};
    for (const Case& c : cases) {
        TrickDialog* dialog = open(true, c.troopId);
        ASSERT_NE(dialog, nullptr);
        feedHeroes(R"({"hid": 1, "state": 0})");
        // Clears the opening requests, so the compare below also proves that the cast sends
        // nothing else.
        sent->take();
        dialog->useTrick(3);
        EXPECT_EQ(sent->take(), (std::vector<std::string>{c.request}));
        reply("Trick", "useTrick", "{}");
        // The close takes some time, so the dialog is looked up only after the clock has moved on.
        stepFor(0.6);
        EXPECT_EQ(ViewController::getInstance()->getDialog(DialogTypes::kTrick), nullptr) << "a cast closes it";
        ViewController::getInstance()->removeAllDialogs();
        step();
    }
}

// The hero check comes before the request, so a cast without a caster ends in a toast and nothing
// reaches the server.
TEST_F(TrickDialogTest, CastWithoutHeroToastsAndSendsNothing) {
    TrickDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    feedHeroes("");
    EXPECT_TRUE(dialog->getWidget("pnl_hero_back/lbl_no_hero")->isEnabled());
    sent->take();
    dialog->useTrick(3);
    EXPECT_TRUE(sent->take().empty());
    EXPECT_EQ(toasts, (std::vector<std::string>{"2 choose a hero"}));
}

// After a refusal the dialog asks for the list again to learn the true parchment count. The answer
// deliberately holds five matching tricks instead of two, and neither the number of rows nor the
// first row's pointer may change.
TEST_F(TrickDialogTest, RefusedCastRewritesOnlyTheCount) {
    TrickDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    feedTricks(2, 0, 7);
    feedOffer();
    feedHeroes(R"({"hid": 1, "state": 0})");
    TrickItem* first = dialog->getItems().at(0);
    dialog->useTrick(1);
    sent->take();
    // Built by hand because the refusal lies in the nonzero ret.
    feedReply(parseJson(R"({"type": "Trick", "action": "useTrick", "ret": 5, "msg": "no"})"));
    EXPECT_EQ(sent->take(), (std::vector<std::string>{"Trick.getTrickList"}));
    feedTricks(5, 0, 3);
    ASSERT_NE(ViewController::getInstance()->getDialog(DialogTypes::kTrick), nullptr);
    EXPECT_EQ(label(dialog->getWidget("pnl_hero_back/lbl_paper_count")), "3");
    ASSERT_EQ(dialog->getItems().size(), 2u);
    EXPECT_EQ(dialog->getItems().at(0), first);
}

// The event's count is the number bought, not the new total, so 1200 and 5 give 1205, shown with a
// thousands separator. The dialog adds it up itself and does not ask for the list again.
TEST_F(TrickDialogTest, BoughtParchmentAddsTheNumberBoughtOnly) {
    TrickDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    feedTricks(1, 0, 1200);
    feedOffer();
    sent->take();
    MemGood parchment;
    parchment.gid = 13;
    parchment.count = 5;
    // The event carries the address of a local good, and the label is read right after it with no
    // step between, so the handler has to do its work within trigger().
    bus()->trigger(GoodsBought, {&parchment, 0});
    EXPECT_EQ(label(dialog->getWidget("pnl_hero_back/lbl_paper_count")), "1,205");
    EXPECT_EQ(sent->count("Trick.getTrickList"), 0);
    // One trick matches the use type, so there is one row and exactly one request.
    EXPECT_EQ(sent->count("Goods.getSingleGoods"), 1) << "each row asks for the parchment";
    MemGood other;
    other.gid = 12;
    other.count = 3;
    bus()->trigger(GoodsBought, {&other, 0});
    EXPECT_EQ(label(dialog->getWidget("pnl_hero_back/lbl_paper_count")), "1,205");
}

// The purchase is added without leaving the range of int: 2147483646 plus 2147483647 stops at
// 2147483647. No offer is fed here, as the count label is filled from the trick list alone.
TEST_F(TrickDialogTest, BoughtParchmentStopsAtTheCountsLimits) {
    struct Case {
        int owned;
        int bought;
        const char* shown;
    };
    const Case cases[] = {
        {2147483647, 1, "2,147,483,647"},
        {-2147483647 - 1, -1, "-2,147,483,648"},
        {2147483646, 2147483647, "2,147,483,647"},
    };
    for (const Case& c : cases) {
        TrickDialog* dialog = open(true);
        ASSERT_NE(dialog, nullptr);
        feedTricks(1, 0, c.owned);
        MemGood parchment;
        parchment.gid = 13;
        parchment.count = c.bought;
        bus()->trigger(GoodsBought, {&parchment, 0});
        EXPECT_EQ(label(dialog->getWidget("pnl_hero_back/lbl_paper_count")), c.shown) << c.owned << " + " << c.bought;
        ViewController::getInstance()->removeAllDialogs();
        step(2);
    }
}

// User state 2 puts a warning in front of trick 9 only. Closing the warning sends nothing and
// confirming it casts, while trick 8 goes out on the first touch.
TEST_F(TrickDialogTest, ProtectedPlayerIsAskedBeforeTrickNine) {
    DataManager::getInstance()->getUser()->state = 2;
    TrickDialog* dialog = open(false);
    ASSERT_NE(dialog, nullptr);
    reply("Trick", "getTrickList", R"({"trickList": [{"id": 9, "usetype": 1}, {"id": 8, "usetype": 1}]})");
    feedOffer();
    feedHeroes(R"({"hid": 1, "state": 0})");
    sent->take();
    TrickItem* nine = dialog->getItems().at(0);
    nine->onButtonClick(nine->getUseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_TRUE(sent->take().empty());
    auto* warning = ViewController::getInstance()->getDialogOf<CommonWarningDialog>(CommonWarningDialog::kDialogType);
    ASSERT_NE(warning, nullptr);
    nine->onWaringDialogEvent(warning, WarningDialogEventClose);
    EXPECT_TRUE(sent->take().empty());
    nine->onWaringDialogEvent(warning, WarningDialogEventConfirm);
    // count() leaves the record in place, unlike take(), so the later cast of trick 8 brings the
    // total to 2.
    EXPECT_EQ(sent->count("Trick.useTrick"), 1);
    TrickItem* eight = dialog->getItems().at(1);
    eight->onButtonClick(eight->getUseButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->count("Trick.useTrick"), 2) << "other tricks cast at once";
}

// A touch on the row itself, not on its use button, opens the details instead of casting. The
// trick's id, 4, is sent as the bufferType.
TEST_F(TrickDialogTest, CityTrickRowAsksForItsBuffer) {
    TrickDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    reply("Trick", "getTrickList", R"({"trickList": [{"id": 4, "name": "Harvest", "cost": 3, "usetype": 0}]})");
    feedOffer();
    sent->take();
    TrickItem* row = dialog->getItems().at(0);
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Buffer.getCityBufferByType {"bufferType":4,"cityId":205030})"}));
    // An endtime of 0 means no effect is running on the city, so the three lines that would
    // describe one are hidden.
    reply("Buffer", "getCityBufferByType", R"({"cityBuffer": {"endtime": 0}})");
    auto* detail = ViewController::getInstance()->getDialogOf<CityTrickDetailDialog>(CityTrickDetailDialog::kDialogType);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getLabel("text_trick_name")->getStringValue(), "Harvest");
    for (const char* line : {"lbl_trick_description", "lbl_lefttime", "lbl_comment"})
        EXPECT_FALSE(detail->getLabel(line)->isVisible()) << line;
}

} // namespace
} // namespace varnhelm::test
