/*
 * Builds the inner city from fixed tables of picture coordinates, which pictureToLocal converts as
 * the figures are made. init runs the base init, sets the background and the move-and-scale node,
 * and then adds slots, townsfolk, trees, patrol, crowd and guards. After that, reload puts the
 * stored buildings into the slots, onEnter requests the building states, and update moves the
 * townsfolk and the patrol. The figures share the base class's layers, where z-order decides what
 * covers what.
 */
#include "View/City/Scene/InCityGround.h"

#include <cmath>

#include "Model/DataManager.h"
#include "Service/ServiceHooks.h"
#include "Protocol/BuildingMessages.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/City/Ground/MoveScaleNode.h"
#include "View/City/Ground/WallBuildSlot.h"
#include "View/City/Scene/CityCivilian.h"
#include "View/City/Scene/CityCrowd.h"
#include "View/City/Scene/CityPhalanxSoldier.h"
#include "View/City/Scene/CivilianWalkPath.h"
#include "View/City/Scene/GroundScenery.h"
#include "actions/ActionComposite.h"
#include "base/Log.h"
#include "sprites/Animate.h"
#include "sprites/SpriteBatchNode.h"

using engine::Point;

// The cells for (3, 0), (2, 1) and (3, 1) hold one and the same filler pair that initBuildSlots
// skips, but they must stay so that the index y * 6 + x is right for the cells after them. Slot
// (4, 2), for example, reads entry 16, which is (714, 491).
const Point InCityGround::SLOT_POSITION[kGridSize * kGridSize] = {
    {228, 867}, {321, 912}, {967, 905}, {964, 849}, {537, 951}, {645, 902},
    {729, 946}, {504, 788}, {964, 849}, {964, 849}, {407, 741}, {312, 693},
    {507, 691}, {410, 641}, {713, 585}, {617, 537}, {714, 491}, {811, 537},
    {901, 582}, {1077, 609}, {1192, 715}, {1014, 531}, {921, 479}, {1024, 428},
    {1114, 477}, {939, 291}, {847, 242}, {784, 366}, {686, 318}, {586, 268},
    {481, 316}, {587, 365}, {487, 415}, {382, 363}, {229, 524}, {136, 573},
};

