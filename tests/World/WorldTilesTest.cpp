// Tiles and their labels: which taps open the popup, the field borders and badges, the city name
// plates and union flags, the level badges under the show-info switch, the arrow to the current
// city and the govern-region mask.

#include "Base/LocalStoreManager.h"
#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "View/World/CityLabel.h"
#include "View/World/CurrentCityArrow.h"
#include "View/World/GroundTile.h"
#include "View/World/TileInfoDialog.h"
#include "View/World/WildLevelLabel.h"
#include "View/World/WildTileInfoDialog.h"
#include "View/World/WildStateLabel.h"
#include "View/World/WorldGround.h"
#include "View/World/WorldUnionFlag.h"
#include "View/Widget/MultipleSingleCharSprite.h"
#include "World/WorldFixture.h"
#include "label/Label.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

// The checks compare the returned pointer, so a match means the very same cached frame object and
// not merely a similar picture.
engine::SpriteFrame* frame(const char* name) { return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name); }

class WorldTiles : public WorldFixture {
protected:
    // The order matters: the ground is added and stepped 15 frames before the grids are fed, and
    // buildAll comes last, so a caller can look up or tap a tile as soon as this returns.
    WorldGround* loadGround(const Json::Value& grids) {
        WorldGround* ground = addGround();
        step(15);
        feedBlocks(grids);
        buildAll();
        return ground;
    }
    // Open dialogs are removed first, so a popup returned here comes from this tap and not from an
    // earlier one. Null means that no tile popup was open 0.7 seconds after the tap.
    TileInfoDialog* tapTile(WorldGround* ground, int x, int y) {
        ViewController::getInstance()->removeAllDialogs();
        step();
        tap(screenPointOfTile(ground, x, y));
        stepFor(0.7);
        return ViewController::getInstance()->getDialogOf<TileInfoDialog>(TileInfoDialog::kDialogType);
    }
    // The defaults describe a quiet field. The flags are positional: state(34, 205, kCityId, 0, 1)
    // sets ownerState alone, while state(35, 205, kCityId, 1, 0, 1) sets battle and gathering and
    // leaves ownerState at 0.
    static Json::Value state(int x, int y, int ownerCid, int battle = 0, int ownerState = 0, int gather = 0) {
        Json::Value s;
        s["wid"] = WorldIds::gridId(x, y);
        s["ownerCid"] = ownerCid;
        s["battleState"] = battle;
        s["ownerState"] = ownerState;
        s["isGather"] = gather;
        s["stayTroop"] = 0;
        return s;
    }
};

TEST_F(WorldTiles, AnUnownedFieldOpensAtOnceAnOwnedOneAfterItsOwnerAndPlainGroundNever) {
    Json::Value grids(Json::arrayValue);
    // The fourth argument separates the three cases: 0 is a field without an owner, a city id is
    // an owned field, and -1 goes with the plain ground. The fifth is the field's level.
    grids.append(grid(31, 205, 3, 0, 2));
    grids.append(grid(32, 205, 4, kSecondCityId, 5));
    grids.append(grid(33, 205, 2, -1));
    WorldGround* ground = loadGround(grids);

    TileInfoDialog* dialog = tapTile(ground, 31, 205);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getGridInfo().wid, WorldIds::gridId(31, 205));
    EXPECT_EQ(dialog->getCityInfo(), nullptr);
    auto* wild = dynamic_cast<WildTileInfoDialog*>(dialog);
    ASSERT_NE(wild, nullptr) << "a field opens the wild popup";
    EXPECT_NE(wild->getTileSprite(), nullptr) << "filled from the tapped tile";

    // The grid names an owner whose city record has not been fed yet, so the popup would have
    // nothing to show for it. The tap must open nothing and must not leave the tile pressed.
    EXPECT_EQ(tapTile(ground, 32, 205), nullptr) << "the owner's record has not come";
    EXPECT_FALSE(ground->getLoadedTile(WorldIds::tileId(32, 205))->isPressed());
    Json::Value owners(Json::arrayValue);
    owners.append(city(kSecondCityId, 0, kUid, 12, 0));
    feedCities(owners);
    // Once the owner's record is in, no tile may be left in this list. The first tap is not
    // replayed: the popup needs the second tap below.
    EXPECT_TRUE(ground->getOwnedTiles().empty());
    dialog = tapTile(ground, 32, 205);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getCityInfo(), nullptr);
    EXPECT_EQ(dialog->getCityInfo()->cid, kSecondCityId);

    EXPECT_EQ(tapTile(ground, 33, 205), nullptr);
    EXPECT_FALSE(ground->getLoadedTile(WorldIds::tileId(33, 205))->isPressed()) << "takes no tap at all";
}

