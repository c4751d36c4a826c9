/*
 * Turns building events and touches into calls on the slots of one city ground. Events from the
 * message bus reach the three building handlers, which find the slot through readSlotEvent() and
 * then make, notify or remove its building, while touches go through findTouchedSlot() to the
 * slot's feedback and click. init() has to come first, because new buildings are handed the two
 * layers it makes, and no event is heard before reload() subscribes. The slot table holds its own
 * reference on each slot; the layers and the background are held only as children.
 */
#include "View/City/Ground/CityGround.h"

#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Core/ViewController.h"
#include "Model/MemBuilding.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingQueueState.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/Guide/GuideManager.h"
#include "Core/Overlay/UnvisitableWidgetManager.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"

namespace {
// The first argument of a building event. The handlers do nothing for a kind other than these two.
constexpr int kKindConstruct = 1;
constexpr int kKindDestroy = 2;
constexpr float kGuideMoveTime = 0.3f;
// The first argument of BuildingTagSwitched, telling which display switch changed; other options
// are passed over.
constexpr int kNameOption = 0;
constexpr int kStateOption = 2;

LogicMessageController* events() { return GameController::getInstance()->getLogicMessageController(); }

// Leaving may happen after the game's singletons are gone (the end of the process).
void unsubscribe(CityGround* ground) {
    if (GameController::hasInstance()) events()->removeTriggers(ground);
}
}

CityGround::CityGround() = default;

CityGround::~CityGround() {
    // Repeated here for a ground that is destroyed without passing through onExit(); the bus would
    // otherwise keep handlers bound to a dead object.
    unsubscribe(this);
    // Balances the retain() in addBuildSlot().
    for (auto& entry : m_slots) entry.second->release();
    m_slots.clear();
}

bool CityGround::init() {
    if (!Node::init()) return false;
    m_depthLayer = IsometryNode::create();
    if (!m_depthLayer) return false;
    addChild(m_depthLayer, kDepthLayerZOrder, kDepthLayerTag);
    m_labelLayer = CityGroundOtherNode::create();
    if (!m_labelLayer) return false;
    addChild(m_labelLayer, kLabelLayerZOrder, kLabelLayerTag);
    return true;
}

// ---- slot table ----

BuildSlot* CityGround::getBuildSlotByKey(int key) const {
    auto it = m_slots.find(key);
    return it == m_slots.end() ? nullptr : it->second;
}

void CityGround::addBuildSlot(int key, BuildSlot* slot) {
    if (!slot) return;
    // Retained before the old entry is released, so adding the same slot again under its own key
    // cannot destroy it in between. Replacing a slot drops only the table's reference and leaves
    // the old slot under its parent.
    slot->retain();
    auto it = m_slots.find(key);
    if (it != m_slots.end()) {
        it->second->release();
        it->second = slot;
    } else {
        m_slots.emplace(key, slot);
    }
}

// ---- layers ----

void CityGround::setBackground(engine::Sprite* background) {
    if (!background) return;
    if (m_background) m_background->removeFromParent();
    m_background = background;
    addChild(background);
    const engine::Size& size = background->getContentSize();
    // A 650 x 1300 texture gets the scales 2 and 1. An empty size is left unscaled, as it would
    // divide by zero.
    if (size.width > 0.f && size.height > 0.f) {
        background->setScaleX(kPictureSize / size.width);
        background->setScaleY(kPictureSize / size.height);
    }
}

engine::Rect CityGround::getVisibleRect() const {
    if (!m_background) return engine::Rect();
    const engine::Point& anchor = m_background->getAnchorPoint();
    const engine::Size& size = m_background->getContentSize();
    // With the anchor at (0.5, 0.5) and a size of 1300 x 1300 this gives (-650, -650, 1300, 1300).
    // The background's own position is not added, so the box holds for a background standing at
    // the ground's origin.
    return engine::Rect(-anchor.x * size.width, -anchor.y * size.height, size.width, size.height);
}

engine::Rect CityGround::getOuterRect() const {
    const engine::Rect r = getVisibleRect();
    // The origin moves by 100 on both axes, so 100 more width leaves the right edge in place and
    // 200 more height lifts the top by 100: (-650, -650, 1300, 1300) becomes (-750, -750, 1400,
    // 1500).
    return engine::Rect(r.origin.x - 100.f, r.origin.y - 100.f, r.size.width + 100.f, r.size.height + 200.f);
}

