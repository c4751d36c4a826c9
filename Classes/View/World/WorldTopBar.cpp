/*
 * Builds the bar from a layout file, then keeps its labels, counters and glows in step with the
 * data store. init must succeed first, because later methods use the labels and the enemy panel
 * without a null check, while the parts made in code may be null and are tested before use.
 * Between onEnter and onExit, bus events arrive in onTriggerEvent and a one-second timer polls for
 * an enemy threat. Touches all arrive in onButtonClick, which opens a dialog or raises an event.
 * Clicks read back two pieces of state set elsewhere: the viewed tile from setDestLocation and the
 * trick glow flag.
 */
#include "View/World/WorldTopBar.h"

#include <cstdio>

#include "Base/AudioManager.h"
#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/SpineButton.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/FavoriteDialog.h"
#include "View/World/GovernRegionButton.h"
#include "View/World/SwitchCityDialog.h"
#include "View/World/TroopInfoDialog.h"
#include "View/World/WorldMapDialog.h"
#include "View/World/WorldSearchDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "sprites/Animate.h"
#include "base/Log.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/Text.h"

// init calls this once per bar and nothing here calls it again, so it has to be filled before a
// bar is created.
Hook<engine::ui::Widget*()> WorldTopBar::enemyEntryMaker("WorldTopBar::enemyEntryMaker");

namespace {
const char* const kOwner = "WorldTopBar";
constexpr float kLoadingDelay = 0.05f;
constexpr int kButtonZ = 10000;
constexpr int kGlowZ = 20000;
// Compared with argument 0 of TrickUsedOnPlayer; it decides which later argument names the target.
constexpr int kTrickOnCurrentCity = 8;
constexpr int kTrickOnPlayer = 9;
// init fails if one of these is missing from the layout. getButton searches the same list by the
// end of the path, so the last parts must stay distinct.
const char* const kButtonPaths[] = {
    "imageview_background/btn_search",      "imageview_background/btn_goto_original",
    "imageview_background/btn_toggle_info", "imageview_background/btn_favorite",
    "imageview_background/btn_switch_city", "imageview_background/btn_worldmap",
    "panel_loading/btn_toggle_location"};
// A new case in onTriggerEvent is reached only if its event is listed here too, since onEnter
// registers exactly this list.
const LogicTriggerEvent kEvents[] = {WorldRequestStarted,     WorldRequestsDone, BattleStarted,     BattleEnded,
                                     AllQueuesRefreshed,      AllTroopQueuesRefreshed, TroopQueueChanged, TroopQueueRemoved,
                                     TroopQueueAdded,         TrickUsedOnPlayer, BufferDialogOpened, HeroLevelUp,
                                     UnionTroopCountChanged,  ShowGovernRegion};

// Gives null for a missing button as well as for a renderer of another type, so callers need one
// test only.
engine::SkeletonAnimation* skeletonOf(SpineButton* button) {
    return button ? dynamic_cast<engine::SkeletonAnimation*>(button->getVirtualRenderer()) : nullptr;
}

// Clearing the tracks alone would leave the bones where the last animation put them, so the setup
// pose is restored as well. Each glow change goes through here before it sets its own animation.
engine::SkeletonAnimation* resetPose(SpineButton* button) {
    engine::SkeletonAnimation* skeleton = skeletonOf(button);
    if (skeleton) {
        skeleton->setToSetupPose();
        skeleton->clearTracks();
    }
    return skeleton;
}

// Not looped: the spark runs through once per call, while the button's own animation goes on
// looping.
void playOnce(engine::SkeletonAnimation* glow) {
    if (glow) glow->setAnimation(0, "animation", false);
}

void raise(LogicTriggerEvent event, std::initializer_list<TriggerArg> args = {}) {
    GameController::getInstance()->getLogicMessageController()->trigger(event, args);
}

// Two ints of up to 11 characters each, with the brackets, comma, space and end mark, need 27
// bytes, so 32 always hold the text.
std::string position(int x, int y) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d)", x, y);
    return text;
}
} // namespace

