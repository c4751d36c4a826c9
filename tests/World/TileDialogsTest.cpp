// The city tile popups: the factory's pick, texts by owner, the button table by relation flag and
// the current city's type, war notifications, war under protection and the order buttons.

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceUtil.h"
#include "Util/WorldIds.h"
#include "View/World/AdvanceCityTileInfoDialog.h"
#include "View/World/CityTileInfoDialog.h"
#include "View/World/FavoriteEditDialog.h"
#include "View/World/GovernRegionButton.h"
#include "View/World/StartTroopDialog.h"
#include "View/World/StartTroopManager.h"
#include "View/World/WildTileInfoDialog.h"
#include "World/WorldFixture.h"
#include "common/GameFixture.h"
#include "particles/ParticleSystemQuad.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Opens the map popup for made-up tiles and cities, then checks which controls it shows, what its
// labels say and what a press sends or opens. The fixture builds the grid and city records, clears
// the screen before each popup it opens, and hands back a pointer that is good until that popup
// closes. Results are read from the dialog's getters, from the sent requests, or from an event
// recorder on the message bus. The current city's type and the user's state live in a shared
// singleton, so tests whose outcome depends on them set them before opening the popup.
constexpr int kForeign = 206031;

class TileDialogs : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A key left out here appears in a label as the key followed by a marker. The type 4 case
        // of CityPictureByType relies on this, so adding world_city_txt_capital_govern_region
        // would change what it must expect.
        loadStrings(R"({"world_city_txt_user": "Lord ", "world_city_txt_prestige": "Prestige ",
            "world_city_txt_alliance": "Union ", "world_city_txt_province": "Province ",
            "common_province_names": ["North", "South"]})");
        // Drops what the base setup sent, so a test starts from an empty request log.
        sent->take();
    }
    // The grid holds a grid id converted from the tile id, while the city record keeps the tile id
    // itself as its cid. Type 0 is a city tile for the factory and type 1 a wild one.
    static MemWorldGridInfo gridOf(int tileId, int type = 0, int province = 1) {
        MemWorldGridInfo grid;
        grid.wid = WorldIds::gridIdFromTileId(tileId);
        grid.type = type;
        grid.province = province;
        return grid;
    }
    // Each field that reaches a label or picture gets a value that is easy to tell apart. The
    // unionId must not be 0 by default, because a city with 0 shows "--" in place of its union
    // even when tag and name are set.
    static MemWorldCityInfo cityOf(int tileId, int flag, int uid = 900, int type = 0) {
        MemWorldCityInfo city;
        city.cid = tileId;
        city.flag = flag;
        city.uid = uid;
        city.type = type;
        city.userName = "Bob";
        city.cityName = "Hold";
        city.prestige = 321;
        city.unionId = 7;
        city.unionTag = "TG";
        city.unionName = "Wolves";
        city.userFace = 3;
        return city;
    }
    // Removing the old popups and stepping once comes first, so a later lookup by dialog type
    // cannot find one from an earlier call. This also means a pointer from an earlier open() must
    // not be used again. The result is null when the factory makes no dialog, and callers check
    // for that.
    TileInfoDialog* open(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
        view()->removeAllDialogs();
        step();
        TileInfoDialog* dialog = TileInfoDialog::create(&grid, city);
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow(&grid, city);
        stepFor(0.5);
        return dialog;
    }
    // Covers ordinary cities only, since both the grid type and the city type stay 0. The cast
    // gives null for another kind of popup as well as for none, so one null check in the caller
    // covers both. The city record ends with this call while tests go on reading getCityInfo(), so
    // the helper relies on the dialog having a record of its own by then.
    CityTileInfoDialog* openCity(int flag, int uid = 900, int tileId = kForeign, int province = 1) {
        const MemWorldCityInfo city = cityOf(tileId, flag, uid);
        return dynamic_cast<CityTileInfoDialog*>(open(gridOf(tileId, 0, province), &city));
    }
    ViewController* view() { return ViewController::getInstance(); }
    // Calls the handler directly instead of sending a touch through the view, so nothing here
    // checks that the button is enabled or can be reached. Tests that care about that use
    // shownButtons().
    static void press(TileInfoDialog* dialog, engine::ui::Widget* widget) {
        dialog->onButtonClick(widget, engine::ui::TouchEventType::ENDED);
    }
    // The order buttons shown, each with its row and slot ("war U1"), sorted.
    static std::string shownButtons(CityTileInfoDialog* dialog) {
        std::vector<std::string> out;
        for (const char* name : {"btn_tactic", "btn_war", "btn_decree", "btn_scout", "btn_pillage", "btn_occupy",
                                 "btn_enter", "btn_transfer", "btn_dispatch"}) {
            engine::ui::Button* button = dialog->getButton(name);
            if (!button->isEnabled()) continue;
            const engine::Point p = button->getPosition();
            // The exact float comparison works because a button is expected to sit on the very
            // constants of the dialog. A button placed anywhere else yields "?" or slot -1, which
            // matches none of the expected strings.
            const char* row = p.y == CityTileInfoDialog::kUpperRowY ? "U" : p.y == CityTileInfoDialog::kLowerRowY ? "L" : "?";
            int slot = -1;
            for (int i = 0; i < CityTileInfoDialog::kSlotCount; ++i)
                if (p.x == CityTileInfoDialog::kSlotX[i]) slot = i;
            // Skipping four characters drops the "btn_" prefix, so "btn_war" on the upper row in
            // slot 1 becomes "war U1".
            out.push_back(std::string(name + 4) + " " + row + std::to_string(slot));
        }
        // Sorting frees the expected strings from the order of the name list above; they must be
        // written alphabetically instead.
        std::sort(out.begin(), out.end());
        std::string joined;
        for (const std::string& s : out) joined += (joined.empty() ? "" : ", ") + s;
        return joined;
    }
};