TEST_F(WorldTiles, FieldStatesDrawBordersAndBadges) {
    Json::Value grids(Json::arrayValue);
    // All five grids name kCityId as owner, but the states fed below name kSecondCityId for 32 and
    // 33. The white border on 32 therefore shows that the state's ownerCid decides the colour, not
    // the grid's owner.
    for (int x = 31; x <= 35; ++x) grids.append(grid(x, 205, 3, kCityId, 2));
    WorldGround* ground = loadGround(grids);
    Json::Value states(Json::arrayValue);
    states.append(state(31, 205, kCityId));
    states.append(state(32, 205, kSecondCityId));
    states.append(state(33, 205, kSecondCityId, 1));
    states.append(state(34, 205, kCityId, 0, 1));
    states.append(state(35, 205, kCityId, 1, 0, 1));
    feedFieldStates(states);

    struct Case {
        int x;
        const char* border;
        const char* badge;
    };
    namespace F = ResourceName::Frame;
    // Own and quiet gives green, another owner's gives white, and a battle turns the border red
    // whoever owns the field. Field 34 is the player's own, yet ownerState 1 leaves it without
    // border or badge. Field 35 has both battle and gathering: battle wins the border, gathering
    // wins the badge.
    for (const Case& c : {Case{31, F::FIELD_TILE_BORDER_GREEN, nullptr}, Case{32, F::FIELD_TILE_BORDER_WHITE, nullptr},
                          Case{33, F::FIELD_TILE_BORDER_RED, F::FIELD_TILE_ATTACK}, Case{34, nullptr, nullptr},
                          Case{35, F::FIELD_TILE_BORDER_RED, F::FIELD_TILE_GATHER}}) {
        GroundTile* tile = ground->getLoadedTile(WorldIds::tileId(c.x, 205));
        ASSERT_NE(tile, nullptr);
        if (c.border) {
            ASSERT_NE(tile->getBorder(), nullptr) << c.x;
            EXPECT_EQ(tile->getBorder()->getSpriteFrame(), frame(c.border)) << c.x;
        } else {
            EXPECT_EQ(tile->getBorder(), nullptr) << c.x;
        }
        WildStateLabel* label = ground->getLoadedStateLabel(WorldIds::gridId(c.x, 205));
        // A field named in the answer has a state label even when it shows no badge, so a missing
        // badge must be checked on the label and not by a missing label.
        ASSERT_NE(label, nullptr) << c.x;
        EXPECT_EQ(label->getParent(), ground->getFieldBadgeLayer());
        if (c.badge) {
            ASSERT_NE(label->getBadge(), nullptr) << c.x;
            EXPECT_EQ(label->getBadge()->getSpriteFrame(), frame(c.badge)) << c.x;
        } else {
            EXPECT_EQ(label->getBadge(), nullptr) << c.x;
        }
    }
    WildStateLabel* gathering = ground->getLoadedStateLabel(WorldIds::gridId(35, 205));
    // The swing is found by its tag, so the action has to carry kGatherActionTag for as long as it
    // runs.
    EXPECT_NE(gathering->getBadge()->getActionByTag(WildStateLabel::kGatherActionTag), nullptr) << "gathering swings";

    // The next answer without field 32 clears its border and drops its badge.
    ground->forceUpdateFieldStates();
    step();
    Json::Value fewer(Json::arrayValue);
    fewer.append(state(31, 205, kCityId));
    feedFieldStates(fewer);
    EXPECT_EQ(ground->getLoadedTile(WorldIds::tileId(32, 205))->getBorder(), nullptr);
    // The whole label goes here, unlike the fields above, which kept a label with an empty badge.
    EXPECT_EQ(ground->getLoadedStateLabel(WorldIds::gridId(32, 205)), nullptr);
    // Field 31 is in both answers, so its border has to survive. This tells a per-field update
    // from one that simply wipes the row.
    EXPECT_NE(ground->getLoadedTile(WorldIds::tileId(31, 205))->getBorder(), nullptr);
}

