/*
 * Shows a battle between attackers on the left and resisters on the right, and plays its recorded
 * rounds. A prepareShow call turns the set-up maps into unit nodes and lays them out;
 * startNextRound then shows the round tip, whose callback enters startNextStep. Each step goes
 * from a move through an attack to a strike, and the completion callback of the last animation
 * asks for the next step. Round, step and playing flag are shared by all of these, so units must
 * be built before playback starts. When a round ends only the listener is told, and another call
 * has to start the next one.
 */
#include "View/Battle/BattleStrategyField.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Model/BattleRecords.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "View/Battle/BaseReplayDefence.h"
#include "View/Battle/BaseReplaySoldier.h"
#include "View/Battle/ReplayWall.h"
#include "View/Battle/RoundCountTip.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "base/Touch.h"
#include "label/LabelAtlas.h"
#include "sprites/SpriteFrameCache.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kShadowOffset = 192.f;
constexpr float kLineScaleX = 0.72727275f;
constexpr float kDeathLineSeconds = 0.2f;
// Groups a side shows at most: above the game's 22 soldier kinds.
constexpr std::size_t kMostGroups = 32;

// Gives an empty sprite instead of null when the frame is missing, so callers can position and add
// the result unchecked. Such a sprite can have no size, which is why the scale computations in
// initWithConfig test for zero before dividing.
engine::Sprite* spriteOfFrame(const char* frameName) {
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        return engine::Sprite::createWithSpriteFrameName(frameName);
    engine::log("battle field: no frame %s", frameName);
    return engine::Sprite::create();
}

// The map must hold pointers, since a missing key yields nullptr. Steps may name ids that were
// never built, and a find, unlike operator[], leaves the map unchanged.
template <class Map> typename Map::mapped_type findIn(const Map& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

int countIn(const std::map<int, int>& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

// Copying into a std::map gives ascending ids. That fixes which groups are kept when a side is cut
// to kMostGroups, and which one firstOfType meets first.
template <class Hash> std::map<int, int> ordered(const Hash& hash) { return std::map<int, int>(hash.begin(), hash.end()); }

BaseReplaySoldier* firstOfType(const std::map<int, BaseReplaySoldier*>& groups, int type) {
    for (const auto& entry : groups)
        if (entry.second->getSoldierType() == type) return entry.second;
    return nullptr;
}

// Pauses or resumes a node with everything below it.
void setTreePaused(engine::Node* node, bool paused) {
    if (paused)
        node->pauseSchedulerAndActions();
    else
        node->resumeSchedulerAndActions();
    for (engine::Node* child : node->getChildren()) setTreePaused(child, paused);
}

} // namespace

// ---- creation ----

BattleStrategyField* BattleStrategyField::createWithConfig(const engine::Size& size, float left, float right, float top,
                                                           float bottom) {
    return engine::createWithInit<BattleStrategyField>(
        [&](BattleStrategyField* f) { return f->initWithConfig(size, left, right, top, bottom); });
}

bool BattleStrategyField::initWithConfig(const engine::Size& size, float left, float right, float top, float bottom) {
    if (!Layout::init()) return false;
    setTouchEnabled(true);
    setSize(size);
    m_fieldSize = size;

    m_ground = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_WILD_GROUND);
    m_ground->setAnchorPoint(engine::Point(0, 0));
    m_ground->setPosition(engine::Point(0, 0));
    const engine::Size groundSize = m_ground->getContentSize();
    // The ground is stretched to the field, so its children live in a scaled space. Anything
    // placed on it from field coordinates, such as the wall and the circles, has to be converted
    // first.
    m_ground->setScale(groundSize.width > 0 ? size.width / groundSize.width : 1.f,
                       groundSize.height > 0 ? size.height / groundSize.height : 1.f);
    addChild(m_ground);

    m_leftShadow = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_GROUND_SHADOW);
    m_leftShadow->setAnchorPoint(engine::Point(0, 0.5f));
    m_leftShadow->setPositionY(groundSize.height * 0.5f);
    addChild(m_leftShadow);
    m_rightShadow = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_GROUND_SHADOW);
    m_rightShadow->setFlippedX(true);
    m_rightShadow->setAnchorPoint(engine::Point(1, 0.5f));
    m_rightShadow->setPositionY(groundSize.height * 0.5f);
    addChild(m_rightShadow);

    m_fromCircle = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_MY_SELECT_CIRCLE);
    // Order 2 keeps the circles above the wall, which buildUnits adds to the ground at order 1.
    m_ground->addChild(m_fromCircle, 2);
    m_targetCircle = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_TARGET_SELECT_CIRCLE);
    m_ground->addChild(m_targetCircle, 2);

    setViewFieldBorder(left, right, top, bottom);
    m_angle = kAngle;

    m_roundTip = RoundCountTip::create();
    m_roundTip->setPosition(engine::Point(670, 380));
    // The highest possible order keeps the tip above the groups, whose own order rises with their
    // id and by another 500 when their side strikes.
    addChild(m_roundTip, INT_MAX);

    m_attackLine = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_ATTACK_LINE);
    m_resistLine = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_RESIST_LINE);
    for (engine::Sprite* line : {m_attackLine, m_resistLine}) {
        line->setPositionY(size.height * 0.5f);
        const float lineHeight = line->getContentSize().height;
        // The line is stretched to 80% of the field height: with a field of 500 and a frame of 200
        // the scale is 0.8 * 500 / 200 = 2.
        line->setScaleY(lineHeight > 0 ? 0.8f * size.height / lineHeight : 1.f);
        line->setScaleX(kLineScaleX);
        addChild(line);
    }
    m_playing = false;
    return true;
}