bool WorldTopBar::init() {
    if (!UnvisitableWidget::init()) return false;
    m_root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!m_root) return false;
    // The bar takes the layout's size, and its y is 1280 less that height: a layout 100 high is
    // put at y 1180.
    setSize(m_root->getSize());
    setPosition(engine::Point(0.f, 1280.f - m_root->getSize().height));
    addChild(m_root);
    m_cityName = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "imageview_background/btn_switch_city/text_city_name", kOwner);
    m_cityLocation =
        WidgetLookup::widgetAt<engine::ui::Text>(m_root, "imageview_background/btn_switch_city/text_city_location", kOwner);
    m_destLocation = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "panel_loading/text_current_location", kOwner);
    m_red = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "img_red/lbl_red", kOwner);
    m_green = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "img_green/lbl_green", kOwner);
    m_blue = WidgetLookup::widgetAt<engine::ui::Text>(m_root, "img_blue/lbl_blue", kOwner);
    m_enemyPanel = WidgetLookup::childAt(m_root, "pnl_enemy", kOwner);
    auto* governHolder = WidgetLookup::childAt(m_root, "pnl_govern_region", kOwner);
    // These are used without a check from here on, so a layout that lacks one makes init fail
    // instead of a later refresh.
    if (!m_cityName || !m_cityLocation || !m_destLocation || !m_red || !m_green || !m_blue || !m_enemyPanel ||
        !governHolder)
        return false;
    // The layout buttons, the spine buttons and the govern button share one handler, which tells
    // them apart by the sender's pointer.
    for (const char* path : kButtonPaths) {
        auto* button = WidgetLookup::widgetAt<engine::ui::Widget>(m_root, path, kOwner);
        if (!button) return false;
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, &WorldTopBar::onButtonClick);
    }
    // Starts disabled because updatePerSecond compares the threat with this enabled state and acts
    // only when the two differ.
    m_enemyPanel->setEnabled(false);
    // A null entry is accepted: the panel then stays without a button, and getEnemyEntry returns
    // null.
    if ((m_enemyEntry = enemyEntryMaker())) m_enemyPanel->addChild(m_enemyEntry);
    initLoadingNode();
    // A missing holder or animation does not fail init: the button stays null and the glow methods
    // then only set their flag.
    m_troopButton = addSpineButton("pnl_troop", "xingjun", &m_troopSpark);
    m_trickButton = addSpineButton("pnl_trick", "qingbao", &m_trickSpark);
    if (auto* skeleton = skeletonOf(m_trickButton)) skeleton->setSkin("default");
    if ((m_governRegion = GovernRegionButton::create())) {
        m_governRegion->setPosition(engine::Point(governHolder->getSize().width / 2, governHolder->getSize().height / 2));
        m_governRegion->setTouchEnabled(true);
        m_governRegion->addTouchEventListener(this, &WorldTopBar::onButtonClick);
        if (engine::Sprite* invalid = engine::Sprite::create("TarnholtUI/common_ui/common_icon_invalid.png"))
            m_governRegion->addNode(invalid);
        // Stays disabled until ShowGovernRegion arrives, and is disabled again once it has been
        // clicked.
        m_governRegion->setEnabled(false);
        governHolder->addChild(m_governRegion);
    }
    m_troopGlow = false;
    m_trickGlow = false;
    return true;
}

