/*
 * Builds the ground's nodes in init() and afterwards keeps the open places in step with the
 * government's level. reload() finds that level among the buildings from DataManager,
 * onBuildingComplete() takes it from the event, and both pass it to applyMask(), which sets the
 * slots. Touches go to CityGround first and then to the government overlay; a tap inside its
 * outline ends in gotoInCity(). Scenery tables hold picture coordinates that pictureToLocal()
 * converts, except for the walk paths.
 */
#include "View/City/Scene/OutCityGround.h"

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/City/Ground/IsometrySprite.h"
#include "View/City/Ground/MoveScaleNode.h"
#include "View/City/Scene/CityCivilianOut.h"
#include "View/City/Scene/CivilianWalkPath.h"
#include "View/City/Scene/GroundScenery.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "actions/ActionInterval.h"
#include "sprites/SpriteBatchNode.h"

using engine::Point;

namespace {

// Filler for grid cells without a place. No code compares against it; the level-10 mask alone
// decides whether a slot is made.
constexpr Point kNone(100.f, 200.f);

// One text per government level, rows y = 0..6 of ten columns each.
const char* const kMasks[OutCityGround::kMaskCount][OutCityGround::kRows] = {
    {"0100001000", "0111111000", "0011110000", "0000000000", "0000000000", "0000000000", "0000000000"},
    {"0100001100", "0111111100", "0011111000", "0000000000", "0000000000", "0000000000", "0000000000"},
    {"0100001100", "0111111100", "0011111000", "0001110000", "0000000000", "0000000000", "0000000000"},
    {"0100001100", "0111111110", "0011111100", "0001111000", "0000000000", "0000000000", "0000000000"},
    {"0100001100", "1111111110", "0111111100", "0011111000", "0000000000", "0000000000", "0000000000"},
    {"0100001100", "1111111110", "0111111100", "0011111000", "0001110000", "0000000000", "0000000000"},
    {"0100001100", "1111111110", "0111111110", "0011111100", "0001111000", "0000000000", "0000000000"},
    {"0100001100", "1111111110", "0111111110", "0011111100", "0001111000", "0000111000", "0000000000"},
    {"0100001100", "1111111110", "1111111110", "0111111100", "0011111000", "0000111000", "0000000000"},
    {"0100001100", "1111111110", "1111111110", "0111111100", "0011111000", "0001111000", "0000110000"},
};

// The fields are kind, picture position, rotation, x scale and y scale, as initWaterFlows() hands
// them to addWaterFlow(). A row that appears more than once adds one flow each time.
const GroundScenery::WaterFlow kWaterFlows[] = {
    {1, {915, 1103}, 63.f, 0.479f, 1.f},       {1, {800, 1044}, 63.f, 0.784f, 1.f},
    {1, {680, 953}, 298.f, 1.f, 0.993f},       {1, {926, 818}, 298.f, 0.582f, 1.f},
    {1, {1091, 794}, 240.f, 0.692f, 0.781f},   {1, {1218, 609}, 63.f, 0.622f, 1.f},
    {1, {1181, 466}, -62.f, 0.565f, 1.f},      {1, {1016, 573}, 89.f, 1.136f, 0.489f},
    {1, {1036, 508}, 75.f, 0.806f, 0.319f},    {1, {974, 521}, -13.f, 0.806f, 0.319f},
    {1, {865, 441}, 63.f, 0.658f, 1.f},        {1, {616, 324}, 67.f, 1.f, 1.f},
    {1, {245, 74}, 78.f, 0.99f, 1.f},          {2, {168, 1327}, 0.f, 1.f, 1.f},
    {2, {296, 1302}, 0.f, 1.f, 1.f},           {2, {384, 1306}, 0.f, 1.f, 1.f},
    {2, {562, 1013}, 40.f, 0.773f, 0.627f},    {2, {678, 980}, 0.f, 1.f, 1.f},
    {2, {1257, 887}, 188.f, 0.55f, 0.55f},     {2, {1293, 642}, 134.f, 0.64f, 0.64f},
    {2, {1076, 570}, 11.f, 0.77f, 0.77f},      {2, {1094, 535}, 93.f, 0.64f, 0.64f},
    {2, {962, 558}, 275.f, 0.49f, 0.49f},      {2, {981, 504}, 196.f, 0.49f, 0.49f},
    {2, {288, 78}, 0.f, 0.71f, 0.71f},         {2, {288, 78}, 0.f, 0.71f, 0.71f},
    {2, {288, 78}, 0.f, 0.71f, 0.71f},         {3, {1297.5f, 877.5f}, -50.f, 0.45f, 1.f},
    {3, {1218.5f, 870.5f}, -125.f, 0.41f, 1.f}, {3, {1028.5f, 766}, -72.f, 0.576f, 0.595f},
    {3, {793, 890}, -47.f, 0.675f, 1.f},       {3, {578, 1004}, -50.f, 1.f, 1.f},
    {3, {1028.5f, 766}, -72.f, 0.576f, 0.595f}, {3, {964, 492}, 60.f, 1.f, 1.f},
    {3, {728, 373}, 60.f, 1.f, 1.f},           {3, {488, 270}, 60.f, 1.f, 1.f},
    {3, {348, 100}, 74.f, 0.547f, 1.f},        {3, {307, 54.5f}, -32.f, 0.867f, 1.f},
    {3, {343, 7.5f}, -35.f, 0.644f, 1.f},      {3, {143.5f, 38.5f}, 47.f, 0.867f, 1.f},
};

// Paired by index with the frames in OUTCITY_TREE, so reordering the entries gives the spots other
// tree images.
const Point kTrees[] = {{525, 698}, {333, 605}, {500, 686}, {99, 462}, {137, 335},
                        {86, 303},  {665, 405}, {761, 342}, {961, 226}};

// These points go to makeWalkPath() as they stand. Three paths meet at (303, 613), so moving that
// crossing means changing it in each of them.
const std::vector<std::vector<Point>> kWalkPaths = {
    {{140, 1010}, {327, 987}, {623, 1076}},
    {{4, 595}, {97, 514}, {303, 613}, {449, 686}, {154, 851}, {234, 899}, {327, 987}, {613, 1076}},
    {{4, 595}, {97, 514}, {173, 435}, {163, 379}, {25, 292}},
    {{993, 135}, {1068, 225}, {933, 298}, {724, 414}, {303, 613}, {808, 858}},
    {{808, 858}, {303, 613}, {724, 414}, {933, 298}, {1287, 506}},
};

// In the depth layer's own coordinates, not the picture's; the y of 182 also decides the overlay's
// depth.
constexpr Point kGovernmentPosition(111.f, 182.f);
// The outline's points are scaled by this too, so a new value needs a new governmentOutline().
constexpr float kGovernmentScale = 10.f / 3.f;
// Compared with a building's bid.
constexpr int kGovernmentKind = 6;
// The event kind that makes onBuildingComplete() apply the mask again; other kinds leave the open
// places as they are.
constexpr int kConstructKind = 1;
constexpr float kFadeTime = 0.2f;

} // namespace