// Width and height are derived here and used by all the geometry below, with y growing upwards so
// that top is the larger value. Units already on the field stay where they are until the next
// layout.
void BattleStrategyField::setViewFieldBorder(float left, float right, float top, float bottom) {
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
    m_width = right - left;
    m_height = top - bottom;
}

// ---- geometry ----

float BattleStrategyField::positionToViewX(int position) const {
    // Positions count from the resister's border towards the attacker's: 0 is the right border and
    // m_fieldRange the left one. With borders 100 and 1100 and a range of 1000, position 250 gives
    // 1100 - 250 * 1000 / 1000 = 850.
    if (m_fieldRange <= 0) return m_right;
    return m_right - static_cast<float>(position) * m_width / static_cast<float>(m_fieldRange);
}

// Spreads the rows evenly with a gap above and below, row 0 on top. With 3 rows, a height of 400
// and a bottom of 0, the rows lie at 300, 200 and 100.
float BattleStrategyField::rowY(int row, int count) const {
    return static_cast<float>(count - row) * m_height / static_cast<float>(count + 1) + m_bottom;
}

// The field is treated as a trapezoid that narrows towards the top, its sides leaning by m_angle
// degrees. With 3 rows and a height of 400 the slope is about 37.8, so row 0 is 18.9 narrower than
// m_width, row 1 equals it and row 2 is 18.9 wider.
float BattleStrategyField::rowWidth(int row, int count) const {
    const float slope = m_height * std::tan(m_angle * kPi / 180.f);
    return m_width - slope + static_cast<float>(row + 1) * 2 * slope / static_cast<float>(count + 1);
}

// Scales x about the middle of the field by the ratio of row width to m_width, so the middle stays
// put and the borders move to the slanted sides. With left 0, width 1000 and a row width of 980, x
// 0 becomes 10 and x 1000 becomes 990.
float BattleStrategyField::viewToRowX(float x, int row, int count) const {
    if (m_width == 0.f) return x;
    const float r = rowWidth(row, count);
    return r / m_width * (x - m_left) + (m_width - r) * 0.5f + m_left;
}

// The exact inverse of viewToRowX for the same row and count: with left 0, width 1000 and a row
// width of 980, x 10 goes back to 0. A change to one of the two formulas must be made in the other
// as well, or the front lines drift from the groups.
float BattleStrategyField::rowToViewX(float x, int row, int count) const {
    const float r = rowWidth(row, count);
    if (r == 0.f) return x;
    return m_width * (x - m_left) / r - (m_width - r) * m_width * 0.5f / r + m_left;
}

// Falls evenly from m_angle at the left border through 0 in the middle to -m_angle at the right,
// so a front line leans like the field side it is near: 5.4, 0 and -5.4 degrees.
float BattleStrategyField::lineAngle(float x) const {
    if (m_width == 0.f) return m_angle;
    return m_angle + 2 * (-m_angle * (x - m_left) / m_width);
}

// ---- set-up ----

void BattleStrategyField::copySetUp(const MemBattleMainInfo& info) {
    // Each map is replaced as a whole, so nothing from an earlier battle survives. The nodes are
    // not touched; buildUnits has to follow.
    m_wallLevel = info.walllevel;
    m_fieldRange = info.fieldrange;
    m_attackCounts = ordered(info.attacksoldiers);
    m_attackPositions = ordered(info.attackpos);
    m_resistCounts = ordered(info.resistsoldiers);
    m_resistPositions = ordered(info.resistpos);
    m_defenceCounts = ordered(info.resistdefence);
    m_wallHp = info.wallhp;
}

void BattleStrategyField::prepareShow(const MemBattleMainInfo& info) {
    copySetUp(info);
    // Round 0 stands for "before the first round", as startNextRound raises the number before it
    // plays. Step -1 does the same for the steps.
    m_currentRound = 0;
    m_currentStep = -1;
    buildUnits();
}

