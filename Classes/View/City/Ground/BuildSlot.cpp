/*
 * Runs one building place on the city ground, which holds a building or shows a marker where one
 * can be started. Touch feedback goes to the building when there is one; otherwise a constructible
 * slot records its position as the selected one and animates the marker. A tap passes from onClick
 * through a short delay to trueOnClick, which clicks the building or opens a construction dialog.
 * Buildings are children of the depth layer and not of the slot, so setContainerNode must come
 * before any placement.
 */
#include "View/City/Ground/BuildSlot.h"

#include <vector>

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/City/Dialog/ConstructDialog.h"
#include "View/City/Ground/CityGround.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/City/Ground/GroundHitTest.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "base/Macros.h"
#include "sprites/SpriteFrameCache.h"

namespace {
constexpr float kMarkerScale = 0.64453125f;
constexpr float kBuildingLift = 20.f;
constexpr float kMarkerFadeTime = 0.5f;
constexpr float kPulseUpTime = 1.f;
constexpr float kPulseDownTime = 0.8f;
// A crossing this close left of the point still counts as a hit on the edge.
constexpr double kEdgeTolerance = 0.001;
const char* const kClickSound = "music/click_button.ogg";

LogicMessageController* events() { return GameController::getInstance()->getLogicMessageController(); }
}

BuildSlot* BuildSlot::create() {
    return engine::createAutoreleased<BuildSlot>();
}

BuildSlot::BuildSlot() = default;
BuildSlot::~BuildSlot() = default;

bool BuildSlot::init() {
    if (!IsometrySprite::init()) return false;
    return initMarker();
}

bool BuildSlot::initMarker() {
    m_marker = IsometrySprite::create();
    if (!m_marker) return false;
    addChild(m_marker, 0, 0);
    m_marker->setScale(kMarkerScale);
    // The marker has no frame yet, so it stays transparent and hidden until setOutType gives it
    // one.
    m_marker->setOpacity(0);
    m_marker->setVisible(false);
    m_marker->setPosition(engine::Point(1.f, 1.f));
    return true;
}

void BuildSlot::setContainerNode(IsometryNode* depthLayer, CityGroundOtherNode* labelLayer) {
    m_depthLayer = depthLayer;
    m_labelLayer = labelLayer;
}

void BuildSlot::setOutType(bool outer) {
    m_outer = outer;
    const char* frameName = outer ? ResourceName::Frame::BLOCK_GROUND_OUT : ResourceName::Frame::BLOCK_GROUND;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
        m_marker->setDisplayFrame(frame);
    } else {
        // A missing frame is only logged; the marker keeps whatever it showed before.
        engine::log("BuildSlot: no frame %s", frameName);
    }
    // Shows the marker for inner and outer slots alike. setConstructible should follow, as it
    // hides the marker again where it must not rest visible.
    m_marker->setOpacity(255);
    m_marker->setVisible(true);
    // On the marker's texture with nothing of its own, so the slot batches with its marker.
    setTexture(m_marker->getTexture());
    setTextureRect(engine::Rect());
}

void BuildSlot::setConstructible(bool constructible) {
    m_constructible = constructible;
    // Reads m_outer, so the slot's type has to be set first. An inner slot stays hidden at rest
    // even when constructible, and appears on touch or on CityTouchBegan.
    m_marker->setVisible(constructible && m_outer);
}

void BuildSlot::removeBaseBuilding() {
    if (!m_building) return;
    BaseBuilding* building = m_building;
    // Cleared before the removal, so that code running during it no longer finds the departing
    // building through this slot.
    m_building = nullptr;
    building->removeFromParent();
}

void BuildSlot::placeBuilding(BaseBuilding* building, const engine::Point& offset) {
    // Placing the same building again is a no-op and does not move it.
    if (!building || building == m_building) return;
    // Tested before the old building is removed, so a refused placement leaves the slot as it was.
    // A building without a parent or already on the depth layer is accepted.
    if (!m_depthLayer || (building->getParent() && building->getParent() != m_depthLayer)) {
        engine::log("BuildSlot: the building for %d,%d has no place on this ground", m_position.x, m_position.y);
        return;
    }
    removeBaseBuilding();
    m_building = building;
    building->setShowLevel(m_showLevel);
    // The offset counts for depth as well as for place: with a lift of 20, a slot at y 300 puts
    // its building at y 320 and sorts it by 320.
    const engine::Point position = getPosition() + offset;
    building->setPosition(position);
    if (building->getParent()) {
        // A building already on the layer is only reordered, since a node that has a parent must
        // not be added again.
        m_depthLayer->reorderChild(building, CityGround::depthZOrder(position.y));
    } else {
        m_depthLayer->addChild(building, CityGround::depthZOrder(position.y), 0);
    }
}

