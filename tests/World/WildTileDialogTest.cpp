// The wild tile popup: yields by type and level, the orders by owner, free plain ground, a level-0
// field, string array indexes past the end and war notices on an unowned tile.

#include <string>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Util/WorldIds.h"
#include "View/Shop/MoveCityAdvancedDialog.h"
#include "View/World/EmptyCityIntroductionDialog.h"
#include "View/World/FieldTileInfoDialog.h"
#include "View/World/GroundTile.h"
#include "View/World/StartTroopManager.h"
#include "View/World/WildTileInfoDialog.h"
#include "World/WorldFixture.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// Reads as y * 1000 + x: the tests expect this id to show as "(31, 206)" and to give the move
// dialog the target 31 and 206.
constexpr int kTile = 206031;
// The player's own union, set in SetUp. An owner built with this id counts as a member, while the
// tests build strangers with union 5.
constexpr int kUnion = 12;

// Opens the popup on hand-made records and reads it back as plain strings, so a test compares
// texts and button names rather than nodes.
class WildTileDialog : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The wild_ arrays are indexed by tile type, so entry 3 is the forest in each of them.
        // Entries 0 and 1 of the item array are empty, which is why plain ground has no resource
        // text.
        loadStrings(R"({"world_wild_txt_user": "Lord ", "world_wild_txt_prestige": "Prestige ",
            "world_wild_txt_alliance": "Union ", "world_wild_txt_city": "City ", "world_city_txt_province": "Province ",
            "rank_unioninfo_txt_nocondition": "none", "wild_gather_item": "gather %s",
            "common_province_names": ["North", "South"],
            "wild_tile_type_name": ["City", "Plain", "Hill", "Forest", "Grass", "Iron", "Lake", "Swamp"],
            "wild_tile_description": ["a city", "plain ground", "hill %d", "forest %d", "grass %d", "iron %d",
                                      "lake %d of %d", "swamp %d"],
            "wild_tile_description_item": ["", "", "stone %d", "wood %d", "food %d", "iron %d", "fish %d of %d",
                                           "reed %d"],
            "wild_plunder_item": ["", "", "p2", "p3", "p4", "p5", "p6", "p7"]})");
        DataManager::getInstance()->getUser()->unionId = kUnion;
    }
    ViewController* view() { return ViewController::getInstance(); }
    // An ownercid of 0 stands for a tile nobody holds. Province 1 lies within the two names loaded
    // above, so the marker text appears just for a test that asks for more.
    static MemWorldGridInfo gridOf(int type, int level, int ownercid = 0, int province = 1) {
        MemWorldGridInfo grid;
        // The record is keyed by grid id, a different numbering from the tile id, so the constant
        // has to be converted first.
        grid.wid = WorldIds::gridIdFromTileId(kTile);
        grid.type = type;
        grid.level = level;
        grid.ownercid = ownercid;
        grid.province = province;
        return grid;
    }
    // The cid is fixed to kSecondCityId, so the grid passed along with this record needs the same
    // ownercid for the two to agree.
    static MemWorldCityInfo ownerOf(int uid, int unionId) {
        MemWorldCityInfo city;
        city.cid = kSecondCityId;
        city.uid = uid;
        city.unionId = unionId;
        city.unionTag = "TG";
        city.unionName = "Wolves";
        city.userName = "Bob";
        city.cityName = "Keep";
        city.prestige = 40;
        return city;
    }
    // Closes what is open before building the next popup, so a pointer from an earlier call must
    // not be used after this one. Gives null when create returns nothing or another class of
    // dialog.
    WildTileInfoDialog* open(const MemWorldGridInfo& grid, const MemWorldCityInfo* city = nullptr) {
        view()->removeAllDialogs();
        step();
        auto* dialog = dynamic_cast<WildTileInfoDialog*>(TileInfoDialog::create(&grid, city));
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        // A caller's temporary grid dies once the statement calling open ends. Whatever the popup
        // refills later has to come from its own copies.
        dialog->prepareShow(&grid, city);
        stepFor(0.5);
        return dialog;
    }
    static std::string label(WildTileInfoDialog* dialog, const char* name) {
        return dialog->getLabel(name)->getStringValue();
    }
    // Joins the enabled buttons in the fixed order of the list, with name + 4 skipping "btn_", so
    // "btn_scout" becomes "scout". Expected strings must keep that order. A listed button has to
    // exist even when it is disabled, since its pointer is used unchecked.
    static std::string attackSet(WildTileInfoDialog* dialog) {
        std::string out;
        for (const char* name : {"btn_scout", "btn_pillage", "btn_occupy", "btn_enter", "btn_change_city_pos",
                                 "btn_new_city"})
            if (dialog->getButton(name)->isEnabled()) out += std::string(out.empty() ? "" : " ") + (name + 4);
        return out;
    }
};

