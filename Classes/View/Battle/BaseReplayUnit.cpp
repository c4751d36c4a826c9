/*
 * Draws a group as many sprites in one batch and plays its attacks, hits and deaths on them. hit
 * and hitToDeath pack their values into a holder and pass through checkPlayDefenceHit, which
 * either shows the hit at once or first plays a defence's effect on the effect sprite and shows
 * the hit when that ends. The unit's main animations share the tag-0 sequence, so a new one
 * replaces the last, while idle and flash have tags of their own. init creates the nodes the other
 * methods use without checking, so it has to succeed first.
 */
#include "View/Battle/BaseReplayUnit.h"

#include <memory>

#include "Base/AudioManager.h"
#include "Util/ResourceName.h"
#include "View/Battle/ReplayBulkActions.h"
#include "View/Battle/ReplaySoldierKinds.h"
#include "View/Battle/UnitCountTip.h"
#include "View/Widget/BrightnessShader.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "label/LabelAtlas.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/SpriteBatchNode.h"

namespace {

constexpr const char* kSplashJson = "Animation/underattack.json";
constexpr const char* kSplashAtlas = "Animation/underattack.atlas";

// Keeps a reference for as long as a callback that needs the object lives.
std::shared_ptr<HitDataHolder> keep(HitDataHolder* holder) {
    // The holder comes autoreleased and would be gone before a delayed effect ends. The deleter
    // gives this reference back when the last copy of the pointer goes, whether the callback ran
    // or its action was stopped.
    holder->retain();
    return std::shared_ptr<HitDataHolder>(holder, [](HitDataHolder* h) { h->release(); });
}

} // namespace

HitDataHolder* HitDataHolder::create(int damage, int countBefore, int killed, int countAfter, ReplayCallback callback) {
    auto* holder = new HitDataHolder();
    holder->damage = damage;
    holder->countBefore = countBefore;
    holder->killed = killed;
    holder->countAfter = countAfter;
    holder->callback = std::move(callback);
    holder->autorelease();
    return holder;
}

BaseReplayUnit::~BaseReplayUnit() {
    // Only the animations hold a reference taken by this class; the nodes are children and go with
    // the node tree.
    engine::safeRelease(m_attackAnimation);
    engine::safeRelease(m_hitAnimation);
    engine::safeRelease(m_dieAnimation);
    engine::safeRelease(m_bloodAnimation);
}

bool BaseReplayUnit::init() {
    if (!Sprite::init()) return false;
    // A batch node draws its children from one texture, so the frames given to the bulk have to
    // come from this sheet.
    m_batchNode = engine::SpriteBatchNode::create(ResourceName::Image::BATTLEREPLAY_SOLDIER_ANIMATION, kBulkCapacity);
    if (m_batchNode == nullptr) {
        engine::log("replay unit: no sheet %s", ResourceName::Image::BATTLEREPLAY_SOLDIER_ANIMATION);
        return false;
    }
    BrightnessShader::useBrightnessProgram(m_batchNode);
    addChild(m_batchNode);
    // These virtual factories are called here and not in a constructor, so a subclass's override
    // is the one that runs. A null result is allowed and just means that step has no animation.
    m_attackAnimation = engine::retained(createAttackAnimation());
    m_dieAnimation = engine::retained(createDieAnimation());
    m_hitAnimation = engine::retained(createHitAnimation());
    m_bloodAnimation = engine::retained(createBloodSpillAnimation());
    m_bloodNode = nullptr;
    m_countTip = UnitCountTip::create();
    m_countTip->setPosition(engine::Point(0, 20));
    addChild(m_countTip);
    m_effectSprite = engine::Sprite::create();
    m_effectSprite->setVisible(false);
    addChild(m_effectSprite);
    // With zero rows and columns addAnimUnits adds nothing, so a kind has to set its metrics after
    // this init and before prepareShow.
    m_rows = m_columns = 0;
    m_dx = m_dy = m_shift = 0.f;
    m_bulkAnchor = engine::Point(0.62f, 0.45f);
    m_effectSprite->setPosition(getSpillBloodPos());
    m_attackAudioId = -1;
    scheduleUpdate();
    return true;
}