TEST_F(WorldTiles, CityLabelsNameTheCityAndItsUnionByRelation) {
    struct Case {
        std::string name;
        int unionId;
        int flag;
        std::string text;
        engine::Color3B color;
    };
    // The tag is set in every record but shows only with a union id above 0: "Bob" with union 0
    // stays "Bob", with union 12 it becomes "[TAG]Bob". An empty name is written as "--". Flags 4
    // and 6 share one red, while the other four values have a colour of their own.
    for (const Case& c : {Case{"Bob", 0, 0, "Bob", {106, 198, 225}}, Case{"", 0, 3, "--", {232, 208, 203}},
                          Case{"Bob", 12, 1, "[TAG]Bob", {120, 130, 255}}, Case{"Bob", 12, 2, "[TAG]Bob", {76, 187, 61}},
                          Case{"Bob", 12, 4, "[TAG]Bob", {255, 0, 0}}, Case{"Bob", 12, 6, "[TAG]Bob", {255, 0, 0}}}) {
        MemWorldCityInfo record;
        record.cid = kCityId;
        record.userName = c.name;
        record.unionId = c.unionId;
        record.unionTag = "TAG";
        record.unionFlag = 501191941;
        record.flag = c.flag;
        CityLabel* label = CityLabel::create();
        ASSERT_NE(label, nullptr);
        label->prepareShow(&record);
        EXPECT_EQ(label->getNameLabel()->getString(), c.text);
        EXPECT_EQ(label->getNameLabel()->getColor(), c.color) << c.flag;
        EXPECT_EQ(label->getUnionFlag() != nullptr, c.unionId > 0) << "no union, no flag";
        const engine::Size text = label->getNameLabel()->getContentSize();
        // The plate follows the finished text with 12 points added to the width and 6 to the
        // height, so a text of 60 x 20 needs a plate of 72 x 26. It must be sized after the text
        // is set.
        EXPECT_EQ(label->getBackground()->getPreferredSize(), engine::Size(text.width + 12, text.height + 6));
    }
}

TEST_F(WorldTiles, TheUnionFlagIsDrawnThroughTheSharedDecode) {
    WorldUnionFlag* flag = WorldUnionFlag::create();
    ASSERT_NE(flag, nullptr);
    // The id is read as decimal digits, one for the style and then four pairs: 501191941 splits
    // into 5, 01, 19, 19 and 41, which are style, first colour, second colour, icon and icon
    // colour. The last pair falls back to 0.
    flag->prepareShow(501191941, true);
    const UnionFlagParts& parts = flag->getParts();
    EXPECT_EQ(parts.style, 5);
    EXPECT_EQ(parts.firstColor, 1);
    EXPECT_EQ(parts.secondColor, 19);
    EXPECT_EQ(parts.icon, 19);
    EXPECT_EQ(parts.iconColor, 0) << "colour 41 lies outside the table";
    EXPECT_EQ(flag->getShape(), 1);
    // Style 5 paints its back parts with the two colours in turn. The loop runs to kBackPartCount
    // while this array holds four entries, so a higher part count needs more entries here.
    const int colours[4] = {1, 19, 1, 19};
    for (int i = 0; i < WorldUnionFlag::kBackPartCount; ++i) {
        ASSERT_NE(flag->getBackPart(i), nullptr);
        EXPECT_EQ(flag->getBackPart(i)->getColor(), UnionUtil::getUnionFlagColor(colours[i])) << i;
        // With true as the second argument, a back part runs exactly one action.
        EXPECT_EQ(flag->getBackPart(i)->getNumberOfRunningActions(), 1u) << i;
    }
    EXPECT_EQ(flag->getIcon()->getSpriteFrame(), frame("world_union_flag_icon_19.png"));
    EXPECT_TRUE(flag->getIcon()->isVisible());

    // Out of range: style 7 draws style 0 (a triangle), icon 55 shows none.
    flag->prepareShow(700005500, false);
    // The parts hold the style after the fallback, so a reader of getParts() sees 0 and not the 7
    // from the id.
    EXPECT_EQ(flag->getParts().style, 0);
    EXPECT_EQ(flag->getShape(), 0);
    EXPECT_FALSE(flag->getIcon()->isVisible());
    EXPECT_EQ(flag->getBackPart(1)->getPosition(), engine::Point(0, -1));
}