void BuildSlot::setBaseBuilding(BaseBuilding* building) { placeBuilding(building, engine::Point(0.f, kBuildingLift)); }

// ---- hit test ----

bool BuildSlot::isTouched(const engine::Point& location) {
    // The building's own shape is asked first. A miss does not end the test: a constructible slot
    // still goes on to the diamond.
    if (m_building && m_building->isTouched(location)) return true;
    if (!m_constructible) return false;
    const engine::Size& size = m_marker->getContentSize();
    const float w = size.width * m_marker->getScaleX();
    const float h = size.height * m_marker->getScaleY();
    const engine::Point c = m_marker->convertToWorldSpace(engine::Point(size.width / 2.f, size.height / 2.f));
    // The diamond spans the scaled marker around its centre. A 256 by 128 frame scales to 165 by
    // 82.5, so around (500, 300) the corners are (500, 341.25), (582.5, 300), (500, 258.75) and
    // (417.5, 300). Visibility plays no part, so a hidden inner marker can still be hit.
    const engine::Point diamond[4] = {
        engine::Point(c.x, c.y + h / 2.f),
        engine::Point(c.x + w / 2.f, c.y),
        engine::Point(c.x, c.y - h / 2.f),
        engine::Point(c.x - w / 2.f, c.y),
    };
    return GroundHitTest::polygonContains(diamond, 4, location, kEdgeTolerance);
}

// ---- touch feedback ----

void BuildSlot::chooseBuildPosition() {
    // This selection is shared by the whole game: the last slot to call here is the one a later
    // build request is sent for.
    GameController::getInstance()->setSelectedBuildPosition(m_position.region, m_position.x, m_position.y);
    // Walls get a kind of their own, which trueOnClick uses to choose the dialog; other slots use
    // their region as the ground kind for the list.
    m_constructionKind = m_position.isWall() ? kWallConstructionKind : m_position.region;
}

void BuildSlot::fadeMarkerBrightness(float from, float to, bool hideInnerAfter) {
    // A new fade replaces a running one. Two at once would both write the brightness.
    m_marker->stopActionByTag(kFeedbackActionTag);
    std::vector<engine::FiniteTimeAction*> steps{ChangeBrightnessAction::create(kFeedbackTime, from, to)};
    // The fade leaves the last step's value behind; exactly 1 lets the marker batch again.
    if (to == 1.f) steps.push_back(engine::CallFunc::create([marker = m_marker] { marker->setBrightness(1.f); }));
    // Outer markers stay visible after the fade. For an inner slot fading to 1 the steps run as
    // fade, exact brightness, hide; fading to kLitBrightness leaves just the fade.
    if (hideInnerAfter && !m_outer) steps.push_back(engine::Hide::create());
    engine::Action* action = engine::Sequence::create(steps);
    action->setTag(kFeedbackActionTag);
    m_marker->runAction(action);
}

void BuildSlot::onBegin() {
    if (m_building) {
        // The tint stays on the building until onEnd brings it back to white.
        m_building->runAction(engine::TintTo::create(kFeedbackTime, kDim, kDim, kDim));
        return;
    }
    if (!m_constructible) return;
    chooseBuildPosition();
    emptyBegin();
}

void BuildSlot::onEnd() {
    if (m_building) {
        // Jumps to the dim colour first, so the way back to white starts from the same value even
        // after a touch too short for onBegin's tint to finish.
        m_building->setColor(engine::Color3B(kDim, kDim, kDim));
        m_building->runAction(engine::TintTo::create(kFeedbackTime, 255, 255, 255));
        return;
    }
    if (!m_constructible) return;
    chooseBuildPosition();
    emptyEnd();
}

void BuildSlot::lightUp() {
    if (m_building) {
        m_building->lightUp();
        return;
    }
    if (!m_constructible) return;
    chooseBuildPosition();
    emptyLightUp();
}

void BuildSlot::lightOff() {
    if (m_building) {
        m_building->lightOff();
        return;
    }
    if (!m_constructible) return;
    chooseBuildPosition();
    emptyLightOff();
}

void BuildSlot::emptyBegin() {
    // An inner marker is hidden at rest, so it has to be shown before its brightness can be seen
    // to change.
    m_marker->setVisible(true);
    fadeMarkerBrightness(1.f, kLitBrightness, false);
}

