/*
 * Shows the world map and keeps it loaded around the view. Gestures and game events move one
 * mother node or set dirty flags; update turns the flags into requests once no finger holds the
 * map and its scale is within limits. Answers to block requests wait as pending grids, a limited
 * number of which become tiles each frame, and these tiles queue the cities whose records are
 * still wanted. Tiles, labels, effects and badges hang in layers below the mother node, and maps
 * keep plain pointers to them, so a node has to leave its layer and its map together.
 */
#include "View/World/WorldGround.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "Base/LocalStoreManager.h"
#include "Core/GameController.h"
#include "Core/Overlay/UnvisitableWidgetManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/ServiceHooks.h"
#include "Protocol/WorldMessages.h"
#include "Util/ResourceName.h"
#include "View/World/CityLabel.h"
#include "View/World/CurrentCityArrow.h"
#include "View/World/GroundTile.h"
#include "View/World/GroundTileEffect.h"
#include "View/World/WildLevelLabel.h"
#include "View/World/WildStateLabel.h"
#include "View/World/WorldSky.h"
#include "View/World/WorldTroopNode.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Touch.h"
#include "base/TouchDispatcher.h"
#include "label/Label.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"

namespace {

// Just the room reserved in the maps at the start, not a limit on their size.
constexpr int kBuckets = 100;
constexpr int64_t kTimeoutMillis = 20000;
// The ground's origin is the middle of the view, so a point is in view when its x and y lie within
// these two halves either way.
constexpr float kHalfWidth = WorldGround::kViewWidth / 2;
constexpr float kHalfHeight = WorldGround::kViewHeight / 2;
constexpr float kArrowScale = 0.9f;
// Limits for the tile coordinates under the middle of the view; restrainViewPosition brings a
// position outside them back to the edge.
constexpr double kEdgeLow = 0.5;
constexpr double kEdgeHigh = 499.5;
// A movement smaller than this on both axes has no usable direction, and restrainViewPosition
// leaves such a position alone.
constexpr float kNoDirection = 0.003f;
// Five samples give four deltas, and three of them are left once the largest is dropped.
constexpr int kFlingSamples = 5;
constexpr float kFlingFactor = 15.f;
constexpr int kBarbarianUid = GroundTile::kBarbarianUid;
constexpr int kLakeTileType = 6;
constexpr int kSwampTileType = 7;
// Where the ground sits in its parent. Its content size is zero, so its own origin stands for the
// middle of the view in all the geometry here.
const engine::Point kViewCentre(360, 723);
const engine::Point kLabelOffset(0, WorldIds::kDiamondCentreOffsetY);
const engine::Point kLocationOffset(0, -95);
const engine::Point kFieldBadgeOffset(0, 20);
constexpr const char* kGovernMaskFrame = "world_tile_govern_region_mask.png";

float distance(const engine::Point& a, const engine::Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The newest samples' deltas without their largest, averaged and scaled into a speed.
float flingSpeed(const std::vector<float>& samples) {
    // The newest sample comes first. For 100, 90, 70, 65, 60 the deltas are 10, 20, 5 and 5;
    // without the 20 they average 20 / 3, which times 15 gives a speed of 100.
    const int count = std::min(static_cast<int>(samples.size()), kFlingSamples);
    const int n = count - 1;
    // Fewer than three samples give no speed, which also keeps the divisor n - 1 below above zero.
    if (n <= 1) return 0.f;
    float sum = 0.f;
    float largest = 0.f;
    for (int i = 0; i < n; ++i) {
        const float delta = samples[i] - samples[i + 1];
        sum += delta;
        // The largest is chosen by size but keeps its sign, so that taking it from the sum is
        // right for movements to the left or down as well.
        if (i == 0 || std::fabs(delta) > std::fabs(largest)) largest = delta;
    }
    return (sum - largest) / static_cast<float>(n - 1) * kFlingFactor;
}

} // namespace

WorldGround::WorldGround() = default;
WorldGround::~WorldGround() = default;

// A layer without a batch image, or one whose image cannot be loaded, becomes an empty sprite used
// as a plain holder.
engine::Node* WorldGround::makeLayer(const char* batchImage) {
    if (batchImage) {
        if (engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(batchImage, engine::SpriteBatchNode::kDefaultCapacity))
            return batch;
        engine::log("WorldGround: %s is missing; its layer draws unbatched", batchImage);
    }
    return engine::Sprite::create();
}

bool WorldGround::init() {
    if (!Node::init()) return false;
    setPosition(kViewCentre);
    setContentSize(engine::Size(0, 0));
    m_loadedTiles.reserve(kBuckets);
    m_pendingGrids.reserve(kBuckets);
    m_cityQueue.reserve(kBuckets);
    m_ownedTiles.reserve(kBuckets);
    m_infoLabels.reserve(kBuckets);
    m_locationLabels.reserve(kBuckets);
    m_effects.reserve(kBuckets);
    m_fieldBadges.reserve(kBuckets);

    m_mother = engine::Node::create();
    addChild(m_mother);
    m_tileLayer = makeLayer(ResourceName::Image::WORLD_TILEMAP);
    m_effectLayer = makeLayer(nullptr);
    m_cityLabelLayer = makeLayer(nullptr);
    m_levelBadgeLayer = makeLayer(ResourceName::Image::COMMON_MISC);
    m_fieldBadgeLayer = makeLayer(ResourceName::Image::WORLD_TILEMAP);
    m_locationLayer = makeLayer(nullptr);
    // All children of the mother node get the same z-order, so the order of adding decides what
    // lies on top: tiles at the bottom, then effects, labels, badges, troops and the overlay, with
    // the sky above them.
    for (engine::Node* layer : {m_tileLayer, m_effectLayer, m_cityLabelLayer, m_levelBadgeLayer, m_fieldBadgeLayer,
                                m_locationLayer})
        m_mother->addChild(layer, 0);
    // May stay null, which is why each later use of m_troopLayer is checked.
    m_troopLayer = WorldTroopNode::createWithWorldGround(this);
    if (m_troopLayer) {
        m_mother->addChild(m_troopLayer, 0);
    } else {
        engine::log("WorldGround: the troop sheet is missing; marches are not drawn");
    }
    m_overlay = engine::Node::create();
    m_mother->addChild(m_overlay, 0);
    m_sky = WorldSky::create();
    m_mother->addChild(m_sky, 0);

    // Hangs on the ground and not on the mother node, so it neither scrolls nor scales with the
    // map; updateCurrentCityArrow works out its place.
    m_arrow = CurrentCityArrow::create();
    if (m_arrow) {
        m_arrow->prepareShow(engine::Rect(-kHalfWidth, -kHalfHeight, kViewWidth, kViewHeight));
        m_arrow->setScale(kArrowScale);
        addChild(m_arrow);
    }
    m_mother->setScale(kInitialScale);
    scheduleUpdate();
    schedule(schedule_selector(WorldGround::updateTileEffects), kTileEffectSweepSeconds);
    m_moveHandler = nullptr;
    loadLastShowInfoFlag();
    loadLastShowLocationFlag();
    return true;
}

// Whatever is registered here is taken back in onExit, so entering again does not register it
// twice.
void WorldGround::onEnter() {
    Node::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, kTouchPriority);
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    // An event handled in onTriggerEvent reaches it only through this list, so a new case there
    // needs an entry here as well.
    for (LogicTriggerEvent event :
         {CityCreatedFromLand, WorldMoveToTile, WorldToggleInfo, FieldDiscarded, CityDiscarded, TroopMarchChanged,
          TroopQueueAdded, TroopQueueChanged, FieldTroopKickedBack, WorldTroopsRefresh, UserStateChanged, BattleEnded,
          UnionFlagChanged, WorldToggleLocation, EnemyTroopsChanged, WarDeclared, ShowGovernRegion, HideGovernRegion,
          ResponseTimeOut})
        bus->regTrigger(event, this, &WorldGround::onTriggerEvent);
}

