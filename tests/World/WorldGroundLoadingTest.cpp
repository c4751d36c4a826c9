// Loading the world map: the block requests once the view is still, tiles built a few a frame,
// the city records asked in batches, old blocks dropped on a pan, the loading events, and the
// answers that replace, join or skip tiles.

#include <algorithm>
#include <set>
#include <sstream>

#include "Core/GameController.h"
#include "Model/MemCity.h"
#include "Model/MemTroop.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "View/World/GroundTile.h"
#include "View/World/WorldGround.h"
#include "World/WorldFixture.h"
#include "sprites/SpriteFrameCache.h"

namespace varnhelm::test {
namespace {

// These tests drive the world ground frame by frame and check what it asks the server for and how
// it uses the answers. Most cases follow one order: create the ground, let the view settle so the
// block requests go out and leave the recorder, feed the answers, then step until the queued
// records have become tiles. City ids gathered while building go out as a second kind of request.
// Frame counts carry the timing, so adding a step can move a request into another check.
class WorldGroundLoading : public WorldFixture {
protected:
    // The ids travel as one comma-separated string, so two commas mean three ids. The empty string
    // is handled first because the formula would count it as one id.
    int countCids(const Json::Value& request) {
        const std::string text = request["cids"].asString();
        return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
    }
    // The block ids the settled view asked for, each request carrying one.
    std::vector<int> settleAndTakeBlocks() {
        // Fifteen frames outlast the stillness wait, which nine frames do not. Taking the requests
        // here also empties the recorder of them, so a later check sees only block requests sent
        // after this call.
        step(15);
        std::vector<int> blocks;
        for (const Json::Value& request : takeRequests("World.getMapRawBlockData")) {
            // An ASSERT macro returns without a value, so it cannot be used in a helper that
            // returns a vector. EXPECT records the failure and carries on.
            EXPECT_EQ(request["blockData"].size(), 1u);
            blocks.push_back(request["blockData"][0].asInt());
        }
        return blocks;
    }
};

TEST_F(WorldGroundLoading, TheVisibleBlocksAreAskedOnceTheViewIsStillForAFifthOfASecond) {
    WorldGround* ground = addGround();
    ASSERT_NE(ground, nullptr);
    // Nine frames fall short of the wait and the six after them pass it, so the pair brackets the
    // moment the requests go out.
    step(9);
    EXPECT_TRUE(takeRequests("World.getMapRawBlockData").empty());
    step(6);
    std::vector<int> asked;
    for (const Json::Value& request : takeRequests("World.getMapRawBlockData")) {
        ASSERT_EQ(request["blockData"].size(), 1u);
        asked.push_back(request["blockData"][0].asInt());
    }
    // Comparing vectors checks the order of the requests as well as their contents.
    EXPECT_EQ(asked, ground->getVisibleBlocks());
    // Around (30, 205) at 0.9 the view with its margin spans several blocks each way.
    EXPECT_GT(asked.size(), 4u);
    EXPECT_NE(std::find(asked.begin(), asked.end(), WorldGround::getBlockId(kCityId)), asked.end());
    step(30);
    EXPECT_TRUE(takeRequests("World.getMapRawBlockData").empty()) << "asked once";
}

TEST_F(WorldGroundLoading, AtTheMapsCornersNoBlockOutsideTheMapIsAsked) {
    WorldGround* ground = addGround(WorldIds::tileId(1, 1));
    ASSERT_NE(ground, nullptr);
    // Tile ids are y * 1000 + x, so (500, 1) is 1500. The load below then centres the view on each
    // corner in turn.
    for (int cid : {WorldIds::tileId(1, 1), WorldIds::tileId(500, 500), WorldIds::tileId(500, 1)}) {
        ground->forceUpdateAllBlocks();
        ground->load(cid);
        const std::vector<int> blocks = settleAndTakeBlocks();
        ASSERT_FALSE(blocks.empty());
        for (int block : blocks) {
            // A block id is blockY * 100 + blockX, so the remainder is the column and the quotient
            // the row. Coordinate 500 divided by 10 gives 50, the highest block either way. A
            // negative column would show up as a negative remainder or as one near 99, and both
            // fail here.
            EXPECT_GE(block % 100, 0);
            EXPECT_LE(block % 100, 50);
            EXPECT_GE(block / 100, 0);
            EXPECT_LE(block / 100, 50);
        }
        EXPECT_NE(std::find(blocks.begin(), blocks.end(), WorldGround::getBlockId(cid)), blocks.end()) << cid;
        EXPECT_EQ(std::set<int>(blocks.begin(), blocks.end()).size(), blocks.size()) << "no block twice";
    }
}

TEST_F(WorldGroundLoading, AWholeBlockIsBuiltAtMost33TilesAFrame) {
    WorldGround* ground = addGround();
    settleAndTakeBlocks();
    // Block (3, 20) covers x 30 to 39 and y 200 to 209, and its id is 20 * 100 + 3 = 2003. It
    // counts as loaded as soon as the answer arrives, before a single tile is built.
    feedBlocks(wholeBlock(3, 20));
    EXPECT_EQ(ground->getPendingGridCount(), 100u);
    EXPECT_EQ(ground->getLoadedBlocks().count(2003), 1u);
    std::vector<int> built;
    // 100 tiles make three full frames of 33 and one left over. The fifth frame shows that the
    // count falls back to 0 when nothing is pending.
    for (int frame = 0; frame < 5; ++frame) {
        step();
        built.push_back(ground->getTilesBuiltLastFrame());
    }
    EXPECT_EQ(built, (std::vector<int>{33, 33, 33, 1, 0}));
    EXPECT_EQ(ground->getLoadedTiles().size(), 100u);
    GroundTile* tile = ground->getLoadedTile(WorldIds::tileId(35, 205));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getParent(), ground->getTileLayer());
    EXPECT_EQ(tile->getLocalZOrder(), WorldGround::setTileDepth(35, 205));
    EXPECT_EQ(tile->getPosition(), WorldIds::tileToMotherPoint(35, 205));
}

TEST_F(WorldGroundLoading, CityRecordsAreAskedAtOnceAbove100IdsElseAQuarterSecondAfterBuilding) {
    WorldGround* ground = addGround();
    settleAndTakeBlocks();
    feedBlocks(wholeBlock(3, 20, GroundTile::kCityTileType));
    Json::Value one(Json::arrayValue);
    // The whole block gives 100 ids, which is not yet above the limit. This record in the
    // neighbouring block makes 101. Three frames queue 99 of them, and the fourth builds the last
    // two and sends the lot.
    one.append(grid(45, 205, GroundTile::kCityTileType));
    feedBlocks(one);
    step(3);
    EXPECT_EQ(ground->getCityInfoQueue().size(), 99u);
    EXPECT_TRUE(takeRequests("World.getMapGridCityInfo").empty());
    step();
    std::vector<Json::Value> asked = takeRequests("World.getMapGridCityInfo");
    ASSERT_EQ(asked.size(), 1u) << "101 ids go in the frame they are reached";
    EXPECT_EQ(countCids(asked[0]), 101);
    EXPECT_TRUE(ground->getCityInfoQueue().empty());

    // 99 ids wait until building has paused for a quarter of a second.
    ground->load(WorldIds::tileId(300, 300));
    settleAndTakeBlocks();
    Json::Value grids = wholeBlock(30, 30, GroundTile::kCityTileType);
    // 99 records take exactly three frames of 33, so building ends on the third and the pause
    // starts there. Twelve more frames are too few to send the request and eighteen are enough.
    grids.resize(99);
    feedBlocks(grids);
    step(3);
    EXPECT_EQ(ground->getCityInfoQueue().size(), 99u);
    step(12);
    EXPECT_TRUE(takeRequests("World.getMapGridCityInfo").empty());
    step(6);
    asked = takeRequests("World.getMapGridCityInfo");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(countCids(asked[0]), 99);
}

TEST_F(WorldGroundLoading, APanDropsTheBlocksLeftBehindButKeepsLocationLabels) {
    WorldGround* ground = addGround();
    settleAndTakeBlocks();
    feedBlocks(wholeBlock(3, 20));
    // Location labels are switched on before the tiles are built, so that there are some to
    // compare after the pan.
    ground->toggleShowLocation();
    buildAll();
    ASSERT_EQ(ground->getLoadedTiles().size(), 100u);
    const std::size_t locations = ground->getLocationLabelCount();
    EXPECT_GT(locations, 0u);
    EXPECT_GT(ground->getInfoLabelCount(), 0u);

    // Tile (400, 400) is far enough from block (3, 20) for that block to leave the view. Its tiles
    // and info labels are dropped once the new view has settled, while the location labels keep
    // their exact count.
    ground->moveViewTo(400, 400);
    settleAndTakeBlocks();
    EXPECT_TRUE(ground->getLoadedTiles().empty());
    EXPECT_EQ(ground->getLoadedBlocks().count(2003), 0u);
    EXPECT_EQ(ground->getInfoLabelCount(), 0u);
    EXPECT_EQ(ground->getLocationLabelCount(), locations);
}

TEST_F(WorldGroundLoading, TheLoadingEventsFollowThePendingCountAndATimeOutResetsIt) {
    // The recorder listens before the ground exists, so that no start event is missed.
    EventRecorder events(bus());
    events.listen({WorldRequestStarted, WorldRequestsDone});
    WorldGround* ground = addGround();
    const std::size_t blocks = settleAndTakeBlocks().size();
    // The blocks, the marches around the centre and the field states.
    const int pending = static_cast<int>(blocks) + 2;
    EXPECT_EQ(ground->getPendingRequestCount(), pending);
    EXPECT_EQ(events.take(), std::vector<std::string>(pending, "WorldRequestStarted()"));

    // An answer without records still settles its request. With every block and the marches
    // answered one request is left, so the done event must wait for the field states.
    for (std::size_t i = 0; i < blocks; ++i) feedBlocks(Json::Value(Json::arrayValue));
    reply("World", "getTroopsInWorld", R"({"troops": []})");
    EXPECT_TRUE(events.take().empty());
    feedFieldStates(Json::Value(Json::arrayValue));
    EXPECT_EQ(events.take(), (std::vector<std::string>{"WorldRequestsDone()"}));
    EXPECT_EQ(ground->getPendingRequestCount(), 0);

    ground->forceUpdateFieldStates();
    step();
    EXPECT_EQ(events.take(), (std::vector<std::string>{"WorldRequestStarted()"}));
    bus()->trigger(ResponseTimeOut, {"World", "getMyFieldState"});
    EXPECT_EQ(ground->getPendingRequestCount(), 0);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"WorldRequestsDone()"}));
    // The count is already 0, so a second time-out must neither push it below zero nor announce
    // the end again.
    bus()->trigger(ResponseTimeOut, {"World", "getMyFieldState"});
    EXPECT_TRUE(events.take().empty()) << "nothing was pending";
}