void BattleStrategyField::prepareShow(const MemBattleMainInfo& info, int round,
                                      const std::list<MemBattleSoldier>& attackers,
                                      const std::list<MemBattleSoldier>& resisters,
                                      const std::list<MemBattleSoldier>& defences, int wallHp) {
    copySetUp(info);
    m_currentRound = -1;
    m_currentStep = -1;
    // Must come before buildUnits, which creates the groups from the counts and positions that are
    // overlaid here. It also replaces the -1 set above with the real round.
    updateSoldiers(round, attackers, resisters, defences, wallHp);
    buildUnits();
}

// Overlays the given state on the set-up maps: a sid in a list overwrites its entry or adds one,
// and a sid left out keeps its old numbers. Groups on screen do not change until they are prepared
// again from these maps.
void BattleStrategyField::updateSoldiers(int round, const std::list<MemBattleSoldier>& attackers,
                                         const std::list<MemBattleSoldier>& resisters,
                                         const std::list<MemBattleSoldier>& defences, int wallHp) {
    for (const MemBattleSoldier& s : attackers) {
        m_attackCounts[s.sid] = s.count;
        m_attackPositions[s.sid] = s.position;
    }
    for (const MemBattleSoldier& s : resisters) {
        m_resistCounts[s.sid] = s.count;
        m_resistPositions[s.sid] = s.position;
    }
    for (const MemBattleSoldier& s : defences) m_defenceCounts[s.sid] = s.count;
    m_currentRound = round;
    m_wallHp = wallHp;
}

void BattleStrategyField::removeUnits() {
    // Playback is stopped while the pointers are still valid; after the nodes leave their parent
    // the maps must not be used again, so they are cleared in the same call. Defences are not
    // detached one by one, as they were handed to the wall.
    for (BaseReplayUnit* unit : allUnits()) unit->stopPlayback();
    for (auto& entry : m_attackers) entry.second->removeFromParent();
    for (auto& entry : m_resisters) entry.second->removeFromParent();
    if (m_wall) m_wall->removeFromParent();
    m_attackers.clear();
    m_resisters.clear();
    m_defences.clear();
    m_attackRows.clear();
    m_resistRows.clear();
    m_wall = nullptr;
}

void BattleStrategyField::buildUnits() {
    removeUnits();
    m_roundTip->stopShowing();
    m_playing = false;
    m_inStepLoop = false;
    m_nextStepPending = false;
    // One group a soldier kind: a side naming more kinds than the game has shows the first ones.
    std::size_t attackers = RowBound::rowsShown(m_attackCounts.size(), "BattleStrategyField attackers", kMostGroups);
    for (const auto& entry : m_attackCounts) {
        // The test reads the value before lowering it: with 2 allowed, the loop sees 2, then 1,
        // then 0 and stops at the third entry. A kind for which no group can be created still uses
        // up its place.
        if (attackers-- == 0) break;
        BaseReplaySoldier* group = BaseReplaySoldier::create(entry.first);
        if (group == nullptr) continue;
        group->prepareShow(entry.second, BattleReplaySideAttack);
        addChild(group);
        m_attackers[entry.first] = group;
    }
    std::size_t resisters = RowBound::rowsShown(m_resistCounts.size(), "BattleStrategyField resisters", kMostGroups);
    for (const auto& entry : m_resistCounts) {
        if (resisters-- == 0) break;
        BaseReplaySoldier* group = BaseReplaySoldier::create(entry.first);
        if (group == nullptr) continue;
        group->prepareShow(entry.second, BattleReplaySideResist);
        addChild(group);
        m_resisters[entry.first] = group;
    }
    // Defences hang on the wall, so without a wall none are built, and a step that names one later
    // finds nullptr. The assignment inside the condition leaves m_wall null if creation fails.
    if (m_wallLevel > 0 && (m_wall = ReplayWall::create()) != nullptr) {
        m_wall->prepareShow(m_wallHp, BattleReplaySideResist);
        m_wall->setPositionY(0);
        m_ground->addChild(m_wall, 1);
        for (const auto& entry : m_defenceCounts) {
            BaseReplayDefence* defence = BaseReplayDefence::create(entry.first, m_wall);
            if (defence == nullptr) continue;
            defence->prepareShow(entry.second, BattleReplaySideResist);
            m_wall->addDefence(defence);
            m_defences[entry.first] = defence;
        }
    }
    layoutReplayUnits();
}

std::vector<BaseReplayUnit*> BattleStrategyField::allUnits() const {
    std::vector<BaseReplayUnit*> units;
    for (const auto& entry : m_attackers) units.push_back(entry.second);
    for (const auto& entry : m_resisters) units.push_back(entry.second);
    for (const auto& entry : m_defences) units.push_back(entry.second);
    if (m_wall) units.push_back(m_wall);
    return units;
}