// The holder gives only a place and a size; button and glow are added to the root, not to the
// holder. That is why the centre is the holder's position plus 45 on both axes: a holder at (600,
// 20) gives (645, 65). Without a holder, *glow is left as it was, which is null on the first call.
SpineButton* WorldTopBar::addSpineButton(const char* holderPath, const char* name, engine::SkeletonAnimation** glow) {
    engine::ui::Widget* holder = WidgetLookup::childAt(m_root, holderPath, kOwner);
    if (!holder) return nullptr;
    const engine::Point centre = holder->getPosition() + engine::Point(45.f, 45.f);
    SpineButton* button = SpineButton::create(std::string("Animation/") + name + ".json",
                                              std::string("Animation/") + name + ".atlas", 1.f);
    if (button) {
        button->setScale(1.f);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(centre);
        button->setWidgetsize(holder->getSize());
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, &WorldTopBar::onButtonClick);
        m_root->addChild(button, kButtonZ);
    } else {
        engine::log("WorldTopBar: the %s button cannot be made", name);
    }
    *glow = engine::SkeletonAnimation::createWithFile("Animation/troopspark.json", "Animation/troopspark.atlas", 1.f);
    // Made even when the button could not be, and placed above it: z 20000 against 10000.
    if (*glow) {
        (*glow)->setPosition(centre);
        m_root->addNode(*glow, kGlowZ);
    }
    return button;
}

// The sprite has a still first frame here; prepareShow adds the running animation and hides it.
void WorldTopBar::initLoadingNode() {
    engine::ui::Widget* panel = WidgetLookup::childAt(m_root, "panel_loading", kOwner);
    m_loading = engine::Sprite::create();
    if (!panel || !m_loading) return;
    m_loading->setSpriteFrame(std::string(ResourceName::Frame::COMMON_UI_ICON_LOADING_1));
    m_loading->setScale(0.5f);
    m_loading->setPosition(engine::Point(50.f, 29.f));
    panel->addNode(m_loading);
}

void WorldTopBar::onEnter() {
    UnvisitableWidget::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    // Registration is tied to being on stage, so a bar that has left gets no events, and one that
    // enters again is registered anew.
    for (LogicTriggerEvent event : kEvents) bus->regTrigger(event, this, &WorldTopBar::onTriggerEvent);
    schedule(schedule_selector(WorldTopBar::updatePerSecond), 1.f);
}

void WorldTopBar::onExit() {
    unschedule(schedule_selector(WorldTopBar::updatePerSecond));
    // The controller may already be gone at shutdown; asking first keeps getInstance from being
    // called then.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
    UnvisitableWidget::onExit();
}

// Can be called again for a bar already shown. With no current city the two city labels keep their
// old text, while the loading mark and the counters are still refreshed.
void WorldTopBar::prepareShow() {
    DataManager* data = DataManager::getInstance();
    glowOnShow();
    if (const MemCity* city = data->getCity()) {
        m_cityName->setText(city->name);
        // A tile id is y * 1000 + x: city 345012 shows as (12, 345).
        m_cityLocation->setText(position(city->cid % 1000, city->cid / 1000));
    }
    if (m_loading) {
        // Without this, a second call would run another endless animation on top of the first.
        m_loading->stopAllActions();
        if (engine::Animation* animation = GraphicsUtil::createAnimation(
                ResourceName::Frames::COMMON_UI_ICON_LOADING_LEN, ResourceName::Frames::COMMON_UI_ICON_LOADING,
                kLoadingDelay))
            m_loading->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        // Hidden until WorldRequestStarted shows it; WorldRequestsDone hides it again.
        m_loading->setVisible(false);
    }
    refreshTroopItem();
}

// Besides the label, this keeps the tile that the search dialog and the overview map are given
// when they open.
void WorldTopBar::setDestLocation(int x, int y) {
    m_viewX = x;
    m_viewY = y;
    m_destLocation->setText(position(x, y));
}

std::string WorldTopBar::getDestLocationText() const { return m_destLocation->getStringValue(); }

// The argument must not be null, as a string is built from it; an unknown colour gives null.
engine::ui::Text* WorldTopBar::getCounter(const char* colour) const {
    const std::string name(colour);
    if (name == "red") return m_red;
    if (name == "green") return m_green;
    if (name == "blue") return m_blue;
    return nullptr;
}

