// The city switch: cards by the nobility's city count, discarding, the current city's card, the
// question-mark place, the move countdown; and the dispatch tab's slots, candidates and cells.

#include <climits>
#include <string>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/World/AssignChooseCityDialog.h"
#include "View/World/AssignPanel.h"
#include "View/World/CityAssignItems.h"
#include "View/World/StartTroopManager.h"
#include "View/World/SwitchCityDialog.h"
#include "View/World/SwitchCityItem.h"
#include "View/World/SwitchCityWarningDialog.h"
#include "View/World/SwitchPanel.h"
#include "World/WorldFixture.h"
#include "common/GameFixture.h"
#include "Util/LocalizationManager.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// In the y * 1000 + x form this is the city at (50, 412).
constexpr int kThirdCityId = 412050;

// Builds the city list reply, one entry per id in the order given. An id may be 0 or repeated, as
// nothing is checked. The move end time goes to city 310040 alone; the others have no such field.
std::string cityList(std::initializer_list<int> cids, long long moveEnd = 0) {
    std::string out = R"({"citys": [)";
    bool first = true;
    for (int cid : cids) {
        // The comma goes before each entry but the first, so the list has none at its end. The
        // explicit std::string is needed because two plain literals cannot be joined with +.
        out += (first ? "" : ",") + std::string(R"({"cid": )") + std::to_string(cid) + R"(, "name": "C)" +
               std::to_string(cid) + R"(", "type": 0, "morale": 80, "complaint": 5, "people": 900, "govermentLevel": 3)" +
               (cid == 310040 ? R"(, "moveCityEndTime": )" + std::to_string(moveEnd) : std::string()) + "}";
        first = false;
    }
    return out + "]}";
}

// Opens the switch dialog over the logged-in world, with room for four cities unless a test sets
// another limit. The replies are fed by hand, so a test decides what the cards are built from.
class SwitchCity : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        loadStrings(R"({"world_wild_txt_movecity": "Moving"})");
        setLimit(4);
        // Clears the requests of the login, so the counts in the tests begin at 0.
        sent->take();
    }
    // Replaces the whole nobility info, with the other fields at their defaults. The tests call it
    // before opening the dialog whose cards should follow it.
    static void setLimit(int cityCount) {
        MemNobilityInfo nobility;
        nobility.cityCount = cityCount;
        DataManager::getInstance()->setRealNobilityInfo(nobility);
    }
    ViewController* view() { return ViewController::getInstance(); }
    // Removes earlier dialogs first, so a test can open several times in a row. The wait covers
    // the slide-in, at whose end the city list is asked for. Gives null when the dialog cannot be
    // created.
    SwitchCityDialog* open() {
        view()->removeAllDialogs();
        step();
        SwitchCityDialog* dialog = SwitchCityDialog::create();
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow();
        stepFor(0.7);
        return dialog;
    }
    // Null while the other tab is open, since its panel is of another class.
    SwitchPanel* switchPanel(SwitchCityDialog* dialog) { return dynamic_cast<SwitchPanel*>(dialog->getCurrentPanel()); }
    // Takes in the cards that are no cities too: -1 for an empty place and -100 for the locked
    // card.
    static std::vector<int> cids(SwitchPanel* panel) {
        std::vector<int> out;
        for (const MemCityShortInfo& card : panel->getCards()) out.push_back(card.cid);
        return out;
    }
    // The list builds its widgets over time, so the tests step for a while after the reply before
    // they ask for a card.
    SwitchCityItem* card(SwitchPanel* panel, int index) {
        return dynamic_cast<SwitchCityItem*>(panel->getList()->getCreatedWidgetAt(index));
    }
    // The tab is switched before the list is fed, so that the reply reaches the panel that is
    // handed back.
    AssignPanel* openAssign(std::initializer_list<int> cities) {
        SwitchCityDialog* dialog = open();
        if (!dialog) return nullptr;
        dialog->switchTo(SwitchCityTabAssign);
        reply("City", "getCityList", cityList(cities));
        return dynamic_cast<AssignPanel*>(dialog->getCurrentPanel());
    }
    // Only id and name are filled in; the remaining fields keep their defaults.
    static MemCityShortInfo cityOf(int cid) {
        MemCityShortInfo city;
        city.cid = cid;
        city.name = "C" + std::to_string(cid);
        return city;
    }
};