TEST_F(TileDialogs, TheFactoryPicksThePopupByGridAndCityType) {
    const MemWorldCityInfo player = cityOf(kForeign, 3);
    MemWorldCityInfo county = cityOf(kForeign, 3, 894, 1);
    const MemWorldGridInfo wild = gridOf(kForeign, 1);
    const MemWorldGridInfo cityGrid = gridOf(kForeign, 0);
    // The wild grid is paired with the same player city as the next case, so the grid type alone
    // must decide between the two.
    TileInfoDialog* dialog = TileInfoDialog::create(&wild, &player);
    ASSERT_NE(dialog, nullptr);
    // typeid compares the exact class, where a dynamic_cast would also accept a class derived from
    // it.
    EXPECT_EQ(typeid(*dialog), typeid(WildTileInfoDialog)) << "wild and field tiles";
    dialog = TileInfoDialog::create(&cityGrid, &player);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(typeid(*dialog), typeid(CityTileInfoDialog));
    EXPECT_EQ(dialog->getJsonFile(), "TarnholtUI/world_city_dlg.json");
    dialog = TileInfoDialog::create(&cityGrid, &county);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(typeid(*dialog), typeid(AdvanceCityTileInfoDialog));
    EXPECT_EQ(dialog->getJsonFile(), "TarnholtUI/world_npc_city_dlg.json");
    // Later tests look the popup up by this number to see whether it has closed.
    EXPECT_EQ(dialog->getDialogType(), -28);
}