void BaseReplayUnit::update(float) {}

std::string BaseReplayUnit::getNormalFrameName() { return ResourceName::Frame::MAULER_IDLE_1; }

void BaseReplayUnit::addAnimUnits(int rows, int columns) {
    const std::string frame = getNormalFrameName();
    // Multiplied as long long so that large arguments can't overflow int. The loop only tops up
    // what is there and stops at the capacity: 5 rows of 6 ask for 30 sprites and get 29.
    const long long wanted = static_cast<long long>(rows) * columns;
    if (frame.empty() || rows <= 0 || columns <= 0) return;
    while (static_cast<long long>(m_bulk.size()) < wanted && m_bulk.size() < static_cast<std::size_t>(kBulkCapacity)) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (sprite == nullptr) return;
        m_batchNode->addChild(sprite);
        m_bulk.push_back(sprite);
    }
}

void BaseReplayUnit::layoutAnimUnits() {
    if (m_side != BattleReplaySideAttack && m_side != BattleReplaySideResist) return;
    // At least 1, as the index is divided by it below. Sprites fill one row after another: with 3
    // columns, sprite 4 is row 1, column 1.
    const int columns = m_columns > 0 ? m_columns : 1;
    for (std::size_t k = 0; k < m_bulk.size(); ++k) {
        const int i = static_cast<int>(k) / columns;
        const int j = static_cast<int>(k) % columns;
        // The two sides mirror each other. With dx 20 and shift 5, row 1, column 1 lies at 5 - 20
        // = -15 for the attacker and at 15 for the resister.
        const float x = m_side == BattleReplaySideAttack ? j * m_shift - i * m_dx : i * m_dx - j * m_shift;
        m_bulk[k]->setPosition(engine::Point(x, j * m_dy));
        // The order falls as the index rises, so later sprites are drawn behind earlier ones: with
        // 3 columns, row 1, column 1 gets -4.
        m_batchNode->reorderChild(m_bulk[k], -(m_columns * i) - j);
    }
}

void BaseReplayUnit::prepareShow(int count, BattleReplaySide side) {
    // The sprites have to exist before setSide and setBulkOpacity, which change only those already
    // in the bulk.
    addAnimUnits(m_rows, m_columns);
    setCount(count);
    setSide(side);
    // An empty group keeps its sprites and place but is fully transparent.
    const engine::GLubyte opacity = count > 0 ? 255 : 0;
    setBulkOpacity(opacity);
    m_countTip->setOpacity(opacity);
    if (count <= 0) m_countTip->hideText();
}

void BaseReplayUnit::setSide(BattleReplaySide side) {
    m_side = side;
    if (side == BattleReplaySideResist) {
        setBulkFlipX(true);
        // Flipping mirrors the picture but not the anchor, so the anchor is mirrored too: 0.62
        // becomes 0.38, and the same point of the figure stays on its position.
        setBulkAnchorPoint(engine::Point(1 - m_bulkAnchor.x, m_bulkAnchor.y));
    } else if (side == BattleReplaySideAttack) {
        setBulkFlipX(false);
        setBulkAnchorPoint(m_bulkAnchor);
    }
    m_countTip->setPositionX(0);
    layoutAnimUnits();
    m_countTip->setSide(side);
}

void BaseReplayUnit::runSequence(const std::vector<engine::FiniteTimeAction*>& actions) {
    // An unfinished sequence is cut off together with the callback at its end, which then isn't
    // called.
    stopActionByTag(kTagSequence);
    std::vector<engine::FiniteTimeAction*> present;
    for (engine::FiniteTimeAction* action : actions)
        if (action) present.push_back(action);
    // Happens for an order with neither animation nor callback; the old sequence has still been
    // stopped.
    if (present.empty()) return;
    engine::Sequence* sequence = engine::Sequence::create(present);
    sequence->setTag(kTagSequence);
    runAction(sequence);
}

engine::FiniteTimeAction* BaseReplayUnit::bulkAnimate(engine::Animation* animation) {
    return animation ? ReplayBulkAnimate::create(animation) : nullptr;
}

engine::FiniteTimeAction* BaseReplayUnit::callback(const ReplayCallback& callback) {
    return callback ? engine::CallFunc::create(callback) : nullptr;
}

