// The government's fields tab and its rows, and renaming the city: the free first rename and the
// rename with goods 73.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Admin/GovernmentFixture.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Service/LogicMessageController.h"
#include "View/Admin/ChangeCityNameDialog.h"
#include "View/Admin/ChangeCityNameUseGoodDialog.h"
#include "View/Admin/CityInfoPanel.h"
#include "View/Admin/GovermentDialog.h"
#include "View/Admin/WildInfoItem.h"
#include "View/Admin/WildInfoPanel.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

class GovernmentFields : public GovernmentFixture {
protected:
    // Writes one field as the server sends it. The level, owner and update time are fixed because
    // the row checks read them back. A gatherStart of 0 means that nothing is being gathered,
    // while type and state are positions in the fixture's name lists, so type 2 reads "Forest" and
    // state 1 "Held".
    static std::string field(int wid, long long gatherStart, int type = 1, int state = 1) {
        return R"({"wid": )" + std::to_string(wid) + R"(, "type": )" + std::to_string(type) + R"(, "level": 3, "state": )" +
               std::to_string(state) + R"(, "ownercid": 205030, "updatetime": 77, "gatherStarttime": )" +
               std::to_string(gatherStart) + "}";
    }
    // Answers the pending field request with the given entries, joined by commas and without
    // brackets. An empty string therefore makes an empty list. The frame afterwards lets the panel
    // settle before the checks.
    void fields(const std::string& list) {
        reply("City", "getCityField", R"({"fields": [)" + list + "]}");
        step();
    }
    // The clock is cut to whole seconds, so the real age can be up to one second more than asked
    // for. The percents checked below are not sensitive to that.
    long long secondsAgo(int seconds) { return static_cast<long long>(std::floor(now())) - seconds; }
};

// Records the first argument of each event it receives. It derives from engine::Ref so that it can
// be registered as a target on the message bus.
struct Counter : engine::Ref {
    std::vector<int> tiles;
    void onEvent(LogicTriggerEvent, int, const TriggerArgs& args) { tiles.push_back(args.getInt(0)); }
};

TEST_F(GovernmentFields, NoFieldsShowTheEmptyPanel) {
    sent->take();
    WildInfoPanel* panel = openFieldsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sent->count("City.getCityField"), 1);
    // Until the list arrives the count keeps its blank text and the empty panel stays hidden, so a
    // player is not told "no fields" too early.
    EXPECT_EQ(panel->getCountLabel()->getStringValue(), " ");
    EXPECT_FALSE(panel->getEmptyPanel()->isVisible());
    errorReply("City", "getCityField");
    EXPECT_EQ(panel->getCountLabel()->getStringValue(), " ") << "a refusal changes nothing";
    // The refusal used up the first request, so another has to go out before a reply can reach the
    // panel.
    panel->getWilds();
    fields("");
    EXPECT_TRUE(panel->getEmptyPanel()->isVisible());
    // The 4 is the number of fields a level 4 government may hold, as the detail line below spells
    // out.
    EXPECT_EQ(panel->getCountLabel()->getStringValue(), "0 / 4");
    EXPECT_EQ(panel->getDetailLabel()->getStringValue(), "Level 4 holds 4 fields");
    EXPECT_EQ(panel->getCaptionLabel()->getStringValue(), "Fields held");
}