engine::ui::Widget* WorldTopBar::getButton(const std::string& name) const {
    // These three are made in code and have no path in the list, so they have short names of their
    // own; each may be null.
    if (name == "troop") return m_troopButton;
    if (name == "trick") return m_trickButton;
    if (name == "govern_region") return m_governRegion;
    for (const char* path : kButtonPaths) {
        const std::string full(path);
        // Matches the end of the path: "btn_search" has 10 characters and is compared with the
        // last 10 of "imageview_background/btn_search". The size test comes first because the
        // unsigned subtraction would wrap for a longer name. The first match wins, so an empty
        // name gives the first button.
        if (full.size() >= name.size() && full.compare(full.size() - name.size(), name.size(), name) == 0)
            return WidgetLookup::widgetAt<engine::ui::Widget>(m_root, full, kOwner);
    }
    return nullptr;
}

// Recounts from the whole queue table instead of adjusting the old numbers, so a repeated or
// missed event cannot make them drift.
void WorldTopBar::refreshTroopItem() {
    DataManager* data = DataManager::getInstance();
    int marching = 0;
    int stationed = 0;
    for (const auto& entry : data->getTroopQueueTable()) {
        if (!entry.second) continue;
        // State 4 goes to the green counter and every other state to the red one: states 1, 4 and
        // 2 give red 2 and green 1. Null entries count in neither.
        if (entry.second->troop.state == 4) {
            ++stationed;
        } else {
            ++marching;
        }
    }
    m_red->setText(std::to_string(marching));
    m_green->setText(std::to_string(stationed));
    m_blue->setText(std::to_string(data->getTotalUnionTroopCount()));
}

// Also the way the battle guide is fired, through fireBattleGuide. Each call restarts the loop and
// the spark, even if the glow is already on.
void WorldTopBar::startGlowTroopInfo() {
    m_troopGlow = true;
    if (engine::SkeletonAnimation* skeleton = resetPose(m_troopButton)) {
        skeleton->setSkin("red");
        skeleton->setAnimation(0, "red", true);
    }
    playOnce(m_troopSpark);
    // The alarm is left out while the guide runs; the glow shows either way.
    if (!GuideManager::getInstance()->isGuideState()) AudioManager::getInstance()->playEffect(kAlarmSound, 1.f, 0.f);
}

void WorldTopBar::stopGlowTroopInfo() {
    m_troopGlow = false;
    if (engine::SkeletonAnimation* skeleton = resetPose(m_troopButton)) skeleton->setAnimation(0, "animation", true);
}

// Unlike the troop glow, this one plays no sound. The flag also chooses the tab that a click on
// the button opens.
void WorldTopBar::startTrickGlow() {
    m_trickGlow = true;
    if (engine::SkeletonAnimation* skeleton = resetPose(m_trickButton)) skeleton->setAnimation(0, "red", true);
    playOnce(m_trickSpark);
}

void WorldTopBar::stopTrickGlow() {
    m_trickGlow = false;
    if (engine::SkeletonAnimation* skeleton = resetPose(m_trickButton)) skeleton->setAnimation(1, "animation", true);
}

void WorldTopBar::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // An event that onTroopEvent reports as handled ends here and never reaches the switch.
    if (onTroopEvent(event)) return;
    DataManager* data = DataManager::getInstance();
    switch (event) {
    case WorldRequestStarted:
        if (m_loading) m_loading->setVisible(true);
        break;
    case WorldRequestsDone:
        if (m_loading) m_loading->setVisible(false);
        break;
    case TrickUsedOnPlayer: {
        // Argument 0 is the kind, 1 a city id and 2 a user id. Kind 9 glows only if argument 2 is
        // this user, kind 8 only if argument 1 is the current city; other kinds do nothing.
        const int kind = args.getInt(0);
        const bool onPlayer = kind == kTrickOnPlayer && args.getInt(2) == data->getUser()->uid;
        const bool onCurrentCity = kind == kTrickOnCurrentCity && args.getInt(1) == data->getCurrentCityId();
        if (onPlayer || onCurrentCity) startTrickGlow();
        break;
    }
    case BufferDialogOpened:
        // Bound to the dialog's event rather than to the click, so the glow ends however the
        // dialog was opened.
        stopTrickGlow();
        break;
    case UnionTroopCountChanged:
        m_blue->setText(std::to_string(data->getTotalUnionTroopCount()));
        break;
    case ShowGovernRegion:
        if (m_governRegion) m_governRegion->setEnabled(true);
        break;
    default:
        // Battle start and end and a hero's level change nothing here.
        break;
    }
}