TEST_F(WorldGroundLoading, LoadOutsideTheMapLeavesTheView) {
    WorldGround* ground = addGround();
    const engine::Point before = ground->getMotherNode()->getPosition();
    // Read as y * 1000 + x, 205000 has x 0, 205501 has x 501 and 501001 has y 501, each one step
    // off the map. The other two are zero and a negative id.
    for (int cid : {0, 205000, 205501, 501001, -1030}) {
        ground->load(cid);
        EXPECT_EQ(ground->getMotherNode()->getPosition(), before) << cid;
    }
    // The mother node's origin lies on tile (250, 250), so a view centred there leaves the node at
    // position zero.
    ground->load(WorldIds::tileId(250, 250));
    const engine::Point centre = ground->getMotherNode()->getPosition();
    EXPECT_FLOAT_EQ(centre.x, 0.f);
    EXPECT_FLOAT_EQ(centre.y, 0.f);
    EXPECT_EQ(ground->getViewCenterTilePos(), (TilePosition{250, 250}));
}

TEST_F(WorldGroundLoading, ANewRecordReplacesItsTileAndPlainGroundJoinsNoQueue) {
    WorldGround* ground = addGround();
    settleAndTakeBlocks();
    Json::Value first(Json::arrayValue);
    first.append(grid(31, 205, 3, 0, 2));
    first.append(grid(32, 205, GroundTile::kCityTileType, -1));
    first.append(grid(33, 205, 4, kCityId, 5));
    feedBlocks(first);
    // One frame is enough to build three records, and it is too short for the queued owner id to
    // be sent, so the queue can still be read below.
    step();
    GroundTile* old = ground->getLoadedTile(WorldIds::tileId(31, 205));
    ASSERT_NE(old, nullptr);
    // The tile and its badge are about to be removed from the scene. Without these references they
    // could be freed, and the parent checks further down would read dead objects. The releases at
    // the end balance them.
    old->retain();
    engine::Node* oldBadge = ground->getInfoLabel(old->getTileId());
    ASSERT_NE(oldBadge, nullptr);
    oldBadge->retain();

    GroundTile* plain = ground->getLoadedTile(WorldIds::tileId(32, 205));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(ResourceName::Frame::WORLD_TILE_GROUND_LV1));
    EXPECT_FALSE(plain->isClickable());
    // The owned field waits for its owner; the plain tile for nothing.
    EXPECT_EQ(ground->getCityInfoQueue().count(WorldIds::tileId(32, 205)), 0u);
    // The queue holds the id of the owning city, not that of the owned field.
    EXPECT_EQ(ground->getCityInfoQueue().count(kCityId), 1u);
    EXPECT_EQ(ground->getOwnedTiles().at(WorldIds::tileId(33, 205)), kCityId);

    // Forgetting the block makes the settled view ask for it again, so the second record arrives
    // as an ordinary answer for a tile that already exists.
    ground->forceUpdate(WorldGround::getBlockId(old->getTileId()));
    settleAndTakeBlocks();
    Json::Value second(Json::arrayValue);
    second.append(grid(31, 205, 6, 0, 8));
    feedBlocks(second);
    buildAll();
    GroundTile* replaced = ground->getLoadedTile(WorldIds::tileId(31, 205));
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, old);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(oldBadge->getParent(), nullptr) << "the old badge went with its tile";
    EXPECT_EQ(replaced->getTileType(), 6);
    EXPECT_EQ(replaced->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(ResourceName::Frame::WORLD_TILE_LAKE_LV3));
    old->release();
    oldBadge->release();
}

