/*
 * Prepares what the world map needs in a test and plays the server's part towards it. SetUp
 * registers the pictures and sprite frames first, because the map's views look them up by name
 * when they are built. A test then adds a ground, makes records with the JSON helpers, feeds them
 * in as replies and runs frames until the tiles stand. Requests sent by the game collect in the
 * inherited list, which takeRequests filters and empties.
 */
#include "World/WorldFixture.h"

#include "Util/ResourceName.h"
#include "View/World/WorldGround.h"
#include "common/ReplyFeeder.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {

namespace {

namespace F = ResourceName::Frame;
namespace A = ResourceName::Frames;

// Expects the picture to have been added under this name already, which addWorldFrames does before
// its first call.
engine::Texture2D* sheet(const char* image) { return engine::TextureCache::getInstance()->addImage(image); }

// The frames on a sheet overlap in its top left corner. Name and size are what the tests rely on,
// not the picture shown.
void addFrame(engine::Texture2D* texture, const std::string& name, float width, float height) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
}

// The list must hold at least count names, since nothing here checks its end.
void addFrames(engine::Texture2D* texture, const char* const* names, int count, float width, float height) {
    for (int i = 0; i < count; ++i) addFrame(texture, names[i], width, height);
}

} // namespace

void WorldFixture::SetUp() {
    CityBarsFixture::SetUp();
    // Runs after the base SetUp, and hands over addPicture as a callback because addWorldFrames is
    // a free function with no access to the fixture.
    addWorldFrames([this](const std::string& name, int width, int height) { addPicture(name, width, height); });
}