TEST_F(TileDialogs, ButtonsFollowTheRelationFlagAndTheCurrentCitysType) {
    // One row per relation flag, with flag 0 split by whether the tile is the current city. The
    // last two fields are the expected shownButtons() strings for a current city of type 0 and of
    // a type above 0.
    struct Case {
        int flag;
        bool currentCity;
        const char* withoutDecree;
        const char* withDecree;
    };
    // For flags 1 to 9 a current city of type above 0 adds decree in U2, while flag 0 looks the
    // same either way. Only flag 1 has to make room: its transfer button moves from U2 to U1. War
    // is offered for flags 3, 7 and 9, in U1.
    const Case cases[] = {
        {0, true, "enter U2, tactic U0", "enter U2, tactic U0"},
        {0, false, "dispatch L2, enter U2, tactic U0, transfer L0", "dispatch L2, enter U2, tactic U0, transfer L0"},
        {1, false, "dispatch U0, transfer U2", "decree U2, dispatch U0, transfer U1"},
        {2, false, "", "decree U2"},
        {3, false, "scout L0, tactic U0, war U1", "decree U2, scout L0, tactic U0, war U1"},
        {4, false, "occupy L2, pillage L1, scout L0, tactic U0", "decree U2, occupy L2, pillage L1, scout L0, tactic U0"},
        {5, false, "occupy L2, pillage L1, scout L0, tactic U0", "decree U2, occupy L2, pillage L1, scout L0, tactic U0"},
        {6, false, "occupy L2, pillage L1, scout L0, tactic U0", "decree U2, occupy L2, pillage L1, scout L0, tactic U0"},
        {7, false, "occupy L2, pillage L1, scout L0, tactic U0, war U1",
         "decree U2, occupy L2, pillage L1, scout L0, tactic U0, war U1"},
        {8, false, "occupy L2, pillage L1, scout L0, tactic U0", "decree U2, occupy L2, pillage L1, scout L0, tactic U0"},
        {9, false, "occupy L2, pillage L1, scout L0, tactic U0, war U1",
         "decree U2, occupy L2, pillage L1, scout L0, tactic U0, war U1"},
    };
    for (int currentType : {0, 2}) {
        DataManager::getInstance()->getCity()->type = currentType;
        for (const Case& c : cases) {
            SCOPED_TRACE("flag " + std::to_string(c.flag) + (c.currentCity ? " (current city)" : "") + ", current type " +
                         std::to_string(currentType));
            // A popup with flag 0 is opened under the player's own uid so that flag and owner
            // agree, and the tile id then tells the current city from another one of the player's.
            CityTileInfoDialog* dialog = openCity(c.flag, c.flag == 0 ? kUid : 900, c.currentCity ? kCityId : kForeign);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(shownButtons(dialog), currentType > 0 ? c.withDecree : c.withoutDecree);
            // The label belongs to flag 2 alone, the flag that has no order buttons at all while
            // the current city is of type 0.
            EXPECT_EQ(dialog->getLabel("text_friend_union")->isEnabled(), c.flag == 2);
        }
    }
}

TEST_F(TileDialogs, OwnersTextsAndFaces) {
    struct Case {
        int uid;
        bool picture;
        bool player;
        const char* prestige;
        const char* unionText;
    };
    // The records differ only in uid, so the uid alone must cause the differences. 894 hides the
    // city picture and blanks prestige and union, 896 shows them but is still no player, and 897
    // is the first of the three with an avatar and the view and mail buttons.
    const Case cases[] = {{894, false, false, "Prestige --", "Union --"},
                          {896, true, false, "Prestige 321", "Union [TG]Wolves"},
                          {897, true, true, "Prestige 321", "Union [TG]Wolves"}};
    // Registers both candidate pictures for face 3, so that the texture name read below depends on
    // the popup's choice and not on which file exists.
    for (const std::string& face : {ResourceUtil::getAvatarIcon(3), ResourceUtil::getHeroFaceIcon(3)})
        addPicture(face, 80, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        CityTileInfoDialog* dialog = openCity(3, c.uid);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCityPanel()->isEnabled(), c.picture);
        EXPECT_EQ(dialog->getLabel("text_prestige")->getStringValue(), c.prestige);
        EXPECT_EQ(dialog->getLabel("text_union_name")->getStringValue(), c.unionText);
        EXPECT_EQ(dialog->getLabel("text_hero_name")->getStringValue(), "Lord Bob");
        EXPECT_EQ(dialog->getUserFace()->getTextureFile(),
                  c.player ? ResourceUtil::getAvatarIcon(3) : ResourceUtil::getHeroFaceIcon(3));
        EXPECT_EQ(dialog->getButton("btn_view")->isEnabled(), c.player);
        EXPECT_EQ(dialog->getButton("btn_mail")->isEnabled(), c.player);
        // The last three digits of the tile id come first: 206031 is shown as (31, 206).
        EXPECT_EQ(dialog->getLabel("text_tile_location")->getStringValue(), "(31, 206)");
        EXPECT_EQ(dialog->getLabel("label_tile_type")->getStringValue(), "Hold");
    }
    // Tag and name stay filled in, so the "--" must come from the id being 0.
    MemWorldCityInfo withoutUnion = cityOf(kForeign, 3, 900);
    withoutUnion.unionId = 0;
    auto* dialog = dynamic_cast<CityTileInfoDialog*>(open(gridOf(kForeign), &withoutUnion));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLabel("text_union_name")->getStringValue(), "Union --");
}