void WorldGround::onExit() {
    // The controller can be gone before the map when the game shuts down, so its presence is asked
    // for first.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        // Drops the listeners of requests still under way, so a late answer does not reach a map
        // that has left the stage.
        GameController::getInstance()->removeResponseEventListener(this);
    }
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // The touches are not owned here; forgetting them keeps a later update from reading one that
    // has ended meanwhile.
    clearTouches();
    ViewController::getInstance()->hideBottomMask();
    Node::onExit();
}

void WorldGround::visit() {
    // Nothing of the map shows while a panel covers the screen below the top bar.
    if (UnvisitableWidgetManager::getInstance()->isContain(engine::Point(0, 220), engine::Point(720, 220),
                                                          engine::Point(720, 1280), engine::Point(0, 1280)))
        return;
    Node::visit();
}

// ---- ids and geometry ----

engine::Point WorldGround::getTilePosCorrespondingPositionInMotherNode(int tileId) {
    const TilePosition p = WorldIds::positionOfTileId(tileId);
    return getTilePosCorrespondingPositionInMotherNode(p.x, p.y);
}

// Lies half a unit below the point that layoutTile gives a tile. Field badges, the govern mask and
// the city arrow are placed through here.
engine::Point WorldGround::getTilePosCorrespondingPositionInMotherNode(double x, double y) {
    return WorldIds::tileToMotherPoint(x, y) - engine::Point(0, 0.5f);
}

TilePosition WorldGround::getPositionInMotherNodeCorrespondingTilePos(const engine::Point& point) {
    return WorldIds::motherPointToTile(point);
}

engine::Point WorldGround::getCorrespondingPosition(double x, double y) const {
    return WorldIds::tileToMotherPoint(x, y, m_mother->getScale());
}

TileCoords WorldGround::getCorrespondingTilePos(const engine::Point& scaledPoint) const {
    return WorldIds::motherPointToTileCoords(scaledPoint, m_mother->getScale());
}

// With the mother node at position p, the middle of the view shows its scaled point -p, hence the
// negated position together with the scale.
TilePosition WorldGround::getViewCenterTilePos() const {
    return WorldIds::motherPointToTile(-m_mother->getPosition(), m_mother->getScale());
}

// The corners lie a full view width and height from the middle, so the area is twice the view each
// way and blocks are loaded before they scroll in.
std::vector<int> WorldGround::getVisibleBlocks() const {
    const engine::Point m = m_mother->getPosition();
    const float s = m_mother->getScale();
    struct Corner {
        engine::Point p;
        bool right;
        bool lower;
    };
    const Corner corners[4] = {{{-kViewWidth, kViewHeight}, false, false},
                               {{-kViewWidth, -kViewHeight}, false, true},
                               {{kViewWidth, kViewHeight}, true, false},
                               {{kViewWidth, -kViewHeight}, true, true}};
    int minX = WorldIds::kMaxBlock, maxX = 0, minY = WorldIds::kMaxBlock, maxY = 0;
    for (const Corner& c : corners) {
        // Taking off the mother node's position turns a point of the view into a scaled point of
        // the map.
        const TileCoords t = WorldIds::motherPointToTileCoords(c.p - m, s);
        // Rounding goes outwards, up on the right and lower corners and down on the others, so a
        // block touched by the edge still counts.
        const int bx = WorldIds::visibleBlockCoordinate(c.right ? std::ceil(t.u) : std::floor(t.u));
        const int by = WorldIds::visibleBlockCoordinate(c.lower ? std::ceil(t.v) : std::floor(t.v));
        minX = std::min(minX, bx), maxX = std::max(maxX, bx);
        minY = std::min(minY, by), maxY = std::max(maxY, by);
    }
    std::vector<int> blocks;
    // Takes the full rectangle between the extremes: blocks 3 to 4 across and 7 to 9 down give six
    // ids.
    for (int bx = minX; bx <= maxX; ++bx)
        for (int by = minY; by <= maxY; ++by) blocks.push_back(WorldIds::blockId(bx, by));
    return blocks;
}

// Orders tiles in shells by the larger coordinate, the two arms of a shell interleaved: (1, 2)
// gets 4, (2, 1) gets 5 and (2, 2) gets 6. Raising x or y does not lower the depth, but it is no
// unique key, since (0, 3) also gets 6.
int WorldGround::setTileDepth(int x, int y) { return y < x ? x * (x - 1) + 2 * y + 1 : y * (y - 1) + 2 * x; }

engine::Point WorldGround::worldCentre() const { return convertToWorldSpace(engine::Point(0, 0)); }

// A tile counts as seen when at least one corner of its 298 by 149 picture lies in the view, edges
// included. The tile needs its position first, so addTile lays it out before asking.
bool WorldGround::isTileCanBeSeen(const GroundTile* tile) const {
    if (!tile) return false;
    // The tiles are neither rotated nor scaled in the mother node, and the ground is not scaled.
    const engine::Point m = m_mother->getPosition();
    const float s = m_mother->getScale();
    // The position marks the anchor point; without the anchor's offset this is the lower left
    // corner of the picture.
    const engine::Point origin = tile->getPosition() - tile->getAnchorPointInPoints();
    for (const engine::Point& corner : {engine::Point(0, 0), engine::Point(0, 149), engine::Point(298, 0),
                                        engine::Point(298, 149)}) {
        const engine::Point p = m + (origin + corner) * s;
        if (std::fabs(p.x) <= kHalfWidth && std::fabs(p.y) <= kHalfHeight) return true;
    }
    return false;
}

// ---- loading ----

void WorldGround::load(int cid) {
    // A city id is its tile's id, x + 1000 × y: 250123 stands for x 123 and y 250.
    const int x = cid % 1000;
    const int y = cid / 1000;
    if (WorldIds::isInsideMap(x, y)) {
        const float s = m_mother->getScale();
        // Shifts the map by the tile's negated distance from tile (250, 250), in scaled units, to
        // bring the tile to the middle of the view. For (250, 250) itself the position is (0, 0).
        m_mother->setPosition((WorldIds::tileToMotherPoint(250, 250) - WorldIds::tileToMotherPoint(x, y)) * s);
        m_blocksDirty = m_infoDirty = m_troopsDirty = m_fieldStatesDirty = true;
    }
    // Runs for an id off the map as well: the view then stays where it is, and the sky and the
    // arrow are set for it.
    prepareSky();
    updateCurrentCityArrow();
}

// The move handler is told even when the place is off the map and the view has not moved.
void WorldGround::moveViewTo(int x, int y) {
    if (WorldIds::isInsideMap(x, y)) load(WorldIds::tileId(x, y));
    callMoveHandler();
}

// Forgetting the block makes refreshBlocks see it as new and ask for it again if it is visible.
// Its old tiles stay on screen until buildTiles replaces them one by one.
void WorldGround::forceUpdate(int blockId) {
    m_loadedBlocks.erase(blockId);
    m_blocksDirty = m_infoDirty = m_fieldStatesDirty = true;
}

