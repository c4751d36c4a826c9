/*
 * Draws one tile of the world map, picks its picture, and opens the tile's dialog when it is
 * tapped. A tile starts from grid data alone; city data and field state come later through the
 * refresh methods and may change the picture, the border and whether a tap opens anything. A tap
 * runs through onClick, a short tint under the bottom mask, and trueOnClick, with m_pressed
 * marking the time in between.
 */
#include "View/World/GroundTile.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "View/World/TileInfoDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Macros.h"
#include "sprites/SpriteFrameCache.h"

namespace {

namespace F = ResourceName::Frame;

// Rows by tile type 1..7, columns by level band.
const char* const kWildImages[7][3] = {
    {F::WORLD_TILE_GROUND_LV1, F::WORLD_TILE_GROUND_LV2, F::WORLD_TILE_GROUND_LV3},
    {F::WORLD_TILE_HILL_LV1, F::WORLD_TILE_HILL_LV2, F::WORLD_TILE_HILL_LV3},
    {F::WORLD_TILE_FOREST_LV1, F::WORLD_TILE_FOREST_LV2, F::WORLD_TILE_FOREST_LV3},
    {F::WORLD_TILE_GRASS_LV1, F::WORLD_TILE_GRASS_LV2, F::WORLD_TILE_GRASS_LV3},
    {F::WORLD_TILE_IRONPEAK_LV1, F::WORLD_TILE_IRONPEAK_LV2, F::WORLD_TILE_IRONPEAK_LV3},
    {F::WORLD_TILE_LAKE_LV1, F::WORLD_TILE_LAKE_LV2, F::WORLD_TILE_LAKE_LV3},
    {F::WORLD_TILE_SWAMP_LV1, F::WORLD_TILE_SWAMP_LV2, F::WORLD_TILE_SWAMP_LV3},
};
const char* const kPlayerCityImages[5] = {F::WORLD_TILE_CITY_PLAYER_LV1, F::WORLD_TILE_CITY_PLAYER_LV2,
                                          F::WORLD_TILE_CITY_PLAYER_LV3, F::WORLD_TILE_CITY_PLAYER_LV4,
                                          F::WORLD_TILE_CITY_PLAYER_LV5};
constexpr float kPressTime = 0.3f;
const engine::Point kBigCityAnchor(0.5f, 0.25f);

// Three bands: levels up to 3 give 0, 4 to 6 give 1, and 7 upwards give 2, so the result always
// fits the columns of kWildImages.
int levelBand(int level) { return level >= 7 ? 2 : (level >= 4 ? 1 : 0); }

} // namespace

GroundTile* GroundTile::createWithWorldGridInfo(const MemWorldGridInfo* grid) {
    return engine::createWithInit<GroundTile>([grid](GroundTile* t) { return t->initWithWorldGridInfo(grid); });
}

GroundTile::~GroundTile() = default;

bool GroundTile::initWithWorldGridInfo(const MemWorldGridInfo* grid) {
    if (!grid || !WorldIds::isValidGridId(grid->wid)) return false;
    // An owner id of -1 gets the plain ground picture, whatever type and level the grid carries.
    const char* image = grid->ownercid == -1 ? F::WORLD_TILE_GROUND_LV1 : getTileImageName(grid->type, grid->level);
    if (!initWithSpriteFrameName(image)) return false;
    m_grid = *grid;
    // Keeps the tile's own opacity from being passed on to its children, such as the border.
    setCascadeOpacityEnabled(false);
    const TilePosition p = getTilePosition();
    setPosition(WorldIds::tileToMotherPoint(p.x, p.y));
    // Only an unowned tile that is no city can be opened from grid data alone; the others wait for
    // refreshWithWorldCityInfo.
    m_clickable = grid->type != kCityTileType && grid->ownercid == 0;
    return true;
}

void GroundTile::onExit() {
    // Leaving in the middle of a press means trueOnClick may not run, so the mask raised by
    // onClick is taken down here.
    if (m_pressed) ViewController::getInstance()->hideBottomMask();
    m_pressed = false;
    Sprite::onExit();
}

const char* GroundTile::getTileImageName(int type, int level) {
    if (type == kCityTileType) return F::WORLD_TILE_CITY_PLAYER_LV1;
    // Types count from 1 and rows from 0; the range test keeps the index inside the table, and
    // other types fall through to the NPC city.
    if (type >= 1 && type <= 7) return kWildImages[type - 1][levelBand(level)];
    return F::WORLD_TILE_CITY_NPC;
}

CityImageKind GroundTile::getCityImageKind(const MemWorldCityInfo& city) {
    // The uid is tested before the type, so a barbarian city keeps its own picture whatever its
    // type says.
    if (city.uid == kBarbarianUid) return CityImageKind::Barbarian;
    switch (city.type) {
    case 0: return CityImageKind::Player;
    case 1: return CityImageKind::County;
    case 2: return CityImageKind::Shire;
    case 3: return CityImageKind::Province;
    case 4: return CityImageKind::Capital;
    default: return CityImageKind::Npc;
    }
}