// ---- layout ----

void BattleStrategyField::layoutSide(std::map<int, BaseReplaySoldier*>& groups, const std::map<int, int>& positions,
                                     int missing, float scale, std::vector<BaseReplaySoldier*>& rows) {
    rows.clear();
    for (auto& entry : groups) rows.push_back(entry.second);
    // Groups that the comparator holds equal keep their ascending id order, because the sort is
    // stable. The same units therefore get the same rows at every layout.
    std::stable_sort(rows.begin(), rows.end(), BaseReplaySoldierComparator());
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
        BaseReplaySoldier* group = rows[static_cast<std::size_t>(i)];
        auto at = positions.find(group->getSoldierId());
        // A group with no recorded position starts at its own border: the attackers pass
        // m_fieldRange, which maps to the left, and the resisters pass 0, which maps to the right.
        const int position = at == positions.end() ? missing : at->second;
        group->setScale(scale);
        group->setPosition(engine::Point(viewToRowX(positionToViewX(position), i, n), rowY(i, n)));
        // groupViewX needs this row to undo the slant applied above. It takes the count from the
        // size of the group map, which matches n because dead groups stay in the map until
        // removeUnits.
        group->setViewLayoutIndex(i);
        group->startIdle();
    }
}

void BattleStrategyField::layoutReplayUnits() {
    // The scale is shared, so one crowded side shrinks both: 8 attackers against 2 resisters puts
    // all ten groups at 0.8.
    const float scale = m_attackers.size() > 7 || m_resisters.size() > 7 ? 0.8f : 1.0f;
    layoutSide(m_attackers, m_attackPositions, m_fieldRange, scale, m_attackRows);
    layoutSide(m_resisters, m_resistPositions, 0, scale, m_resistRows);

    // Row heights depend only on row and count, so some sides share a height and others do not.
    // One group against three meets in the middle, at 1/2 of the height, while one against two
    // does not, at 1/2 against 2/3 and 1/3. A single match shifts the count tips of all attackers.
    bool tipsMeet = false;
    for (BaseReplaySoldier* a : m_attackRows)
        for (BaseReplaySoldier* r : m_resistRows)
            tipsMeet = tipsMeet || std::fabs(a->getPositionY() - r->getPositionY()) <= 1.f;
    if (tipsMeet)
        for (BaseReplaySoldier* a : m_attackRows) a->setUnitCountTipOffsetPos();

    // The wall is a child of the scaled ground, so its field x goes through world coordinates into
    // ground space.
    if (m_wall)
        m_wall->setPosition(
            m_ground->convertToNodeSpace(convertToWorldSpace(engine::Point(positionToViewX(kWallPosition), 0))));

    // Read only after both sides are placed, since the fronts come from the current node
    // positions. The lines are stopped below before being set, or a move still running would carry
    // them off again.
    const float attackX = frontAttackPosition();
    const float resistX = frontResistPosition();
    m_attackLine->stopAllActions();
    m_attackLine->setPositionX(attackX);
    m_attackLine->setRotation(lineAngle(attackX));
    m_resistLine->stopAllActions();
    m_resistLine->setPositionX(resistX);
    m_resistLine->setRotation(lineAngle(resistX));

    m_leftShadow->setPositionX(m_left - kShadowOffset);
    m_rightShadow->setPositionX(m_right + kShadowOffset);
    m_fromCircle->setVisible(false);
    m_targetCircle->setVisible(false);
}

// ---- front lines ----

float BattleStrategyField::groupViewX(BaseReplaySoldier* group) const {
    // Node positions include the slant of their row, so they are brought back to plain view x
    // before groups of different rows are compared.
    const bool attacker = group->getSide() == BattleReplaySideAttack;
    const int n = static_cast<int>((attacker ? m_attackers : m_resisters).size());
    return rowToViewX(group->getPositionX(), group->getViewLayoutIndex(), n);
}

// The rightmost living attacker, and never left of the border, which is also the answer when none
// lives. With moved and d it foretells the front: groups at 300 and 350, the first moving by 80,
// give 380. d is in view units, not in the slanted units of a row.
float BattleStrategyField::frontAttackPosition(BaseReplaySoldier* moved, float d) const {
    float front = m_left;
    for (const auto& entry : m_attackers) {
        if (entry.second->getCount() <= 0) continue;
        front = std::max(front, groupViewX(entry.second) + (entry.second == moved ? d : 0.f));
    }
    return front;
}