void WorldGround::forceUpdateAllBlocks() {
    m_loadedBlocks.clear();
    m_blocksDirty = m_infoDirty = m_fieldStatesDirty = true;
}

// The march layer is refreshed in the next loading step; the counter goes up once for each call,
// even if several fall into one refresh.
void WorldGround::forceUpdateTroops() {
    m_troopsDirty = true;
    ++m_troopRefreshCount;
}

void WorldGround::forceUpdateFieldStates() { m_fieldStatesDirty = true; }

GroundTile* WorldGround::getLoadedTile(int tileId) const {
    auto it = m_loadedTiles.find(tileId);
    return it == m_loadedTiles.end() ? nullptr : it->second;
}

// Field badges are keyed by the grid's wid, unlike the tiles, labels and effects, which are keyed
// by tile id.
WildStateLabel* WorldGround::getLoadedStateLabel(int wid) const {
    auto it = m_fieldBadges.find(wid);
    return it == m_fieldBadges.end() ? nullptr : it->second;
}

engine::Node* WorldGround::getInfoLabel(int tileId) const {
    auto it = m_infoLabels.find(tileId);
    return it == m_infoLabels.end() ? nullptr : it->second;
}

engine::Label* WorldGround::getLocationLabel(int tileId) const {
    auto it = m_locationLabels.find(tileId);
    return it == m_locationLabels.end() ? nullptr : it->second;
}

// Each call has to be matched by one answer through onResponse. Two requests raise the started
// event twice, and the done event comes once, after the second answer.
void WorldGround::requestSent() {
    ++m_pendingRequests;
    if (m_pendingRequests > 0) GameController::getInstance()->getLogicMessageController()->trigger(WorldRequestStarted);
}

void WorldGround::responseReceived() {
    --m_pendingRequests;
    if (m_pendingRequests <= 0) GameController::getInstance()->getLogicMessageController()->trigger(WorldRequestsDone);
}

// While a finger drags or pinches, or the scale still springs back, no loading step runs and the
// dirty flags wait. Grids that have already arrived are built in every state.
void WorldGround::update(float dt) {
    callMoveHandler();
    updateSky(dt);
    updateCurrentCityArrow();
    if (m_state == GesturePinch && m_firstTouch && m_secondTouch) {
        updatePinch();
    } else if (m_state == GestureDrag && m_firstTouch) {
        updateDrag();
    } else {
        const float s = m_mother->getScale();
        if (s > kMaxScale || s < kMinScale) {
            easeScale();
        } else {
            runLoadingSteps(dt);
        }
    }
    buildTiles();
    // Reads m_builtThisFrame, so it must come after buildTiles and before the counter is cleared.
    flushCityQueue(dt);
    m_builtLastFrame = m_builtThisFrame;
    m_builtThisFrame = 0;
    if (m_troopLayer) m_troopLayer->updatePerFrame(dt);
}

void WorldGround::runLoadingSteps(float dt) {
    if (m_blocksDirty) {
        m_blockTimer += dt;
        // setViewDirty sets this timer back to zero, so after a gesture the view has to rest for
        // kBlockDelay before blocks are asked for. Dragging quickly across the map thus does not
        // ask for every block on the way.
        if (m_blockTimer > kBlockDelay) {
            std::vector<int> newBlocks;
            // Also clears away the blocks that are no longer visible, even if there is nothing new
            // to ask for.
            refreshBlocks(getVisibleBlocks(), newBlocks);
            for (int block : newBlocks) {
                // One request for each block, so each answer can be built as it comes in.
                auto request = std::make_shared<Protocol::World::GetMapRawBlockDataRequest>(std::vector<int>{block});
                // The listener is in place before the request goes out, so an answer cannot come
                // before it.
                GameController::getInstance()->addResponseEventListener("World", "getMapRawBlockData", this,
                                                                        &WorldGround::onResponse, false, kTimeoutMillis);
                ServiceHooks::sendRequest(request);
                requestSent();
            }
            m_blocksDirty = false;
        }
    }
    if (m_troopsDirty) {
        const TilePosition centre = getViewCenterTilePos();
        if (m_troopLayer) m_troopLayer->updateTroops(centre.x, centre.y, kViewRadius);
        m_troopsDirty = false;
    }
    if (m_infoDirty) {
        refreshInfoLabels();
        m_infoDirty = false;
    }
    if (m_fieldStatesDirty) {
        // Without a current city nothing is sent, yet the flag is cleared; a later event has to
        // set it again.
        if (const MemCity* city = DataManager::getInstance()->getCity()) {
            auto request = std::make_shared<Protocol::World::GetMyFieldStateRequest>(city->cid);
            GameController::getInstance()->addResponseEventListener("World", "getMyFieldState", this,
                                                                    &WorldGround::onResponse, false, kTimeoutMillis);
            ServiceHooks::sendRequest(request);
            requestSent();
        }
        m_fieldStatesDirty = false;
    }
    if (m_locationDirty) {
        refreshLocationLabels();
        m_locationDirty = false;
    }
}

// Cities in view get a label whatever the switch says, other tiles only with the switch on. A tile
// in view with the switch off is left alone here, since toggleShowInfo has already taken its
// label.
void WorldGround::refreshInfoLabels() {
    for (const auto& entry : m_loadedTiles) {
        GroundTile* tile = entry.second;
        const bool seen = isTileCanBeSeen(tile);
        if (seen && (m_showInfo || tile->getTileType() == GroundTile::kCityTileType)) {
            showTileInfo(tile);
        } else if (!seen) {
            removeTileInfo(tile);
        }
    }
}

// A tile that leaves the view loses its label; with the switch off there are none to take, because
// toggleShowLocation clears them all.
void WorldGround::refreshLocationLabels() {
    for (const auto& entry : m_loadedTiles) {
        GroundTile* tile = entry.second;
        const bool seen = isTileCanBeSeen(tile);
        if (seen && m_showLocation) {
            showTileLocation(tile);
        } else if (!seen) {
            removeTileLocation(tile);
        }
    }
}

// With blocks 1, 2, 3 loaded and 2, 3, 4 visible, 4 is new and 1 is left over. A new block is not
// marked as loaded here but in onBlockData, so one whose request fails is asked for again at the
// next refresh.
void WorldGround::refreshBlocks(const std::vector<int>& visible, std::vector<int>& newBlocks) {
    std::set<int> leftovers = m_loadedBlocks;
    for (int block : visible) {
        if (leftovers.erase(block) == 0) newBlocks.push_back(block);
    }
    if (leftovers.empty()) return;
    for (auto it = m_loadedTiles.begin(); it != m_loadedTiles.end();) {
        if (!leftovers.count(getBlockId(it->first))) {
            ++it;
            continue;
        }
        // Comes before the erase below, which would end the entry the tile pointer is read from.
        removeTile(it->second);
        m_ownedTiles.erase(it->first);
        lowerCityQueue(it->first);
        it = m_loadedTiles.erase(it);
    }
    // Grids not yet built go too, or buildTiles would still make tiles for a block that has been
    // dropped.
    for (auto it = m_pendingGrids.begin(); it != m_pendingGrids.end();) {
        it = leftovers.count(getBlockId(it->first)) ? m_pendingGrids.erase(it) : std::next(it);
    }
    for (int block : leftovers) m_loadedBlocks.erase(block);
}

// The value counts the tiles that asked for the city. From 2 it falls to 1 and the city stays
// queued; from 1 the entry goes and the city is no longer asked for.
void WorldGround::lowerCityQueue(int cid) {
    auto it = m_cityQueue.find(cid);
    if (it == m_cityQueue.end()) return;
    if (--it->second <= 0) m_cityQueue.erase(it);
}