void BuildSlot::emptyEnd() { fadeMarkerBrightness(kLitBrightness, 1.f, true); }

void BuildSlot::emptyLightUp() {
    m_marker->setVisible(true);
    // Stops an earlier pulse so that repeated calls do not stack. The pulse has its own tag and
    // runs until emptyLightOff, each round taking 1 + 0.8 = 1.8 seconds.
    m_marker->stopActionByTag(kLightUpActionTag);
    auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
        static_cast<engine::FiniteTimeAction*>(ChangeBrightnessAction::create(kPulseUpTime, 1.f, kLitBrightness)),
        static_cast<engine::FiniteTimeAction*>(ChangeBrightnessAction::create(kPulseDownTime, kLitBrightness, 1.f))));
    pulse->setTag(kLightUpActionTag);
    m_marker->runAction(pulse);
}

void BuildSlot::emptyLightOff() {
    // The pulse repeats forever, so it must end before the fade, or it would go on changing the
    // brightness afterwards.
    m_marker->stopActionByTag(kLightUpActionTag);
    fadeMarkerBrightness(kLitBrightness, 1.f, true);
}

// ---- tap ----

void BuildSlot::onClick() {
    GuideManager::getInstance()->triggerSignal(m_building ? GuideSignal::TOUCH_BUILDING_SLOT
                                                          : GuideSignal::TOUCH_EMPEY_SLOT);
    // Paired with hideBottomMask in trueOnClick, which runs once the tint below has taken
    // kFeedbackTime.
    ViewController::getInstance()->showBottomMask();
    runAction(engine::Sequence::create(engine::TintTo::create(kFeedbackTime, 255, 255, 255),
                                       engine::CallFunc::create([this] { trueOnClick(); })));
}

void BuildSlot::trueOnClick() {
    ViewController* views = ViewController::getInstance();
    // Old dialogs go before a new one opens; done later, this would remove the new one too.
    views->removeAllDialogs();
    views->hideBottomMask();
    AudioManager::getInstance()->playEffect(kClickSound);
    if (m_building) {
        m_building->onClicked();
    } else if (m_constructible) {
        // Refreshes m_constructionKind, which the branch below and showConstruct both read.
        chooseBuildPosition();
        if (m_constructionKind == kWallConstructionKind) {
            if (ConstructDetailDialog* dialog = ConstructDetailDialog::create()) {
                dialog->prepareShowWall(kWallConstructionKind);
                views->showDialog(dialog);
            }
        } else {
            showConstruct();
        }
    }
    setFocused(false);
    // Ends the highlight on whatever the slot holds now, the building or the empty marker.
    lightOff();
}

void BuildSlot::showConstruct() {
    ConstructDialog* dialog = ConstructDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    // Hands over the ground kind right after showing, in time for the request the list sends when
    // it has slid in.
    dialog->prepareShow(m_constructionKind);
}

// ---- settings ----

void BuildSlot::showLevel(bool show) {
    // Remembered even without a building, because placeBuilding passes it to the next one.
    m_showLevel = show;
    if (m_building) m_building->setShowLevel(show);
}

void BuildSlot::setSettingShowName(bool show) {
    m_showName = show;
    if (m_building) m_building->setSettingShowName(show);
}

// ---- marker fading ----

void BuildSlot::onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    (void)count;
    (void)args;
    // Outer markers do not fade with the city's touches. Inner ones appear while the city is
    // touched and vanish afterwards.
    if (m_outer) return;
    if (event == CityTouchBegan) {
        m_marker->stopAllActions();
        // Show comes before the fade-in because a hidden node is not drawn; at the end of a touch
        // Hide comes last, so the fade-out can be seen.
        m_marker->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeIn::create(kMarkerFadeTime)));
    } else if (event == CityTouchEnded) {
        m_marker->stopAllActions();
        m_marker->runAction(engine::Sequence::create(engine::FadeOut::create(kMarkerFadeTime), engine::Hide::create()));
    }
}

void BuildSlot::onEnter() {
    IsometrySprite::onEnter();
    // Registered on each entry and dropped in onExit, so a slot that leaves and returns does not
    // get the events twice.
    events()->regTrigger(CityTouchBegan, this, &BuildSlot::onTriggerEvent);
    events()->regTrigger(CityTouchEnded, this, &BuildSlot::onTriggerEvent);
}

void BuildSlot::onExit() {
    // events() goes through getInstance, so the triggers are dropped only while a controller still
    // exists, which need not be so during shutdown.
    if (GameController::hasInstance()) events()->removeTriggers(this);
    IsometrySprite::onExit();
}