void CityGround::setShowLevel(bool show) {
    // Kept because CityGroundTapped toggles from this value. Only slots already in the table are
    // told.
    m_showLevel = show;
    for (auto& entry : m_slots) entry.second->showLevel(show);
}

void CityGround::setSettingShowName(bool show) {
    m_showName = show;
    for (auto& entry : m_slots) entry.second->setSettingShowName(show);
}

void CityGround::setSettingCloseState(bool closed) {
    for (auto& entry : m_slots) {
        BaseBuilding* building = entry.second->getBaseBuilding();
        // An empty slot has no building, and a building may have no badge; both are skipped.
        if (BuildingQueueState* badge = building ? building->getQueueState() : nullptr) badge->setSettingClose(closed);
    }
}

// ---- virtual slots ----

bool CityGround::initBuildSlots() { return true; }

void CityGround::reload() {
    LogicMessageController* bus = events();
    // Clearing first keeps a second reload() from registering each handler twice. Since it also
    // clears what a subclass registered, a subclass has to subscribe after calling this method.
    bus->removeTriggers(this);
    bus->regTrigger(BuildingWorkFinished, this, &CityGround::onBuildingComplete);
    bus->regTrigger(BuildingWorkStarted, this, &CityGround::onBuildingStart);
    bus->regTrigger(BuildingWorkStopped, this, &CityGround::onBuildingCancel);
    bus->regTrigger(CityGroundTapped, this, &CityGround::onTriggerEvent);
    bus->regTrigger(BuildingTagSwitched, this, &CityGround::onTriggerEvent);
}

void CityGround::initCivilianWalk() {}

void CityGround::initWater() {
    // A repeated call keeps the existing batch but runs initWaterFlows() again. After a missing
    // texture the pointer stays null, so the next call tries once more.
    if (!m_waterLayer) {
        m_waterLayer = engine::SpriteBatchNode::create(ResourceName::Image::CITY_WATER, kWaterCapacity);
        if (!m_waterLayer) {
            engine::log("CityGround: no water texture %s", ResourceName::Image::CITY_WATER);
            return;
        }
        // Neither the water nor the background is given a z-order, so the background has to be
        // added first for the water to lie over it.
        addChild(m_waterLayer);
    }
    if (initWaterFlows()) initWaterFalls();
}

void CityGround::initWaterFalls() {}

bool CityGround::initWaterFlows() { return true; }

void CityGround::addWaterFlow(int kind, const engine::Point& location, float rotation, float scaleX, float scaleY) {
    // The base delays of 0.05, 1/24 and 1/15 s play kinds 1, 2 and 3 at 20, 24 and 15 frames a
    // second.
    addWaterFlowWithDelays(kBaseWaterFlowDelays, kind, location, rotation, scaleX, scaleY);
}