void WorldGround::buildTiles() {
    m_builtThisFrame = 0;
    // The limit spreads a large answer over several frames. A grid that gives no tile counts as
    // well, so the work in one frame stays bounded.
    while (m_builtThisFrame < kTilesPerFrame && !m_pendingGrids.empty()) {
        auto entry = m_pendingGrids.begin();
        const int tileId = entry->first;
        std::unique_ptr<MemWorldGridInfo> grid = std::move(entry->second);
        // The grid leaves the queue before it is tried, so one without a picture is logged once
        // and not tried again each frame.
        m_pendingGrids.erase(entry);
        ++m_builtThisFrame;
        GroundTile* tile = grid ? GroundTile::createWithWorldGridInfo(grid.get()) : nullptr;
        if (!tile) {
            engine::log("WorldGround: tile %d has no picture", tileId);
            continue;
        }
        // The old tile must go before the new one is added. Labels and effects are found by tile
        // id, so removing it afterwards would take those of the new tile, and an old label would
        // keep showTileInfo from making a new one.
        if (GroundTile* old = getLoadedTile(tileId)) {
            removeTile(old);
            m_loadedTiles.erase(tileId);
        }
        addTile(tile);
        // A tile its layer did not accept has no parent; it is not recorded, and no city is asked
        // for.
        if (tile->getParent() == nullptr) continue;
        m_loadedTiles[tileId] = tile;
        // An owner id of -1 asks for no city. handleClick does not click such a tile either but
        // looks for a big city beside it.
        if (grid->ownercid == -1) continue;
        if (grid->type == GroundTile::kCityTileType) {
            // A city tile waits for the record under its own id. A field waits under its owner's
            // id, and m_ownedTiles remembers the pair so that onCityInfo can find the tile again.
            ++m_cityQueue[tileId];
        } else if (grid->ownercid > 0 && grid->ownercid != tileId) {
            ++m_cityQueue[grid->ownercid];
            m_ownedTiles[tileId] = grid->ownercid;
        }
    }
}

// Collects cities to keep the number of requests low. More than kCityQueueBatch go out at once;
// fewer wait until no tile has been built for longer than kCityQueueDelay, as each frame that
// builds one starts the wait anew.
void WorldGround::flushCityQueue(float dt) {
    if (static_cast<int>(m_cityQueue.size()) > kCityQueueBatch) {
        sendCityQueue();
    } else if (m_builtThisFrame > 0) {
        m_cityQueueTimer = 0.f;
    } else if (!m_cityQueue.empty()) {
        m_cityQueueTimer += dt;
        if (m_cityQueueTimer > kCityQueueDelay) sendCityQueue();
    }
}

void WorldGround::sendCityQueue() {
    std::vector<int> cids;
    cids.reserve(m_cityQueue.size());
    // A city wanted by several tiles is sent once, since the counts stay behind.
    for (const auto& entry : m_cityQueue) cids.push_back(entry.first);
    auto request = std::make_shared<Protocol::World::GetMapGridCityInfoRequest>(cids);
    GameController::getInstance()->addResponseEventListener("World", "getMapGridCityInfo", this,
                                                            &WorldGround::onResponse, false, kTimeoutMillis);
    ServiceHooks::sendRequest(request);
    m_cityQueue.clear();
    m_cityQueueTimer = 0.f;
    requestSent();
}

// A tile not yet in a layer gets its position alone; its depth is then given by addChild.
void WorldGround::layoutTile(GroundTile* tile) {
    const TilePosition p = tile->getTilePosition();
    tile->setPosition(WorldIds::tileToMotherPoint(p.x, p.y));
    if (tile->getParent()) tile->getParent()->reorderChild(tile, setTileDepth(p.x, p.y));
}

void WorldGround::addTile(GroundTile* tile) {
    const TilePosition p = tile->getTilePosition();
    m_tileLayer->addChild(tile, setTileDepth(p.x, p.y));
    if (tile->getParent() == nullptr) return;
    layoutTile(tile);
    const bool seen = isTileCanBeSeen(tile);
    if ((tile->getTileType() == GroundTile::kCityTileType || m_showInfo) && seen) showTileInfo(tile);
    if (m_showLocation && seen) showTileLocation(tile);
    showTileEffect(tile);
    // A rebuilt tile may already have a field badge from an earlier answer; its state is handed
    // on, as the next field answer may be long in coming.
    WildStateLabel* badge = getLoadedStateLabel(tile->getGridInfo().wid);
    tile->refreshWithFieldState(badge ? badge->getFieldState() : nullptr);
}

// The caller erases the entry in m_loadedTiles. The label and the effect are looked up through the
// tile's id, so they go before removeFromParent, which can free the tile.
void WorldGround::removeTile(GroundTile* tile) {
    if (!tile) return;
    removeTileInfo(tile);
    removeTileEffect(tile);
    tile->removeFromParent();
}

// ---- tile effects and sky ----

namespace {

// The second in which the attack display ends still counts as shown. Without a city record there
// is no attack.
bool attackStillShown(const MemWorldCityInfo* city) {
    return city &&
           static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()) <= city->attackedShowEndTime;
}

} // namespace

GroundTileEffect* WorldGround::getTileEffect(int tileId) const {
    auto it = m_effects.find(tileId);
    return it == m_effects.end() ? nullptr : it->second;
}

// Called when a tile is added and again when its city record arrives; an effect node already there
// is reused, so the second call adds fire or shelter to what is shown.
void WorldGround::showTileEffect(GroundTile* tile) {
    if (!tile) return;
    const int tileId = tile->getTileId();
    const MemWorldGridInfo& grid = tile->getGridInfo();
    const MemWorldCityInfo* city = tile->getCityInfo();
    const bool terrain = grid.type == kLakeTileType || grid.type == kSwampTileType;
    const bool fire = city && grid.type == GroundTile::kCityTileType && attackStillShown(city);
    // The shelter shows just on the city's own tile, not on fields it owns, and needs state 1 or 2
    // and type 0.
    const bool shelter = city && city->cid == tileId && (city->state == 1 || city->state == 2) && city->type == 0;
    GroundTileEffect* effect = getTileEffect(tileId);
    // Most tiles show nothing: they get no node, which the sweep would only take away again.
    if (!effect && !terrain && !fire && !shelter) return;
    if (!effect) {
        effect = GroundTileEffect::create();
        if (!effect) return;
        const TilePosition p = tile->getTilePosition();
        m_effectLayer->addChild(effect, setTileDepth(p.x, p.y));
        effect->setPosition(WorldIds::tileToMotherPoint(p.x, p.y) + engine::Point(0, kTileEffectOffsetY));
        m_effects[tileId] = effect;
    }
    if (grid.type == kLakeTileType) {
        effect->showLakeShineEffect(grid.level);
    } else if (grid.type == kSwampTileType) {
        effect->showSwampBubbleEffect(grid.level);
    }
    if (fire) effect->showAttackedEffect(city->type);
    if (shelter) effect->showProtectEffect(0);
}

void WorldGround::removeTileEffect(GroundTile* tile) {
    if (!tile) return;
    auto it = m_effects.find(tile->getTileId());
    if (it == m_effects.end()) return;
    it->second->removeFromParent();
    m_effects.erase(it);
}