void BaseReplayUnit::attack(const ReplayCallback& done) {
    stopIdle();
    // Unlike playHit, this doesn't go back to idle at the end; that is left to the next order.
    // Without an attack animation the callback runs alone.
    runSequence({bulkAnimate(m_attackAnimation), callback(done)});
    playAttackSound();
}

void BaseReplayUnit::playAttackSound() {
    const std::string sound = getAttackSound();
    if (!sound.empty()) m_attackAudioId = AudioManager::getInstance()->playEffect(sound, 1.0f, 0.0f);
}

void BaseReplayUnit::hit(int kind, int id, int damage, int countBefore, int killed, int countAfter,
                         const ReplayCallback& done) {
    checkPlayDefenceHit(false, kind, id, HitDataHolder::create(damage, countBefore, killed, countAfter, done));
}

void BaseReplayUnit::hitToDeath(int kind, int id, int damage, int countBefore, int killed, int countAfter,
                                const ReplayCallback& done) {
    checkPlayDefenceHit(true, kind, id, HitDataHolder::create(damage, countBefore, killed, countAfter, done));
}

void BaseReplayUnit::checkPlayDefenceHit(bool toDeath, int kind, int id, HitDataHolder* holder) {
    // For a striking defence the id is its kind, numbered as in BaseReplayDefence::create. Each
    // known kind returns here because its effect shows the hit itself later; going on would show
    // it twice.
    if (kind == BattleReplayDefence) {
        switch (id) {
        case 1: playTrapHit(toDeath, holder); return;
        case 2: playBarricadeHit(toDeath, holder); return;
        case 3: playTowerHit(toDeath, holder); return;
        case 4: playRollingLogHit(toDeath, holder); return;
        case 5: playStoneHit(toDeath, holder); return;
        default:
            // No effect to show: the hit itself still plays and calls back.
            engine::log("replay unit: no hit effect for defence kind %d", id);
            break;
        }
    }
    if (toDeath)
        playHitToDeath(holder);
    else
        playHit(holder);
}

void BaseReplayUnit::playHit(HitDataHolder* holder) {
    stopIdle();
    // The callback comes after idle has resumed, so an order given from it can stop the idle
    // again. It is handed to the action here, so the holder isn't needed once this method returns.
    runSequence({bulkAnimate(m_hitAnimation), engine::CallFunc::create([this] { startIdle(); }),
                 callback(holder->callback)});
    startSpillBlood();
    // Count and loss change as the hit animation starts, not when it ends.
    setCount(holder->countAfter);
    lostCount(holder->killed);
}

void BaseReplayUnit::playHitToDeath(HitDataHolder* holder) {
    // The flash runs under its own tag and would otherwise go on changing the brightness while the
    // group dies.
    stopTargetSelectFlashEffect();
    stopIdle();
    // The bulk plays its death first and then fades for 0.5 s, and only after that is the callback
    // made. Idle is not resumed.
    runSequence({bulkAnimate(m_dieAnimation), ReplayBulkFadeOut::create(0.5f), callback(holder->callback)});
    startSpillBlood();
    setCount(holder->countAfter);
    lostCount(holder->killed);
    startDieFadeout();
}

void BaseReplayUnit::startDieFadeout() { m_countTip->startFadeOut(0.5f); }

void BaseReplayUnit::setCount(int count) {
    m_count = count;
    m_countTip->setCount(count);
}

engine::Point BaseReplayUnit::getSpillBloodPos() {
    // Starts from the middle of the bulk, with a small shift for some layouts. Three by three with
    // spacings 20 and 10 gives (30, 15), then (35, 15).
    engine::Point p(m_rows * m_dx * 0.5f, m_columns * m_dy * 0.5f);
    if (m_rows == 2 && m_columns == 2)
        p = p + engine::Point(5, -5);
    else if (m_rows == 3 && m_columns == 3)
        p = p + engine::Point(5, 0);
    else if (m_rows == 1 && m_columns == 2)
        p = p + engine::Point(0, -5);
    // Mirrored last, so the shift above turns with the side: (35, 15) becomes (-35, 15) for the
    // attacker.
    if (m_side == BattleReplaySideAttack) p.x = -p.x;
    return p;
}