void CityGround::addWaterFlowWithDelays(const WaterFlowDelays& delays, int kind, const engine::Point& location,
                                        float rotation, float scaleX, float scaleY) {
    if (!m_waterLayer) return;
    // Kind 3 is the starting choice, so an unknown kind ends up with its frames and delay.
    const char* first = ResourceName::Frame::CITY_WATERFLOW3_0;
    const char* const* frames = ResourceName::Frames::CITY_WATERFLOW3;
    int count = ResourceName::Frames::CITY_WATERFLOW3_LEN;
    float delay = delays.kind3;
    if (kind == 1) {
        first = ResourceName::Frame::CITY_WATERFLOW1_0;
        frames = ResourceName::Frames::CITY_WATERFLOW1;
        count = ResourceName::Frames::CITY_WATERFLOW1_LEN;
        delay = delays.kind1;
    } else if (kind == 2) {
        first = ResourceName::Frame::CITY_WATERFLOW2_1;
        frames = ResourceName::Frames::CITY_WATERFLOW2;
        count = ResourceName::Frames::CITY_WATERFLOW2_LEN;
        delay = delays.kind2;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(first);
    if (!sprite) return; // the frame cache logged the missing frame
    engine::Animation* animation = GraphicsUtil::createAnimation(count, frames, delay);
    // Without an animation the sprite is still added and stands on its first frame.
    if (animation) sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    // A sprite batch draws from one texture, so the flow frames have to lie on the same sheet as
    // the water layer.
    m_waterLayer->addChild(sprite);
    sprite->setPosition(location);
    sprite->setRotation(rotation);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
}

// ---- building events ----

bool CityGround::readBuildingEvent(const TriggerArgs& args, int& kind, MemBuilding*& building) {
    // Written even when the method answers false, so callers must check the result before using
    // it.
    kind = args.getInt(0);
    building = args.getPointer<MemBuilding>(1);
    if (!building) {
        engine::log("CityGround: building event without a building record");
        return false;
    }
    return true;
}

bool CityGround::readSlotEvent(const TriggerArgs& args, SlotEvent& event) const {
    if (!readBuildingEvent(args, event.kind, event.building)) return false;
    // Checked after the null test, as it reads the record. A record with inner 1 passes only on
    // the ground whose region is 1, so each ground ignores the other's buildings.
    if (!isInRegion(event.building->inner)) return false;
    // The key is x + 10 * y, so a building at x 3, y 2 looks for slot 23.
    event.slot = getBuildSlot(MemBuildingPos::fromBuilding(*event.building));
    return event.slot != nullptr;
}

bool CityGround::ensureBuilding(BuildSlot* slot, const MemBuilding& record) {
    if (slot->getBaseBuilding()) return true;
    BaseBuilding* building = BaseBuilding::create(record.bid, m_depthLayer, m_labelLayer);
    if (!building) {
        // insert() reports true only for a kind not yet in the set, which limits the log to one
        // line per kind.
        if (m_refusedKinds.insert(record.bid).second) {
            engine::log("CityGround: no building of kind %d; the slot stays empty", record.bid);
        }
        return false;
    }
    // The building is set up from the record before the slot places it. It receives the caller's
    // record, not a copy.
    building->initBuilding(const_cast<MemBuilding*>(&record));
    slot->setBaseBuilding(building);
    // Callers use getBaseBuilding() without a null test after a true answer, so this confirms that
    // the slot really took the building.
    return slot->getBaseBuilding() == building;
}

void CityGround::onBuildingStart(LogicTriggerEvent, int, const TriggerArgs& args) {
    SlotEvent event;
    if (!readSlotEvent(args, event)) return;
    if (event.kind == kKindConstruct) {
        // Starting a construction may fill an empty slot; a teardown below only notifies a
        // building already there.
        if (ensureBuilding(event.slot, *event.building)) {
            event.slot->getBaseBuilding()->onConstructStart(event.building);
        }
    } else if (event.kind == kKindDestroy) {
        if (BaseBuilding* building = event.slot->getBaseBuilding()) building->onDestroyStart(event.building);
    }
}

void CityGround::onBuildingComplete(LogicTriggerEvent, int, const TriggerArgs& args) {
    SlotEvent event;
    if (!readSlotEvent(args, event)) return;
    if (event.kind == kKindConstruct) {
        // Also makes the building when the slot is still empty, so a completion does not depend on
        // a start having been handled.
        if (ensureBuilding(event.slot, *event.building)) {
            event.slot->getBaseBuilding()->onConstructComplete(event.building);
        }
    } else if (event.kind == kKindDestroy) {
        // Notified while still on the slot, because removeBaseBuilding() makes the slot forget it.
        // A teardown from level 3 to 2 leaves it standing.
        if (BaseBuilding* building = event.slot->getBaseBuilding()) building->onDestroyComplete(event.building);
        // A building torn down to level 0 is gone.
        if (event.building->level == 0) event.slot->removeBaseBuilding();
    }
}

void CityGround::onBuildingCancel(LogicTriggerEvent, int, const TriggerArgs& args) {
    SlotEvent event;
    if (!readSlotEvent(args, event)) return;
    BaseBuilding* building = event.slot->getBaseBuilding();
    // Cancelling never makes a building, so an empty slot has nothing to undo.
    if (!building) return;
    if (event.kind == kKindConstruct) {
        building->onConstructCancel(event.building);
        // A new building whose construction was cancelled never stood; an upgrade keeps it.
        if (event.building->level == 0) event.slot->removeBaseBuilding();
    } else if (event.kind == kKindDestroy) {
        building->onDestroyCancel(event.building);
    }
}

void CityGround::onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    (void)count;
    if (event == CityGroundTapped) {
        setShowLevel(!m_showLevel);
    } else if (event == BuildingTagSwitched) {
        const int value = args.getInt(1);
        // Names show for the value 0 alone; 1 and anything else hide them. The state option below
        // runs the same way: 0 leaves the badges open and any other value closes them.
        if (args.getInt(0) == kNameOption) setSettingShowName(value == 0 || value == 1 ? value == 0 : false);
        if (args.getInt(0) == kStateOption) setSettingCloseState(value != 0);
    }
}