// The timed sweep that ends the fire once its time is over. A node that still shows another effect
// stays, an empty one is removed. An effect whose tile is no longer loaded counts as not under
// attack.
void WorldGround::updateTileEffects(float) {
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        const GroundTile* tile = getLoadedTile(it->first);
        GroundTileEffect* effect = it->second;
        if (tile && attackStillShown(tile->getCityInfo())) {
            ++it;
            continue;
        }
        effect->hideAttackedEffect();
        if (effect->isEffectShown()) {
            ++it;
            continue;
        }
        effect->removeFromParent();
        it = m_effects.erase(it);
    }
}

// Gives the view in the mother node's own unscaled coordinates. At position (-300, 100) and scale
// 0.5 the centre is (600, -200) and the region twice as wide and high as the view.
void WorldGround::skyRegion(engine::Point& centre, engine::Size& size) const {
    const float sx = m_mother->getScaleX(), sy = m_mother->getScaleY();
    const engine::Point p = m_mother->getPosition();
    centre = engine::Point(-p.x / sx, -p.y / sy);
    size = engine::Size(kViewWidth / sx, kViewHeight / sy);
}

void WorldGround::prepareSky() {
    if (!m_sky) return;
    engine::Point centre;
    engine::Size size;
    skyRegion(centre, size);
    m_sky->prepareVisibleRegion(centre, size, m_mother->getScaleX(), m_mother->getScaleY());
}

void WorldGround::updateSky(float) {
    if (!m_sky) return;
    engine::Point centre;
    engine::Size size;
    skyRegion(centre, size);
    m_sky->updateVisibleRegion(centre, size, m_mother->getScaleX(), m_mother->getScaleY());
}

// ---- answers ----

void WorldGround::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Counted before the error check, so that a failed answer also brings the number of open
    // requests down.
    responseReceived();
    if (isError || !message) return;
    if (message->getAction() == "getMapRawBlockData") {
        onBlockData(message);
    } else if (message->getAction() == "getMapGridCityInfo") {
        onCityInfo(message);
    } else if (message->getAction() == "getMyFieldState") {
        onFieldStates(message);
    }
}

void WorldGround::onBlockData(const std::shared_ptr<AppMessage>& message) {
    auto* reply = dynamic_cast<Protocol::World::GetMapRawBlockDataResponse*>(message.get());
    if (!reply) return;
    for (const auto& grid : reply->blocks) {
        if (!grid) continue;
        // A record that names no tile would put a false id into the maps, so it is logged and left
        // out, and the others go on.
        if (!WorldIds::isValidGridId(grid->wid)) {
            engine::log("WorldGround: a block record names no tile of the map (wid %d)", grid->wid);
            continue;
        }
        const int tileId = WorldIds::tileIdFromGridId(grid->wid);
        // A grid already waiting for this tile is kept and the new one dropped. The stored one is
        // a copy, as the reply does not outlive this call.
        if (!m_pendingGrids.count(tileId)) m_pendingGrids[tileId] = std::make_unique<MemWorldGridInfo>(*grid);
        // Marks the block as loaded from its first valid record; a reply without any leaves the
        // block to be asked for again.
        m_loadedBlocks.insert(WorldIds::blockIdOfGridId(grid->wid));
    }
}

// The record goes in first, because the label and the effect are made from it. A city tile added
// without a record gets its label here.
void WorldGround::applyCityInfo(GroundTile* tile, const MemWorldCityInfo* city) {
    tile->refreshWithWorldCityInfo(city);
    if ((tile->getTileType() == GroundTile::kCityTileType || m_showInfo) && isTileCanBeSeen(tile)) showTileInfo(tile);
    showTileEffect(tile);
    layoutTile(tile);
}

void WorldGround::onCityInfo(const std::shared_ptr<AppMessage>& message) {
    auto* reply = dynamic_cast<Protocol::World::GetMapGridCityInfoResponse*>(message.get());
    if (!reply) return;
    // The tiles waiting for each owner, gathered once: the reply's length times the tiles would
    // freeze the map on a long reply.
    std::unordered_map<int, std::vector<int>> waiting;
    // Turns tile to owner into owner to tiles: with tiles 10 and 11 owned by 7 and 12 by 9,
    // waiting[7] holds 10 and 11. Each city of the reply then needs one lookup.
    for (const auto& [tileId, owner] : m_ownedTiles) waiting[owner].push_back(tileId);
    for (const auto& city : reply->blocks) {
        if (!city) continue;
        if (GroundTile* tile = getLoadedTile(city->cid)) applyCityInfo(tile, city.get());
        auto found = waiting.find(city->cid);
        if (found == waiting.end()) continue;
        for (int tileId : found->second) {
            GroundTile* owned = getLoadedTile(tileId);
            if (!owned) continue;
            applyCityInfo(owned, city.get());
            // The loop runs over the separate list in waiting, so erasing from m_ownedTiles does
            // not disturb it.
            m_ownedTiles.erase(tileId);
        }
        waiting.erase(found);
    }
}

// The answer is taken as the full list: fields in it get or keep a badge, and badges of fields not
// in it are removed. An answer that failed never gets here and changes nothing.
void WorldGround::onFieldStates(const std::shared_ptr<AppMessage>& message) {
    auto* reply = dynamic_cast<Protocol::World::GetMyFieldStateResponse*>(message.get());
    if (!reply) return;
    std::set<int> answered;
    for (const MemFieldState& state : reply->fieldStateList) {
        if (!WorldIds::isValidGridId(state.wid)) {
            engine::log("WorldGround: a field state names no tile of the map (wid %d)", state.wid);
            continue;
        }
        answered.insert(state.wid);
        WildStateLabel* badge = getLoadedStateLabel(state.wid);
        if (!badge) {
            badge = WildStateLabel::create();
            if (!badge) continue;
            m_fieldBadgeLayer->addChild(badge);
            // A badge its layer did not accept is not recorded, so the map holds no pointer to a
            // node without a parent.
            if (badge->getParent() == nullptr) continue;
            m_fieldBadges[state.wid] = badge;
        }
        badge->prepareShow(&state);
        badge->setPosition(getTilePosCorrespondingPositionInMotherNode(WorldIds::tileIdFromGridId(state.wid)) +
                           kLabelOffset + kFieldBadgeOffset);
    }
    // A second pass, since the first sees just the fields that were answered. It also brings the
    // tiles in line, those with a badge and those about to lose theirs.
    for (auto it = m_fieldBadges.begin(); it != m_fieldBadges.end();) {
        GroundTile* tile = getLoadedTile(WorldIds::tileIdFromGridId(it->first));
        if (answered.count(it->first)) {
            if (tile) tile->refreshWithFieldState(it->second->getFieldState());
            ++it;
            continue;
        }
        // The badge owns the state that was handed to the tile, so the tile is given null before
        // the badge goes.
        if (tile) tile->refreshWithFieldState(nullptr);
        it->second->removeFromParent();
        it = m_fieldBadges.erase(it);
    }
}

// ---- labels ----