void addWorldFrames(const std::function<void(const std::string&, int, int)>& addPicture) {
    // The sheets have to exist before the sheet() calls below, and each must be large enough to
    // hold the frames cut from it.
    for (const char* image : {ResourceName::Image::WORLD_TILEMAP, ResourceName::Image::WORLD_TROOP_INFO,
                              ResourceName::Image::WORLD_UNION_FLAG, ResourceName::Image::COMMON_MISC})
        addPicture(image, 2048, 2048);
    engine::Texture2D* tiles = sheet(ResourceName::Image::WORLD_TILEMAP);
    for (const char* name :
         {F::WORLD_TILE_CITY_PLAYER_LV1, F::WORLD_TILE_CITY_PLAYER_LV2, F::WORLD_TILE_CITY_PLAYER_LV3,
          F::WORLD_TILE_CITY_PLAYER_LV4, F::WORLD_TILE_CITY_PLAYER_LV5, F::WORLD_TILE_CITY_BABARIAN,
          F::WORLD_TILE_CITY_COUNTY, F::WORLD_TILE_CITY_SHIRE, F::WORLD_TILE_CITY_PROVINCE, F::WORLD_TILE_CITY_CAPITAL,
          F::WORLD_TILE_CITY_NPC, F::WORLD_TILE_GROUND_LV1, F::WORLD_TILE_GROUND_LV2, F::WORLD_TILE_GROUND_LV3,
          F::WORLD_TILE_HILL_LV1, F::WORLD_TILE_HILL_LV2, F::WORLD_TILE_HILL_LV3, F::WORLD_TILE_FOREST_LV1,
          F::WORLD_TILE_FOREST_LV2, F::WORLD_TILE_FOREST_LV3, F::WORLD_TILE_GRASS_LV1, F::WORLD_TILE_GRASS_LV2,
          F::WORLD_TILE_GRASS_LV3, F::WORLD_TILE_IRONPEAK_LV1, F::WORLD_TILE_IRONPEAK_LV2, F::WORLD_TILE_IRONPEAK_LV3,
          F::WORLD_TILE_LAKE_LV1, F::WORLD_TILE_LAKE_LV2, F::WORLD_TILE_LAKE_LV3, F::WORLD_TILE_SWAMP_LV1,
          F::WORLD_TILE_SWAMP_LV2, F::WORLD_TILE_SWAMP_LV3})
        addFrame(tiles, name, 298, 298);
    for (const char* name : {F::FIELD_TILE_BORDER_GREEN, F::FIELD_TILE_BORDER_RED, F::FIELD_TILE_BORDER_WHITE})
        addFrame(tiles, name, 298, 149);
    for (const char* name : {F::FIELD_TILE_GATHER, F::FIELD_TILE_ATTACK, F::FIELD_TILE_GUARDS})
        addFrame(tiles, name, 40, 40);
    addFrame(tiles, "world_tile_govern_region_mask.png", kWorldMaskWidth, kWorldMaskHeight);

    engine::Texture2D* misc = sheet(ResourceName::Image::COMMON_MISC);
    addFrame(misc, F::COMMON_BADGE_BLUE, 58, 72);
    addFrame(misc, F::COMMON_BADGE_RED, 58, 72);
    addFrame(misc, F::COMMON_NAME_BG, 40, 30);
    addFrame(misc, F::WORLD_WILD_LABEL_DIGITS, 180, 27);
    addFrame(misc, F::WORLD_MYCITY_ARROW, 40, 40);
    addFrame(misc, F::WORLD_DIRECTION_ARROW, 40, 40);

    engine::Texture2D* troops = sheet(ResourceName::Image::WORLD_TROOP_INFO);
    addFrame(troops, F::WORLD_TROOP_PATH_SEG, 12, 6);
    addFrame(troops, F::WORLD_TROOP_HALO, 30, 30);
    // Six names are read from each of these lists, so a list added here needs at least six
    // entries. The flag backs below need eight, while the flag icons bring their own length.
    for (const char* const* list :
         {A::WORLD_TROOP_ICON_DISPATCH_WEST, A::WORLD_TROOP_ICON_DISPATCH_NORTHWEST, A::WORLD_TROOP_ICON_DISPATCH_NORTH,
          A::WORLD_TROOP_ICON_DISPATCH_SOUTHWEST, A::WORLD_TROOP_ICON_DISPATCH_SOUTH, A::WORLD_TROOP_ICON_SCOUT_WEST,
          A::WORLD_TROOP_ICON_SCOUT_NORTHWEST, A::WORLD_TROOP_ICON_SCOUT_NORTH, A::WORLD_TROOP_ICON_SCOUT_SOUTHWEST,
          A::WORLD_TROOP_ICON_SCOUT_SOUTH, A::WORLD_TROOP_ICON_ATTACK_WEST, A::WORLD_TROOP_ICON_ATTACK_NORTHWEST,
          A::WORLD_TROOP_ICON_ATTACK_NORTH, A::WORLD_TROOP_ICON_ATTACK_SOUTHWEST, A::WORLD_TROOP_ICON_ATTACK_SOUTH})
        addFrames(troops, list, 6, 60, 60);

    engine::Texture2D* flags = sheet(ResourceName::Image::WORLD_UNION_FLAG);
    for (const char* const* list :
         {A::WORLD_UNION_FLAG_BACK_RECTANGLE_1, A::WORLD_UNION_FLAG_BACK_RECTANGLE_2, A::WORLD_UNION_FLAG_BACK_RECTANGLE_3,
          A::WORLD_UNION_FLAG_BACK_RECTANGLE_4, A::WORLD_UNION_FLAG_BACK_TRIANGLE_1, A::WORLD_UNION_FLAG_BACK_TRIANGLE_2,
          A::WORLD_UNION_FLAG_BACK_TRIANGLE_3, A::WORLD_UNION_FLAG_BACK_TRIANGLE_4})
        addFrames(flags, list, 8, 20, 30);
    addFrames(flags, A::WORLD_UNION_FLAG_ICON, A::WORLD_UNION_FLAG_ICON_LEN, 16, 16);
}