// ---- touches ----

BuildSlot* CityGround::findTouchedSlot(const engine::Point& location) const {
    BuildSlot* chosen = nullptr;
    for (const auto& entry : m_slots) {
        BuildSlot* slot = entry.second;
        if (!slot->isTouched(location)) continue;
        // The strict comparison keeps the earlier slot on a tie: with z-orders 800, 1100 and 800
        // in key order, the first 800 is chosen.
        if (!chosen || slot->getLocalZOrder() < chosen->getLocalZOrder()) chosen = slot;
    }
    return chosen;
}

void CityGround::handleTouchBegin(const engine::Point& location) {
    BuildSlot* slot = findTouchedSlot(location);
    // The focus flag lets onBegin() run once per touch, until handleTouchEnd() or a tap on another
    // slot clears it.
    if (!slot || slot->isFocused()) return;
    slot->setFocused(true);
    slot->onBegin();
}

void CityGround::handleTouch(const engine::Point& location) {
    BuildSlot* chosen = findTouchedSlot(location);
    if (!chosen) return;
    for (auto& entry : m_slots) {
        // The tapped slot keeps its flag, so handleTouchEnd() can still end its feedback.
        if (entry.second != chosen) entry.second->setFocused(false);
    }
    chosen->onClick();
}

void CityGround::handleTouchEnd() {
    // No location is given, so every slot is checked: the finger may lift away from the slot where
    // it began.
    for (auto& entry : m_slots) {
        BuildSlot* slot = entry.second;
        if (!slot->isFocused()) continue;
        slot->setFocused(false);
        slot->onEnd();
    }
}

void CityGround::handleFirstTouchBegan(engine::Touch* touch) {
    (void)touch;
    events()->trigger(CityTouchBegan);
}

void CityGround::handleLastTouchEnd(engine::Touch* touch) {
    (void)touch;
    events()->trigger(CityTouchEnded);
}

// ---- tutorial ----

void CityGround::guideMoveSlot(int yx, const engine::Point& location, float scale) {
    (void)yx;
    // Moves and scales the whole ground, not one slot. The key is unused, so the caller must work
    // out the location that brings the place into view.
    runAction(engine::Spawn::create(engine::ScaleTo::create(kGuideMoveTime, scale),
                                    engine::MoveTo::create(kGuideMoveTime, location)));
}

void CityGround::lightUpYx(int key) {
    if (!GuideManager::getInstance()->isGuideState()) return;
    if (BuildSlot* slot = getBuildSlotByKey(key)) slot->lightUp();
}

void CityGround::lightOffYx(int key) {
    // The pulse has to be put out while the guide state still holds; afterwards this call does
    // nothing.
    if (!GuideManager::getInstance()->isGuideState()) return;
    if (BuildSlot* slot = getBuildSlotByKey(key)) slot->lightOff();
}

// ---- engine hooks ----

void CityGround::onExit() {
    if (ViewController::hasInstance()) ViewController::getInstance()->hideBottomMask();
    // A ground that enters the scene again hears no events until reload() subscribes it anew.
    unsubscribe(this);
    Node::onExit();
}

void CityGround::visit() {
    // A full-screen dialog hides the ground: drawing it would be wasted.
    const engine::Point bottomLeft(0.f, kCoverBottom);
    const engine::Point bottomRight(720.f, kCoverBottom);
    const engine::Point topRight(720.f, 1280.f);
    const engine::Point topLeft(0.f, 1280.f);
    // The tested area is 720 wide and runs from y 220 to 1280, leaving out the strip at the
    // bottom. Returning early skips the children's drawing too, but the subscriptions stay, so
    // building events are still handled.
    if (UnvisitableWidgetManager::getInstance()->isContain(bottomLeft, bottomRight, topRight, topLeft)) return;
    Node::visit();
}