void WorldGround::showTileInfo(GroundTile* tile) {
    // One label for each tile: an existing one is left as it is, so a change shows only after
    // removeTileInfo.
    if (!tile || m_infoLabels.count(tile->getTileId())) return;
    const MemWorldGridInfo& grid = tile->getGridInfo();
    const MemWorldCityInfo* city = tile->getCityInfo();
    const engine::Point place = tile->getPosition() + kLabelOffset;
    engine::Node* label = nullptr;
    // Tiles that are no city, and the barbarians' cities, get a level badge, other cities a city
    // label. A city tile whose record has not arrived gets neither and is tried again from
    // applyCityInfo.
    if (grid.type != GroundTile::kCityTileType || (city && city->uid == kBarbarianUid)) {
        // For a city tile the record is certain here, because the condition above lets one through
        // only with it.
        const int level = grid.type != GroundTile::kCityTileType ? grid.level : city->cityLevel;
        WildLevelLabel* badge = WildLevelLabel::createWithLevelAndOwnerCid(grid.type, grid.ownercid, level);
        if (!badge) return;
        badge->setPosition(place);
        m_levelBadgeLayer->addChild(badge, tile->getLocalZOrder());
        label = badge;
    } else if (city) {
        CityLabel* cityLabel = CityLabel::create();
        if (!cityLabel) return;
        cityLabel->prepareShow(city);
        cityLabel->setPosition(place);
        m_cityLabelLayer->addChild(cityLabel);
        label = cityLabel;
    }
    if (label && label->getParent()) m_infoLabels[tile->getTileId()] = label;
}

void WorldGround::removeTileInfo(GroundTile* tile) {
    if (!tile) return;
    auto it = m_infoLabels.find(tile->getTileId());
    if (it == m_infoLabels.end()) return;
    it->second->removeFromParent();
    m_infoLabels.erase(it);
}

void WorldGround::showTileLocation(GroundTile* tile) {
    if (!tile || m_locationLabels.count(tile->getTileId())) return;
    const TilePosition p = tile->getTilePosition();
    // Wide enough for any two ints: the longest text, with two eleven-character numbers, takes 26
    // characters and the final zero.
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d)", p.x, p.y);
    engine::Label* label = engine::Label::create(text, "", 20.f);
    if (!label) return;
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setVerticalAlignment(engine::TextVAlignment::CENTER);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setColor(engine::Color3B(255, 255, 255));
    label->setFontStyle(3);
    label->setPosition(tile->getPosition() + kLocationOffset);
    m_locationLayer->addChild(label);
    m_locationLabels[tile->getTileId()] = label;
}

void WorldGround::removeTileLocation(GroundTile* tile) {
    if (!tile) return;
    auto it = m_locationLabels.find(tile->getTileId());
    if (it == m_locationLabels.end()) return;
    it->second->removeFromParent();
    m_locationLabels.erase(it);
}

// Switching off removes labels at once but keeps those of loaded city tiles. Switching on just
// sets the flag, and the labels come with the next loading step.
void WorldGround::toggleShowInfo() {
    if (m_showInfo) {
        for (auto it = m_infoLabels.begin(); it != m_infoLabels.end();) {
            GroundTile* tile = getLoadedTile(it->first);
            if (tile && tile->getTileType() == GroundTile::kCityTileType) {
                ++it;
                continue;
            }
            it->second->removeFromParent();
            it = m_infoLabels.erase(it);
        }
        m_showInfo = false;
    } else {
        m_showInfo = true;
        m_infoDirty = true;
    }
    saveShowInfoFlag();
}

// No tile keeps its location when this is switched off, cities included, so the whole map can be
// cleared.
void WorldGround::toggleShowLocation() {
    if (m_showLocation) {
        for (auto& entry : m_locationLabels) entry.second->removeFromParent();
        m_locationLabels.clear();
        m_showLocation = false;
    } else {
        m_showLocation = true;
        m_locationDirty = true;
    }
    saveShowLocationFlag();
}

void WorldGround::loadLastShowInfoFlag() {
    m_showInfo = LocalStoreManager::getInstance()->getBoolean(StoreKey::LAST_SET_WORLD_SHOW_INFO_FLAG, true);
}

void WorldGround::loadLastShowLocationFlag() {
    m_showLocation = LocalStoreManager::getInstance()->getBoolean(StoreKey::LAST_SET_WORLD_SHOW_LOCATION_FLAG, false);
}

void WorldGround::saveShowInfoFlag() {
    LocalStoreManager::getInstance()->setBoolean(StoreKey::LAST_SET_WORLD_SHOW_INFO_FLAG, m_showInfo);
}

void WorldGround::saveShowLocationFlag() {
    LocalStoreManager::getInstance()->setBoolean(StoreKey::LAST_SET_WORLD_SHOW_LOCATION_FLAG, m_showLocation);
}

// ---- overlays ----

void WorldGround::showCityGovernRegion(int cid, int type) {
    // Type 1 reaches 4 tiles and type 2 reaches 24; any other type leaves the mask as it is. For a
    // city at (100, 100) and type 1 both axes run from 96 to 105, ten tiles.
    const int x = cid % 1000;
    const int y = cid / 1000;
    int reach = 0;
    if (type == 1) {
        reach = 4;
    } else if (type == 2) {
        reach = 24;
    } else {
        return;
    }
    const double xmin = x - reach, xmax = x + reach + 1, ymin = y - reach, ymax = y + reach + 1;
    // The coordinates name tile centres, so half a tile is added outwards to reach the outer edges
    // of the region.
    const engine::Point topRight = getTilePosCorrespondingPositionInMotherNode(xmax + 0.5, ymin - 0.5);
    const engine::Point bottomLeft = getTilePosCorrespondingPositionInMotherNode(xmin - 0.5, ymax + 0.5);
    const engine::Point far = getTilePosCorrespondingPositionInMotherNode(xmax + 0.5, ymax + 0.5);
    const engine::Point near = getTilePosCorrespondingPositionInMotherNode(xmin - 0.5, ymin - 0.5);
    // The mask is made once and then moved and scaled again, so showing another city needs no
    // hiding first.
    if (!m_governMask) {
        m_governMask = engine::Sprite::createWithSpriteFrameName(kGovernMaskFrame);
        if (!m_governMask) return;
        m_overlay->addChild(m_governMask);
    }
    m_governMask->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_governMask->setPosition(getTilePosCorrespondingPositionInMotherNode(x + 1, y + 1));
    const engine::Size size = m_governMask->getContentSize();
    // The scale is worked out from the picture's own size, so repeated calls do not build on each
    // other. An empty size is skipped, as it would divide by zero.
    if (size.width > 0) m_governMask->setScaleX((topRight.x - bottomLeft.x) / size.width);
    if (size.height > 0) m_governMask->setScaleY((far.y - near.y) / size.height);
}

void WorldGround::hideCityGovernRegion() {
    if (m_governMask) m_governMask->removeFromParent();
    // Taking the mask from its parent can free it; the null pointer makes the next showing create
    // a new one.
    m_governMask = nullptr;
}

void WorldGround::updateCurrentCityArrow() {
    const MemCity* city = DataManager::getInstance()->getCity();
    if (!m_arrow || !city) return;
    double x = city->cid % 1000;
    double y = city->cid / 1000;
    // A big city covers two by two tiles and its id names the one with the highest x and y, so its
    // middle lies half a tile back on both axes.
    if (GroundTile::isBigCityType(city->type)) x -= 0.5, y -= 0.5;
    const engine::Point inMother = getTilePosCorrespondingPositionInMotherNode(x, y) + kLabelOffset;
    // The arrow lives in the ground's coordinates, so the map point is scaled and shifted as the
    // mother node would do it.
    const engine::Point point = m_mother->getPosition() + inMother * m_mother->getScale();
    const TilePosition centre = getViewCenterTilePos();
    // The added half rounds to the nearest whole tile in the cast below: a distance of 5 stays 5,
    // and 2.6 becomes 3.
    const double tiles = std::hypot(centre.x - x, centre.y - y) + 0.5;
    m_arrow->update(point, static_cast<int>(tiles), m_mother->getScale());
}