TEST_F(WildTileDialog, YieldValuesByTypeAndLevel) {
    struct Case {
        int type;
        int level;
        const char* description;
        const char* resource;
    };
    // Forest at level 4 is the row that tells the two texts apart: 10 in the description but 11 in
    // the resource line. The lake is the one type whose texts take two numbers.
    const Case cases[] = {{2, 1, "hill 5", "stone 5"},         {3, 4, "forest 10", "wood 11"},
                          {4, 3, "grass 5", "food 5"},         {5, 2, "iron 7", "iron 7"},
                          {6, 2, "lake 11 of 2", "fish 11 of 2"}, {7, 5, "swamp 13", "reed 13"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        WildTileInfoDialog* dialog = open(gridOf(c.type, c.level));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(label(dialog, "text_description"), c.description);
        EXPECT_EQ(label(dialog, "lbl_resource_add"), c.resource);
        EXPECT_EQ(label(dialog, "lbl_plunder_get"), "p" + std::to_string(c.type));
    }
    WildTileInfoDialog* forest = open(gridOf(3, 4));
    // The gather text takes the raw description, not the filled one, so the forest's %d is still
    // there after %s has been replaced.
    EXPECT_EQ(label(forest, "lbl_gather_add"), "gather forest %d");
    EXPECT_EQ(label(forest, "label_tile_type"), "Forest (Lv.4)");
    EXPECT_EQ(label(forest, "text_tile_location"), "(31, 206)");
    EXPECT_EQ(label(forest, "text_hero_name"), "Lord --");
    ASSERT_NE(forest->getTileSprite(), nullptr);
    EXPECT_FLOAT_EQ(forest->getTileSprite()->getScale(), 0.64f);
    // A fresh sprite of the same frame supplies the uncut rectangle to measure against. The forest
    // frames are 298 wide, so cutting 40.625 from both sides leaves 216.75. At scale 0.64 each cut
    // is 26 points on screen.
    engine::Sprite* plain = engine::Sprite::createWithSpriteFrameName(GroundTile::getTileImageName(3, 4));
    ASSERT_NE(plain, nullptr);
    const engine::Rect full = plain->getTextureRect();
    const engine::Rect narrowed = forest->getTileSprite()->getTextureRect();
    EXPECT_FLOAT_EQ(narrowed.origin.x, full.origin.x + 40.625f);
    EXPECT_FLOAT_EQ(narrowed.size.width, full.size.width - 81.25f);
    EXPECT_FLOAT_EQ(narrowed.size.height, full.size.height);
}

TEST_F(WildTileDialog, ALevelZeroFieldShowsZerosAndTheNoConditionGatherText) {
    // Type 2 covers the texts with one number and type 6 the lake's texts with two, so both ways
    // of filling are tried at level 0.
    for (int type : {2, 6}) {
        SCOPED_TRACE(type);
        WildTileInfoDialog* dialog = open(gridOf(type, 0));
        ASSERT_NE(dialog, nullptr);
        // The no-condition string "none" goes into "gather %s" here in place of the description
        // used at higher levels.
        EXPECT_EQ(label(dialog, "lbl_gather_add"), "gather none");
        EXPECT_EQ(label(dialog, "text_description"), type == 6 ? "lake 0 of 0" : "hill 0");
        EXPECT_EQ(label(dialog, "lbl_resource_add"), type == 6 ? "fish 0 of 0" : "stone 0");
    }
}

TEST_F(WildTileDialog, FreePlainGroundOffersMovingAndANewCityBesidesTheAttacks) {
    WildTileInfoDialog* dialog = open(gridOf(1, 1));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(attackSet(dialog), "scout pillage occupy change_city_pos new_city");
    // Plain ground shows its description as it is, without the "gather" wording around it.
    EXPECT_EQ(label(dialog, "lbl_gather_add"), "plain ground");
    EXPECT_EQ(label(dialog, "lbl_resource_add"), "");
    // The handler is called directly with the ENDED phase, so no touch has to be sent through the
    // scene. The wait afterwards gives the new dialog time to come up.
    dialog->onButtonClick(dialog->getButton("btn_change_city_pos"), engine::ui::TouchEventType::ENDED);
    stepFor(0.6);
    auto* move = view()->getDialogOf<MoveCityAdvancedDialog>(-186);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getTargetX(), 31);
    EXPECT_EQ(move->getTargetY(), 206);
    EXPECT_NE(view()->getDialogOf<WildTileInfoDialog>(-28), nullptr) << "the popup stays";
    dialog->onButtonClick(dialog->getButton("btn_new_city"), engine::ui::TouchEventType::ENDED);
    stepFor(0.6);
    EXPECT_NE(view()->getDialog(EmptyCityIntroductionDialog::kDialogType), nullptr);

    const MemWorldCityInfo owner = ownerOf(900, 5);
    dialog = open(gridOf(1, 1, kSecondCityId), &owner);
    // An owner takes away just the city move. The new city order stays enabled, as do the three
    // attacks.
    EXPECT_EQ(attackSet(dialog), "scout pillage occupy new_city") << "an occupied plain ground";
}