TEST_F(WorldTiles, TheFlagSwitchHidesAndShowsTheFlagsOfCityLabels) {
    // With true stored, the flag starts hidden, as the first visibility check below shows,
    // whatever the key's name suggests. The value is set before the ground is loaded, so it is in
    // place when the labels are built.
    LocalStoreManager::getInstance()->setBoolean(StoreKey::IS_SHOW_FLAG, true);
    Json::Value grids(Json::arrayValue);
    grids.append(grid(30, 205, GroundTile::kCityTileType, 0));
    WorldGround* ground = loadGround(grids);
    Json::Value cities(Json::arrayValue);
    cities.append(city(kCityId, 3, kUid, 12, 0));
    feedCities(cities);
    // Info labels are looked up by tile id and may be a CityLabel or a WildLevelLabel, so the cast
    // also checks which kind was made.
    auto* label = dynamic_cast<CityLabel*>(ground->getInfoLabel(kCityId));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getUnionFlag(), nullptr);
    EXPECT_FALSE(label->getUnionFlag()->isVisible());
    EXPECT_EQ(label->getUnionFlag()->getPosition(), engine::Point(-184, 113)) << "placed by the province's picture";
    EXPECT_FLOAT_EQ(label->getUnionFlag()->getScale(), 1.5f);

    // The first number names the switch and the second its new value. Switch 3 governs the flags,
    // and 0 shows them.
    bus()->trigger(BuildingTagSwitched, {3, 0});
    EXPECT_TRUE(label->getUnionFlag()->isVisible());
    bus()->trigger(BuildingTagSwitched, {2, 1});
    EXPECT_TRUE(label->getUnionFlag()->isVisible()) << "another switch";
    // The event carries a union id and the new flag id. The city belongs to union 12, so both the
    // label and the tile's own city record must change. If the record kept the old id, the two
    // would disagree.
    bus()->trigger(UnionFlagChanged, {12, 102030405});
    EXPECT_EQ(label->getUnionFlag()->getFlagId(), 102030405);
    EXPECT_EQ(ground->getLoadedTile(kCityId)->getCityInfo()->unionFlag, 102030405);
    // Union 13 is not this city's union, so the flag from the event before stays.
    bus()->trigger(UnionFlagChanged, {13, 5});
    EXPECT_EQ(label->getUnionFlag()->getFlagId(), 102030405);
}