TEST_F(TileDialogs, TheProvinceComesFromTheArrayAndAnIndexOutsideShowsTheMarker) {
    struct Case {
        int province;
        const char* shown;
    };
    // Province numbers count from 1, so 1 is the first name in the array and 2 the last. Both 0
    // and 99 fall outside and show the array's key with the marker instead of failing.
    const Case cases[] = {{1, "Province North"}, {2, "Province South"},
                          {0, "Province common_province_names???Index Out Of Bounds"},
                          {99, "Province common_province_names???Index Out Of Bounds"}};
    for (const Case& c : cases) {
        CityTileInfoDialog* dialog = openCity(3, 900, kForeign, c.province);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLabel("text_province")->getStringValue(), c.shown) << c.province;
    }
}

TEST_F(TileDialogs, CityPictureByType) {
    {
        const MemWorldCityInfo city = cityOf(kForeign, 3, 900, 0);
        auto* dialog = dynamic_cast<CityTileInfoDialog*>(open(gridOf(kForeign), &city));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->getCityPanel()->isEnabled());
        EXPECT_FALSE(dialog->getCityBack()->isEnabled());
        EXPECT_FALSE(dialog->getTypeBack()->isEnabled());
        EXPECT_EQ(dialog->getCityPanel()->getPositionY(), 721.f);
        ASSERT_NE(dialog->getSkeleton(), nullptr);
        EXPECT_EQ(dialog->getSkeleton()->getSkin(), "rank1");
        EXPECT_FALSE(dialog->getParticles()->isVisible());
    }
    // Types 1 to 4 all open the advanced popup. They split in the middle: 1 and 2 offer the region
    // button, 3 and 4 show the particles.
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        const MemWorldCityInfo city = cityOf(kForeign, 3, 710, type);
        auto* dialog = dynamic_cast<AdvanceCityTileInfoDialog*>(open(gridOf(kForeign), &city));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->getCityBack()->isEnabled());
        EXPECT_EQ(dialog->getSkeleton()->getSkin(), "rank2");
        EXPECT_EQ(dialog->getParticles()->isVisible(), type >= 3);
        EXPECT_EQ(dialog->getRegionButton()->isEnabled(), type <= 2);
        // Types 1 and 2 show the size of their region and type 3 the city's name from cityOf().
        // Type 4 asks for a string that SetUp() does not load, so the marker in the label proves
        // which key was used.
        EXPECT_EQ(dialog->getLabel("pnl_description/text_region")->getStringValue(),
                  type == 1 ? "10*10" : type == 2 ? "50*50" : type == 3 ? "Hold" : "world_city_txt_capital_govern_region???Key Not Found");
    }
}