void WorldGround::callMoveHandler() {
    if (!m_moveHandler) return;
    const TilePosition centre = getViewCenterTilePos();
    // A copy: the handler may replace itself.
    auto handler = m_moveHandler;
    handler(centre.x, centre.y);
}

// ---- touch ----

void WorldGround::clearTouches() {
    m_firstTouch = m_secondTouch = m_clickTouch = nullptr;
    m_clickPossible = false;
    m_state = GestureIdle;
    m_samplesX.clear();
    m_samplesY.clear();
}

void WorldGround::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    const engine::Point centre = worldCentre();
    for (engine::Touch* touch : touches) {
        const engine::Point p = touch->getLocation();
        // The ground ignores a touch that begins outside the view rectangle; one that begins
        // inside is followed wherever it goes.
        if (std::fabs(p.x - centre.x) > kHalfWidth || std::fabs(p.y - centre.y) > kHalfHeight) continue;
        // Just a finger that meets an untouched map can become a click; one added to another
        // finger cannot.
        if (!m_firstTouch && !m_secondTouch) {
            m_clickTouch = touch;
            m_clickStart = p;
            m_clickPossible = true;
        }
        if (!m_firstTouch) {
            m_firstTouch = touch;
            m_lastDragPoint = p;
            m_state = GestureDrag;
        } else if (!m_secondTouch) {
            m_secondTouch = touch;
            // The pinch is measured against this start and not from frame to frame, so small
            // errors do not add up.
            m_pinchStartDistance = distance(m_firstTouch->getLocation(), p);
            m_pinchStartScale = m_mother->getScale();
            m_state = GesturePinch;
        }
    }
}

// Nothing to do here: updateDrag and updatePinch read the held touches' locations once each frame.
void WorldGround::onTouchesMoved(const std::vector<engine::Touch*>&) {}

// Restarts the wait for new blocks, so they are asked for after the map has come to rest.
void WorldGround::setViewDirty() {
    m_troopsDirty = m_infoDirty = m_locationDirty = m_blocksDirty = true;
    m_blockTimer = 0.f;
}

void WorldGround::updatePinch() {
    // The scale follows the ratio of the distances: from 200 to 300 with a start scale of 0.8
    // gives 1.2. If both fingers began on one spot the start scale is kept, which avoids a
    // division by zero.
    float s = m_pinchStartDistance > 0
                  ? distance(m_firstTouch->getLocation(), m_secondTouch->getLocation()) * m_pinchStartScale /
                        m_pinchStartDistance
                  : m_pinchStartScale;
    if (s < kMinScale) {
        s = kMinScale;
    } else if (s > kPinchLimit) {
        s = kPinchLimit;
    } else if (s > kMaxScale) {
        // Past kMaxScale the map follows at half the pace, so 0.2 too much shows as 0.1. easeScale
        // takes the rest back after the fingers are lifted.
        s = kMaxScale + (s - kMaxScale) * 0.5f;
    }
    setScaleKeepingCentre(s);
    if (m_clickTouch && m_clickPossible && distance(m_clickTouch->getLocation(), m_clickStart) > kClickSlop)
        m_clickPossible = false;
    setViewDirty();
    updateCurrentCityArrow();
}

// The position grows with the scale, which keeps the same map point in the middle of the view:
// from scale 1 to 0.5, (-200, 100) becomes (-100, 50). An old scale of 0 would divide by zero.
void WorldGround::setScaleKeepingCentre(float s) {
    const float old = m_mother->getScale();
    if (old != 0.f) m_mother->setPosition(m_mother->getPosition() * (s / old));
    m_mother->setScale(s);
}

void WorldGround::updateDrag() {
    const engine::Point location = m_firstTouch->getLocation();
    engine::Point candidate = m_mother->getPosition() + (location - m_lastDragPoint);
    // The middle of the view moves over the map against the finger, hence the reversed difference
    // as the direction.
    restrainViewPosition(candidate.x, candidate.y, m_lastDragPoint - location);
    m_mother->setPosition(candidate);
    // One sample goes in each frame even if the finger rests, so holding still before letting go
    // fills the list with equal values and the map does not glide on.
    m_samplesX.insert(m_samplesX.begin(), location.x);
    m_samplesY.insert(m_samplesY.begin(), location.y);
    if (m_samplesX.size() > kFlingSamples) m_samplesX.pop_back(), m_samplesY.pop_back();
    // Set after the restraint, which still needs the previous point for its direction.
    m_lastDragPoint = location;
    if (m_clickTouch && m_clickPossible && distance(m_clickTouch->getLocation(), m_clickStart) > kClickSlop)
        m_clickPossible = false;
    setViewDirty();
    callMoveHandler();
    updateCurrentCityArrow();
}

// Takes back a tenth of the excess each frame: 0.5 too much becomes 0.45, then 0.405. The snap
// ends the approach, which would otherwise go on in ever smaller steps and hold back the loading
// in update.
void WorldGround::easeScale() {
    const float s = m_mother->getScale();
    float next = s;
    if (s > kMaxScale) {
        next = s - (s - kMaxScale) / 10.f;
        if (next - kMaxScale < kEaseSnap) next = kMaxScale;
        setScaleKeepingCentre(next);
        updateCurrentCityArrow();
    } else if (s < kMinScale) {
        next = s + (kMinScale - s) / 10.f;
        if (kMinScale - next < kEaseSnap) next = kMinScale;
        setScaleKeepingCentre(next);
    }
}

// x and y are a candidate position of the mother node, changed in place if the middle of the view
// would leave the map. Reversing the direction gives the same result, so a drag and a fling may
// pass opposite signs.
void WorldGround::restrainViewPosition(float& x, float& y, const engine::Point& direction) const {
    if (std::fabs(direction.x) < kNoDirection && std::fabs(direction.y) < kNoDirection) return;
    const float s = m_mother->getScale();
    const TileCoords c = WorldIds::motherPointToTileCoords(-engine::Point(x, y), s);
    const bool uOut = c.u < kEdgeLow || c.u > kEdgeHigh;
    const bool vOut = c.v < kEdgeLow || c.v > kEdgeHigh;
    if (!uOut && !vOut) return;
    TileCoords placed = c;
    // Out on both axes there is no single edge to slide to, so the nearest corner of the allowed
    // area is taken.
    if (uOut && vOut) {
        placed.u = c.u < kEdgeLow ? kEdgeLow : kEdgeHigh;
        placed.v = c.v < kEdgeLow ? kEdgeLow : kEdgeHigh;
    } else {
        // Along the line through the would-be centre, parallel to the direction, onto the edge.
        const TileCoords origin = WorldIds::motherPointToTileCoords(engine::Point(0, 0));
        const TileCoords step = WorldIds::motherPointToTileCoords(direction);
        // The conversion to tile coordinates is not purely linear but has an offset; taking off
        // the origin's result leaves the bare direction.
        const double du = step.u - origin.u;
        const double dv = step.v - origin.v;
        if (uOut) {
            placed.u = c.u < kEdgeLow ? kEdgeLow : kEdgeHigh;
            // With the middle at (-1.5, 10) and a step of (-2, 1), u goes to 0.5 and v to 10 + 2 /
            // -2 × 1 = 9. A direction running along the edge would divide by almost zero, so v
            // then stays.
            if (std::fabs(du) > 1e-9) placed.v = c.v + (placed.u - c.u) / du * dv;
        } else {
            placed.v = c.v < kEdgeLow ? kEdgeLow : kEdgeHigh;
            if (std::fabs(dv) > 1e-9) placed.u = c.u + (placed.v - c.v) / dv * du;
        }
        // The slide along the line can push the other coordinate over its own edge, so both are
        // limited once more.
        placed.u = std::clamp(placed.u, kEdgeLow, kEdgeHigh);
        placed.v = std::clamp(placed.v, kEdgeLow, kEdgeHigh);
    }
    const engine::Point position = -WorldIds::tileCoordsToMotherPoint(placed, s);
    x = position.x;
    y = position.y;
}

