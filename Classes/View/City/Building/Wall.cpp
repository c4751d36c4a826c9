/*
 * Assembles the wall and its scaffolding from tables of segments and swaps them as the building
 * changes state. The record's level picks a layout number, which selects the table for both the
 * wall and the scaffold. Entering a busy state shows both sets, and returning to normal removes
 * the scaffold and drops its sheet. The two segment lists and the two layout numbers must change
 * together, because a layout already recorded as shown is not built again.
 */
#include "View/City/Building/Wall.h"

#include <iterator>
#include <vector>

#include "label/Label.h"
#include "Model/MemBuilding.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "View/City/Building/BuildingLevelLabel.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/City/Building/ConstructionSmoke.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/Widget/DialogTypes.h"

namespace {
// One table entry: a frame name and the position of the segment's lower left corner, in layout
// units before kSegmentScale is applied.
struct Segment {
    const char* frame;
    float x;
    float y;
};

// Positions are scaled and then shifted by kWallOrigin: x = 402 becomes about 255.2 and ends at
// about -394.8, while y = 364 becomes about 231.1 and ends at about -10.9.
const Segment kWallOne[] = {
    {"inbuilding_wall1_door.png", 0, 375},   {"inbuilding_wall1_q1.png", 402, 364},
    {"inbuilding_wall1_q1.png", 432, 349},   {"inbuilding_wall1_q1.png", 462, 334},
    {"inbuilding_wall1_q1.png", 492, 319},   {"inbuilding_wall1_q1.png", 522, 304},
    {"inbuilding_wall1_q1.png", 552, 289},   {"inbuilding_wall1_q1.png", 582, 274},
    {"inbuilding_wall1_q1.png", 612, 259},   {"inbuilding_wall1_d1.png", 642, 197},
    {"inbuilding_wall1_hole.png", 751, 130}, {"inbuilding_wall1_d2.png", 899, 71},
    {"inbuilding_wall1_q2.png", 1069, 79},   {"inbuilding_wall1_q2.png", 1152, 79},
    {"inbuilding_wall1_q2.png", 1232, 79},   {"inbuilding_wall1_d3.png", 1307, 73},
    {"inbuilding_wall1_q3.png", 1459, 123},  {"inbuilding_wall1_d4.png", 1539, 163},
    {"inbuilding_wall1_q2.png", 1699, 200},  {"inbuilding_wall1_q2.png", 1774, 200},
    {"inbuilding_wall1_q2.png", 1832, 200},  {"inbuilding_wall1_d3.png", 1896, 194},
};

const Segment kWallTwo[] = {
    {"inbuilding_wall2_door.png", 0, 355},   {"inbuilding_wall2_q1.png", 410, 355},
    {"inbuilding_wall2_q1.png", 441, 339},   {"inbuilding_wall2_q1.png", 472, 324},
    {"inbuilding_wall2_q1.png", 503, 309},   {"inbuilding_wall2_q1.png", 534, 294},
    {"inbuilding_wall2_q1.png", 565, 279},   {"inbuilding_wall2_q1.png", 596, 264},
    {"inbuilding_wall2_d1.png", 627, 188},   {"inbuilding_wall2_hole.png", 779, 135},
    {"inbuilding_wall2_q1.png", 882, 121},   {"inbuilding_wall2_d2.png", 913, 64},
    {"inbuilding_wall2_q2.png", 1082, 70},   {"inbuilding_wall2_q2.png", 1157, 70},
    {"inbuilding_wall2_q2.png", 1232, 70},   {"inbuilding_wall2_d3.png", 1307, 66},
    {"inbuilding_wall2_q3.png", 1459, 120},  {"inbuilding_wall2_q3.png", 1493, 136},
    {"inbuilding_wall2_q3.png", 1516, 147},  {"inbuilding_wall2_d4.png", 1539, 159},
    {"inbuilding_wall2_q2.png", 1699, 195},  {"inbuilding_wall2_q2.png", 1774, 195},
    {"inbuilding_wall2_q2.png", 1829, 195},  {"inbuilding_wall2_d3.png", 1896, 192},
};

// Turns its argument into text and joins it to the neighbouring literals, so VH_C(5) is
// inbuilding_wall_construct_5.png. A letter works as well as a number, as in VH_C(a).
#define VH_C(n) "inbuilding_wall_construct_" #n ".png"
const Segment kScaffoldOne[] = {
    {VH_C(1), 0, 524},     {VH_C(2), 133, 557},   {VH_C(a), 294, 592},   {VH_C(4), 245, 410},
    {VH_C(5), 361, 447},   {VH_C(5), 482, 412},   {VH_C(5), 539, 380},   {VH_C(5), 766, 265},
    {VH_C(6), 283, 345},   {VH_C(7), 431, 324},   {VH_C(7), 469, 305},   {VH_C(7), 508, 286},
    {VH_C(8), 603, 202},   {VH_C(7), 710, 176},   {VH_C(7), 749, 157},   {VH_C(8), 894, 54},
    {VH_C(10), 989, 60},   {VH_C(11), 1211, 59},  {VH_C(12), 1325, 61},  {VH_C(13), 1565, 179},
    {VH_C(11), 1762, 178}, {VH_C(15), 1894, 179}, {VH_C(9), 1001, 211},  {VH_C(9), 1624, 332},
};
// Differs from kScaffoldOne only in the third entry and the last two; a change to any other
// segment normally belongs in both tables.
const Segment kScaffoldTwo[] = {
    {VH_C(1), 0, 524},     {VH_C(2), 133, 557},   {VH_C(3), 176, 647},   {VH_C(4), 245, 410},
    {VH_C(5), 361, 447},   {VH_C(5), 482, 412},   {VH_C(5), 539, 380},   {VH_C(5), 766, 265},
    {VH_C(6), 283, 345},   {VH_C(7), 431, 324},   {VH_C(7), 469, 305},   {VH_C(7), 508, 286},
    {VH_C(8), 603, 202},   {VH_C(7), 710, 176},   {VH_C(7), 749, 157},   {VH_C(8), 894, 54},
    {VH_C(10), 989, 60},   {VH_C(11), 1211, 59},  {VH_C(12), 1325, 61},  {VH_C(13), 1565, 179},
    {VH_C(11), 1762, 178}, {VH_C(15), 1894, 179}, {VH_C(14), 1001, 238}, {VH_C(14), 1621, 364},
};
#undef VH_C

// The smoke strip along the wall, relative to the smoke's position.
const engine::Point kSmokeVertices[] = {{0, 486},    {135, 482},  {0, 341},    {199, 452}, {249, 359},
                                        {623, 43},   {623, 158},  {871, 42},   {847, 159}, {1032, 131},
                                        {1031, 243}, {1300, 266}, {1300, 160}};

// A layout 2048 units wide is 1300 wide after scaling, so -650 puts its middle at x = 0.
const engine::Point kWallOrigin(-650.f, -242.f);

template <std::size_t N> void addSegments(Wall* wall, const Segment (&segments)[N], int z,
                                          std::vector<IsometrySprite*>& out) {
    for (const Segment& segment : segments) {
        IsometrySprite* sprite = IsometrySprite::createWithSpriteFrameName(segment.frame);
        // A frame that is not in the cache gets an empty sprite in its place, so the list keeps
        // the order and positions of the table.
        if (!sprite) sprite = IsometrySprite::create();
        if (!sprite) continue;
        sprite->setAnchorPoint(engine::Point(0.f, 0.f));
        sprite->setScale(Wall::kSegmentScale);
        sprite->setPosition(kWallOrigin +
                            engine::Point(segment.x * Wall::kSegmentScale, segment.y * Wall::kSegmentScale));
        wall->addChild(sprite, z);
        // The list only borrows the sprite; the wall holds it as a child.
        out.push_back(sprite);
    }
}

// The borrowed pointers may dangle once the segments leave their parent, so the list is emptied in
// the same step.
void removeSegments(std::vector<IsometrySprite*>& segments) {
    for (IsometrySprite* segment : segments) segment->removeFromParent();
    segments.clear();
}
} // namespace