// The mirror of frontAttackPosition: the smallest x of the living resisters, starting from the
// right border. An advance of a resister is therefore passed as a negative d.
float BattleStrategyField::frontResistPosition(BaseReplaySoldier* moved, float d) const {
    float front = m_right;
    for (const auto& entry : m_resisters) {
        if (entry.second->getCount() <= 0) continue;
        front = std::min(front, groupViewX(entry.second) + (entry.second == moved ? d : 0.f));
    }
    return front;
}

float BattleStrategyField::frontAfterDeath(BaseReplaySoldier* dead) const {
    const bool attacker = dead->getSide() == BattleReplaySideAttack;
    const auto& groups = attacker ? m_attackers : m_resisters;
    float v = attacker ? m_left : m_right;
    bool any = false;
    for (const auto& entry : groups) {
        BaseReplaySoldier* group = entry.second;
        // The dying group is left out by pointer, whatever count it still reports at this moment.
        if (group == dead || group->getCount() <= 0) continue;
        any = true;
        const float gx = groupViewX(group);
        if (attacker && gx > v) v = gx - 4;
        if (!attacker && gx < v) v = gx + 4;
    }
    // With no survivor the attack line stays where it is, while the resist line falls back to 4
    // units right of the wall position. That position is a constant, so this also works when no
    // wall was built.
    if (!any) v = attacker ? m_attackLine->getPositionX() : positionToViewX(kWallPosition) + 4;
    return v;
}

void BattleStrategyField::moveLine(engine::Sprite* line, float x, float seconds) {
    // Without this, an earlier move would run alongside the new one and both would set the
    // position. Move and turn then last equally long, so the line reaches x and the angle
    // belonging to x together.
    line->stopAllActions();
    line->runAction(engine::Spawn::create(engine::MoveTo::create(seconds, engine::Point(x, line->getPositionY())),
                                          engine::RotateTo::create(seconds, lineAngle(x))));
}

void BattleStrategyField::moveLineAfterDeath(BaseReplaySoldier* dead) {
    engine::Sprite* line = dead->getSide() == BattleReplaySideAttack ? m_attackLine : m_resistLine;
    moveLine(line, frontAfterDeath(dead), kDeathLineSeconds);
}

// ---- rounds ----

void BattleStrategyField::playFullReplay(const BattleReplayInfo& info) {
    // Replaces the model but leaves the current round alone, so playback goes on from the round
    // after it. To play from the start, prepareShow or resetReplay comes first.
    m_replay = info;
    checkNeedPlayRound();
}

// If a round is playing, the new one only waits in the model. It starts when a later call, for
// instance from the round end listener, asks for the next round.
void BattleStrategyField::feedReplayRound(int round, const std::string& text) {
    m_replay.addRound(round, text);
    checkNeedPlayRound();
}

void BattleStrategyField::checkNeedPlayRound() {
    if (!m_playing) startNextRound();
}

void BattleStrategyField::startNextRound() {
    // Does nothing once the last known round has been reached, which lets callers ask at any time.
    // The round is raised before the listener runs, so getCurrentRound already gives the new
    // number there.
    if (m_currentRound >= m_replay.getEndRound()) return;
    m_currentStep = -1;
    ++m_currentRound;
    m_callbacks.triggerRoundStart(m_currentRound);
    m_roundTip->showRound(m_currentRound, [this] { startNextStep(); });
    m_playing = true;
}

void BattleStrategyField::startNextStep() {
    // A completion callback may arrive while playStep is still running. It then only leaves a mark
    // and returns, and the loop below takes the next step, so a long row of instant steps does not
    // deepen the stack.
    if (m_inStepLoop) {
        m_nextStepPending = true;
        return;
    }
    m_inStepLoop = true;
    do {
        m_nextStepPending = false;
        const int index = m_replay.getRoundCorrespondingIndex(m_currentRound);
        // The model holds no such round: playback stops without a round end, and a later
        // feedReplayRound can start it again.
        if (index < 0) {
            m_playing = false;
            break;
        }
        const BattleReplayRoundInfo& round = m_replay.getRoundAtIndex(index);
        // m_currentStep is the last step begun, so with 3 steps the round ends when it is 2. A
        // round without steps ends at once, as -1 + 1 >= 0.
        if (m_currentStep + 1 >= round.getStepCount()) {
            // Not playing before the listener runs, so it may start the next round at once.
            m_playing = false;
            // Also cleared before the listener: otherwise a round started from it would find the
            // loop still marked as running, and its first step would only be noted as pending.
            m_inStepLoop = false;
            m_callbacks.triggerRoundEnd(m_currentRound);
            return;
        }
        ++m_currentStep;
        // A copy, because the listener called next may add rounds to the model, and because the
        // step travels on into callbacks that outlive this loop.
        const BattleReplayStepInfo step = round.getStep(m_currentStep);
        m_callbacks.triggerStepStart(m_currentRound, m_currentStep);
        m_playing = true;
        if (!playStep(step)) m_nextStepPending = true;
    } while (m_nextStepPending);
    m_inStepLoop = false;
}

