/*
 * Shows one badge above a field tile for its gathering, battle or guard state, and swings it while
 * troops gather. The sprite itself is invisible and serves as the frame of reference for a child
 * badge, which is created, given another picture or removed as the state changes. prepareShow
 * settles the badge first and the animation second, since the animation needs a badge to run on.
 */
#include "View/World/WildStateLabel.h"

#include "Util/ResourceName.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "sprites/SpriteFrameCache.h"

namespace {
const engine::Point kBadgeOffset(0, 47);
const engine::Point kSwingStart(9.8f, 13.05f);
const engine::Point kSwingEnd(0, -13.18f);
const engine::Point kSwingAnchor(0.60655737f, 0.47540984f);
constexpr float kSwingStartAngle = -19.84f;
constexpr float kSwingEndAngle = -78.59f;
constexpr float kSwingOutTime = 0.13333334f;
constexpr float kSwingBackTime = 0.2f;
constexpr float kSwingPause = 0.8f;
constexpr unsigned kSwingCount = 3;
} // namespace

bool WildStateLabel::init() {
    if (!initWithSpriteFrameName(ResourceName::Frame::FIELD_TILE_GATHER)) return false;
    // Opacity 0 hides this sprite but not its size, which badgeHome needs. Without switching the
    // cascade off, the child badge would be invisible too.
    setOpacity(0);
    setCascadeOpacityEnabled(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    return true;
}

// For a frame of 60 x 60 this is (30, 77): the centre, raised by 47.
engine::Point WildStateLabel::badgeHome() const {
    const engine::Size size = getContentSize();
    return kBadgeOffset + engine::Point(size.width / 2, size.height / 2);
}

// The order is the priority: a tile that is gathering and also has guards shows the gather badge.
// Null means no badge.
const char* WildStateLabel::getBadgeStateFrame() const {
    if (!m_state) return nullptr;
    if (m_state->isGather) return ResourceName::Frame::FIELD_TILE_GATHER;
    if (m_state->battleState == 1) return ResourceName::Frame::FIELD_TILE_ATTACK;
    if (m_state->stayTroop >= 1) return ResourceName::Frame::FIELD_TILE_GUARDS;
    return nullptr;
}

void WildStateLabel::prepareShow(const MemFieldState* state) {
    if (state) {
        m_state = std::make_unique<MemFieldState>(*state);
    } else {
        m_state.reset();
    }
    const char* frame = getBadgeStateFrame();
    if (frame) {
        if (m_badge) {
            // An unknown frame name keeps the badge's present picture.
            if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) m_badge->setSpriteFrame(frame);
        } else if ((m_badge = engine::Sprite::createWithSpriteFrameName(frame))) {
            m_badge->setPosition(badgeHome());
            addChild(m_badge);
        }
    } else if (m_badge) {
        m_badge->removeFromParent();
        m_badge = nullptr;
    }
    if (m_state && m_state->isGather) {
        runGatherAction();
    } else {
        stopGatherAction();
    }
}

void WildStateLabel::runGatherAction() {
    // A swing already running is left alone, so repeated updates do not restart it.
    if (!m_badge || m_badge->getActionByTag(kGatherActionTag)) return;
    const engine::Point home = badgeHome();
    const engine::Point start = kSwingStart + home;
    m_badge->setAnchorPoint(kSwingAnchor);
    m_badge->setRotation(kSwingStartAngle);
    m_badge->setPosition(start);
    auto* swing = engine::Sequence::create(
        engine::Spawn::create(engine::RotateTo::create(kSwingOutTime, kSwingEndAngle),
                              engine::MoveTo::create(kSwingOutTime, kSwingEnd + home)),
        engine::Spawn::create(engine::RotateTo::create(kSwingBackTime, kSwingStartAngle),
                              engine::MoveTo::create(kSwingBackTime, start)));
    // Three swings of about 0.33 seconds and a pause of 0.8 make a cycle of about 1.8 seconds.
    // Each swing ends where it began, so the repeats join without a jump.
    auto* action = engine::RepeatForever::create(
        engine::Sequence::create(engine::Repeat::create(swing, kSwingCount), engine::DelayTime::create(kSwingPause)));
    action->setTag(kGatherActionTag);
    m_badge->runAction(action);
}

void WildStateLabel::stopGatherAction() {
    if (!m_badge) return;
    // The swing turns around an off-centre anchor and may stop midway, so anchor, position and
    // rotation are all put back for the next picture.
    m_badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_badge->stopAllActions();
    m_badge->setPosition(badgeHome());
    m_badge->setRotation(0);
}