// With a limit of 4 and two cities, two empty cards fill up the row and the locked card closes it:
// 2 + 2 + 1 = 5.
TEST_F(SwitchCity, CardsFollowTheNobilitysCityCount) {
    SwitchCityDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isSlideInEnded());
    EXPECT_EQ(sent->count("City.getCityList"), 1) << "asked once the slide-in is over";
    reply("City", "getCityList", cityList({kCityId, kSecondCityId}));
    stepFor(0.5);
    SwitchPanel* panel = switchPanel(dialog);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cids(panel), (std::vector<int>{kCityId, kSecondCityId, -1, -1, -100}));
    EXPECT_EQ(panel->getCountLabel()->getStringValue(), "2/4");
    EXPECT_EQ(panel->getList()->getItemCount(), 5);

    // Now the limit is below the number of cities. All three cities stay, the number of empty
    // cards must not go negative, and the label reads 3/2.
    setLimit(2);
    dialog = open();
    reply("City", "getCityList", cityList({kCityId, kSecondCityId, kThirdCityId}));
    EXPECT_EQ(cids(switchPanel(dialog)), (std::vector<int>{kCityId, kSecondCityId, kThirdCityId, -100}))
        << "more cities than the limit: no empty card";
    EXPECT_EQ(switchPanel(dialog)->getCountLabel()->getStringValue(), "3/2");
}

// The limit comes from the server and decides how many cards are built, so a huge value must not
// turn into as many cards.
TEST_F(SwitchCity, AHostileCityCountMakesAtMostAHundredCards) {
    // The count label shows the limit as sent; the cards stop at a hundred.
    struct Case {
        int limit;
        std::size_t cards;
    };
    // For the large limits it is two cities, 98 empty cards and the locked one, 101 in all; 100
    // meets the cap exactly and 101 is the first value beyond it. INT_MIN adds no empty card,
    // which leaves 2 + 1 = 3.
    for (const Case& c : {Case{INT_MAX, 101}, Case{101, 101}, Case{100, 101}, Case{INT_MIN, 3}}) {
        SCOPED_TRACE(c.limit);
        setLimit(c.limit);
        SwitchCityDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        reply("City", "getCityList", cityList({kCityId, kSecondCityId}));
        SwitchPanel* panel = switchPanel(dialog);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCards().size(), c.cards);
        EXPECT_EQ(panel->getCards().back().cid, -100) << "the locked card stays last";
        EXPECT_EQ(panel->getCountLabel()->getStringValue(), "2/" + std::to_string(c.limit));
    }
}

// Three cities at a limit of 4 start with one empty card. Discarding the middle one moves the
// third city up and adds a second empty card before the locked one, so the total stays 5.
TEST_F(SwitchCity, DiscardingKeepsTheOthersAndTheLockedCardLast) {
    SwitchCityDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    reply("City", "getCityList", cityList({kCityId, kSecondCityId, kThirdCityId}));
    SwitchPanel* panel = switchPanel(dialog);
    // The id in the reply is that of the second city, and the panel takes the card out by this id.
    reply("City", "discardCity", R"({"discardCity": {"cid": 310040, "name": "C310040"}})");
    stepFor(0.5);
    EXPECT_EQ(cids(panel), (std::vector<int>{kCityId, kThirdCityId, -1, -1, -100}));
    EXPECT_EQ(panel->getList()->getItemCount(), 5);
    EXPECT_EQ(panel->getCountLabel()->getStringValue(), "3/4") << "the count is not rewritten";
    // Called directly with an id that no card has; neither a city nor an empty card may go.
    panel->removeCity(999999);
    EXPECT_EQ(cids(panel).size(), 5u) << "an unknown city changes nothing";
}