namespace {

// Fourteen rows are of kind 1 and eight of kind 3, so one run of initWaterFlows raises
// m_waterFlowCount by 22.
const GroundScenery::WaterFlow kWaterFlows[] = {
    {1, {1247, 855}, -5.6f, 1.111f, 0.41f},  {1, {931, 999}, 81.8f, 0.871f, 0.725f},
    {1, {766, 997}, 101.6f, 0.73f, 0.585f},  {1, {616, 1008}, 110.f, 0.865f, 0.55f},
    {1, {481, 1020}, 65.5f, 0.595f, 0.475f}, {1, {428, 817}, 63.4f, 0.855f, 0.615f},
    {1, {285, 745}, 65.f, 0.691f, 0.782f},   {1, {225, 616}, -63.7f, 0.94f, 0.726f},
    {1, {338, 560}, -63.7f, 1.092f, 0.668f}, {1, {567, 443}, -63.7f, 1.146f, 0.87f},
    {1, {845, 403}, -63.7f, 0.95f, 0.659f},  {1, {827, 309}, 62.8f, 1.f, 0.725f},
    {1, {644, 211}, 62.3f, 1.f, 0.937f},     {1, {516, 86}, 42.8f, 1.f, 0.579f},
    {3, {1210, 933}, -38.8f, 0.675f, 1.258f}, {3, {1041, 1003}, 96.3f, 0.569f, 1.143f},
    {3, {548, 1037}, 96.3f, 0.569f, 0.871f}, {3, {401, 943}, -46.4f, 0.685f, 0.634f},
    {3, {175, 675}, 10.1f, 1.106f, 0.871f},  {3, {489, 486}, -63.2f, 0.805f, 0.871f},
    {3, {908, 363}, 5.7f, 1.092f, 0.771f},   {3, {746, 268}, 64.6f, 0.794f, 1.f},
};

struct Tree {
    Point position;
    // Becomes part of the frame name in initTrees: 12 gives incity_tree_12.png.
    int number;
};

const Tree kTrees[] = {
    {{1099, 99}, 1},  {{1052, 99}, 2},  {{718, 9}, 3},    {{603, 10}, 4},   {{408, 84}, 12},
    {{563, 32}, 12},  {{775, 912}, 6},  {{1057, 759}, 6}, {{1093, 775}, 6}, {{1126, 789}, 6},
    {{592, 671}, 5},  {{555, 653}, 7},  {{515, 632}, 5},  {{476, 606}, 7},  {{563, 560}, 5},
    {{600, 582}, 7},  {{642, 602}, 5},  {{678, 622}, 7},  {{310, 493}, 5},  {{264, 470}, 7},
    {{212, 443}, 5},  {{168, 420}, 7},  {{256, 359}, 5},  {{308, 386}, 7},  {{361, 415}, 5},
    {{410, 441}, 7},  {{807, 747}, 9},  {{423, 592}, 10}, {{501, 554}, 11}, {{52, 629}, 8},
};

const Point kGuards[] = {{54, 334}, {116, 304}, {812, 814}, {864, 791}};
// Runs in step with kGuards but is shorter: guards 0 and 1 take 1710 and 1758, while guards 2 and
// 3 keep the order worked out from their y.
const int kGuardFixedZ[] = {1710, 1758};

// The number of points also sets how many people a path can get. The first path has 16 points and
// gets 1 to 8 walkers, the fourth has 7 and gets 1 to 3, and the others have 5 or fewer and get 1
// or 2. Adding points can therefore add townsfolk.
const std::vector<std::vector<Point>> kWalkPaths = {
    {{734, 902}, {636, 851}, {466, 946}, {435, 935}, {411, 910}, {230, 824}, {212, 832}, {161, 762},
     {188, 742}, {51, 671}, {126, 627}, {40, 578}, {294, 440}, {416, 505}, {459, 554}, {640, 650}},
    {{652, 747}, {574, 705}, {412, 788}, {223, 695}, {408, 599}},
    {{753, 626}, {796, 599}, {878, 646}, {1006, 585}, {836, 492}},
    {{878, 646}, {1031, 567}, {1226, 463}, {1058, 372}, {1112, 339}, {835, 185}, {755, 230}},
    {{783, 416}, {864, 372}, {582, 227}, {310, 369}, {456, 445}},
    {{33, 311}, {54, 246}, {292, 156}},
};

// Already in local space, so initBuildSlots sets it without pictureToLocal.
constexpr Point kWallPosition(0.f, -408.f);

} // namespace

// On success the ground is autoreleased, so the caller has to add it to a parent or retain it to
// keep it. If init fails, the half-built ground is deleted and null is returned.
InCityGround* InCityGround::create() {
    auto* ground = new InCityGround();
    if (ground->init()) {
        ground->autorelease();
        return ground;
    }
    delete ground;
    return nullptr;
}

// The constructor and destructor are defined here because the header only declares
// CivilianWalkPath, and destroying the unique_ptr members needs the full type.
InCityGround::InCityGround() = default;
InCityGround::~InCityGround() = default;

bool InCityGround::hasSlotAt(int x, int y) {
    // Anything off the grid gives false, including the wall's position (9, 9).
    if (x < 0 || x >= kGridSize || y < 0 || y >= kGridSize) return false;
    return !((x == 2 && y == 1) || (x == 3 && y == 0) || (x == 3 && y == 1));
}

// Fails only when the base init fails or the move-and-scale node cannot be made. The later steps
// are not checked, so a tree, guard or slot that cannot be created is simply left out.
bool InCityGround::init() {
    if (!CityGround::init()) return false;
    // Has to come before the townsfolk, patrol and guards, because backgroundScale reads this
    // sprite's scale as they are made.
    setBackground(GroundScenery::makeBackground(ResourceName::Frame::MAP_INNERCITY));
    setPosition(Point(207.8f, 637.6f));
    m_moveScaleNode = MoveScaleNode::create();
    if (!m_moveScaleNode) return false;
    m_moveScaleNode->setProtocol(this);
    m_moveScaleNode->setScaleRect(0.8f, 2.f);
    m_moveScaleNode->setPositionRect(Point(360.f, 645.f), 1300.f, 1144.f, 720.f, 860.f, Point(0.5f, 0.57255244f));
    setScale(1.13f);
    addChild(m_moveScaleNode);

    initWater();
    initBuildSlots();
    initCivilianWalk();
    initTrees();
    initTroopPatrol();
    initCrowd();
    initGuards();
    // Without this the engine would not call update, and the townsfolk and the patrol would stand
    // still.
    scheduleUpdate();
    return true;
}

