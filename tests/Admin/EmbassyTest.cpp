// The embassy: the union shown (or "--" and the join button without one), the troops tab opened
// on the information reply, troops replaced by each reply, a troop sent home, the allow switch
// and one flag node however often the tab is refreshed.

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "Admin/AdminFixture.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Service/LogicMessageController.h"
#include "View/Admin/EmbassyDialog.h"
#include "View/Admin/UnionTroopItem.h"
#include "View/Admin/UnionTroopPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/UnionFlagNode.h"
#include "common/ReplyFeeder.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens the embassy, feeds building information with or without a union, and compares what the
// troops tab shows with what the dialog has stored. The information reply does the main work: it
// opens the tab, replaces the troop list and sets union name, flag and allow switch. Sending a
// troop home and changing the switch go the other way, as a request whose reply then updates the
// dialog. Each test sets the player's unionId itself before opening.
constexpr int kEmbassyId = 83;

class Embassy : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        loadStrings(R"({"embassy_txt_troopcount":"Troops: "})");
        MemBuilding embassy;
        embassy.id = kEmbassyId;
        embassy.bid = 12;
        embassy.cid = DataManager::getInstance()->getCurrentCityId();
        embassy.level = 5;
        DataManager::getInstance()->addBuilding(embassy);
    }
    // prepareShow() comes after the dialog is on screen, and tests call it again to reopen the
    // same dialog. The result is null if creation fails.
    EmbassyDialog* open() {
        EmbassyDialog* dialog = EmbassyDialog::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        showAndOpen(dialog);
        dialog->prepareShow(kEmbassyId, true);
        return dialog;
    }
    static Json::Value troop(int id, const char* name) {
        Json::Value t;
        t["id"] = id;
        t["username"] = name;
        // This is the moment of arrival, from which the stay is counted, despite the name of the
        // key.
        t["endtime"] = 1000;
        return t;
    }
    // Sends a complete information reply. Without a union the key is still there as an empty
    // object, and without troops the list is an empty array, so both cases are told by content and
    // not by a missing key.
    void feedInfo(bool withUnion, std::initializer_list<int> troops, int flag = 501191941) {
        Json::Value data = buildingInfoReply(kEmbassyId, 12, 5);
        data["allowTroop"] = 1;
        if (withUnion) {
            data["union"]["unionName"] = "Wolves";
            data["union"]["unionTag"] = "WOL";
            data["union"]["unionFlag"] = flag;
        } else {
            data["union"] = Json::Value(Json::objectValue);
        }
        data["unionTroops"] = Json::Value(Json::arrayValue);
        for (int id : troops) data["unionTroops"].append(troop(id, "Bo"));
        feedReply(data);
        step(2);
    }
};

TEST_F(Embassy, WithoutAUnionShowsTheJoinButton) {
    DataManager::getInstance()->getUser()->unionId = 0;
    EmbassyDialog* dialog = open();
    // The tab is asked for before its data is there; it opens when the reply below comes in.
    dialog->switchToNext();
    feedInfo(false, {});
    UnionTroopPanel* panel = dialog->getTroopPanel();
    ASSERT_NE(panel, nullptr) << "the troops tab opens on the information reply";
    EXPECT_EQ(dialog->getTabs()->getSelectedIndex(), 1);
    EXPECT_EQ(panel->getUnionName()->getStringValue(), "--");
    EXPECT_TRUE(panel->getJoinButton()->isVisible());
    EXPECT_FALSE(panel->getEnterButton()->isVisible());
    EXPECT_EQ(panel->getFlag(), nullptr);
}

TEST_F(Embassy, TroopsAreReplacedByEachReplyAndOneFlagStays) {
    DataManager::getInstance()->getUser()->unionId = 12;
    EmbassyDialog* dialog = open();
    dialog->switchToNext();
    feedInfo(true, {1, 2, 3});
    UnionTroopPanel* panel = dialog->getTroopPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getUnionName()->getStringValue(), "[WOL]Wolves");
    EXPECT_TRUE(panel->getEnterButton()->isVisible());
    EXPECT_FALSE(panel->getJoinButton()->isVisible());
    EXPECT_TRUE(panel->getAllowBox()->getSelectedState());
    EXPECT_EQ(panel->getRows().size(), 3u);
    EXPECT_EQ(panel->getTroopCount()->getStringValue(), "Troops: 3/5");

    // The same dialog is prepared again and gets the same three troops. Adding them to the old
    // ones would give six rows.
    dialog->prepareShow(kEmbassyId, true);
    feedInfo(true, {1, 2, 3});
    EXPECT_EQ(dialog->getTroops().size(), 3u);
    EXPECT_EQ(panel->getRows().size(), 3u) << "each troop once";
    ASSERT_NE(panel->getFlag(), nullptr);
    // Counts the flag nodes by type, so other children of the holder do not matter.
    int flags = 0;
    for (engine::Node* node : panel->getFlagHolder()->getChildren())
        if (dynamic_cast<UnionFlagNode*>(node)) ++flags;
    EXPECT_EQ(flags, 1);

    dialog->prepareShow(kEmbassyId, true);
    feedInfo(true, {1}, 0);
    EXPECT_EQ(panel->getFlag(), nullptr) << "flag id 0 adds none";
}

