/*
 * Runs the enemy alert as a small state machine over two threat flags and one "seen" flag kept in
 * the store. Each event handler updates its flag and then calls judgePlayAnimation, which alone
 * picks the glow for the new state. The start and stop methods clear the skeleton before they
 * play, so one animation runs at a time. A touch uses the troop flag to choose the tab, whether or
 * not the button still glows.
 */
#include "View/City/Bar/EnemyInfoEntryPanel.h"

#include "Base/BundleData.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/LogicMessageController.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/SpineButton.h"
#include "spine/SkeletonAnimation.h"

namespace {
constexpr float kButtonScale = 0.66f;
constexpr int kTroopsTab = 1;
constexpr int kWarsTab = 0;
} // namespace

// Only a failing base init makes this fail. Without the button or spark animation the panel still
// works and tracks its state, so later code tests both pointers.
bool EnemyInfoEntryPanel::init() {
    if (!Layout::init()) return false;
    setSize(engine::Size(kSize, kSize));
    m_button = SpineButton::create("Animation/battle.json", "Animation/battle.atlas", 1.f);
    if (m_button) {
        m_button->setScale(kButtonScale);
        m_button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The touch size is 135 x 135 before scaling; at 0.66 that is about 89, close to the
        // panel's 90.
        m_button->setWidgetsize(engine::Size(kSize * 1.5f, kSize * 1.5f));
        m_button->setPosition(engine::Point(55.f, 40.f));
        m_button->setTouchEnabled(true);
        m_button->addTouchEventListener(this, &EnemyInfoEntryPanel::onButtonClick);
        addChild(m_button, 10000);
    }
    m_spark = engine::SkeletonAnimation::createWithFile("Animation/troopspark.json", "Animation/troopspark.atlas", 1.f);
    if (m_spark) {
        m_spark->setPosition(engine::Point(45.f, 40.f));
        // Placed above the button's 10000 so that the spark draws over it.
        addNode(m_spark, 20000);
    }
    m_enemyTroops = false;
    m_warDeclared = false;
    return true;
}

void EnemyInfoEntryPanel::onEnter() {
    Layout::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(WarDeclared, this, &EnemyInfoEntryPanel::onDeclareWar);
    bus->regTrigger(EnemyTroopsChanged, this, &EnemyInfoEntryPanel::onEnemyTroop);
    bus->regTrigger(EnemyTroopArrived, this, &EnemyInfoEntryPanel::onEnemyTroop);
    bus->regTrigger(EnemyInfoViewed, this, &EnemyInfoEntryPanel::onCancelAlert);
}

void EnemyInfoEntryPanel::onExit() {
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

// Needed besides the events, since threats that began before the panel registered are found only
// in the store.
void EnemyInfoEntryPanel::prepareShow() {
    DataManager* data = DataManager::getInstance();
    m_enemyTroops = data->getEnemyAlarm() > 0;
    m_warDeclared = data->getIsWar();
    judgePlayAnimation();
}

// Troops outrank war: with both present and unseen the button plays "fight", and once the troops
// are gone it turns to "red". An alert already seen shows no glow for either.
void EnemyInfoEntryPanel::judgePlayAnimation() {
    const bool seen = DataManager::getInstance()->getEnemyAlertCancelled();
    if (m_enemyTroops) {
        if (seen) {
            stopGlowEnemy();
        } else {
            startGlowEnemy();
        }
    } else if (m_warDeclared) {
        if (seen) {
            stopGlowWar();
        } else {
            startGlowWar();
        }
    } else {
        stopGlowWar();
        stopGlowEnemy();
    }
}

// Returns null if there is no button or its renderer is no skeleton. The animations use tracks 0,
// 1 and 2, so without clearing them an earlier glow would keep playing beside the new one.
engine::SkeletonAnimation* EnemyInfoEntryPanel::resetButton() {
    auto* skeleton = m_button ? dynamic_cast<engine::SkeletonAnimation*>(m_button->getVirtualRenderer()) : nullptr;
    if (skeleton) {
        skeleton->setToSetupPose();
        skeleton->clearTracks();
    }
    return skeleton;
}

// Plays once, not in a loop, each time a glow starts, so a repeated event for an unseen threat
// sparks again.
void EnemyInfoEntryPanel::playSpark() {
    if (m_spark) m_spark->setAnimation(0, "animation", false);
}

void EnemyInfoEntryPanel::startGlowWar() {
    m_glow = "red";
    if (auto* skeleton = resetButton()) skeleton->setAnimation(0, "red", true);
    playSpark();
}

void EnemyInfoEntryPanel::startGlowEnemy() {
    m_glow = "fight";
    if (auto* skeleton = resetButton()) skeleton->setAnimation(1, "fight", true);
    playSpark();
}

void EnemyInfoEntryPanel::stopGlowWar() {
    m_glow.clear();
    if (auto* skeleton = resetButton()) skeleton->setAnimation(2, "animation", true);
}

// Both glows live on the same skeleton, so ending either is the same return to the idle loop.
void EnemyInfoEntryPanel::stopGlowEnemy() { stopGlowWar(); }

void EnemyInfoEntryPanel::onDeclareWar(LogicTriggerEvent, int, const TriggerArgs&) {
    m_warDeclared = true;
    judgePlayAnimation();
}

void EnemyInfoEntryPanel::onEnemyTroop(LogicTriggerEvent, int, const TriggerArgs&) {
    // Counts again from the store, so this one handler covers troops that come, leave or arrive.
    m_enemyTroops = DataManager::getInstance()->getEnemyAlarm() > 0;
    judgePlayAnimation();
}

void EnemyInfoEntryPanel::onCancelAlert(LogicTriggerEvent, int, const TriggerArgs&) {
    // Must be set before judging, or the glow would start again.
    DataManager::getInstance()->setEnemyAlertCancelled(true);
    judgePlayAnimation();
}

void EnemyInfoEntryPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_button) return;
    BundleData args;
    args.addInt("tab", m_enemyTroops ? kTroopsTab : kWarsTab);
    ViewController::getInstance()->openDialog(DialogTypes::kMainEnemyInfo, args);
}