TEST_F(WorldGroundLoading, RecordsNamingNoTileOfTheMapAreDropped) {
    WorldGround* ground = addGround();
    settleAndTakeBlocks();
    Json::Value grids(Json::arrayValue);
    // A grid id is the block id * 100 plus the last digits of y and x. So 5051 is block column 50,
    // row 0, digits 5 and 1, which is tile (501, 5). The last id is 505001, tile (501, 500). Both
    // are one column off the map, while the other two are negative or far too large.
    for (int wid : {-5, 2147483600, 5051, WorldIds::gridId(500, 500) + 1}) {
        Json::Value g = grid(31, 205);
        g["wid"] = wid;
        grids.append(g);
    }
    grids.append(grid(31, 205));
    feedBlocks(grids);
    // Bad records are dropped before they are queued, so only the valid one is pending.
    EXPECT_EQ(ground->getPendingGridCount(), 1u);
    buildAll();
    EXPECT_EQ(ground->getLoadedTiles().size(), 1u);
    Json::Value states(Json::arrayValue);
    Json::Value bad;
    bad["wid"] = 2147483647;
    bad["battleState"] = 1;
    states.append(bad);
    feedFieldStates(states);
    EXPECT_EQ(ground->getLoadedStateLabel(2147483647), nullptr);
}