Wall::~Wall() {
    // A virtual call in a destructor runs Wall's own version, even if a derived class overrides
    // it.
    unloadConstructImage();
}

bool Wall::initKind() {
    if (!addImage()) return false;
    m_image->setOpacity(0);
    m_wallLayout = kNoLayout;
    m_scaffoldLayout = kNoLayout;
    return true;
}

// Level 4 still gives layout 1 and level 5 gives layout 2. The result is used for the wall and the
// scaffold alike, which keeps the two matched.
int Wall::layoutForLevel(int level) {
    return level > 4 ? 2 : 1;
}

void Wall::afterScaleBuilding(const engine::Size& box) {
    (void)box;
    if (m_image) m_image->setAnchorPoint(engine::Point(0.5f, 0.5f));
}

void Wall::showWallLayout(int layout) {
    if (m_wallLayout == layout) return;
    m_wallLayout = layout;
    removeSegments(m_wallSegments);
    // Any number other than 1 builds the second table.
    if (layout == 1) addSegments(this, kWallOne, 0, m_wallSegments);
    else addSegments(this, kWallTwo, 0, m_wallSegments);
}

void Wall::showScaffoldLayout(int layout) {
    // The frames must be in the cache before addSegments() looks them up by name. The call stands
    // ahead of the early return, so the sheet is present even when the layout does not change.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kConstructPlist, kConstructTexture);
    if (m_scaffoldLayout == layout) return;
    m_scaffoldLayout = layout;
    removeSegments(m_scaffoldSegments);
    // The scaffold goes in at z 1, in front of the wall segments at z 0.
    if (layout == 1) addSegments(this, kScaffoldOne, 1, m_scaffoldSegments);
    else addSegments(this, kScaffoldTwo, 1, m_scaffoldSegments);
    setDirtyRecursively(true);
}