// ---- blood ----

engine::Node* BaseReplayUnit::addSkeletonEffect(engine::Node* parent, const char* json, const char* atlas) {
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(json, atlas, 1.0f);
    if (skeleton == nullptr) {
        engine::log("replay unit: no skeleton %s", json);
        return nullptr;
    }
    skeleton->setSkin("default");
    skeleton->setAnimation(0, "animation", false);
    parent->addChild(skeleton);
    return skeleton;
}

void BaseReplayUnit::ensureBloodNode(const engine::Point& position) {
    // A node already there is reused where it stands, so splashes that overlap share it.
    if (m_bloodNode) return;
    m_bloodNode = engine::Sprite::create();
    m_bloodNode->setPosition(position);
    addChild(m_bloodNode);
}

void BaseReplayUnit::removeBloodNode() {
    if (m_bloodNode == nullptr) return;
    // The splash that ended is still inside its own update: it lives until the frame ends.
    for (engine::Node* child : m_bloodNode->getChildren()) {
        // The extra reference outlasts the removal below and is given up when the autorelease pool
        // is drained.
        child->retain();
        child->autorelease();
    }
    m_bloodNode->removeFromParent();
    m_bloodNode = nullptr;
}

void BaseReplayUnit::startSpillBlood() {
    ensureBloodNode(getSpillBloodPos());
    auto* splash = static_cast<engine::SkeletonAnimation*>(addSkeletonEffect(m_bloodNode, kSplashJson, kSplashAtlas));
    // Called from inside the skeleton's update, which is why removeBloodNode delays the release of
    // the children. The first splash to end takes the shared node away, with whatever else is in
    // it.
    if (splash) splash->setCompleteListener([this](int, int) { stopSpillBlood(); });
}

void BaseReplayUnit::stopSpillBlood() { removeBloodNode(); }

void BaseReplayUnit::lostCount(int count) {
    // The atlas begins at '/', the character just before '0', so the cells run '/', 0, 1 and so
    // on. A loss of 12 becomes "/12" and uses cells 0, 2 and 3.
    engine::LabelAtlas* label = engine::LabelAtlas::create("/" + std::to_string(count),
                                                           ResourceName::Image::BATTLEREPLAY_UI_DAMAGE_DIGITS, 23, 32, '/');
    if (label == nullptr) {
        engine::log("replay unit: no sheet %s", ResourceName::Image::BATTLEREPLAY_UI_DAMAGE_DIGITS);
        return;
    }
    // Cancels the unit's own scale, so the number has the same size over each group: at 0.5 the
    // label gets 2.
    const float scale = getScale() != 0.f ? 1.f / getScale() : 1.f;
    label->setScale(scale);
    const float x = m_rows * m_dx * 0.5f;
    engine::Point at(m_side == BattleReplaySideAttack ? -x : x, m_columns * m_dy * 0.5f);
    at = at + engine::Point(label->getContentSize().width * 0.5f, -10);
    label->setPosition(at);
    label->setOpacity(0);
    addChild(label);
    // Both tracks last 0.7 s: 0.2 in, 0.2 held and 0.3 out, beside 0.3 rising and 0.4 waiting, so
    // the label is removed just when it has faded. ScaleTo goes to the scale the label already has
    // and serves as the hold. The actions run on the label, so a new sequence on the unit doesn't
    // cut them short.
    label->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::FadeIn::create(0.2f), engine::ScaleTo::create(0.2f, scale),
                                 engine::FadeOut::create(0.3f)),
        engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Point(0, 20)), engine::DelayTime::create(0.4f),
                                 engine::RemoveSelf::create())));
}

// ---- animations: the mauler's ----

engine::Animation* BaseReplayUnit::createAttackAnimation() {
    return ReplaySoldierKindTable::mauler().attack.animation(ReplayFrameDelay::kAttack);
}

engine::Animation* BaseReplayUnit::createHitAnimation() {
    return ReplaySoldierKindTable::mauler().hit.animation(ReplayFrameDelay::kHit);
}