// Must agree with the level-10 mask cell by cell, since each '1' there gets a slot: mask row 0,
// "0100001100", matches the positions in columns 1, 6 and 7.
const Point OutCityGround::SLOT_POSITION[kRows * kColumns] = {
    kNone,       {556, 916}, kNone,      kNone,      kNone,      kNone,      {463, 868}, {1144, 735}, kNone,       kNone,
    {1097, 306}, {370, 820}, {656, 862}, {563, 814}, {470, 766}, {861, 784}, {767, 735}, {1051, 688}, {1210, 533}, kNone,
    {334, 537},  {782, 299}, {954, 735}, {861, 688}, {637, 633}, {731, 585}, {824, 537}, {1027, 439}, {554, 417},  kNone,
    kNone,       {277, 701}, {874, 251}, {531, 579}, {625, 531}, {717, 482}, {932, 383}, {456, 367},  kNone,       kNone,
    kNone,       kNone,      {236, 485}, {676, 246}, {910, 164}, {769, 198}, {357, 318}, kNone,       kNone,       kNone,
    kNone,       kNone,      kNone,      {181, 755}, {442, 478}, {343, 427}, {245, 378}, kNone,       kNone,       kNone,
    kNone,       kNone,      kNone,      kNone,      {171, 652}, {75, 705},  kNone,      kNone,       kNone,       kNone,
};