void Wall::initTrueWallOne() { showWallLayout(1); }
void Wall::initTrueWallTwo() { showWallLayout(2); }
void Wall::initWallConstructOne() { showScaffoldLayout(1); }
void Wall::initWallConstructTwo() { showScaffoldLayout(2); }

void Wall::clearWallConstruct() {
    removeSegments(m_scaffoldSegments);
    // Without this reset the next showScaffoldLayout() with the same number would return early and
    // leave the wall without scaffolding.
    m_scaffoldLayout = kNoLayout;
    unloadConstructImage();
}

void Wall::unloadConstructImage() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kConstructPlist);
    engine::TextureCache::getInstance()->removeTextureForKey(kConstructTexture);
}

void Wall::toNormalState(MemBuilding* record) {
    if (!record) return;
    BaseBuilding::toNormalState(record);
    showWallLayout(layoutForLevel(record->level));
    clearWallConstruct();
}

// Shared path of building and tearing down; only the busy value differs. Nothing changes without a
// record or a level label. A record at level 5 gets layout 2 for both the wall and its scaffold.
void Wall::enterBusy(MemBuilding* record, Busy busy) {
    if (!record || !m_levelLabel) return;
    if (m_image) m_image->setOpacity(0);
    const int layout = layoutForLevel(record->level);
    showWallLayout(layout);
    showScaffoldLayout(layout);
    enterBusyState(record, busy, false);
    hideEffect();
    showConstructEffect();
}

void Wall::toConstructState(MemBuilding* record) {
    enterBusy(record, Busy::Construct);
}

void Wall::toDestroyState(MemBuilding* record) {
    enterBusy(record, Busy::Destroy);
}

void Wall::placeHammer() {
    if (!m_hammer || !m_image) return;
    const engine::Size& size = m_image->getContentSize();
    // Half the picture's width is taken off a fixed 100, and the height adds a twelfth: a picture
    // of 400 by 240 puts the hammer 100 left of and 20 above the wall's position.
    m_hammer->setPosition(getPosition() + engine::Point(100.f - size.width * 0.5f, size.height / 12.f));
}

void Wall::showConstructHammer() {
    // The base goes first, because placeHammer() does nothing while there is no hammer.
    BaseBuilding::showConstructHammer();
    placeHammer();
}

void Wall::showConstructSmoke() {
    // The strip's vertices reach x = 1300, which is already the scaled width, so they take the
    // wall's origin but not kSegmentScale. The 13 vertices form 11 triangles.
    startSmoke(getPosition() + kWallOrigin, 4,
               std::vector<engine::Point>(std::begin(kSmokeVertices), std::end(kSmokeVertices)));
}

// Each overlay may be absent and is then skipped. The smoke gets the same kWallOrigin offset as in
// showConstructSmoke(), so it stays aligned with the segments when the wall is moved.
void Wall::placeOverlays(const engine::Point& p) {
    if (m_countDownLabel) m_countDownLabel->setPosition(p + engine::Point(-200.f, 0.f));
    if (m_levelLabel) m_levelLabel->setPosition(p + engine::Point(-200.f, 0.f));
    if (m_timePlate) m_timePlate->setPosition(p + engine::Point(-190.f, 0.f));
    if (m_stateIcon) m_stateIcon->setPosition(p + engine::Point(-294.f, 0.f));
    placeHammer();
    if (m_smoke) m_smoke->setPosition(p + kWallOrigin);
}

void Wall::runUpgradeEffect() {
    if (m_levelLabel) m_levelLabel->runUpgradeEffect();
    // The pulse runs on the segments because the building's own picture has an opacity of 0 and
    // would show nothing.
    for (IsometrySprite* segment : m_wallSegments) runBrightnessPulse(segment);
}

void Wall::onClicked() {
    BuildingTaps::openFeatureDialog(DialogTypes::kWall, getBuildingId(), BuildingTaps::TabRule::Standard);
    // The sound does not depend on the dialog: it plays even when openFeatureDialog() returns
    // null.
    BuildingTaps::playSound(kType);
}

void Wall::setColor(const engine::Color3B& color) {
    BaseBuilding::setColor(color);
    // The segments are separate sprites, so the colour is handed to each of them; the scaffold
    // list is simply empty outside the busy states.
    for (IsometrySprite* segment : m_wallSegments) segment->setColor(color);
    for (IsometrySprite* segment : m_scaffoldSegments) segment->setColor(color);
}