TEST_F(GovernmentFields, AListPastTheBoundShowsItsFirstRowsAndCountsThemAll) {
    struct Case {
        int fields;
        std::size_t rows;
        int cutLines;
    };
    // The bound is tried at exactly 500 and one past it. The short list comes last on purpose:
    // after 500 rows, three must remain, which shows that a new list replaces the old rows instead
    // of adding to them.
    const Case cases[] = {{500, 500, 0}, {501, 500, 1}, {3, 3, 0}};
    WildInfoPanel* panel = openFieldsPanel();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        std::string list;
        // The tiles are numbered in sequence from 41253, so the last row shown tells where the
        // list was cut. For 501 fields that is 41253 + 500 - 1 = 41752, and tile 41753 has no row.
        for (int i = 0; i < c.fields; ++i) list += (i ? "," : "") + field(41253 + i, 0);
        // Clears the log in each round, so a cut reported for an earlier list is not counted
        // again.
        logs().clear();
        panel->getWilds();
        fields(list);
        int cut = 0;
        // The comparison adds 1 for each matching line. The text is written out with its numbers,
        // so a change in the log's wording or in the bound shows up here.
        for (const std::string& line : logs().lines())
            cut += line.find("WildInfoPanel: 501 rows cut to 500") != std::string::npos;
        ASSERT_EQ(panel->getRows().size(), c.rows) << c.fields;
        EXPECT_EQ(panel->getRows().front()->getGridInfo().wid, 41253) << "the first rows are the ones shown";
        EXPECT_EQ(panel->getRows().back()->getGridInfo().wid, 41253 + static_cast<int>(c.rows) - 1) << c.fields;
        EXPECT_EQ(panel->getCountLabel()->getStringValue(), std::to_string(c.fields) + " / 4") << "the count is the server's";
        EXPECT_EQ(cut, c.cutLines) << c.fields;
    }
}

TEST_F(GovernmentFields, ARowShowsItsFieldAndItsPositionMovesTheMap) {
    WildInfoPanel* panel = openFieldsPanel();
    ASSERT_NE(panel, nullptr);
    // Type 2, held, and no gathering under way: the row must show its state and hide the gathering
    // panel.
    fields(field(41253, 0, 2, 1));
    ASSERT_EQ(panel->getRows().size(), 1u);
    WildInfoItem* row = panel->getRows()[0];
    EXPECT_FALSE(panel->getEmptyPanel()->isVisible());
    EXPECT_EQ(panel->getCountLabel()->getStringValue(), "1 / 4");
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "Forest");
    EXPECT_EQ(row->getStateLabel()->getStringValue(), "Held");
    EXPECT_EQ(row->getLevelLabel()->getStringValue(), "3");
    // The same field appears as three numbers: its id 41253, the position (123, 45) in the label,
    // and 45123 in the move event checked below, which is 45 * 1000 + 123.
    EXPECT_EQ(row->getPositionLabel()->getStringValue(), "<font color='#4762a7'>(123, 45)</font>");
    EXPECT_TRUE(row->getStateLabel()->isVisible());
    EXPECT_FALSE(row->getGatherPanel()->isVisible());

    // The tile dialog's records.
    EXPECT_EQ(row->getGridInfo().wid, 41253);
    EXPECT_EQ(row->getGridInfo().updatetime, 77);
    EXPECT_EQ(row->getCityInfo().cid, 205030);
    // The names and the union are not part of the field reply. The row takes them from the
    // player's own city as the fixture set it up.
    EXPECT_EQ(row->getCityInfo().cityName, "Harbour");
    EXPECT_EQ(row->getCityInfo().userName, "Ann");
    EXPECT_EQ(row->getCityInfo().unionId, 12);

    // The row opens the world's field popup by type and class.
    logs().clear();
    row->onTouch(row->getCheckButton(), engine::ui::TouchEventType::ENDED);
    step();
    EXPECT_NE(view()->getDialog(-28), nullptr) << "the wild tile popup opens by type and class";
    // Closes the popup by its dialog number before the next touch, so that the position link is
    // tried with the government dialog in front again.
    view()->removeDialog(-28);
    step();

    Counter counter;
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    // The counter lives on this test's stack, so it is taken off the bus again right after the
    // touch, before it goes out of scope.
    bus->regTrigger(WorldMoveToTile, &counter, &Counter::onEvent);
    row->onTouch(row->getPositionLabel(), engine::ui::TouchEventType::ENDED);
    bus->removeTriggers(&counter);
    EXPECT_EQ(counter.tiles, std::vector<int>{45123});
    // Following the position also closes the government dialog, and forty frames let that finish.
    step(40);
    EXPECT_FALSE(isOpen<GovermentDialog>());
}