OutCityGround* OutCityGround::create() {
    auto* ground = new OutCityGround();
    // A ground whose init() fails has not been given to the autorelease pool, so it is deleted
    // directly. Callers get a fully built ground or null.
    if (ground->init()) {
        ground->autorelease();
        return ground;
    }
    delete ground;
    return nullptr;
}

OutCityGround::OutCityGround() = default;
// Defined here, where CivilianWalkPath is complete: the header only declares it, and destroying
// the unique_ptrs in m_walkPaths needs the full type.
OutCityGround::~OutCityGround() = default;

// Level 1 opens 12 cells, and each later mask keeps the cells of the one before, so a rising level
// closes nothing. The range tests come first because all three arguments index the table.
bool OutCityGround::isOpenAt(int governmentLevel, int x, int y) {
    if (governmentLevel < 1 || x < 0 || x >= kColumns || y < 0 || y >= kRows) return false;
    // Level 10's mask is the union of all others, so anything higher opens the same.
    const int level = governmentLevel > kMaskCount ? kMaskCount : governmentLevel;
    // Place (7, 0) is '0' at level 1 and '1' from level 2 on.
    return kMasks[level - 1][y][x] == '1';
}

const std::vector<Point>& OutCityGround::governmentOutline() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<Point> outline = {{9, 140},   {289, 6},   {509, 118}, {532, 259},
                                               {393, 327}, {288, 323}, {9, 183}};
    return outline;
}

// Works for either winding order and closes the shape itself by joining the last point to the
// first. Fewer than three points enclose nothing.
bool OutCityGround::isPointInPolygon(const Point& point, const std::vector<Point>& polygon) {
    const std::size_t n = polygon.size();
    if (n < 3) return false;
    int crossings = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        // A level edge has no single crossing with the level ray, and would make the division
        // below one by zero.
        if (a.y == b.y) continue;
        const float low = a.y < b.y ? a.y : b.y;
        const float high = a.y < b.y ? b.y : a.y;
        if (point.y < low || point.y > high) continue;
        // The x at which the edge passes the point's height. For (300, 200) and the government
        // outline, the edge (509, 118)-(532, 259) gives about 522.4, to the right, and counts;
        // (288, 323)-(9, 183) gives about 42.9 and does not. One crossing is odd, so the point is
        // inside.
        const double x = static_cast<double>(a.x) +
                         (static_cast<double>(point.y) - a.y) * (static_cast<double>(b.x) - a.x) /
                             (static_cast<double>(b.y) - a.y);
        if (x > point.x) ++crossings;
    }
    return crossings % 2 == 1;
}

bool OutCityGround::init() {
    // Has to come first: the steps below add to m_depthLayer, which nothing in this class creates.
    if (!CityGround::init()) return false;
    setBackground(GroundScenery::makeBackground(ResourceName::Frame::MAP_OUTCITY));
    setPosition(Point(227.3f, 411.5f));
    m_moveScaleNode = MoveScaleNode::create();
    if (!m_moveScaleNode) return false;
    m_moveScaleNode->setProtocol(this);
    m_moveScaleNode->setScaleRect(0.8f, 2.f);
    m_moveScaleNode->setPositionRect(Point(360.f, 690.f), 1300.f, 1300.f, 720.f, 940.f, Point(0.5f, 0.5f));
    setScale(1.13f);
    addChild(m_moveScaleNode);

    initWater();
    initBuildSlots();
    initGov();
    initCivilianWalk();
    initTrees();
    // Without this update() is not called and the townsfolk stand still.
    scheduleUpdate();
    return true;
}