// ---- steps ----

BaseReplayUnit* BattleStrategyField::actorOf(const BattleReplayStepInfo& s) const {
    // The attacking side has only soldier groups, so other kinds give nullptr. On the resisting
    // side whatever is neither soldier nor defence means the wall, which is null when none was
    // built.
    if (s.side == BattleReplaySideAttack) return s.actorKind == BattleReplaySoldier ? findIn(m_attackers, s.actorId) : nullptr;
    if (s.actorKind == BattleReplaySoldier) return findIn(m_resisters, s.actorId);
    if (s.actorKind == BattleReplayDefence) return findIn(m_defences, s.actorId);
    return m_wall;
}

BaseReplayUnit* BattleStrategyField::targetOf(const BattleReplayStepInfo& s) const {
    // Mirrors actorOf with the sides swapped: attackers strike groups, defences or the wall,
    // resisters can strike only groups.
    if (s.side == BattleReplaySideAttack) {
        if (s.targetKind == BattleReplaySoldier) return findIn(m_resisters, s.targetId);
        if (s.targetKind == BattleReplayDefence) return findIn(m_defences, s.targetId);
        return m_wall;
    }
    return s.targetKind == BattleReplaySoldier ? findIn(m_attackers, s.targetId) : nullptr;
}

bool BattleStrategyField::playStep(const BattleReplayStepInfo& s) {
    // Defences do not walk, so they go straight to the attack; one that does not attack has
    // nothing to show and gives way to the next step.
    if (s.actorKind == BattleReplayDefence) {
        if (!s.attacks) return false;
        attackPhase(s);
        return true;
    }
    // A step of any other actor has nothing to show.
    if (s.actorKind != BattleReplaySoldier) return false;
    auto* group = dynamic_cast<BaseReplaySoldier*>(actorOf(s));
    // The actor is unknown but its attack still counts: attackPhase strikes without an actor, so
    // the target takes its losses and later steps match what is on screen.
    if (group == nullptr) {
        engine::log("battle field: round %d step %d names no group %d", m_currentRound, m_currentStep, s.actorId);
        if (!s.attacks) return false;
        attackPhase(s);
        return true;
    }
    float t = std::max(0.f, static_cast<float>(s.distance) / group->getSpeed());
    const float minimum = group->getMinWalkDuration();
    // Short walks are stretched to the minimum so they stay visible: at distance 50 and speed 100
    // the time is 0.5, and a minimum of 0.8 makes it 0.8. A step without distance keeps 0.
    if (s.distance > 0 && t <= minimum) t = minimum;
    const float dView = m_fieldRange > 0 ? static_cast<float>(s.distance) * m_width / static_cast<float>(m_fieldRange) : 0.f;
    const bool attacker = group->getSide() == BattleReplaySideAttack;
    const int n = static_cast<int>((attacker ? m_attackers : m_resisters).size());
    // The same walk in two measures: dView for the front line and dRow, scaled to the width of the
    // row, for the node. With a view move of 50 on a row of 980 in a field of 1000, the node moves
    // 49.
    const float dRow = m_width != 0.f ? dView * rowWidth(group->getViewLayoutIndex(), n) / m_width : 0.f;
    // The step is captured by value, since the callback can run long after this call has returned.
    const ReplayCallback end = [this, s] { afterMove(s); };
    float offset = 0.f;
    if (s.move == 1) {
        group->forward(t, dRow, end);
        offset = dView;
    } else if (s.move == 3) {
        group->backward(t, dRow, end);
        offset = -dView;
    } else {
        group->defend(end);
    }
    // The line takes the same time as the walk and aims at where the front will be afterwards.
    // Attackers advance to the right and resisters to the left, hence the opposite signs.
    if (attacker)
        moveLine(m_attackLine, frontAttackPosition(group, offset), t);
    else
        moveLine(m_resistLine, frontResistPosition(group, -offset), t);
    return true;
}

void BattleStrategyField::afterMove(const BattleReplayStepInfo& s) {
    if (s.attacks)
        attackPhase(s);
    else
        startNextStep();
}

void BattleStrategyField::attackPhase(const BattleReplayStepInfo& s) {
    BaseReplayUnit* actor = actorOf(s);
    if (auto* group = dynamic_cast<BaseReplaySoldier*>(actor)) {
        // The striking side draws above the other.
        const bool attacker = group->getSide() == BattleReplaySideAttack;
        for (const auto& entry : m_attackers)
            entry.second->setLocalZOrder(SaturatingMath::add32(entry.first, attacker ? 500 : 0));
        for (const auto& entry : m_resisters)
            entry.second->setLocalZOrder(SaturatingMath::add32(entry.first, attacker ? 0 : 500));
    }
    // The strike waits for the attack animation. With no actor there is nothing to wait for, so it
    // happens at once.
    if (actor)
        actor->attack([this, s] { strike(s); });
    else
        strike(s);
}