// Two numbers identify a slot: its child tag is x + 6 * y and its key in the slot map is x + 10 *
// y. Slot (4, 2) gets tag 16 and key 24. The highest grid key is 55, so the wall's key 99, which
// is the same formula for (9, 9), cannot clash with one.
bool InCityGround::initBuildSlots() {
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            if (!hasSlotAt(x, y)) continue;
            BuildSlot* slot = BuildSlot::create();
            if (!slot) continue;
            slot->setOutType(false);
            m_depthLayer->addChild(slot, x, x + kGridSize * y);
            slot->setContainerNode(m_depthLayer, m_labelLayer);
            slot->setBuildingPos(MemBuildingPos(1, x, y));
            slot->setPosition(pictureToLocal(SLOT_POSITION[y * kGridSize + x]));
            // The x passed to addChild as z-order does not last; the grid slots all end up at 0.
            slot->setLocalZOrder(0);
            addBuildSlot(x + 10 * y, slot);
        }
    }
    if (WallBuildSlot* wall = WallBuildSlot::create()) {
        wall->setBuildingPos(MemBuildingPos(1, 9, 9));
        m_depthLayer->addChild(wall, kWallZOrder, 0);
        wall->setContainerNode(m_depthLayer, m_labelLayer);
        wall->setPosition(kWallPosition);
        wall->setLocalZOrder(kWallZOrder);
        addBuildSlot(kWallSlotKey, wall);
    }
    return true;
}

// Runs the base reload first and then matches each stored building to a slot by its position. Null
// entries, buildings whose inner is not 1 and positions without a slot are passed over.
void InCityGround::reload() {
    CityGround::reload();
    std::vector<MemBuilding*> buildings;
    DataManager::getInstance()->getBuildings(buildings);
    for (MemBuilding* building : buildings) {
        if (!building || building->inner != 1) continue;
        if (BuildSlot* slot = getBuildSlot(MemBuildingPos::fromBuilding(*building))) ensureBuilding(slot, *building);
    }
    setShowLevel(true);
}

void InCityGround::onEnter() {
    CityGround::onEnter();
    // Sent on every entry to the stage, with the city id read at that moment, so a change of city
    // since the ground was made is taken into account.
    ServiceHooks::sendRequest(std::make_shared<Protocol::Building::GetBuildingStateRequest>(
        DataManager::getInstance()->getCurrentCityId()));
}

void InCityGround::update(float dt) {
    for (auto& path : m_walkPaths) path->update(dt);
    m_phalanx.update(dt);
}

void InCityGround::addWaterFlow(int kind, const Point& location, float rotation, float scaleX, float scaleY) {
    // The inner city's water runs slower than the outer city's.
    static constexpr WaterFlowDelays kInnerDelays{0.0625f, 1.f / 24.f, 1.f / 12.f};
    addWaterFlowWithDelays(kInnerDelays, kind, location, rotation, scaleX, scaleY);
    // Counts the calls; nothing here checks that a sprite came of them.
    ++m_waterFlowCount;
}

bool InCityGround::initWaterFlows() {
    for (const GroundScenery::WaterFlow& flow : kWaterFlows) {
        addWaterFlow(flow.kind, pictureToLocal(flow.position), flow.rotation, flow.scaleX, flow.scaleY);
    }
    return true;
}