bool OutCityGround::initBuildSlots() {
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (!hasSlotAt(x, y)) continue;
            BuildSlot* slot = BuildSlot::create();
            // A slot that cannot be made leaves a gap and the result is still true, so lookups of
            // a cell need a null test like the one in reload().
            if (!slot) continue;
            slot->setOutType(true);
            m_depthLayer->addChild(slot, x, x + 6 * y);
            slot->setContainerNode(m_depthLayer, m_labelLayer);
            slot->setBuildingPos(MemBuildingPos(0, x, y));
            slot->setPosition(pictureToLocal(SLOT_POSITION[y * kColumns + x]));
            // Replaces the order x given to addChild(), so a slot's column does not lift it above
            // the others.
            slot->setLocalZOrder(0);
            // The key equals the index into SLOT_POSITION: place (7, 1) has key 17 and stands at
            // (1051, 688) in the picture.
            addBuildSlot(x + 10 * y, slot);
        }
    }
    return true;
}

void OutCityGround::reload() {
    CityGround::reload();
    std::vector<MemBuilding*> buildings;
    DataManager::getInstance()->getBuildings(buildings);
    // Stays 0 when the list holds no government, and then applyMask() closes each place.
    int governmentLevel = 0;
    for (MemBuilding* building : buildings) {
        if (!building) continue;
        // Read before the region test, which would otherwise skip a government outside region 0
        // and lose the level.
        if (building->bid == kGovernmentKind) governmentLevel = building->level;
        if (building->inner != 0) continue;
        if (BuildSlot* slot = getBuildSlot(MemBuildingPos::fromBuilding(*building))) ensureBuilding(slot, *building);
    }
    // Waits for the end of the loop because the government may come last in the list.
    applyMask(governmentLevel);
}

// Writes the flag of each registered slot, true or false, so a lower level closes places again.
void OutCityGround::applyMask(int governmentLevel) {
    m_governmentLevel = governmentLevel;
    for (const auto& entry : getBuildSlots()) {
        const MemBuildingPos& position = entry.second->getBuildingPos();
        entry.second->setConstructible(isOpenAt(governmentLevel, position.x, position.y));
    }
}

void OutCityGround::onBuildingComplete(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    CityGround::onBuildingComplete(event, count, args);
    int kind = 0;
    MemBuilding* building = nullptr;
    // building is used unchecked below, so readBuildingEvent() has to set it whenever it returns
    // true.
    if (!readBuildingEvent(args, kind, building)) return;
    if (kind == kConstructKind && building->bid == kGovernmentKind) applyMask(building->level);
}

void OutCityGround::update(float dt) {
    // The paths are used without a null test, so initCivilianWalk() may store only real ones.
    for (auto& path : m_walkPaths) path->update(dt);
}

// ---- the government outline ----

void OutCityGround::initGov() {
    m_governmentOverlay = IsometrySprite::createWithSpriteFrameName(ResourceName::Frame::OUTBUILDING_GOVERMENT);
    if (!m_governmentOverlay) return;
    // Taken before setPosition(), so it is provisional: the order is set again below from y = 182,
    // while the tag keeps this first value.
    const int depth = depthZOrder(m_governmentOverlay->getPositionY());
    m_depthLayer->addChild(m_governmentOverlay, depth, depth);
    m_governmentOverlay->setPosition(kGovernmentPosition);
    m_governmentOverlay->setLocalZOrder(depthZOrder(kGovernmentPosition.y));
    m_governmentOverlay->setScale(kGovernmentScale);
    // Hidden, yet still tappable, because the hit test uses only geometry. The touch handlers fade
    // it to 128 and back.
    m_governmentOverlay->setOpacity(0);
    // The outline's points count from this corner; another anchor would shift the tappable area
    // against the picture.
    m_governmentOverlay->setAnchorPoint(Point(0.f, 0.f));
}