void BattleStrategyField::strike(const BattleReplayStepInfo& s) {
    const ReplayCallback next = [this] { startNextStep(); };
    // Units are looked up again from the ids rather than carried through the callbacks as
    // pointers.
    BaseReplayUnit* actor = actorOf(s);
    BaseReplayUnit* target = targetOf(s);
    const BattleReplaySide actorSide = s.side == BattleReplaySideAttack ? BattleReplaySideAttack : BattleReplaySideResist;
    const BattleReplaySide targetSide = actorSide == BattleReplaySideAttack ? BattleReplaySideResist : BattleReplaySideAttack;
    const auto kindOf = [](int kind) { return kind == BattleReplaySoldier ? BattleReplaySoldier : BattleReplayDefence; };
    bool nextNow = false;

    if (target) {
        // One party alone may ask for the next step, or a step would be skipped. Without a fight
        // back that is the target; with one, the target gets an empty callback and the actor's own
        // hit continues.
        const ReplayCallback done = s.fightBack ? ReplayCallback() : next;
        if (s.targetCountAfter <= 0) {
            target->hitToDeath(s.actorKind, s.actorId, s.damage, s.targetCountBefore, s.targetKilled, 0, done);
            // Only a soldier group shifts a front line; for a dying wall or defence the cast gives
            // nullptr.
            if (auto* group = dynamic_cast<BaseReplaySoldier*>(target)) moveLineAfterDeath(group);
        } else {
            target->hit(s.actorKind, s.actorId, s.damage, s.targetCountBefore, s.targetKilled, s.targetCountAfter, done);
        }
    } else {
        engine::log("battle field: round %d step %d names no target %d", m_currentRound, m_currentStep, s.targetId);
        // Nobody is left to call back, so the step goes on by itself, unless a fight back follows
        // and the actor takes over.
        nextNow = !s.fightBack;
    }
    // Reported even when the target was not found, so the listener still hears of every strike.
    // kindOf folds the wall into the defence kind.
    m_callbacks.triggerUnitHit(targetSide, kindOf(s.targetKind), s.targetId, s.damage, s.targetCountBefore, s.targetKilled);

    if (!s.fightBack) {
        if (actor) actor->startIdle();
    } else {
        if (actor == nullptr) {
            nextNow = true;
        } else if (s.actorCountAfter <= 0) {
            actor->hitToDeath(s.targetKind, s.targetId, s.fightBackDamage, s.actorCountBefore, s.actorKilled, 0, next);
            if (auto* group = dynamic_cast<BaseReplaySoldier*>(actor)) moveLineAfterDeath(group);
        } else {
            actor->hit(s.targetKind, s.targetId, s.fightBackDamage, s.actorCountBefore, s.actorKilled,
                       s.actorCountAfter, next);
        }
        m_callbacks.triggerUnitHit(actorSide, kindOf(s.actorKind), s.actorId, s.fightBackDamage, s.actorCountBefore,
                                   s.actorKilled);
    }
    // Comes last so that both hits have been reported before the next step begins. Inside the loop
    // of startNextStep it merely marks that step as pending.
    if (nextNow) startNextStep();
}

// ---- reset and pause ----

void BattleStrategyField::resetReplay() {
    // Playback stops first, so nothing still running works on the restored units. The nodes and
    // the replay model are kept, and the next startNextRound plays round 1 again.
    for (BaseReplayUnit* unit : allUnits()) unit->stopPlayback();
    for (auto& entry : m_attackers) entry.second->prepareShow(countIn(m_attackCounts, entry.first), BattleReplaySideAttack);
    for (auto& entry : m_resisters) entry.second->prepareShow(countIn(m_resistCounts, entry.first), BattleReplaySideResist);
    if (m_wall) {
        m_wall->prepareShow(m_wallHp, BattleReplaySideResist);
        m_wall->changeToNormalState();
    }
    for (auto& entry : m_defences) entry.second->prepareShow(countIn(m_defenceCounts, entry.first), BattleReplaySideResist);
    m_roundTip->stopShowing();
    // Runs after the counts are restored, because the front lines skip groups with a count of 0.
    layoutReplayUnits();
    m_currentRound = 0;
    m_currentStep = -1;
    m_playing = false;
    m_nextStepPending = false;
}

void BattleStrategyField::pauseReplay() {
    // The playing flag is not touched, so isPlayingRound still answers true when the pause falls
    // within a round.
    for (BaseReplayUnit* unit : allUnits()) setTreePaused(unit, true);
}