// Adds each piece of water on its own, so a missing frame leaves out only that piece. Without a
// water layer nothing is added.
void InCityGround::initWaterFalls() {
    engine::SpriteBatchNode* water = getWaterLayer();
    if (!water) return;
    namespace F = ResourceName::Frame;
    namespace A = ResourceName::Frames;
    // The left fall is the outer city's top-right one, mirrored and halved.
    if (engine::Sprite* left = GroundScenery::makeAnimatedSprite(F::OUTCITY_WATERFALL_TOPRIGHT_TOP_00,
                                                                 A::OUTCITY_WATERFALL_TOPRIGHT_TOP,
                                                                 A::OUTCITY_WATERFALL_TOPRIGHT_TOP_LEN, 0.1f)) {
        left->setAnchorPoint(Point(0.5f, 0.5f));
        if (engine::Sprite* bottom = GroundScenery::makeAnimatedSprite(F::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM_00,
                                                                       A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM,
                                                                       A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM_LEN, 0.1f)) {
            bottom->setAnchorPoint(Point(0.f, 0.f));
            // Flipping mirrors a sprite's own picture and not its children, so the lower part is
            // flipped here and the upper part below. The half size, in contrast, is set once on
            // the upper part and passes down to its child.
            bottom->setFlippedX(true);
            left->addChild(bottom);
        }
        water->addChild(left);
        left->setPosition(pictureToLocal(Point(468.f, 878.f)));
        left->setScale(0.5f);
        left->setFlippedX(true);
    }
    if (engine::Sprite* right = GroundScenery::makeAnimatedSprite(F::INCITY_WATERFALL_00, A::INCITY_WATERFALL,
                                                                  A::INCITY_WATERFALL_LEN, 0.1f)) {
        water->addChild(right);
        right->setScale(10.f / 9.f);
        right->setPosition(pictureToLocal(Point(1143.f, 1048.f)));
    }
    if (engine::Sprite* fountain = GroundScenery::makeAnimatedSprite(F::INCITY_FOUNTAIN_1, A::INCITY_FOUNTAIN,
                                                                     A::INCITY_FOUNTAIN_LEN, 1.f / 7.f)) {
        water->addChild(fountain);
        fountain->setScale(kBackgroundScale);
        // The point is given on a 2048-wide picture and brought down to the 1300-wide one: (1130,
        // 1119) becomes about (717.3, 710.3). The factor 1300 / 2048 is exactly kBackgroundScale.
        fountain->setPosition(pictureToLocal(Point(1130.f * 1300.f / 2048.f, 1119.f * 1300.f / 2048.f)));
    }
}

void InCityGround::initTrees() {
    for (const Tree& tree : kTrees) {
        const std::string frame = "incity_tree_" + std::to_string(tree.number) + ".png";
        IsometrySprite* sprite = IsometrySprite::createWithSpriteFrameName(frame);
        if (!sprite) continue;
        const Point local = pictureToLocal(tree.position);
        // With the anchor in the lower left corner, the position is the tree's bottom edge, and
        // its y then gives the depth.
        sprite->setAnchorPoint(Point(0.f, 0.f));
        sprite->setScale(kBackgroundScale);
        sprite->setPosition(local);
        const int depth = depthZOrder(local.y);
        m_depthLayer->addChild(sprite, depth, depth);
        // A plain pointer for lookup; the depth layer's child list keeps the tree alive.
        m_trees.push_back(sprite);
    }
}

void InCityGround::initGuards() {
    const Point scale = GroundScenery::backgroundScale(this, kBackgroundScale);
    for (std::size_t i = 0; i < sizeof(kGuards) / sizeof(kGuards[0]); ++i) {
        engine::Sprite* guard = engine::Sprite::createWithSpriteFrameName(ResourceName::Frame::CIVILIAN_SOLDIER_GUARD);
        if (!guard) continue;
        const Point local = pictureToLocal(kGuards[i]);
        GroundScenery::scaleLike(guard, scale);
        guard->setPosition(local);
        // Guards are children of the ground itself and not of m_depthLayer, so their z-order is
        // weighed against the ground's layers and not against single trees or walkers.
        addChild(guard, depthZOrder(local.y));
        if (i < sizeof(kGuardFixedZ) / sizeof(kGuardFixedZ[0])) guard->setLocalZOrder(kGuardFixedZ[i]);
        m_guards.push_back(guard);
    }
}