TEST_F(WorldTiles, ShowInfoOffDropsLevelBadgesAndKeepsCityLabels) {
    Json::Value grids(Json::arrayValue);
    grids.append(grid(30, 205, GroundTile::kCityTileType, 0));
    grids.append(grid(31, 205, 5, 0, 5));
    grids.append(grid(29, 205, GroundTile::kCityTileType, 0));
    WorldGround* ground = loadGround(grids);
    Json::Value cities(Json::arrayValue);
    cities.append(city(kCityId, 0, kUid));
    // The barbarian uid is what turns a city tile's label from a name plate into a level badge.
    // Its number comes from cityLevel, while a field's comes from the grid.
    Json::Value barbarian = city(WorldIds::tileId(29, 205), 0, GroundTile::kBarbarianUid);
    barbarian["cityLevel"] = 7;
    cities.append(barbarian);
    feedCities(cities);

    auto* badge = dynamic_cast<WildLevelLabel*>(ground->getInfoLabel(WorldIds::tileId(31, 205)));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getParent(), ground->getLevelBadgeLayer());
    EXPECT_EQ(badge->getSpriteFrame(), frame(ResourceName::Frame::COMMON_BADGE_BLUE));
    EXPECT_EQ(badge->getLevel(), 5);
    // The frame is 58 x 72, so scale times frame size must give the badge's fixed size. Width and
    // height are scaled separately, which means the picture may be stretched.
    EXPECT_FLOAT_EQ(badge->getScaleX() * 58.f, WildLevelLabel::kWidth);
    EXPECT_FLOAT_EQ(badge->getScaleY() * 72.f, WildLevelLabel::kHeight);
    ASSERT_NE(badge->getDigits(), nullptr);
    EXPECT_EQ(badge->getDigits()->getCharSprites().size(), 1u);
    auto* red = dynamic_cast<WildLevelLabel*>(ground->getInfoLabel(WorldIds::tileId(29, 205)));
    ASSERT_NE(red, nullptr) << "a barbarian city shows a level badge";
    EXPECT_EQ(red->getSpriteFrame(), frame(ResourceName::Frame::COMMON_BADGE_RED));
    EXPECT_EQ(red->getLevel(), 7);
    ASSERT_NE(dynamic_cast<CityLabel*>(ground->getInfoLabel(kCityId)), nullptr);

    bus()->trigger(WorldToggleInfo);
    EXPECT_FALSE(ground->isShowInfo());
    // The default passed in is the opposite of the expected value, so a flag that was not stored
    // at all fails the check. The same trick is used with false further down.
    EXPECT_FALSE(LocalStoreManager::getInstance()->getBoolean(StoreKey::LAST_SET_WORLD_SHOW_INFO_FLAG, true));
    EXPECT_EQ(ground->getInfoLabel(WorldIds::tileId(31, 205)), nullptr);
    // The switch goes by tile and not by label kind: the field's badge is dropped, while both city
    // tiles keep theirs, including the barbarian's level badge.
    EXPECT_NE(ground->getInfoLabel(kCityId), nullptr);
    EXPECT_NE(ground->getInfoLabel(WorldIds::tileId(29, 205)), nullptr) << "a city tile keeps its badge";

    bus()->trigger(WorldToggleInfo);
    // Switching off is checked straight after the event, but the badges are looked for again only
    // after a frame.
    step();
    EXPECT_NE(ground->getInfoLabel(WorldIds::tileId(31, 205)), nullptr);
    EXPECT_TRUE(LocalStoreManager::getInstance()->getBoolean(StoreKey::LAST_SET_WORLD_SHOW_INFO_FLAG, false));

    bus()->trigger(WorldToggleLocation);
    step();
    engine::Label* location = ground->getLocationLabel(WorldIds::tileId(31, 205));
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->getString(), "(31, 205)");
    // The text sits 95 points below the tile's own point in the map's coordinates.
    EXPECT_EQ(location->getPosition(), WorldIds::tileToMotherPoint(31, 205) + engine::Point(0, -95));
    bus()->trigger(WorldToggleLocation);
    EXPECT_EQ(ground->getLocationLabelCount(), 0u);
}