engine::Animation* BaseReplayUnit::createDieAnimation() {
    return ReplaySoldierKindTable::mauler().die.animation(ReplayFrameDelay::kDie);
}

engine::Animation* BaseReplayUnit::createBloodSpillAnimation() {
    using namespace ResourceName::Frames;
    return ReplayFrameList{BLOOD_SPILL, BLOOD_SPILL_LEN}.animation(0.15f);
}

// ---- the bulk ----

void BaseReplayUnit::setBulkDisplayFrame(engine::SpriteFrame* frame) {
    // Without a frame the sprites keep the one they show.
    if (frame == nullptr) return;
    for (engine::Sprite* sprite : m_bulk) sprite->setDisplayFrame(frame);
}

void BaseReplayUnit::setBulkOpacity(engine::GLubyte opacity) {
    for (engine::Sprite* sprite : m_bulk) sprite->setOpacity(opacity);
}

void BaseReplayUnit::setBulkFlipX(bool flipped) {
    for (engine::Sprite* sprite : m_bulk) sprite->setFlippedX(flipped);
}

void BaseReplayUnit::setBulkAnchorPoint(const engine::Point& anchor) {
    for (engine::Sprite* sprite : m_bulk) sprite->setAnchorPoint(anchor);
}

// One value on the batch covers the whole bulk, through the brightness program set in init; 1 is
// the resting value.
void BaseReplayUnit::setBulkBrightness(float brightness) { m_batchNode->setBrightness(brightness); }

engine::SpriteFrame* BaseReplayUnit::getUnitDisplayFrame() const {
    return m_bulk.empty() ? nullptr : m_bulk.front()->getDisplayFrame();
}

// ---- selection ----

void BaseReplayUnit::showTargetSelectFlashEffect() {
    setBulkBrightness(1);
    // Two flashes at once would both set the brightness, so an earlier one is stopped first.
    stopActionByTag(kTagFlash);
    // Rises from 1 to 2 and falls back in 0.5 s, ending where it began, so the loop has no jump.
    engine::Action* flash = engine::RepeatForever::create(engine::Sequence::create(
        ReplayBulkChangeBrightness::create(0.25f, 1, 2), ReplayBulkChangeBrightness::create(0.25f, 2, 1)));
    flash->setTag(kTagFlash);
    runAction(flash);
}

void BaseReplayUnit::stopTargetSelectFlashEffect() {
    stopActionByTag(kTagFlash);
    // The flash may stop anywhere between 1 and 2, so the resting value is put back.
    setBulkBrightness(1);
}

void BaseReplayUnit::setUnitCountTipOffsetPos() {
    // Counted from the resting height of 20 and not from the present one, so repeated calls don't
    // add up: a tip 30 high goes to 50.
    m_countTip->setPositionY(m_countTip->getContentSize().height + 20);
}

// ---- defence effects ----

void BaseReplayUnit::playDefenceEffectSound(const char* sound) {
    AudioManager::getInstance()->playEffect(sound, 1.0f, 0.0f);
}

void BaseReplayUnit::playBarricadeHitSound() { playDefenceEffectSound("music/battle_attack_barricade.ogg"); }
void BaseReplayUnit::playTowerHitSound() { playDefenceEffectSound("music/battle_attack_tower.ogg"); }
void BaseReplayUnit::playTrapHitSound() { playDefenceEffectSound("music/battle_attack_trap.ogg"); }
void BaseReplayUnit::playStoneHitSound() { playDefenceEffectSound("music/battle_attack_stone.ogg"); }
void BaseReplayUnit::playRollingLogHitSound() { playDefenceEffectSound("music/battle_attack_rollinglog.ogg"); }

engine::FiniteTimeAction* BaseReplayUnit::hitAfterEffect(bool toDeath, HitDataHolder* holder) {
    // Captured by value below, so the hit's values and callback last as long as the action does.
    std::shared_ptr<HitDataHolder> held = keep(holder);
    return engine::CallFunc::create([this, toDeath, held] {
        // The effect is cleared before the hit is shown, so the two don't overlap.
        stopDefenceHit();
        if (toDeath)
            playHitToDeath(held.get());
        else
            playHit(held.get());
    });
}