// The presses that take an own city's popup down under its own handler: each does its work once
// and reads nothing of the popup after it went.
TEST_F(TileDialogs, AnOwnCitysPopupClosedByItsOwnPressActsOnce) {
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    EventRecorder events(bus);
    events.listen({ShowGovernRegion});
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        const MemWorldCityInfo city = cityOf(kForeign, 3, 710, type);
        auto* dialog = dynamic_cast<AdvanceCityTileInfoDialog*>(open(gridOf(kForeign), &city));
        ASSERT_NE(dialog, nullptr);
        press(dialog, dialog->getButton("btn_favorite"));
        // The popup goes away during this step, so from here on the test reads the editor and no
        // longer touches the dialog pointer.
        step();
        auto* edit = view()->getDialogOf<FavoriteEditDialog>(FavoriteEditDialog::kDialogType);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->getFavourite().cid, kForeign);
        EXPECT_EQ(view()->getDialogOf<CityTileInfoDialog>(-28), nullptr);
        EXPECT_TRUE(events.take().empty());
    }
    // Stops at type 2 because the region button is disabled for types 3 and 4.
    for (int type = 1; type <= 2; ++type) {
        SCOPED_TRACE(type);
        const MemWorldCityInfo city = cityOf(kForeign, 3, 710, type);
        auto* dialog = dynamic_cast<AdvanceCityTileInfoDialog*>(open(gridOf(kForeign), &city));
        ASSERT_NE(dialog, nullptr);
        press(dialog, dialog->getRegionButton());
        stepFor(0.5);
        // Comparing with a list of one entry checks the count and the arguments together: a second
        // event would fail it just as a wrong tile or type would.
        EXPECT_EQ(events.take(), std::vector<std::string>{"ShowGovernRegion(" + std::to_string(kForeign) + ", " +
                                                          std::to_string(type) + ")"});
        EXPECT_EQ(view()->getDialogOf<CityTileInfoDialog>(-28), nullptr);
    }
}

TEST_F(TileDialogs, AWarNotificationTurnsAnOpenForeignPopupIntoTheAttackSet) {
    // With type 0 no decree button appears, which keeps the expected set below to the orders that
    // the flag brings.
    DataManager::getInstance()->getCity()->type = 0;
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    CityTileInfoDialog* dialog = openCity(3);
    ASSERT_NE(dialog, nullptr);
    // The arguments are the player, the popup's owner and a state. State 0 turns flag 3 into 8,
    // state 1 gives 6, and a state such as 5 changes nothing.
    bus->trigger(WarDeclared, {kUid, 900, 0});
    EXPECT_EQ(dialog->getCityInfo()->flag, 8);
    // Compared with flag 3 the war button is gone, and pillage and occupy have been added.
    EXPECT_EQ(shownButtons(dialog), "occupy L2, pillage L1, scout L0, tactic U0");
    bus->trigger(WarDeclared, {kUid, 900, 1});
    EXPECT_EQ(dialog->getCityInfo()->flag, 6);
    bus->trigger(WarDeclared, {kUid, 900, 5});
    EXPECT_EQ(dialog->getCityInfo()->flag, 6) << "another state leaves the flag";

    dialog = openCity(0, kUid, kSecondCityId);
    ASSERT_NE(dialog, nullptr);
    bus->trigger(WarDeclared, {kUid, 900, 0});
    EXPECT_EQ(dialog->getCityInfo()->flag, 0) << "the player's own city stays";
    // From here the dialog pointer is dead, so the last check only triggers the bus. A popup still
    // registered there would be called after its removal.
    view()->removeAllDialogs();
    step();
    EXPECT_NO_FATAL_FAILURE(bus->trigger(WarDeclared, {kUid, 900, 0})) << "a closed popup no longer listens";
}