TEST_F(GovernmentFields, TheGatheringBarRunsOverOneDay) {
    WildInfoPanel* panel = openFieldsPanel();
    ASSERT_NE(panel, nullptr);
    // Three ages against a day of 86400 seconds: 43200 is exactly half, 180 is about 0.2 percent,
    // and 86500 is already past the end.
    fields(field(41253, secondsAgo(43200)) + "," + field(10101, secondsAgo(180)) + "," + field(20202, secondsAgo(86500)));
    ASSERT_EQ(panel->getRows().size(), 3u);
    WildInfoItem* half = panel->getRows()[0];
    WildInfoItem* fresh = panel->getRows()[1];
    WildInfoItem* day = panel->getRows()[2];
    EXPECT_EQ(half->getGatherBar()->getPercent(), 50);
    EXPECT_FALSE(half->getStateLabel()->isVisible());
    EXPECT_TRUE(half->getGatherPanel()->isVisible());
    EXPECT_EQ(fresh->getGatherBar()->getPercent(), 5) << "drawn at 5 when filled";
    // Long enough for a tick to redraw the bar. Three minutes are less than one percent of a day,
    // yet the bar shows 1 and not 0.
    stepFor(0.35);
    EXPECT_EQ(fresh->getGatherBar()->getPercent(), 1) << "its true percent from the next tick";
    EXPECT_EQ(day->getGatherBar()->getPercent(), 100);
    // Past a day the ticks leave the bar where it is.
    day->getGatherBar()->setPercent(7);
    // The text is remembered and then emptied, so finding it again proves that a tick wrote it.
    // The bar was set to 7 for the same reason: a tick that still drew it would put it back to
    // 100.
    const std::string before = day->getGatherTimeLabel()->getStringValue();
    day->getGatherTimeLabel()->setText("");
    stepFor(1.5);
    EXPECT_EQ(day->getGatherBar()->getPercent(), 7) << "the bar stops after a day";
    EXPECT_EQ(half->getGatherBar()->getPercent(), 50) << "within the day it follows";
    EXPECT_EQ(day->getGatherTimeLabel()->getStringValue(), before) << "the time is still written";
}

// The events carry different things: the start passes a pointer to a gather record, the end passes
// the bare tile id, and a discard passes a pointer to a field record. Each is matched to a row by
// its tile id, and the checks follow without a frame between, so the redraw has to happen inside
// the trigger.
TEST_F(GovernmentFields, GatherAndDiscardEventsRedrawTheRows) {
    WildInfoPanel* panel = openFieldsPanel();
    ASSERT_NE(panel, nullptr);
    fields(field(41253, 0) + "," + field(10101, 0));
    ASSERT_EQ(panel->getRows().size(), 2u);
    WildInfoItem* row = panel->getRows()[0];
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    MemGatherInfo info;
    info.wid = 41253;
    info.starttime = secondsAgo(43200);
    bus->trigger(GatherStarted, {&info});
    EXPECT_EQ(row->getGatherStartTime(), info.starttime);
    EXPECT_EQ(row->getGatherBar()->getPercent(), 50);
    EXPECT_EQ(panel->getRows()[1]->getGatherStartTime(), 0) << "another field";
    // The row keeps the start time in its own field record too, so both places must agree after
    // the event.
    EXPECT_EQ(row->getMem().gatherStarttime, info.starttime);
    bus->trigger(GatherEnded, {41253});
    // The end resets the start time to 0, the same value as a field that never gathered, and the
    // state label comes back.
    EXPECT_EQ(row->getGatherStartTime(), 0);
    EXPECT_TRUE(row->getStateLabel()->isVisible());

    // A discard of a tile that is not listed must leave the rows alone.
    MemCityField unknown;
    unknown.wid = 555;
    bus->trigger(FieldDiscarded, {&unknown});
    EXPECT_EQ(panel->getRows().size(), 2u);
    MemCityField discarded;
    discarded.wid = 41253;
    bus->trigger(FieldDiscarded, {&discarded});
    // The row, the panel's field list and the count shrink together. The remaining entry is the
    // second field, so the right one was taken out.
    ASSERT_EQ(panel->getRows().size(), 1u);
    EXPECT_EQ(panel->getFields()[0].wid, 10101);
    EXPECT_EQ(panel->getCountLabel()->getStringValue(), "1 / 4");
}