void BaseReplayUnit::playTrapHit(bool toDeath, HitDataHolder* holder) {
    using namespace ResourceName::Frames;
    engine::Animation* trigger = ReplayFrameList{TRAP_TRIGGER, TRAP_TRIGGER_LEN}.animation(0.08f);
    m_effectSprite->setPosition(getSpillBloodPos() + engine::Point(0, 10));
    m_effectSprite->setVisible(true);
    engine::Animate* forward = engine::Animate::create(trigger);
    // Runs on the effect sprite, so the unit's idle goes on until the hit itself stops it. The
    // frames play forward and then backward, 0.08 s each.
    m_effectSprite->runAction(engine::Sequence::create(forward, forward->reverse(), hitAfterEffect(toDeath, holder)));
    playTrapHitSound();
}

void BaseReplayUnit::playBarricadeHit(bool toDeath, HitDataHolder* holder) {
    using namespace ResourceName::Frames;
    engine::Animation* barricade = ReplayFrameList{DEFENCE_BARRICADE, DEFENCE_BARRICADE_LEN}.animation(0.05f);
    // The hit waits for all six rounds: a list of 4 frames would take 6 × 4 × 0.05 = 1.2 s.
    barricade->setLoops(6);
    // Raised by 10 from where it rests.
    m_effectSprite->setPosition(getSpillBloodPos() + engine::Point(0, 10));
    m_effectSprite->setVisible(true);
    m_effectSprite->runAction(engine::Sequence::create(engine::Animate::create(barricade), hitAfterEffect(toDeath, holder)));
    playBarricadeHitSound();
}

void BaseReplayUnit::playSkeletonHit(const char* json, const char* atlas, float seconds, bool atBloodSpot,
                                     bool toDeath, HitDataHolder* holder) {
    // The result isn't needed: if the skeleton can't be loaded, the wait and the hit still follow
    // and the callback isn't lost.
    addSkeletonEffect(m_effectSprite, json, atlas);
    // Otherwise the sprite stays where it was last placed.
    if (atBloodSpot) m_effectSprite->setPosition(getSpillBloodPos());
    m_effectSprite->setVisible(true);
    // The wait is a fixed time, not tied to the skeleton's end. When it is over, stopDefenceHit
    // removes the skeleton even if it is still playing, so the seconds have to suit the animation.
    m_effectSprite->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), hitAfterEffect(toDeath, holder)));
}

void BaseReplayUnit::playTowerHit(bool toDeath, HitDataHolder* holder) {
    playSkeletonHit("Animation/jian.json", "Animation/jian.atlas", 1.2f, false, toDeath, holder);
    playTowerHitSound();
}

void BaseReplayUnit::playRollingLogHit(bool toDeath, HitDataHolder* holder) {
    playSkeletonHit("Animation/gummu.json", "Animation/gummu.atlas", 1.0f, true, toDeath, holder);
    playRollingLogHitSound();
}

void BaseReplayUnit::playStoneHit(bool toDeath, HitDataHolder* holder) {
    playSkeletonHit("Animation/leishi.json", "Animation/leishi.atlas", 1.0f, true, toDeath, holder);
    playStoneHitSound();
}

void BaseReplayUnit::stopDefenceHit() {
    // Its children may be the skeleton whose own update calls back: they live to the frame's end.
    for (engine::Node* child : m_effectSprite->getChildren()) {
        child->retain();
        child->autorelease();
    }
    m_effectSprite->removeAllChildren();
    m_effectSprite->setVisible(false);
    m_effectSprite->setPosition(getSpillBloodPos());
    // Trap and barricade leave their last frame on the sprite. Without this, a later skeleton
    // effect, which makes the same sprite visible, would show that frame too.
    m_effectSprite->setTexture(nullptr);
    m_effectSprite->setTextureRect(engine::Rect());
}

void BaseReplayUnit::stopPlayback() {
    stopAllActions();
    // stopAllActions covers only the node it is called on, so the effect sprite needs its own
    // call. Otherwise its sequence would still show the waiting hit after the stop. Callbacks
    // pending on either node are dropped.
    m_effectSprite->stopAllActions();
    stopDefenceHit();
    stopSpillBlood();
}
