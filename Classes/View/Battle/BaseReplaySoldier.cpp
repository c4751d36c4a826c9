/*
 * Picks the soldier kind for a sid and adds walking, holding and idling to the base unit. forward
 * and backward turn a distance into an offset signed for the side and hand it to walk, which runs
 * frames, movement and sound as one tag-0 sequence; a distance under 1 goes to defend instead.
 * init has to run before setBulkMetrics, since it creates the effect sprite and clears the
 * metrics.
 */
#include "View/Battle/BaseReplaySoldier.h"

#include <cmath>

#include "Base/AudioManager.h"
#include "View/Battle/ReplayBulkActions.h"
#include "View/Battle/ReplaySoldierKinds.h"
#include "View/Battle/UnitCountTip.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "sprites/Animation.h"

BaseReplaySoldier* BaseReplaySoldier::create(int sid) {
    BaseReplaySoldier* soldier = nullptr;
    switch (sid) {
    case 1: soldier = ReplayWorker::create(); break;
    case 2: case 13: case 18: soldier = ReplayMilitia::create(); break;
    case 3: soldier = ReplayScout::create(); break;
    case 4: case 14: case 19: soldier = ReplaySpearman::create(); break;
    case 6: case 16: case 21: soldier = ReplayArcher::create(); break;
    case 7: case 17: case 22: soldier = ReplayHussar::create(); break;
    case 8: soldier = ReplayIronCavalry::create(); break;
    case 9: soldier = ReplayBaggage::create(); break;
    case 10: soldier = ReplayBallista::create(); break;
    case 11: soldier = ReplayAries::create(); break;
    case 12: soldier = ReplayCatapult::create(); break;
    // Sids 5, 15 and 20 have no case above, so they land here along with numbers outside 1 to 22.
    default: soldier = ReplayMauler::create(); break;
    }
    if (soldier) soldier->m_soldierId = sid;
    return soldier;
}

BaseReplaySoldier::~BaseReplaySoldier() {
    engine::safeRelease(m_walkAnimation);
    engine::safeRelease(m_idleAnimation);
}

bool BaseReplaySoldier::init() {
    if (!BaseReplayUnit::init()) return false;
    // Undoes the scale the group has at this moment: at 0.5 the tip gets 2 and keeps its full
    // size. Zero is skipped because it can't be divided by.
    if (getScale() != 0.f) m_countTip->setScale(1.f / getScale());
    m_walkAnimation = engine::retained(createWalkAnimation());
    m_idleAnimation = engine::retained(createIdleAnimation());
    if (m_idleAnimation) m_idleAnimation->setLoops(engine::Animation::kLoopForever);
    m_viewLayoutIndex = 0;
    m_moveAudioId = -1;
    return true;
}

void BaseReplaySoldier::setBulkMetrics(int rows, int columns, float dx, float dy, float shift,
                                       const engine::Point& anchor) {
    m_rows = rows;
    m_columns = columns;
    m_dx = dx;
    m_dy = dy;
    m_shift = shift;
    m_bulkAnchor = anchor;
    // The spot depends on rows, columns and spacing, which were still zero when the base init
    // placed the sprite.
    m_effectSprite->setPosition(getSpillBloodPos());
}

// The mauler's, as every unknown sid draws.
engine::Animation* BaseReplaySoldier::createWalkAnimation() {
    return ReplaySoldierKindTable::mauler().walk.animation(ReplayFrameDelay::kWalk);
}

engine::Animation* BaseReplaySoldier::createIdleAnimation() {
    return ReplaySoldierKindTable::mauler().idle.animation(ReplayFrameDelay::kIdle);
}

void BaseReplaySoldier::startIdle() {
    // An idle already running is left to go on, so repeated calls don't start it over.
    if (getActionByTag(kTagIdle) || m_idleAnimation == nullptr) return;
    ReplayBulkAnimate* idle = ReplayBulkAnimate::create(m_idleAnimation);
    idle->setTag(kTagIdle);
    runAction(idle);
}

void BaseReplaySoldier::stopIdle() { stopActionByTag(kTagIdle); }

void BaseReplaySoldier::walk(float duration, const engine::Point& offset, const ReplayCallback& done) {
    ReplayBulkAnimate* walking = m_walkAnimation ? ReplayBulkAnimate::create(m_walkAnimation) : nullptr;
    // One walk cycle over the whole move.
    if (walking) walking->setDuration(duration);
    engine::FiniteTimeAction* moving = engine::MoveBy::create(duration, offset);
    if (walking) moving = engine::Spawn::create(walking, moving);
    playMoveSound();
    // Idle and walk both set the frames of the same bulk sprites, so they must not run together.
    stopIdle();
    // Idle starts before the callback, so a callback that orders the next walk or attack can stop
    // it again.
    runSequence({moving, engine::CallFunc::create([this] { stopMoveSound(); }),
                 engine::CallFunc::create([this] { startIdle(); }), callback(done)});
}

void BaseReplaySoldier::forward(float duration, float dx, const ReplayCallback& done) {
    // The cast cuts off the fraction: 0.9 counts as standing still, 1.0 as a move.
    if (static_cast<long long>(std::fabs(dx)) == 0) {
        defend(done);
        return;
    }
    if (m_walkAnimation && !m_walkAnimation->getFrames().empty())
        m_walkAnimation->setDelayPerUnit(duration / static_cast<float>(m_walkAnimation->getFrames().size()));
    walk(duration, engine::Point(m_side == BattleReplaySideAttack ? dx : -dx, 0), done);
}

void BaseReplaySoldier::backward(float duration, float dx, const ReplayCallback& done) {
    if (static_cast<long long>(std::fabs(dx)) == 0) {
        defend(done);
        return;
    }
    walk(duration, engine::Point(m_side == BattleReplaySideAttack ? -dx : dx, 0), done);
}

void BaseReplaySoldier::defend(const ReplayCallback& done) {
    // Still a sequence, so the callback comes on the next frame as a move's would.
    runSequence({engine::CallFunc::create(done ? done : [] {})});
}

engine::Rect BaseReplaySoldier::getTouchRect() const {
    // The attacker's rows run left from the origin, the resister's right, with 10 to spare at each
    // edge. Three rows 20 apart span -70 to 10 for the attacker and -10 to 70 for the resister.
    const float x = m_side == BattleReplaySideAttack ? -m_rows * m_dx - 10 : -10;
    return engine::Rect(x, -10, 20 + m_rows * m_dx, 20 + m_columns * m_dy);
}

float BaseReplaySoldier::getMinWalkDuration() const {
    if (m_walkAnimation == nullptr) return 0.f;
    // Eight frames at 60 per second give about 0.13 s; a shorter walk could not show each of them.
    return static_cast<float>(engine::Director::getInstance()->getAnimationInterval() *
                              static_cast<double>(m_walkAnimation->getFrames().size()));
}

void BaseReplaySoldier::playMoveSound() {
    const std::string sound = getMoveSound();
    if (!sound.empty()) m_moveAudioId = AudioManager::getInstance()->playEffect(sound, 1.0f, 0.0f);
}

void BaseReplaySoldier::stopMoveSound() {
    if (m_moveAudioId >= 0) AudioManager::getInstance()->stopEffect(static_cast<unsigned>(m_moveAudioId));
    // -1 stands for no sound, so a second stop does nothing.
    m_moveAudioId = -1;
}