void BattleStrategyField::resumeReplay() {
    for (BaseReplayUnit* unit : allUnits()) setTreePaused(unit, false);
}

// ---- selection ----

BaseReplaySoldier* BattleStrategyField::getAttackSoldier(int type) const { return firstOfType(m_attackers, type); }

BaseReplaySoldier* BattleStrategyField::getResistSoldier(int type) const { return firstOfType(m_resisters, type); }

void BattleStrategyField::showSelectEffect(engine::Sprite* circle, BattleReplaySide side, int type, bool onlyAlive) {
    const auto& groups = side == BattleReplaySideAttack ? m_attackers : m_resisters;
    // The old flash ends on the whole side before the new group is looked up, so it is gone even
    // when no group matches. In that case the circle keeps the state it had.
    for (const auto& entry : groups) entry.second->stopTargetSelectFlashEffect();
    BaseReplaySoldier* group = side == BattleReplaySideAttack ? getAttackSoldier(type) : getResistSoldier(type);
    if (group == nullptr || (onlyAlive && group->getCount() <= 0)) return;
    circle->setVisible(true);
    // The point is local to the group, while the circle is a child of the scaled ground, so it
    // passes through world coordinates.
    circle->setPosition(m_ground->convertToNodeSpace(group->convertToWorldSpace(group->getSpillBloodPos())));
    circle->stopAllActions();
    group->showTargetSelectFlashEffect();
}

void BattleStrategyField::showFromSelectEffect(BattleReplaySide side, int type) {
    showSelectEffect(m_fromCircle, side, type, false);
}

void BattleStrategyField::showTargetSelectEffect(BattleReplaySide side, int type) {
    // A fallen group cannot be shown as a target, whereas showFromSelectEffect also accepts one
    // with no soldiers left.
    showSelectEffect(m_targetCircle, side, type, true);
}

void BattleStrategyField::hideFromSelectCircle() { m_fromCircle->setVisible(false); }

void BattleStrategyField::hideTargetSelectCircle() { m_targetCircle->setVisible(false); }

void BattleStrategyField::hideAllSelectFlashEffect() {
    for (const auto& entry : m_attackers) entry.second->stopTargetSelectFlashEffect();
    for (const auto& entry : m_resisters) entry.second->stopTargetSelectFlashEffect();
}

void BattleStrategyField::showSecondCountDownAnimation(int seconds) {
    engine::LabelAtlas* label = engine::LabelAtlas::create(std::to_string(seconds),
                                                           ResourceName::Image::BATTLEREPLAY_UI_ROUND_DIGITS, 30, 31, '0');
    if (label == nullptr) {
        engine::log("battle field: no sheet %s", ResourceName::Image::BATTLEREPLAY_UI_ROUND_DIGITS);
        return;
    }
    label->setPosition(engine::Point(640, 560));
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setScale(5.0f);
    label->setOpacity(0);
    addChild(label, INT_MAX);
    // The digit shrinks from 5 to 0.8 in 0.4 seconds and settles at 1 by 0.5. The fade runs beside
    // it for 0.4 + 0.333 + 0.267 = 1 second and then removes the label, so a call each second
    // leaves no labels behind.
    label->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::ScaleTo::create(0.4f, 0.8f), engine::ScaleTo::create(0.1f, 1.0f)),
        engine::Sequence::create(engine::FadeIn::create(0.4f), engine::DelayTime::create(0.33333334f),
                                 engine::FadeOut::create(0.26666668f), engine::RemoveSelf::create())));
}

// ---- touch ----

BaseReplaySoldier* BattleStrategyField::touchedGroup(const std::map<int, BaseReplaySoldier*>& groups,
                                                     const engine::Point& at) const {
    BaseReplaySoldier* best = nullptr;
    for (const auto& entry : groups) {
        BaseReplaySoldier* group = entry.second;
        engine::Rect rect = group->getTouchRect();
        // The touch rectangle is relative to the group; adding the position brings it into field
        // space, where the touch point is given.
        rect.origin = rect.origin + group->getPosition();
        if (!rect.containsPoint(at)) continue;
        // Where groups overlap, the one drawn on top wins. On equal order the comparison is false,
        // so the lower id, met first, stays.
        if (best == nullptr || group->getLocalZOrder() > best->getLocalZOrder()) best = group;
    }
    return best;
}

void BattleStrategyField::onTouchEnded(engine::Touch* touch) {
    const engine::Point at = convertToNodeSpace(touch->getLocation());
    // The listener is called for every touch, with nullptr for a side that was not hit, so it also
    // learns of touches on empty ground.
    m_callbacks.triggerSoldierTouched(touchedGroup(m_attackers, at), touchedGroup(m_resisters, at));
    Layout::onTouchEnded(touch);
}