TEST_F(WorldTiles, TheCurrentCityArrowRoundsItsDistanceAndPicksItsForm) {
    WorldGround* ground = addGround();
    CurrentCityArrow* arrow = ground->getCurrentCityArrow();
    ASSERT_NE(arrow, nullptr);
    struct Case {
        int x;
        int y;
        std::string text;
        bool atEdge;
    };
    // The current city is (30, 205).
    for (const Case& c : {Case{42, 208, "12km", true}, Case{42, 209, "13km", true}, Case{30, 205, "0km", false},
                          Case{31, 206, "1km", false}, Case{300, 300, "286km", true}}) {
        ground->moveViewTo(c.x, c.y);
        EXPECT_EQ(arrow->getLabel()->getString(), c.text) << c.x << "," << c.y;
        EXPECT_EQ(arrow->isPointingAtEdge(), c.atEdge) << c.x << "," << c.y;
        // The text is kept up to date in both forms, but it is shown only while the arrow points
        // at a city out of view.
        EXPECT_EQ(arrow->getLabel()->isVisible(), c.atEdge);
        if (c.atEdge) {
            const engine::Rect inner = arrow->getInnerRect();
            const engine::Point p = arrow->getPosition();
            // Touching one of the four sides is enough. The tolerance allows for float rounding in
            // the computed crossing.
            const bool onEdge = std::fabs(p.x - inner.getMinX()) < 0.01f || std::fabs(p.x - inner.getMaxX()) < 0.01f ||
                                std::fabs(p.y - inner.getMinY()) < 0.01f || std::fabs(p.y - inner.getMaxY()) < 0.01f;
            EXPECT_TRUE(onEdge) << c.x << "," << c.y;
            EXPECT_EQ(arrow->getArrow()->getSpriteFrame(), frame(ResourceName::Frame::WORLD_DIRECTION_ARROW));
        } else {
            // Near the city the arrow no longer follows a direction: it stands at a fixed half
            // turn and bobs.
            EXPECT_NE(arrow->getArrow()->getActionByTag(CurrentCityArrow::kBobActionTag), nullptr);
            EXPECT_FLOAT_EQ(arrow->getArrow()->getRotation(), 180.f);
        }
    }
    // A city exactly on the inner edge: the segment does not cross it strictly.
    engine::Point crossing;
    EXPECT_FALSE(CurrentCityArrow::segmentsIntersect({0, 0}, {0, 416}, {328, 416}, {-328, 416}, crossing));
    // One point further out the segment does cross, and the crossing is written to the last
    // argument: at (0, 416), on the edge and not at the city's 417.
    EXPECT_TRUE(CurrentCityArrow::segmentsIntersect({0, 0}, {0, 417}, {328, 416}, {-328, 416}, crossing));
    EXPECT_NEAR(crossing.y, 416.f, 1e-3);
}

TEST_F(WorldTiles, TheGovernRegionMaskSpansTenOrFiftyTiles) {
    WorldGround* ground = addGround();
    struct Case {
        int type;
        float width;
    };
    for (const Case& c : {Case{1, 10}, Case{2, 50}}) {
        // The second pass shows type 2 without hiding type 1 first, so a new request has to
        // replace or resize the mask already there.
        bus()->trigger(ShowGovernRegion, {kCityId, c.type});
        engine::Sprite* mask = ground->getGovernRegionMask();
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->getParent(), ground->getOverlayNode());
        // A region of n x n tiles spans 2n half-widths across and 2n half-heights down.
        EXPECT_NEAR(mask->getScaleX() * kMaskWidth, 2 * c.width * 149.f, 0.05) << c.type;
        // The height is negative because the mask is drawn flipped. For type 1 the sizes are 2 x
        // 10 x 149 = 2980 across and 1490 down, for type 2 they are 14900 and 7450.
        EXPECT_NEAR(mask->getScaleY() * kMaskHeight, -2 * c.width * 74.5f, 0.05) << c.type;
        // The mask is placed by the tile one step further on both axes than the city at (30, 205).
        EXPECT_EQ(mask->getPosition(), WorldGround::getTilePosCorrespondingPositionInMotherNode(31, 206));
    }
    bus()->trigger(HideGovernRegion);
    EXPECT_EQ(ground->getGovernRegionMask(), nullptr);
    // The mask was hidden just before, so null here shows that an unknown type creates none.
    bus()->trigger(ShowGovernRegion, {kCityId, 3});
    EXPECT_EQ(ground->getGovernRegionMask(), nullptr);
}

} // namespace
} // namespace varnhelm::test