TEST_F(SwitchCity, OwnCardsShowTheirPlaceAndTheCurrentCityOnlyItsLabel) {
    SwitchCityDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The third city has id 0, which gives no place on the map and makes its card show question
    // marks instead.
    reply("City", "getCityList", cityList({kCityId, kSecondCityId, 0}));
    stepFor(0.5);
    SwitchPanel* panel = switchPanel(dialog);
    // The cards come in the order of the reply, so index 0 is the city the player is in.
    SwitchCityItem* current = card(panel, 0);
    SwitchCityItem* other = card(panel, 1);
    SwitchCityItem* unknown = card(panel, 2);
    ASSERT_TRUE(current && other && unknown);
    EXPECT_TRUE(current->getWidget("label_current_city")->isEnabled());
    for (const char* name : {"btn_enter", "btn_world", "btn_discard_city"}) {
        EXPECT_FALSE(current->getWidget(name)->isEnabled()) << name;
        EXPECT_TRUE(other->getWidget(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(other->getWidget("label_current_city")->isEnabled());
    // The place is worked out from the id, x first: 310040 gives 40 and 310.
    EXPECT_EQ(other->getLabel("text_city_name")->getStringValue(), "C310040<font color='#4762a7'>(40, 310)</font>");
    EXPECT_EQ(unknown->getLabel("text_city_name")->getStringValue(), "C0<font color='#4762a7'>(???, ?]</font>");
    EXPECT_EQ(other->getLabel("text_morale")->getStringValue(), "80/5");
    SwitchCityItem* locked = SwitchCityItem::create();
    ASSERT_NE(locked, nullptr);
    // A locked card stands for no city, so it has to cope with a null one.
    locked->prepareShow(nullptr, SwitchCityTypeLocked);
    EXPECT_EQ(locked->getKind(), SwitchCityTypeLocked);
    EXPECT_TRUE(locked->getWidget("img_lock")->isEnabled());
    EXPECT_FALSE(locked->getWidget("btn_enter")->isEnabled());

    EventRecorder events(GameController::getInstance()->getLogicMessageController());
    events.listen({SwitchToCity});
    // The handlers are called directly, which also reaches a button that is hidden. The current
    // city's card must therefore refuse the click itself, and just the other card's event is
    // recorded.
    other->onButtonClick(other->getWidget("btn_world"), engine::ui::TouchEventType::ENDED);
    current->onButtonClick(current->getWidget("btn_enter"), engine::ui::TouchEventType::ENDED);
    const std::vector<std::string> raised = events.take();
    ASSERT_EQ(raised.size(), 1u) << "not for the current city";
    EXPECT_NE(raised[0].find("310040, 3"), std::string::npos) << raised[0];
}

// The label's text is markup, with the place in a font tag, so a raw name could bring in tags of
// its own. The comparison looks at the beginning alone because the place follows the name.
TEST_F(SwitchCity, NamesAreEscapedInTheCardMarkup) {
    SwitchCityDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    reply("City", "getCityList", R"({"citys": [{"cid": 310040, "name": "<b>X</b>"}]})");
    stepFor(0.5);
    SwitchCityItem* item = card(switchPanel(dialog), 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getLabel("text_city_name")->getStringValue().rfind("&lt;b&gt;X&lt;/b&gt;", 0), 0u);
}

TEST_F(SwitchCity, AMoveCountsDownEachSecondAndItsButtonOpensTheMoveWarning) {
    SwitchCityDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The end time is 100 s ahead, far enough for the countdown to keep running through the whole
    // test.
    const long long end = static_cast<long long>(now()) + 100;
    reply("City", "getCityList", cityList({kCityId, kSecondCityId}, end));
    stepFor(0.5);
    // Index 1 is the city 310040, the one that the list gives the move end time.
    SwitchCityItem* moving = card(switchPanel(dialog), 1);
    ASSERT_NE(moving, nullptr);
    EXPECT_TRUE(moving->getWidget("btn_aftermove")->isEnabled());
    // Slightly over a second, so the first tick has surely happened. One more second then has to
    // bring a different text.
    stepFor(1.05);
    const std::string first = moving->getLabel("lbl_movetime")->getStringValue();
    stepFor(1.0);
    const std::string second = moving->getLabel("lbl_movetime")->getStringValue();
    EXPECT_EQ(first.rfind("Moving: ", 0), 0u);
    EXPECT_NE(first, second) << "ticks each second";
    moving->onButtonClick(moving->getWidget("btn_aftermove"), engine::ui::TouchEventType::ENDED);
    stepFor(0.5);
    auto* warning = view()->getDialogOf<SwitchCityWarningDialog>(-210);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getTitle()->getStringValue(),
              LocalizationManager::getInstance()->getString("city_warning_movecity_title"));
}

// The dialog is opened step by step here, because the guide effect has to be switched on between
// showing the dialog and preparing it, and the helper leaves no room for that.
TEST_F(SwitchCity, TheGuideEffectPulsesTheCardButtons) {
    view()->removeAllDialogs();
    step();
    SwitchCityDialog* dialog = SwitchCityDialog::create();
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog);
    dialog->showGuideEffect();
    dialog->prepareShow();
    stepFor(0.7);
    EXPECT_TRUE(dialog->isShowGuideEffect());
    reply("City", "getCityList", cityList({kCityId, kSecondCityId}));
    stepFor(0.5);
    SwitchCityItem* other = card(switchPanel(dialog), 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getWidget("btn_enter")->getNumberOfRunningActions(), 2u) << "scale and brightness";
    // The pulse needs a moment to grow before the scale can be told from 1.
    stepFor(0.3);
    EXPECT_GT(other->getWidget("btn_enter")->getScale(), 1.f);
    // Together with the waits above this is 2.3 s after the reply, past the 1.7 s at which the
    // arrow rectangle appears.
    stepFor(1.5);
    EXPECT_NE(other->getGuideRect(), nullptr) << "the arrow rectangle after 1.7 s";
    EXPECT_EQ(card(switchPanel(dialog), 0)->getGuideRect(), nullptr) << "not where enter is hidden";
}

// With a single city the source can be filled but the target cannot, so there is no pair to send
// between and both buttons stay off.
TEST_F(SwitchCity, OneCityLeavesTheButtonsDim) {
    AssignPanel* panel = openAssign({kCityId});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getRows().size(), 1u);
    EXPECT_TRUE(panel->getRows()[0]->isSelected());
    EXPECT_EQ(sent->count("City.getCitySoldierAndResInfo"), 1);
    MemCityShortInfo only = cityOf(kCityId);
    // The true in the event means the source slot. The city is passed by address, so it has to
    // live until the trigger returns.
    GameController::getInstance()->getLogicMessageController()->trigger(AssignCityChosen, {true, &only});
    EXPECT_TRUE(panel->hasSource());
    EXPECT_TRUE(panel->getCandidates().empty()) << "nothing left for the target";
    EXPECT_FALSE(panel->getButton("btn_confirm")->isTouchEnabled());
    EXPECT_FALSE(panel->getButton("btn_dispatch")->isBright());
}