TEST_F(WorldGroundLoading, GameEventsForgetBlocksAskForMarchesOrMoveTheView) {
    WorldGround* ground = addGround();
    settleAndTakeBlocks();
    const int block = WorldGround::getBlockId(kCityId);
    const int inBlock = WorldIds::tileId(35, 205);
    MemWorldCityInfo founded;
    founded.cid = inBlock;
    // Task 3 stands for an attack in these cases and task 1 for a transfer. Only an attack that
    // ends or reaches state 4 forgets the target's block.
    MemReportTroop attack;
    attack.troop.task = 3;
    attack.troop.state = 0;
    attack.troop.targetcid = inBlock;
    MemReportTroop arrived = attack;
    arrived.troop.state = 4;
    MemReportTroop transfer = attack;
    transfer.troop.task = 1;
    MemCityField field;
    // A field record names its place by grid id while a city record uses the tile id, so the same
    // tile is converted here.
    field.wid = WorldIds::gridIdFromTileId(inBlock);
    MemCity discarded;
    discarded.cid = inBlock;
    struct Case {
        const char* name;
        LogicTriggerEvent event;
        TriggerArgs args;
        bool forgetsBlock;
        int marchRequests;
    };
    // A march change carries the old record and then the new one, with null for a missing one. A
    // declared war forgets the block when our uid is on either side, that is, first or second in
    // the arguments.
    const Case cases[] = {
        {"founded", CityCreatedFromLand, {&founded}, true, 1},
        {"queue added", TroopQueueAdded, {}, false, 1},
        {"queue changed", TroopQueueChanged, {}, false, 1},
        {"reload", WorldTroopsRefresh, {}, true, 1},
        {"attack ends", TroopMarchChanged, {&attack, nullptr}, true, 1},
        {"attack arrives", TroopMarchChanged, {&attack, &arrived}, true, 1},
        {"attack unchanged", TroopMarchChanged, {&attack, &attack}, false, 1},
        {"transfer ends", TroopMarchChanged, {&transfer, nullptr}, false, 1},
        {"no record", TroopMarchChanged, {nullptr, &attack}, false, 1},
        {"kicked back", FieldTroopKickedBack, {}, false, 1},
        {"war on us", WarDeclared, {7, kUid, 1}, true, 0},
        {"war by us", WarDeclared, {kUid, 7, 1}, true, 0},
        {"war elsewhere", WarDeclared, {7, 8, 1}, false, 0},
        {"enemies", EnemyTroopsChanged, {}, false, 0},
        {"user state", UserStateChanged, {}, true, 0},
        {"battle end", BattleEnded, {}, true, 1},
        {"field discarded", FieldDiscarded, {&field}, true, 0},
        {"city discarded", CityDiscarded, {&discarded}, true, 0},
    };
    for (const Case& c : cases) {
        // The founding case moves the view to the new city, so each case starts by going back to
        // the same centre.
        ground->load(kCityId);
        Json::Value one(Json::arrayValue);
        one.append(grid(31, 205));
        ground->forceUpdate(block);
        settleAndTakeBlocks();
        feedBlocks(one);
        ASSERT_EQ(ground->getLoadedBlocks().count(block), 1u) << c.name;
        // These extra frames let requests left over from loading go out. The recorder is then
        // emptied, so that only what the event itself causes is counted.
        step(15);
        sent->take();
        bus()->trigger(c.event, c.args);
        // This is checked before another frame runs, so the block's state is the event's direct
        // effect.
        EXPECT_EQ(ground->getLoadedBlocks().count(block) == 0, c.forgetsBlock) << c.name;
        step(15);
        EXPECT_EQ(static_cast<int>(takeRequests("World.getTroopsInWorld").size()), c.marchRequests) << c.name;
    }
    // The view is first sent far away, so that the founding event below has to bring it back.
    bus()->trigger(WorldMoveToTile, {WorldIds::tileId(120, 340)});
    EXPECT_EQ(ground->getViewCenterTilePos(), (TilePosition{120, 340}));
    bus()->trigger(CityCreatedFromLand, {&founded});
    EXPECT_EQ(ground->getViewCenterTilePos(), (TilePosition{35, 205})) << "the new city is shown";
}

} // namespace
} // namespace varnhelm::test
