/*
 * The wall is drawn as two sprites, a fixed base and a body that swaps between a standing and a
 * fallen frame. A blow stops the running sequence and idle, starts a new sequence that ends in the
 * caller's callback, plays a dust effect in place of the body and then stores the new count. When
 * that count is 0 it is passed on to the defences on the wall.
 */
#include "View/Battle/ReplayWall.h"

#include "Util/ResourceName.h"
#include "View/Battle/BaseReplayDefence.h"
#include "View/Battle/UnitCountTip.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/SpriteFrameCache.h"

namespace {

constexpr float kBodyX = -57.f;
constexpr float kFallenBodyX = -89.f;

// A missing frame is logged and replaced by an empty sprite, so init can go on to place and add
// it.
engine::Sprite* spriteOfFrame(const char* frameName) {
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        return engine::Sprite::createWithSpriteFrameName(frameName);
    engine::log("replay wall: no frame %s", frameName);
    return engine::Sprite::create();
}

} // namespace

bool ReplayWall::init() {
    if (!BaseReplayUnit::init()) return false;
    m_base = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_WALL_BASE);
    m_base->setScale(1.5f);
    m_base->setAnchorPoint(engine::Point(0, 0));
    m_base->setPosition(engine::Point(kBodyX, 0));
    addChild(m_base);
    m_body = spriteOfFrame(ResourceName::Frame::BATTLEREPLAY_WALL_BODY);
    m_body->setAnchorPoint(engine::Point(0, 0));
    m_body->setPosition(engine::Point(kBodyX, 0));
    addChild(m_body);
    setBulkFlipX(false);
    m_countTip->setVisible(false);
    return true;
}

std::string ReplayWall::getNormalFrameName() { return ResourceName::Frame::BATTLEREPLAY_WALL_BASE; }

void ReplayWall::prepareShow(int hitPoints, BattleReplaySide side) {
    BaseReplayUnit::prepareShow(hitPoints, side);
    // The boundary is 1: a wall with 1 hit point still stands, one with 0 is shown fallen.
    if (hitPoints < 1)
        changeToDestroyState();
    else
        changeToNormalState();
}

void ReplayWall::setSide(BattleReplaySide side) { m_side = side; }

// Frame and x change together, because the fallen body sits 32 further left (-89 against -57).
// With no frame, both stay as they were.
void ReplayWall::showBody(const char* frameName, float x) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) return;
    m_body->setDisplayFrame(frame);
    m_body->setPosition(engine::Point(x, 0));
}

void ReplayWall::changeToDestroyState() { showBody(ResourceName::Frame::BATTLEREPLAY_WALL_BODY_DESTROY, kFallenBodyX); }

void ReplayWall::changeToNormalState() { showBody(ResourceName::Frame::BATTLEREPLAY_WALL_BODY, kBodyX); }

void ReplayWall::setCount(int count) {
    BaseReplayUnit::setCount(count);
    if (count == 0)
        for (BaseReplayDefence* defence : m_defences) defence->setCount(0);
}

// Of the numbers passed in, just countAfter is used. Idle resumes before the callback runs, so
// done finds the wall already idling.
void ReplayWall::hit(int, int, int, int, int, int countAfter, const ReplayCallback& done) {
    stopActionByTag(kTagSequence);
    stopIdle();
    runSequence({engine::CallFunc::create([this] { startIdle(); }), callback(done)});
    startSpillBlood();
    setCount(countAfter);
}

// Unlike hit, idle is not started again, and the callback waits 0.5 seconds so the fallen body can
// be seen first.
void ReplayWall::hitToDeath(int, int, int, int, int, int countAfter, const ReplayCallback& done) {
    stopActionByTag(kTagSequence);
    stopIdle();
    changeToDestroyState();
    runSequence({engine::DelayTime::create(0.5f), callback(done)});
    startSpillBlood();
    setCount(countAfter);
}

// The blood node must exist before the effect is attached to it. The body is hidden while the dust
// plays and comes back through stopSpillBlood; if the effect cannot be created, that is called at
// once, or the body would stay hidden.
void ReplayWall::startSpillBlood() {
    ensureBloodNode(engine::Point(kBodyX, 0));
    m_body->setVisible(false);
    auto* dust = static_cast<engine::SkeletonAnimation*>(addSkeletonEffect(m_bloodNode, "Animation/bg.json", "Animation/bg.atlas"));
    if (dust)
        dust->setCompleteListener([this](int, int) { stopSpillBlood(); });
    else
        stopSpillBlood();
}

void ReplayWall::stopSpillBlood() {
    removeBloodNode();
    m_body->setVisible(true);
}

void ReplayWall::addDefence(BaseReplayDefence* defence) {
    if (defence == nullptr) return;
    const engine::Size& size = getContentSize();
    // The centre is worked out from the wall's size at this moment; a later resize does not move
    // the defence.
    defence->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
    addChild(defence);
    m_defences.push_back(defence);
}