// Follows one pair through two swaps. The first city is the source, a swap makes it the target
// with the source empty, the third city fills the source, and a second swap leaves the first as
// source and the third as target.
TEST_F(SwitchCity, SlotsNeverHoldTheSameCityAndASwapMovesALoneSource) {
    AssignPanel* panel = openAssign({kCityId, kSecondCityId, kThirdCityId});
    ASSERT_NE(panel, nullptr);
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    MemCityShortInfo first = cityOf(kCityId);
    bus->trigger(AssignCityChosen, {true, &first});
    // The source is left out of the candidates, so two of the three cities remain.
    ASSERT_EQ(panel->getCandidates().size(), 2u);
    EXPECT_EQ(panel->getCandidates()[0].cid, kSecondCityId);
    // A swap with one slot filled moves the city over and empties the slot it came from, instead
    // of copying it.
    panel->reverseCityTargets();
    EXPECT_FALSE(panel->hasSource());
    ASSERT_TRUE(panel->hasTarget());
    EXPECT_EQ(panel->getTarget().cid, kCityId);

    MemCityShortInfo third = cityOf(kThirdCityId);
    bus->trigger(AssignCityChosen, {true, &third});
    // Both slots are filled now, which is what the confirm button waits for.
    EXPECT_TRUE(panel->getButton("btn_confirm")->isTouchEnabled());
    panel->reverseCityTargets();
    EXPECT_EQ(panel->getSource().cid, kCityId);
    EXPECT_EQ(panel->getTarget().cid, kThirdCityId);
    EXPECT_EQ(panel->getCandidates().size(), 1u);
    panel->onButtonClick(panel->getButton("btn_dispatch"), engine::ui::TouchEventType::ENDED);
    // The dispatch button passes the pair to the manager in its present order, after the swap:
    // from the first city to the third.
    EXPECT_EQ(StartTroopManager::getInstance()->getOrder(), StartTroopOrderDispatch);
    EXPECT_EQ(StartTroopManager::getInstance()->getSourceCityId(), kCityId);
    EXPECT_EQ(StartTroopManager::getInstance()->getTargetCityId(), kThirdCityId);

    // A click on a slot that is already filled opens the choice again. It offers the second city
    // alone, leaving out the slot's own city as well as the other slot's.
    panel->onButtonClick(panel->getSourceSlot(), engine::ui::TouchEventType::ENDED);
    stepFor(0.6);
    auto* choose = view()->getDialogOf<AssignChooseCityDialog>(-62);
    ASSERT_NE(choose, nullptr);
    ASSERT_EQ(choose->getCities().size(), 1u);
    EXPECT_EQ(choose->getCities()[0].cid, kSecondCityId) << "the chosen cities are no candidates";
}