using Rename = GovernmentFixture;

TEST_F(Rename, TheNameCheckArmsConfirmAtTheNextHalfSecond) {
    // City type 0 allows renaming. The fixture's city is of type 2, for which the rename button is
    // disabled.
    setCityType(0);
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->getRenameButton()->isEnabled());
    touch(panel, panel->getRenameButton());
    ChangeCityNameDialog* dialog = topDialogOf<ChangeCityNameDialog>();
    ASSERT_NE(dialog, nullptr);
    // The goods dialog derives from the free one, so finding a ChangeCityNameDialog is not enough.
    // The cast rules out the paid variant.
    EXPECT_EQ(dynamic_cast<ChangeCityNameUseGoodDialog*>(dialog), nullptr) << "free the first time";
    EXPECT_EQ(dialog->getInput()->getStringValue(), "Harbour");
    struct Case {
        const char* name;
        bool armed;
    };
    // A name needs at least three characters and must differ from the present one. Length counts
    // characters and not bytes: the third name is two letters in four bytes and is refused, while
    // one more letter makes it three and passes.
    const Case cases[] = {{"Harbour", false}, {"Ab", false}, {"\xC3\x84\xC3\xB6", false}, {"\xC3\x84\xC3\xB6x", true},
                          {"Bay", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->getInput()->setText(c.name);
        // The check runs every half second and not on typing, so a little more than that must pass
        // before the button's state can be read.
        stepFor(0.55);
        EXPECT_EQ(dialog->getConfirmButton()->isTouchEnabled(), c.armed);
        EXPECT_EQ(dialog->getConfirmButton()->isBright(), c.armed);
    }
    dialog->onButtonClick(dialog->getClearButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(dialog->getInput()->getStringValue(), "");
    dialog->getInput()->setText("Bay");
    sent->take();
    // No time passes between typing and this click. The test calls the click handler itself, so it
    // need not wait for the next name check.
    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(City.changeCityName {"cityId":205030,"newName":"Bay"})"});
    errorReply("City", "changeCityName");
    EXPECT_TRUE(isOpen<ChangeCityNameDialog>()) << "a refused rename keeps the dialog";
    EXPECT_EQ(dialog->getInput()->getStringValue(), "Bay");
    // The refusal left the dialog usable, so the same click sends the name again and this time
    // gets an answer.
    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    reply("City", "changeCityName", R"({"newName": "Bay"})");
    step();
    EXPECT_EQ(panel->getNameLabel()->getStringValue(), "Bay");
    EXPECT_EQ(DataManager::getInstance()->getCity()->name, "Bay");
    // Success updates the panel's label and the city in the model, and marks the city as renamed.
    // That mark is what leads the next rename to the goods dialog.
    EXPECT_TRUE(DataManager::getInstance()->getCityRenamed());
    step(40);
    EXPECT_FALSE(isOpen<ChangeCityNameDialog>());
}

TEST_F(Rename, LaterRenamesBuyAndSpendGoods73) {
    setCityType(0);
    // With the free rename already spent, the same button opens the dialog that needs goods 73.
    DataManager::getInstance()->setCityRenamed(true);
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    sent->take();
    touch(panel, panel->getRenameButton());
    auto* dialog = topDialogOf<ChangeCityNameUseGoodDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(Goods.getSingleGoods {"gid":73})",
                                                      R"(Shop.getShopInfoByGids {"gids":"73"})"}));
    // Neither button shows before the replies, because the owned count decides which of them
    // belongs there.
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible());

    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 73, "name": "Scroll", "count": 0}})");
    // The shop answers with an offer for other goods, so the price label keeps the number from the
    // layout.
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 0, "gid": 12, "price": 5}]})");
    step();
    EXPECT_TRUE(dialog->getBuyButton()->isVisible()) << "buy only";
    EXPECT_FALSE(dialog->getConfirmButton()->isVisible());
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), "999") << "no first offer of 73";
    EXPECT_EQ(dialog->getRequirementLabel()->getStringValue(), "Use Scroll x 1");
    dialog->onButtonClick(dialog->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":0})"});
    // A refused purchase leaves the buy button and the owned count as they were.
    errorReply("Shop", "buyGoods");
    EXPECT_TRUE(dialog->getBuyButton()->isVisible());
    EXPECT_EQ(dialog->getOwnCountLabel()->getStringValue(), "0");

    dialog->onButtonClick(dialog->getCloseButton(), engine::ui::TouchEventType::ENDED);
    step(40);
    EXPECT_FALSE(isOpen<ChangeCityNameUseGoodDialog>());
    touch(panel, panel->getRenameButton());
    // Closing ended the first dialog, so the pointer has to be fetched again. The old one must not
    // be used after this.
    dialog = topDialogOf<ChangeCityNameUseGoodDialog>();
    ASSERT_NE(dialog, nullptr);
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 73, "name": "Scroll", "count": 0}})");
    reply("Shop", "getShopInfoByGids", R"({"goodsList": [{"id": 31, "gid": 73, "price": 80}]})");
    step();
    EXPECT_EQ(dialog->getPriceLabel()->getStringValue(), "80");
    // Reopening asked for the goods and the offer once more. Those requests are dropped so that
    // the next check sees only the purchase.
    sent->take();
    dialog->onButtonClick(dialog->getBuyButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Shop.buyGoods {"buyType":1,"count":1,"id":31})"});
    // The purchase reply carries a count but no name. The dialog asks for the goods again, and the
    // checks on the count and the buttons come after that second answer.
    reply("Shop", "buyGoods", R"({"goods": {"gid": 73, "count": 1}})");
    step();
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Goods.getSingleGoods {"gid":73})"});
    reply("Goods", "getSingleGoods", R"({"goods": {"gid": 73, "name": "Scroll", "count": 1}})");
    step();
    EXPECT_EQ(dialog->getOwnCountLabel()->getStringValue(), "1");
    EXPECT_FALSE(dialog->getBuyButton()->isVisible());
    EXPECT_TRUE(dialog->getConfirmButton()->isVisible());
    // Owning the scroll makes the button visible, but it stays locked while the input has not
    // passed the check. A different name of at least three characters, such as "Cove", unlocks it.
    EXPECT_FALSE(dialog->getConfirmButton()->isTouchEnabled()) << "until the name check";
    dialog->getInput()->setText("Cove");
    stepFor(0.55);
    EXPECT_TRUE(dialog->getConfirmButton()->isTouchEnabled());
}

TEST_F(Rename, ARenameFromTheGoodsDialogRefreshesNoPanel) {
    CityInfoPanel* panel = openCityPanel();
    ASSERT_NE(panel, nullptr);
    // Opens the dialog by its type number with empty data, which is why it knows no panel. It
    // still fills the input with the city's present name.
    BaseDialog* opened = view()->openDialog(ChangeCityNameDialog::kDialogType, BundleData(), "ChangeCityNameDialog");
    auto* dialog = dynamic_cast<ChangeCityNameDialog*>(opened);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPanel(), nullptr);
    EXPECT_EQ(dialog->getInput()->getStringValue(), "Harbour");
    // Lets the opening finish before the input is changed.
    step(40);
    dialog->getInput()->setText("Cove");
    dialog->onButtonClick(dialog->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    reply("City", "changeCityName", R"({"newName": "Cove"})");
    step();
    EXPECT_EQ(DataManager::getInstance()->getCity()->name, "Cove");
    // The model has the new name while the open panel still shows the old one, since the dialog
    // had no panel to tell.
    EXPECT_EQ(panel->getNameLabel()->getStringValue(), "Harbour");
}

} // namespace
} // namespace varnhelm::test