const char* GroundTile::getCityImageName(const MemWorldCityInfo& city) {
    switch (getCityImageKind(city)) {
    case CityImageKind::Barbarian: return F::WORLD_TILE_CITY_BABARIAN;
    case CityImageKind::Player: {
        // Levels 1-2, 3-4, ... 9-10; the pictures end at 10.
        int index = SaturatingMath::subtract32(city.cityLevel, 1) / 2;
        // Level 5 gives (5 - 1) / 2 = 2, the third picture. Level 12 gives 5 and is held at 4, and
        // a negative level is held at 0.
        if (index < 0) index = 0;
        if (index > 4) index = 4;
        return kPlayerCityImages[index];
    }
    case CityImageKind::County: return F::WORLD_TILE_CITY_COUNTY;
    case CityImageKind::Shire: return F::WORLD_TILE_CITY_SHIRE;
    case CityImageKind::Province: return F::WORLD_TILE_CITY_PROVINCE;
    case CityImageKind::Capital: return F::WORLD_TILE_CITY_CAPITAL;
    case CityImageKind::Npc: break;
    }
    return F::WORLD_TILE_CITY_NPC;
}

// Returns null for no border. A battle comes first and gives red even when ownerState is not 0;
// after that, a non-zero ownerState means no border, and the current city's own fields are green
// and the rest white.
const char* GroundTile::getBackgroundStateFrame(const MemFieldState* state) {
    if (!state) return nullptr;
    if (state->battleState != 0) return F::FIELD_TILE_BORDER_RED;
    if (state->ownerState != 0) return nullptr;
    if (state->ownerCid == DataManager::getInstance()->getCurrentCityId()) return F::FIELD_TILE_BORDER_GREEN;
    return F::FIELD_TILE_BORDER_WHITE;
}

void GroundTile::refreshWithWorldCityInfo(const MemWorldCityInfo* city) {
    if (!city) return;
    m_city = std::make_unique<MemWorldCityInfo>(*city);
    // The city is stored in any case, but the picture changes only on the tile whose id is the
    // city's cid; another tile given the same city keeps its picture and just becomes clickable.
    if (getTileId() == city->cid) {
        const char* image = getCityImageName(*city);
        // If the frame is not in the cache, the present picture stays.
        if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(image)) setSpriteFrame(image);
        if (isBigCityType(city->type)) setAnchorPoint(kBigCityAnchor);
    }
    m_clickable = true;
}

void GroundTile::refreshWithFieldState(const MemFieldState* state) {
    // A missing state, or one that belongs to another tile, counts as no border and removes the
    // one on show.
    const char* frame = state && state->wid == m_grid.wid ? getBackgroundStateFrame(state) : nullptr;
    if (!frame) {
        if (m_border) m_border->removeFromParent();
        m_border = nullptr;
        return;
    }
    // An existing border only changes its frame, so repeated refreshes do not stack sprites.
    if (m_border) {
        if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) m_border->setSpriteFrame(frame);
        return;
    }
    m_border = engine::Sprite::createWithSpriteFrameName(frame);
    if (!m_border) return;
    // With its anchor at the lower left corner and no position set, the border starts at the
    // tile's own corner.
    m_border->setAnchorPoint(engine::Point(0, 0));
    addChild(m_border);
}

void GroundTile::onClick() {
    m_pressed = true;
    // The mask stays up for both tints, 0.6 seconds in all, until trueOnClick or onExit hides it.
    ViewController::getInstance()->showBottomMask();
    runAction(engine::Sequence::create(engine::TintTo::create(kPressTime, 100, 100, 100),
                                       engine::TintTo::create(kPressTime, 255, 255, 255),
                                       engine::CallFunc::create([this] { trueOnClick(); })));
}

void GroundTile::trueOnClick() {
    ViewController::getInstance()->hideBottomMask();
    // Tiles that cannot be opened still play the tint; they just end here without a dialog.
    if (m_clickable) {
        if (TileInfoDialog* dialog = TileInfoDialog::create(&m_grid, m_city.get())) {
            const engine::Size size = getContentSize();
            // The dialog's opening animation starts from a point halfway across the tile and a
            // quarter of the way up, given in world coordinates.
            dialog->setEnterAnimateOriginPosition(convertToWorldSpace(engine::Point(size.width / 2, size.height / 4)));
            ViewController::getInstance()->showDialog(dialog, nullptr);
            dialog->prepareShow(&m_grid, m_city.get());
        }
    }
    // Cleared last, so that onExit does not hide the mask a second time.
    m_pressed = false;
}