bool OutCityGround::isInGovernmentOutline(const Point& location) const {
    if (!m_governmentOverlay) return false;
    // This undoes the overlay's scale, so the box below is in the sprite's unscaled size.
    const Point local = m_governmentOverlay->convertToNodeSpaceAR(location);
    const engine::Size& size = m_governmentOverlay->getContentSize();
    const Point& anchor = m_governmentOverlay->getAnchorPoint();
    const engine::Rect box(-anchor.x * size.width, -anchor.y * size.height, size.width, size.height);
    if (!box.containsPoint(local)) return false;
    // Back to outline units: local (90, 60) times 10/3 is (300, 200). The x scale serves both
    // axes, so the overlay must keep one uniform scale.
    return isPointInPolygon(local * m_governmentOverlay->getScaleX(), governmentOutline());
}

void OutCityGround::handleTouchBegin(const Point& location) {
    CityGround::handleTouchBegin(location);
    // Also false when the overlay is null, which is why runAction() needs no check of its own.
    if (!isInGovernmentOutline(location)) return;
    ViewController::getInstance()->showBottomMask();
    m_governmentOverlay->runAction(engine::FadeTo::create(kFadeTime, 128));
}

void OutCityGround::handleTouch(const Point& location) {
    CityGround::handleTouch(location);
    if (!isInGovernmentOutline(location)) return;
    m_governmentOverlay->runAction(engine::FadeTo::create(kFadeTime, 0));
    // Comes last because it can lead to this ground being replaced.
    gotoInCity();
}

// There is no outline test: the finger may have left the shape since handleTouchBegin(), and the
// mask and highlight must go all the same. The overlay therefore needs its own null test.
void OutCityGround::handleTouchEnd() {
    CityGround::handleTouchEnd();
    ViewController::getInstance()->hideBottomMask();
    if (m_governmentOverlay) m_governmentOverlay->runAction(engine::FadeTo::create(kFadeTime, 0));
}

void OutCityGround::gotoInCity() {
    // The inner city replaces this ground while the tap is still being reported: keep it alive
    // to the end of the frame.
    retain();
    // Balances the retain(): the extra reference goes when the pool is drained.
    autorelease();
    ViewController::getInstance()->hideBottomMask();
    AudioManager::getInstance()->playEffect("music/click_button.ogg");
    // The lines after this call use only singletons and no member of the ground. The guide gets
    // its signals once the switch has been announced.
    GameController::getInstance()->getLogicMessageController()->trigger(GoneToInnerCity);
    GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_OUT_CITY);
    GuideManager::getInstance()->triggerSignal(GuideSignal::SWITCH_TO_INNER_FROM_OUT);
}

// ---- scenery ----

bool OutCityGround::initWaterFlows() {
    for (const GroundScenery::WaterFlow& flow : kWaterFlows) {
        addWaterFlow(flow.kind, pictureToLocal(flow.position), flow.rotation, flow.scaleX, flow.scaleY);
        // Counts the rows handed over. Nothing resets it, so a second call would add to it.
        ++m_waterFlowCount;
    }
    return true;
}

namespace {

// A fall's top sprite with its bottom part hung under it, both anchored at their corner.
engine::Node* makeTwoPartFall(const char* const* topFrames, int topCount, const char* const* bottomFrames,
                              int bottomCount) {
    // A missing top means no fall at all, while a missing bottom leaves the top alone. Element 0
    // is read at once, so both frame arrays need an entry.
    engine::Sprite* top = GroundScenery::makeAnimatedSprite(topFrames[0], topFrames, topCount, 0.1f);
    if (!top) return nullptr;
    top->setAnchorPoint(Point(0.f, 0.f));
    if (engine::Sprite* bottom = GroundScenery::makeAnimatedSprite(bottomFrames[0], bottomFrames, bottomCount, 0.1f)) {
        bottom->setAnchorPoint(Point(0.f, 0.f));
        // As a child, the bottom follows the top's place and scale, so callers can treat the pair
        // as one node.
        top->addChild(bottom);
    }
    return top;
}

} // namespace