// The ground joins the scene before it loads, and the scene then owns it. No frame is run here, so
// callers step before they feed replies. Gives null when the ground cannot be created.
WorldGround* WorldFixture::addGround(int cid) {
    WorldGround* ground = WorldGround::create();
    if (!ground) return nullptr;
    subScene()->addChild(ground);
    ground->load(cid);
    return ground;
}

Json::Value WorldFixture::grid(int x, int y, int type, int ownerCid, int level) {
    Json::Value g;
    // The reply names a tile by its grid id, while lookups such as getTileEffect take a tile id,
    // so the two must not be mixed.
    g["wid"] = WorldIds::gridId(x, y);
    g["type"] = type;
    g["ownercid"] = ownerCid;
    g["level"] = level;
    g["state"] = 0;
    return g;
}

// Leaves out state and attackedShowEndTime. Tests about shelters and fires add those to the
// returned value themselves.
Json::Value WorldFixture::city(int cid, int cityType, int uid, int unionId, int flag) {
    Json::Value c;
    c["cid"] = cid;
    c["type"] = cityType;
    c["uid"] = uid;
    c["unionId"] = unionId;
    c["unionTag"] = "TAG";
    c["unionFlag"] = 501191941;
    c["userName"] = "Bob";
    c["flag"] = flag;
    c["cityLevel"] = 3;
    return c;
}

// A block is 10 by 10 tiles, so block (3, 20) covers x from 30 to 39 and y from 200 to 209. Places
// outside the map are skipped, and a block on the border gives fewer than 100 records.
Json::Value WorldFixture::wholeBlock(int blockX, int blockY, int type, int ownerCid) {
    Json::Value grids(Json::arrayValue);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const int x = blockX * 10 + col, y = blockY * 10 + row;
            if (WorldIds::isInsideMap(x, y)) grids.append(grid(x, y, type, ownerCid));
        }
    return grids;
}

void WorldFixture::feedBlocks(const Json::Value& grids) {
    Json::Value data;
    data["blocks"] = grids;
    reply("World", "getMapRawBlockData", data.toStyledString());
}

void WorldFixture::feedCities(const Json::Value& cities) {
    Json::Value data;
    // City records also travel under the key "blocks", just like the tiles. The action name is
    // what tells the two replies apart.
    data["blocks"] = cities;
    reply("World", "getMapGridCityInfo", data.toStyledString());
}

void WorldFixture::feedFieldStates(const Json::Value& states) {
    Json::Value data;
    data["fieldStateList"] = states;
    reply("World", "getMyFieldState", data.toStyledString());
}

// Tiles are not expected to stand as soon as a reply is fed. Forty frames, two thirds of a second,
// give the ground time to build them.
void WorldFixture::buildAll() { step(40); }

std::vector<Json::Value> WorldFixture::takeRequests(const std::string& typeAndAction) {
    std::vector<Json::Value> found;
    // Taking empties the list, so requests of other kinds are dropped as well. Ask for one kind
    // per batch of steps.
    for (const std::string& line : sent->take()) {
        if (line.compare(0, typeAndAction.size(), typeAndAction) != 0) continue;
        // The name must end where the prefix does. Otherwise "World getMap" would also match a
        // line starting with "World getMapGridCityInfo".
        if (line.size() > typeAndAction.size() && line[typeAndAction.size()] != ' ') continue;
        const std::size_t brace = line.find('{');
        // A request without a body is kept as a null value, so the size of the result still counts
        // the requests.
        found.push_back(brace == std::string::npos ? Json::Value() : parseJson(line.substr(brace)));
    }
    return found;
}

// Aims at the middle of the tile's diamond rather than its reference point. The result follows the
// ground's present scroll and zoom, so work it out again after either changes.
engine::Point WorldFixture::screenPointOfTile(WorldGround* ground, int x, int y) {
    return ground->getMotherNode()->convertToWorldSpace(WorldIds::tileToMotherPoint(x, y) +
                                                        engine::Point(0, WorldIds::kDiamondCentreOffsetY));
}

} // namespace varnhelm::test