void WorldTopBar::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Acts only when the touch ends on the button; the begin, move and cancel phases are ignored.
    if (type != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    DataManager* data = DataManager::getInstance();
    const int cityId = data->getCurrentCityId();
    BundleData args;
    // Looked up again by name on each click, so no pointers to the layout buttons are stored.
    if (sender == getButton("btn_search")) {
        if (auto* dialog = WorldSearchDialog::create()) {
            view->showDialog(dialog);
            dialog->prepareShow(m_viewX, m_viewY);
        }
    } else if (sender == getButton("btn_goto_original")) {
        raise(WorldMoveToTile, {cityId});
    } else if (sender == getButton("btn_toggle_info")) {
        raise(WorldToggleInfo);
    } else if (sender == getButton("btn_toggle_location")) {
        raise(WorldToggleLocation);
    } else if (sender == getButton("btn_favorite")) {
        if (auto* dialog = FavoriteDialog::create()) {
            view->showDialog(dialog);
            dialog->prepareShow(false);
        }
    } else if (sender == getButton("btn_switch_city")) {
        if (auto* dialog = SwitchCityDialog::create()) {
            view->showDialog(dialog);
            dialog->prepareShow();
        }
    } else if (sender == getButton("btn_worldmap")) {
        if (auto* dialog = WorldMapDialog::create()) {
            view->showDialog(dialog);
            // Passes the city's tile and then the viewed one, both as x, y: city 345012 gives 12
            // and 345.
            dialog->prepareShow(cityId % 1000, cityId / 1000, m_viewX, m_viewY);
        }
    } else if (sender == m_troopButton) {
        GuideManager* guide = GuideManager::getInstance();
        // Only the battle guide takes this way; in other guide types the button opens the normal
        // troop dialog.
        if (guide->isGuideState() && guide->getGuideType() == GuideTypeBattle) {
            guide->triggerSignal(GuideSignal::TOUCH_BATTLE_BUTTON);
            stopGlowTroopInfo();
            args.addInt("cityId", cityId);
            view->openDialog(DialogTypes::kBattleStrategyGuide, args);
        } else if (auto* dialog = TroopInfoDialog::create()) {
            view->showDialog(dialog);
            dialog->prepareShow(0);
        }
    } else if (sender == m_trickButton) {
        // Tab 1 while the glow is on, otherwise 0. The flag is read here but not cleared;
        // BufferDialogOpened does that.
        args.addInt("tab", m_trickGlow ? 1 : 0);
        view->openDialog(DialogTypes::kBuffer, args);
    } else if (sender == m_governRegion) {
        raise(HideGovernRegion);
        m_governRegion->setEnabled(false);
    }
}

// The threat is polled, not signalled, so the panel can follow a change up to a second late.
// setEnabled is called only on a change.
void WorldTopBar::updatePerSecond(float) {
    DataManager* data = DataManager::getInstance();
    const bool threat = data->getEnemyAlarm() > 0 || data->getIsWar();
    if (threat && !m_enemyPanel->isEnabled()) {
        m_enemyPanel->setEnabled(true);
    } else if (!threat && m_enemyPanel->isEnabled()) {
        m_enemyPanel->setEnabled(false);
    }
}