// Sets up seven paths in the phalanx: two files of three spearmen and one leader. The background
// has to be in place already, since the soldiers take its scale.
void InCityGround::initTroopPatrol() {
    const Point scale = GroundScenery::backgroundScale(this, kBackgroundScale);
    // The time needed to walk the distance between the two points twice: they are about 46.35
    // apart, so t is about 92.7 divided by the soldiers' original speed.
    const float t = 2.f * Point(272.5f, 423.5f).getDistance(Point(230.f, 405.f)) /
                    CityPhalanxSoldier::getOriginalSpeed();
    auto addSoldier = [&](int type, const std::vector<std::pair<Point, float>>& points,
                          const Point& sync) -> CityPhalanxSoldier* {
        // The path is added before the soldier is made, so if creation fails the path remains
        // without a soldier and null is returned.
        PhalanxSoldierPath& path = m_phalanx.addSoldierPath();
        for (const auto& point : points) path.addPoint(pictureToLocal(point.first), point.second);
        CityPhalanxSoldier* soldier = CityPhalanxSoldier::createWithSoldierType(type);
        if (!soldier) return nullptr;
        m_depthLayer->addChild(soldier, 0, 0);
        GroundScenery::scaleLike(soldier, scale);
        soldier->setSpeed(CityPhalanxSoldier::getOriginalSpeed());
        // The soldier is handed over first, because the next two calls place and turn the path's
        // soldier at its start.
        path.setSoldier(soldier);
        path.setSoldierPosition(0.f);
        path.setSoldierDirection(0.f, 0);
        path.setSyncPosition(pictureToLocal(sync), 3.f);
        return soldier;
    };
    const Point fileOffset(326.f, 204.f);
    // The three start at (244, 423), (261, 432) and (278, 441) and end 326 further right and 204
    // further up, the first at (570, 627). The two middle points are the same for all three, so
    // the file narrows to one line there and spreads out again at the end.
    for (int i = 0; i < 3; ++i) {
        const Point start(244.f + 17.f * i, 423.f + 9.f * i);
        addSoldier(CityPhalanxSoldierTypeSpearman,
                   {{start, t}, {{402, 512}, 0.f}, {{445, 560}, 0.f}, {start + fileOffset, t}}, start + fileOffset);
    }
    for (int i = 0; i < 3; ++i) {
        const Point start(267.f + 17.f * i, 410.f + 9.f * i);
        addSoldier(CityPhalanxSoldierTypeSpearman,
                   {{start, t}, {{425, 499}, 0.f}, {{468, 547}, 0.f}, {start + fileOffset, t}}, start + fileOffset);
    }
    const Point leaderEnd(640.f, 650.f);
    CityPhalanxSoldier* leader =
        addSoldier(CityPhalanxSoldierTypeMauler,
                   {{{230, 405}, 0.f}, {{416, 505}, 0.f}, {{459, 554}, 0.f}, {leaderEnd, 0.f}}, leaderEnd);
    m_phalanx.setSyncConfig(leader, 3.f);
}

void InCityGround::initCrowd() {
    m_crowd = CityCrowd::create(m_labelLayer);
    if (!m_crowd) return;
    // This depth comes from the crowd's position before it is placed and only serves to add it;
    // the z-order is worked out again below once the real position is set.
    const int depth = depthZOrder(m_crowd->getPositionY());
    m_depthLayer->addChild(m_crowd, depth, depth);
    m_crowd->prepareShow();
    m_crowd->setPosition(pictureToLocal(Point(640.f, 648.f)));
    m_crowd->setLocalZOrder(depthZOrder(m_crowd->getPositionY()));
    m_crowd->setScale(kBackgroundScale);
}

// Appends to m_walkPaths without clearing it, so a second call would add a second set of
// townsfolk.
void InCityGround::initCivilianWalk() {
    const Point scale = GroundScenery::backgroundScale(this, kBackgroundScale);
    for (const auto& points : kWalkPaths) {
        m_walkPaths.push_back(GroundScenery::makeWalkPath(
            points, m_depthLayer, scale, &CityCivilian::create));
    }
}