TEST_F(WildTileDialog, AMembersFieldOffersEnterAndNoAttacks) {
    // The uid is 777 but the union is the player's, so it is the shared union that turns the
    // attacks off and "enter" on.
    const MemWorldCityInfo member = ownerOf(777, kUnion);
    WildTileInfoDialog* dialog = open(gridOf(3, 2, kSecondCityId), &member);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(attackSet(dialog), "enter");
    EXPECT_EQ(label(dialog, "text_union_name"), "Union [TG]Wolves");
    EXPECT_EQ(label(dialog, "text_city"), "City Keep");
    dialog->onButtonClick(dialog->getButton("btn_enter"), engine::ui::TouchEventType::ENDED);
    stepFor(0.5);
    // The field dialog is looked up under -28, the same type the wild popup uses, so the class
    // asked for is what tells the two apart.
    EXPECT_NE(view()->getDialogOf<FieldTileInfoDialog>(-28), nullptr);

    const MemWorldCityInfo stranger = ownerOf(900, 5);
    dialog = open(gridOf(3, 2, kSecondCityId), &stranger);
    EXPECT_EQ(attackSet(dialog), "scout pillage occupy");
    dialog->onButtonClick(dialog->getButton("btn_pillage"), engine::ui::TouchEventType::ENDED);
    // The click leaves its order in the shared troop manager at once, with no frame in between.
    // The target is the tile id, although the getter speaks of a city.
    EXPECT_EQ(StartTroopManager::getInstance()->getOrder(), StartTroopOrderPillage);
    EXPECT_EQ(StartTroopManager::getInstance()->getTargetCityId(), kTile);
}

TEST_F(WildTileDialog, AnIndexPastTheArraysShowsTheMarker) {
    // Province 9 is past the two loaded names. The lookup then yields the array's key followed by
    // the marker instead of failing.
    WildTileInfoDialog* dialog = open(gridOf(3, 1, 0, 9));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "text_province"), "Province common_province_names???Index Out Of Bounds");
    // With two descriptions left, type 3 is beyond the end, and the resource line is expected to
    // stay empty rather than show a marker.
    loadStrings(R"({"wild_tile_description": ["a city", "plain ground"]})");
    dialog = open(gridOf(3, 1));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(label(dialog, "lbl_resource_add"), "") << "a type outside the descriptions leaves the yields";
}

TEST_F(WildTileDialog, AWarNoticeOnAnUnownedTileChangesNothing) {
    WildTileInfoDialog* dialog = open(gridOf(3, 2));
    ASSERT_NE(dialog, nullptr);
    // Buttons and description are joined into one string, so a change in either shows up in a
    // single comparison.
    const std::string before = attackSet(dialog) + label(dialog, "text_description");
    // The popup has no city record here, so handling the notice must cope with a null one.
    GameController::getInstance()->getLogicMessageController()->trigger(WarDeclared, {kUid, 900, 0});
    EXPECT_EQ(attackSet(dialog) + label(dialog, "text_description"), before);
    EXPECT_EQ(dialog->getCityInfo(), nullptr);

    const MemWorldCityInfo stranger = ownerOf(900, 5);
    dialog = open(gridOf(3, 2, kSecondCityId), &stranger);
    GameController::getInstance()->getLogicMessageController()->trigger(WarDeclared, {kUid, 900, 1});
    ASSERT_NE(dialog->getCityInfo(), nullptr);
    // The test's own record is const and ownerOf sets no flag in it, so the 6 is read from the
    // record the dialog keeps.
    EXPECT_EQ(dialog->getCityInfo()->flag, 6);
    EXPECT_EQ(label(dialog, "text_hero_name"), "Lord Bob") << "filled again from its own copies";
}

} // namespace
} // namespace varnhelm::test