void WorldGround::fling() {
    // A glide still running would go on pulling the map to its old target.
    m_mother->stopAllActions();
    engine::Point velocity(flingSpeed(m_samplesX), flingSpeed(m_samplesY));
    // Too slow on both axes means no glide, but the action still runs on the spot, so slidingEnd
    // marks the view for loading all the same.
    if (std::fabs(velocity.x) < kFlingMinSpeed && std::fabs(velocity.y) < kFlingMinSpeed) velocity = engine::Point(0, 0);
    engine::Point target = m_mother->getPosition() + velocity;
    restrainViewPosition(target.x, target.y, velocity);
    m_mother->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveTo::create(kFlingTime, target)),
                                                 engine::CallFunc::create([this] { slidingEnd(); })));
}

void WorldGround::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    // Comes before the loop, which resets the gesture state, and before the samples are cleared,
    // from which the speed is taken. A finger that stayed within kClickSlop does not start a
    // glide.
    if (m_state == GestureDrag && !m_clickPossible) fling();
    for (engine::Touch* touch : touches) {
        if (touch == m_firstTouch) {
            m_firstTouch = nullptr;
            m_state = GestureIdle;
        } else if (touch == m_secondTouch) {
            m_secondTouch = nullptr;
            m_state = GestureIdle;
        }
        if (touch == m_clickTouch) {
            // The click is still possible only if the finger never moved beyond kClickSlop from
            // where it began.
            if (m_clickPossible && m_state != GesturePinch) handleClick(touch);
            m_clickTouch = nullptr;
            m_clickPossible = false;
        }
    }
    // The next drag must not take its speed from this one's samples.
    m_samplesX.clear();
    m_samplesY.clear();
}

// A cancelled touch ends the gesture without a glide and without a click.
void WorldGround::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* touch : touches) {
        if (touch == m_firstTouch || touch == m_secondTouch) {
            (touch == m_firstTouch ? m_firstTouch : m_secondTouch) = nullptr;
            m_state = GestureIdle;
        }
        if (touch == m_clickTouch) {
            m_clickTouch = nullptr;
            m_clickPossible = false;
        }
    }
}

void WorldGround::slidingEnd() {
    callMoveHandler();
    updateCurrentCityArrow();
    // Unlike setViewDirty this leaves the block timer running, so the time already waited during
    // the glide counts.
    m_troopsDirty = m_infoDirty = m_locationDirty = m_blocksDirty = true;
    m_clickPossible = false;
}

// Needs the city record for the type, so a big city is not recognised until that record has
// arrived.
bool WorldGround::judgeBigCity(const GroundTile* tile) const {
    if (!tile || tile->getTileType() != GroundTile::kCityTileType) return false;
    const MemWorldCityInfo* city = tile->getCityInfo();
    return city && GroundTile::isBigCityType(city->type);
}

void WorldGround::handleClick(engine::Touch* touch) {
    if (!touch) return;
    const TilePosition p = WorldIds::motherPointToTile(m_mother->convertToNodeSpace(touch->getLocation()));
    const int t = WorldIds::tileId(p);
    GroundTile* tile = getLoadedTile(t);
    // A tile with owner id -1 is not clicked itself; like a tile that is not loaded, it passes the
    // click on to the search below.
    if (tile && tile->getGridInfo().ownercid != -1) {
        tile->onClick();
        return;
    }
    // The neighbours with x + 1, with both raised and with y + 1. A big city's id is its highest
    // tile, so a click on 120120 finds the city 120121 through t + 1.
    for (int neighbour : {t + 1, t + 1001, t + 1000}) {
        GroundTile* big = getLoadedTile(neighbour);
        if (judgeBigCity(big)) {
            big->onClick();
            return;
        }
    }
}

// ---- game events ----

void WorldGround::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    switch (event) {
    case CityCreatedFromLand:
        // The block is forgotten first so that the new city's tile is fetched again when the view
        // gets there.
        if (const auto* city = args.getPointer<MemWorldCityInfo>(0)) {
            forceUpdate(getBlockId(city->cid));
            load(city->cid);
        }
        break;
    case TroopQueueAdded:
    case TroopQueueChanged:
        // A change in the troop queue can alter marches and field badges but not the tiles, so no
        // block is asked for again.
        forceUpdateTroops();
        forceUpdateFieldStates();
        break;
    case WorldMoveToTile: load(args.getInt(0)); break;
    case WorldToggleInfo: toggleShowInfo(); break;
    case WorldToggleLocation: toggleShowLocation(); break;
    case WorldTroopsRefresh:
    case BattleEnded:
        forceUpdateAllBlocks();
        forceUpdateTroops();
        break;
    case TroopMarchChanged: {
        const auto* record = args.getPointer<MemReportTroop>(0);
        const auto* troop = args.getPointer<MemReportTroop>(1);
        // The target's block is fetched again for tasks 3 to 6, when there is no second record or
        // its state differs from the first one's. Otherwise refreshing the marches is enough.
        if (record && record->troop.task >= 3 && record->troop.task <= 6 &&
            (!troop || troop->troop.state != record->troop.state))
            forceUpdate(getBlockId(record->troop.targetcid));
        forceUpdateTroops();
        break;
    }
    case FieldTroopKickedBack: forceUpdateTroops(); break;
    case WarDeclared: {
        const int uid = DataManager::getInstance()->getUser()->uid;
        // A war between two other players leaves the map as it is.
        if (uid == args.getInt(0) || uid == args.getInt(1)) forceUpdateAllBlocks();
        break;
    }
    case UserStateChanged: forceUpdateAllBlocks(); break;
    case UnionFlagChanged:
        // Writes the new flag into the city records the tiles already hold, without asking the
        // server.
        for (auto& entry : m_loadedTiles) {
            MemWorldCityInfo* city = entry.second->getCityInfo();
            if (city && city->unionId == args.getInt(0)) city->unionFlag = args.getInt(1);
        }
        break;
    case ShowGovernRegion: showCityGovernRegion(args.getInt(0), args.getInt(1)); break;
    case HideGovernRegion: hideCityGovernRegion(); break;
    case FieldDiscarded:
        // A field carries a grid id, which has to become a tile id before its block can be found;
        // cities already carry a tile id.
        if (const auto* field = args.getPointer<MemCityField>(0))
            forceUpdate(getBlockId(WorldIds::tileIdFromGridId(field->wid)));
        break;
    case CityDiscarded:
        if (const auto* city = args.getPointer<MemCity>(0)) forceUpdate(getBlockId(city->cid));
        break;
    case ResponseTimeOut:
        // Every listener went with the time-out; the loading mark must not wait for them.
        if (m_pendingRequests > 0) {
            // Set to zero before the event goes out, so a listener that sends a new request starts
            // from a clean count.
            m_pendingRequests = 0;
            GameController::getInstance()->getLogicMessageController()->trigger(WorldRequestsDone);
        }
        m_pendingRequests = 0;
        break;
    default: break;
    }
}
