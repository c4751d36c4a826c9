/*
 * Runs the small badge above a building: a timer polls the target's record, hides the badge while
 * the building is busy, and otherwise shows it and lets the subclass refresh it. The visible parts
 * sit in a content node, with the sleeping animation beside it, so the two faces can be swapped.
 * The target is set after creation, so polls before that find no record and leave the badge
 * hidden.
 */
#include "View/City/Building/BuildingQueueState.h"

#include "Base/LocalStoreManager.h"
#include "label/LabelAtlas.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "View/City/Building/BaseBuilding.h"

namespace {
// Two keys, so the one-time first poll and the repeating poll are scheduled side by side.
constexpr const char* kPollKey = "queue_state_poll";
constexpr const char* kFirstPollKey = "queue_state_first_poll";

engine::SkeletonAnimation* loopingSkeleton(const char* json, const char* atlas) {
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(json, atlas);
    if (!skeleton) return nullptr;
    skeleton->setSkin("default");
    skeleton->setAnimation(0, "animation", true);
    return skeleton;
}
} // namespace

bool BuildingQueueState::init() {
    if (!Node::init()) return false;
    m_plate = engine::Sprite::createWithSpriteFrameName("building_queue_state_back.png");
    // A missing frame gives an empty plate instead of failing the whole badge.
    if (!m_plate) m_plate = engine::Sprite::create();
    m_icon = engine::Sprite::create();
    m_content = engine::Node::create();
    if (!m_plate || !m_icon || !m_content) return false;
    // Halves everything inside the content node; the sleeping animation is added outside it and
    // keeps its own size.
    m_content->setScale(kContentScale);
    addChild(m_content);
    m_icon->setPositionY(7.f);
    m_content->addChild(m_plate);
    m_content->addChild(m_icon, 2);
    schedule([this](float dt) { poll(dt); }, kPollKey, kPollInterval);
    hide();
    // A stored true closes the badges. Read once here; later changes arrive through
    // setSettingClose.
    m_settingsClosed = LocalStoreManager::getInstance()->getBoolean(StoreKey::IS_SHOW_BUILDINGSTATE, false);
    return true;
}

void BuildingQueueState::refresh() {}

void BuildingQueueState::show() {
    setVisible(!m_settingsClosed);
}

void BuildingQueueState::hide() {
    setVisible(false);
}

void BuildingQueueState::showFree() {
    // If the sleeping animation failed to load, this leaves the badge empty but still working.
    m_content->setVisible(false);
    if (m_idleAnimation) m_idleAnimation->setVisible(true);
}

void BuildingQueueState::hideFree() {
    m_content->setVisible(true);
    if (m_idleAnimation) m_idleAnimation->setVisible(false);
}

void BuildingQueueState::setTarget(BaseBuilding* target) {
    // Kept as a bare pointer that each poll follows, so the target must outlive the badge or be
    // replaced by null first.
    m_target = target;
}

void BuildingQueueState::toNormalState() {}

void BuildingQueueState::toProgressState() {}

void BuildingQueueState::setSettingClose(bool closed) {
    // Only stores the flag; a badge on screen follows at its next show, normally within one poll
    // interval.
    m_settingsClosed = closed;
}

void BuildingQueueState::poll(float dt) {
    (void)dt;
    MemBuilding* record = getTargetRecord();
    // Without a target or record the visibility stays as it was.
    if (!record) return;
    if (record->state != 0) {
        hide();
        return;
    }
    // Must come before refresh, which may hide the badge again for an empty count; the other way
    // round, such a badge would stay visible.
    show();
    refresh();
}

MemBuilding* BuildingQueueState::getTargetRecord() const {
    return m_target ? DataManager::getInstance()->getBuilding(m_target->getBuildingId()) : nullptr;
}

MemBuildingState* BuildingQueueState::getSummary() const {
    // The summary is not looked up by building, yet a badge without a target still gets null, so
    // refreshes treat both cases alike.
    return m_target ? DataManager::getInstance()->getBuildingStateInfo() : nullptr;
}

int BuildingQueueState::getTargetLevel() const {
    MemBuilding* record = getTargetRecord();
    return record ? record->level : 0;
}

void BuildingQueueState::setIconFrame(std::string_view frame) {
    m_iconFrameName.assign(frame.data(), frame.size());
    // If the frame is not loaded the icon keeps its previous picture, although m_iconFrameName
    // already holds the new name.
    if (engine::SpriteFrame* loaded = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(m_iconFrameName)) {
        m_icon->setDisplayFrame(loaded);
    }
}

void BuildingQueueState::addCountLabel() {
    // The strip starts at '/', which comes right before '0' in ASCII, so one image covers the
    // separator and the digits of a text such as "2/5".
    m_countLabel = engine::LabelAtlas::create("", kDigitStrip, 14, 24, '/');
    if (!m_countLabel) return;
    m_countLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_countLabel->setPosition(engine::Point(0.f, -16.f));
    m_content->addChild(m_countLabel, 2);
}

void BuildingQueueState::pollOnNextFrame() {
    // Polling directly from init would be too early, as no target is set yet; waiting for the
    // timer would leave the badge blank for 0.2 s.
    scheduleOnce([this](float dt) { poll(dt); }, kFirstPollKey, 0.f);
}

void BuildingQueueState::addIdleAndWorkAnimations() {
    if (engine::SkeletonAnimation* idle = loopingSkeleton("Animation/zz.json", "Animation/zz.atlas")) {
        idle->setPositionY(-20.f);
        // Added to the badge itself, not to the content node, because showFree hides the content
        // while this has to stay visible.
        addChild(idle);
        m_idleAnimation = idle;
    }
    if (engine::SkeletonAnimation* work = loopingSkeleton("Animation/tubiao.json", "Animation/tubiao.atlas")) {
        work->setPositionY(10.f);
        m_content->addChild(work, 3);
        m_workAnimation = work;
    }
    // Both faces are visible after loading, so one is chosen here until the first refresh decides.
    hideFree();
}