TEST_F(Embassy, AStayCountsFromTheArrivalWithoutWrappingAtTheClocksEnds) {
    struct Case {
        const char* name;
        Json::Value endtime;
        const char* stay;
    };
    // A stay is the time now minus the arrival. An arrival in the far future must give 0s, not a
    // negative time. For the earliest one the difference would overflow and stops at the largest
    // 64-bit count of milliseconds: 9223372036854775807 / 86400000 is 106751991167 days and a
    // little over 7 hours. The text keeps the two largest units, as in 1m30s.
    const Case cases[] = {
        {"arrived 90 s ago", Json::Value(static_cast<Json::Int64>(nowSeconds() - 90)), "1m30s"},
        {"arrives at the latest time", Json::Value(std::numeric_limits<Json::Int64>::max()), "0s"},
        {"arrived at the earliest time", Json::Value(std::numeric_limits<Json::Int64>::min()), "106751991167d7h"},
    };
    DataManager::getInstance()->getUser()->unionId = 12;
    EmbassyDialog* dialog = open();
    dialog->switchToNext();
    Json::Value data = buildingInfoReply(kEmbassyId, 12, 5);
    data["union"]["unionName"] = "Wolves";
    for (const Case& c : cases) {
        // The list is empty or missing at first, which counts as size 0, so the ids run 1, 2, 3 in
        // the order of the cases. The rows are compared by that same order.
        Json::Value t = troop(static_cast<int>(data["unionTroops"].size()) + 1, c.name);
        t["endtime"] = c.endtime;
        data["unionTroops"].append(t);
    }
    feedReply(data);
    step(2);
    UnionTroopPanel* panel = dialog->getTroopPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getRows().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(panel->getRows()[i]->getStayLabel()->getStringValue(), cases[i].stay) << cases[i].name;
}

TEST_F(Embassy, AKickedTroopLeavesAndTheCountDrops) {
    DataManager::getInstance()->getUser()->unionId = 12;
    EmbassyDialog* dialog = open();
    dialog->switchToNext();
    feedInfo(true, {1, 2, 3});
    UnionTroopPanel* panel = dialog->getTroopPanel();
    ASSERT_NE(panel, nullptr);
    // Row 1 is the troop with id 2, in the middle, so the removal can be seen to leave both
    // neighbours.
    UnionTroopItem* row = panel->getRows()[1];
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    EXPECT_NE(view()->getDialog(-42), nullptr) << "a row tap shows the troop's details";
    sent->take();
    // The handler tells the two taps apart by their sender: the row itself opens the details, its
    // kick button only the question.
    row->onButtonClick(row->getKickButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->count("City.kickBackFieldTroop"), 0) << "asks first";
    auto* warning = topDialogOf<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    // The answer is handed to the row directly instead of tapping the warning. Only this
    // confirmation sends the request.
    row->onKickWarningEvent(warning, WarningDialogEventConfirm);
    EXPECT_EQ(sent->count("City.kickBackFieldTroop"), 1);
    // The troop is dropped on this reply, found by the id 2 it carries. Ids 1 and 3 remain, so 3
    // moves up to index 1.
    reply("City", "kickBackFieldTroop", R"({"troop":{"id":2}})");
    step(2);
    ASSERT_EQ(dialog->getTroops().size(), 2u);
    EXPECT_EQ(dialog->getTroops()[1].troop.id, 3);
    EXPECT_EQ(panel->getRows().size(), 2u);
    EXPECT_EQ(panel->getTroopCount()->getStringValue(), "Troops: 2/5");
}

TEST_F(Embassy, TheAllowSwitchSendsAndTakesTheReply) {
    DataManager::getInstance()->getUser()->unionId = 12;
    EmbassyDialog* dialog = open();
    dialog->switchToNext();
    // This reply carries allowTroop 1, so the switch starts on and the change to off is a real
    // one.
    feedInfo(true, {});
    UnionTroopPanel* panel = dialog->getTroopPanel();
    ASSERT_NE(panel, nullptr);
    sent->take();
    panel->onAllowTroopCheckBox(panel->getAllowBox(), engine::ui::CheckBoxEventType::UNSELECTED);
    // Comparing the whole log shows that one request went out and nothing else. UNSELECTED is sent
    // as 0.
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(Union.allowTroops {"allowTroops":0})"});
    reply("Union", "allowTroops", R"({"allowTroops":0})");
    step(2);
    EXPECT_FALSE(dialog->isAllowTroop());
}

} // namespace
} // namespace varnhelm::test