// The fall comes back without a parent or a place; initWaterFalls() gives it both.
engine::Node* OutCityGround::createTopLeftWaterFall() {
    namespace A = ResourceName::Frames;
    return makeTwoPartFall(A::OUTCITY_WATERFALL_TOPLEFT_TOP, A::OUTCITY_WATERFALL_TOPLEFT_TOP_LEN,
                           A::OUTCITY_WATERFALL_TOPLEFT_BOTTOM, A::OUTCITY_WATERFALL_TOPLEFT_BOTTOM_LEN);
}

// Makes a new node on each call, which lets initWaterFalls() show the same pictures twice.
engine::Node* OutCityGround::createTopRightWaterFall() {
    namespace A = ResourceName::Frames;
    return makeTwoPartFall(A::OUTCITY_WATERFALL_TOPRIGHT_TOP, A::OUTCITY_WATERFALL_TOPRIGHT_TOP_LEN,
                           A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM, A::OUTCITY_WATERFALL_TOPRIGHT_BOTTOM_LEN);
}

void OutCityGround::initWaterFalls() {
    engine::SpriteBatchNode* water = getWaterLayer();
    if (!water) return;
    if (engine::Node* left = createTopLeftWaterFall()) {
        water->addChild(left);
        left->setPosition(pictureToLocal(Point(302.f, 1047.f)));
    }
    if (engine::Node* right = createTopRightWaterFall()) {
        water->addChild(right);
        right->setPosition(pictureToLocal(Point(975.f, 1137.f)));
    }
    if (engine::Node* far = createTopRightWaterFall()) {
        water->addChild(far);
        // Narrows both parts, since the bottom hangs under the scaled top.
        far->setScaleX(0.8f);
        far->setPosition(pictureToLocal(Point(369.f, 96.f)));
    }
}

void OutCityGround::initTrees() {
    const Point scale = GroundScenery::backgroundScale(this, 1.f);
    // The shorter list sets the number, so neither is read past its end: with seven frames, the
    // last two of the nine positions would stay empty.
    const int count = std::min<int>(static_cast<int>(sizeof(kTrees) / sizeof(kTrees[0])),
                                    ResourceName::Frames::OUTCITY_TREE_LEN);
    for (int i = 0; i < count; ++i) {
        IsometrySprite* tree = IsometrySprite::createWithSpriteFrameName(ResourceName::Frames::OUTCITY_TREE[i]);
        if (!tree) continue;
        const Point local = pictureToLocal(kTrees[i]);
        m_depthLayer->addChild(tree, depthZOrder(local.y), tree->getTag());
        tree->setPosition(local);
        tree->setLocalZOrder(depthZOrder(local.y));
        GroundScenery::scaleLike(tree, scale);
        tree->setAnchorPoint(Point(0.f, 0.f));
        // Plain pointers, kept alive by the depth layer. A tree that could not be made is left
        // out, so an index here need not match one in kTrees.
        m_trees.push_back(tree);
    }
}

void OutCityGround::initCivilianWalk() {
    const Point scale = GroundScenery::backgroundScale(this, 1.f);
    for (const auto& points : kWalkPaths) {
        // The callback supplies the outer city's own kind of townsfolk to the shared path code.
        // Paths are appended, so a second call would double them.
        m_walkPaths.push_back(GroundScenery::makeWalkPath(
            points, m_depthLayer, scale, []() -> CityCivilian* { return CityCivilianOut::create(); }));
    }
}