TEST_F(TileDialogs, WarWhileProtectedAsksFirst) {
    MemUser* user = DataManager::getInstance()->getUser();
    user->state = 0;
    CityTileInfoDialog* dialog = openCity(3);
    ASSERT_NE(dialog, nullptr);
    press(dialog, dialog->getButton("btn_war"));
    // Taking the requests also empties the list, so each later check counts only what was sent
    // since the one before.
    std::vector<Json::Value> wars = takeRequests("World.startWar");
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]["targetUid"].asInt(), 900);

    // With state 2 the press must raise the warning and hold the request back until the answer
    // comes.
    user->state = 2;
    press(dialog, dialog->getButton("btn_war"));
    EXPECT_TRUE(takeRequests("World.startWar").empty());
    auto* warning = view()->getDialogOf<CommonWarningDialog>(CommonWarningDialog::kDialogType);
    ASSERT_NE(warning, nullptr);
    // The answer goes straight to the popup's handler instead of through a button of the warning.
    // That leaves the warning open, so the same one can be answered twice, first with cancel and
    // then with confirm.
    dialog->onWaringDialogEvent(warning, WarningDialogEventClose);
    EXPECT_TRUE(takeRequests("World.startWar").empty()) << "cancelling sends nothing";
    dialog->onWaringDialogEvent(warning, WarningDialogEventConfirm);
    EXPECT_EQ(takeRequests("World.startWar").size(), 1u);
}

TEST_F(TileDialogs, OrderButtonsStartTheTroopAndCloseThePopup) {
    struct Case {
        const char* button;
        StartTroopOrder order;
        int flag;
    };
    // Each button is paired with a flag that offers it: 6 has scout, pillage and occupy, and 1 has
    // transfer and dispatch.
    const Case cases[] = {{"btn_scout", StartTroopOrderScout, 6},
                          {"btn_pillage", StartTroopOrderPillage, 6},
                          {"btn_occupy", StartTroopOrderOccupy, 6},
                          {"btn_transfer", StartTroopOrderTransfer, 1},
                          {"btn_dispatch", StartTroopOrderDispatch, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CityTileInfoDialog* dialog = openCity(c.flag);
        ASSERT_NE(dialog, nullptr);
        press(dialog, dialog->getButton(c.button));
        // The manager is filled within the press itself, so it is read before the step that takes
        // the popup down. The source is the current city and the target is the tile of the popup.
        EXPECT_EQ(StartTroopManager::getInstance()->getOrder(), c.order);
        EXPECT_EQ(StartTroopManager::getInstance()->getSourceCityId(), kCityId);
        EXPECT_EQ(StartTroopManager::getInstance()->getTargetCityId(), kForeign);
        step();
        EXPECT_EQ(view()->getDialogOf<CityTileInfoDialog>(-28), nullptr);
    }
}

TEST_F(TileDialogs, OtherButtonsOpenTheirDialogsByType) {
    CityTileInfoDialog* dialog = openCity(3, 900);
    ASSERT_NE(dialog, nullptr);
    press(dialog, dialog->getButton("btn_favorite"));
    step();
    auto* edit = view()->getDialogOf<FavoriteEditDialog>(FavoriteEditDialog::kDialogType);
    ASSERT_NE(edit, nullptr) << "the favourite editor in add mode";
    EXPECT_EQ(edit->getMode(), FavoriteEditDialog::ModeAdd);
    EXPECT_EQ(edit->getFavourite().cid, kForeign);
    EXPECT_EQ(edit->getFavourite().uid, 900);
    EXPECT_EQ(view()->getDialogOf<CityTileInfoDialog>(-28), nullptr) << "the popup closes at once";

    // The numbers are the dialog types the buttons must open. A fresh popup is opened for every
    // button, which also clears the dialog left by the one before.
    for (const auto& [name, type] : std::vector<std::pair<const char*, int>>{{"btn_tactic", -149}, {"btn_share", -155},
                                                                            {"btn_view", -139}, {"btn_mail", -44}}) {
        SCOPED_TRACE(name);
        dialog = openCity(3, 900);
        ASSERT_NE(dialog, nullptr);
        press(dialog, dialog->getButton(name));
        stepFor(0.5);
        EXPECT_NE(view()->getDialog(type), nullptr);
    }
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    EventRecorder events(bus);
    events.listen({SwitchToCity});
    // An own city is needed here, since enter is offered for flag 0 only.
    dialog = openCity(0, kUid, kSecondCityId);
    press(dialog, dialog->getButton("btn_enter"));
    EXPECT_EQ(events.take().size(), 1u);
}

} // namespace
} // namespace varnhelm::test