// The cells are there for every kind whether or not the reply names it: kind 3 is at index 2 with
// 1500 shortened to 1.5k, and an unnamed kind shows 0.
TEST_F(SwitchCity, ACityWithoutSoldiersShowsTwelveZeroCellsAndFiveResources) {
    AssignPanel* panel = openAssign({kCityId});
    ASSERT_NE(panel, nullptr);
    reply("City", "getCitySoldierAndResInfo",
          R"({"soldierList": [{"sid": 3, "count": 1500}], "defenceList": [], "cityRes": {"food": 10, "gold": 7}})");
    ASSERT_EQ(panel->getSoldierCells().size(), 12u);
    ASSERT_EQ(panel->getResourceCells().size(), 5u);
    EXPECT_EQ(panel->getSoldierCells()[0]->getCountText(), "0");
    EXPECT_EQ(panel->getSoldierCells()[2]->getCountText(), "1.5k");
    EXPECT_EQ(panel->getResourceCells()[0]->getCountText(), "10") << "food first";
    EXPECT_EQ(panel->getResourceCells()[4]->getCountText(), "7") << "gold last";
    const engine::Point p0 = panel->getSoldierCells()[0]->getPosition();
    const engine::Point p4 = panel->getSoldierCells()[4]->getPosition();
    // Four cells make a row: the fifth starts again at x 0, one row of 80 lower, and neighbours
    // are 130 apart.
    EXPECT_FLOAT_EQ(p4.x, 0.f);
    EXPECT_FLOAT_EQ(p0.y - p4.y, 80.f);
    EXPECT_FLOAT_EQ(panel->getSoldierCells()[1]->getPositionX(), 130.f);
    // A second reply with empty lists must still give a full set, and the old cells have to go
    // first or there would be 24.
    reply("City", "getCitySoldierAndResInfo", R"({"soldierList": [], "cityRes": {}})");
    EXPECT_EQ(panel->getSoldierCells().size(), 12u) << "cells are replaced, not added";
}

} // namespace
} // namespace varnhelm::test
