/*
 * Runs the city screen in one of three modes: inner city, outer city or world map. onCreated picks
 * the first mode and loadMode makes each later change: it swaps the ground and, where needed, the
 * top bar, then informs the event listeners and the guide, then restarts the music. Events
 * subscribed in onEnter reach onTriggerEvent, which may send a request whose reply comes back
 * through onResponse and moves the player on through ViewController. The ground, bars and switch
 * banner are plain pointers into the node tree, while the guide and rating layers are retained by
 * hand. m_citySceneType is written late in loadMode, so code that runs earlier there still sees
 * the previous mode.
 */
#include "View/City/Scene/SceneBaseCity.h"

#include <climits>

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Core/GameScene.h"
#include "Base/LocalStoreManager.h"
#include "Service/ServiceHooks.h"
#include "Core/SubSceneFactory.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/NetSocketManager.h"
#include "Protocol/ErrorResponse.h"
#include "Protocol/MailMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/EmbeddedViews.h"
#include "View/City/Scene/CitySceneSwitchBanner.h"
#include "View/City/Scene/CitySky.h"
#include "View/City/Scene/InCityGround.h"
#include "View/City/Scene/LevelUpBanner.h"
#include "View/City/Scene/OutCityGround.h"
#include "Service/AccountManager.h"
#include "View/Guide/GuideLayer.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Guide/ScoreConfirmLayer.h"
#include "View/Guide/ScoreLayer.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/SceneBundleKeys.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "base/Random.h"
#include "spine/SkeletonAnimation.h"

namespace {

constexpr int kMaintenanceCode = 3002;
constexpr int kTimeOutDialogCode = 3;
constexpr int kClosedDialogCode = 0;
constexpr int kNetConnected = 1;
constexpr int kNetClosed = 2;
constexpr int kForeground = 0;
// Steps of the newcomer guide up to this one run without the guide's effect buttons.
constexpr int kLastStepWithoutGuideButtons = 14;
// Compared with a strict "greater than", so step 14 is the first that may bring the buttons back,
// although loadMode still hides them at 14.
constexpr int kFirstStepWithGuideButtons = 13;
const engine::Color3B kCityGroundColor(0, 0, 0);
const engine::Color3B kWorldGroundColor(85, 116, 22);

GameController* controller() { return GameController::getInstance(); }
LogicMessageController* events() { return controller()->getLogicMessageController(); }
GuideManager* guide() { return GuideManager::getInstance(); }
void send(std::shared_ptr<AppMessage> request) { ServiceHooks::sendRequest(std::move(request)); }

// The wait before the next front music: 20 to 30 whole seconds.
float frontBgmWait() { return static_cast<float>(engine::lrand48() % 11 + 20); }

// The events the scene follows while it is on stage, in the order it subscribes to them.
const LogicTriggerEvent kSceneEvents[] = {
    LanguageChanged, SwitchToCity,    EnemyTroopsChanged, EnemyInfoViewed,  NetConnecting,
    NetConnected,    NetClosed,       ResponseTimeOut,    AppEnterBackground, AppEnterForeground,
    BuildingLevelUp, RatePromptNobility, RatePromptSecondStep, RatePromptFirstStep,
};

void addSheet(ResourceSetting& setting, const char* plist, const char* image) {
    setting.addResource(new PlistImageRes(plist, image));
}

// A ground or bar may be switched away by a press of its own: it lives to the frame's end.
void takeDownAtFrameEnd(engine::Node* node) {
    // The parent may hold the last reference, so the extra one must be taken before the removal.
    // autorelease gives it back later, once the press handler that led here has returned.
    node->retain();
    node->removeFromParent();
    node->autorelease();
}

} // namespace

// ---- creation ----

SceneBaseCity* SceneBaseCity::create() {
    auto* scene = new SceneBaseCity();
    // A scene that fails init was never handed to the autorelease pool, so it is deleted directly.
    // On success the caller gets an autoreleased object and must attach or retain it to keep it.
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// Defined here and not in the header because the unique_ptr member needs the complete
// LevelUpBanner type, which the header only forward declares.
SceneBaseCity::SceneBaseCity() = default;

SceneBaseCity::~SceneBaseCity() {
    // Balances the retain that keepLayer took for each of these. The other node pointers were
    // never retained by this class and must not be released here.
    dropLayer(m_guideLayer);
    dropLayer(m_scoreLayer);
    dropLayer(m_scoreConfirmLayer);
}

void SceneBaseCity::registerSubScene() {
    SubSceneFactory::registerSubScene(
        SubSceneTypeCity, []() -> BaseSubScene* { return SceneBaseCity::create(); }, &SceneBaseCity::getResourceSetting);
}

bool SceneBaseCity::init() {
    if (!BaseSubScene::init()) return false;
    // With no mode set, the first loadMode builds the bottom bar and a top bar.
    m_citySceneType = CitySceneTypeNone;
    getGameLayer()->setOpacity(255);
    m_alarmGlow = engine::SkeletonAnimation::createWithFile(kAlarmSkeleton, kAlarmAtlas, 1.f);
    // A missing skeleton does not fail init; the glow methods test the pointer again before they
    // use it.
    if (m_alarmGlow) {
        m_alarmGlow->setSkin("default");
        addChild(m_alarmGlow, INT_MAX);
        m_alarmGlow->setPosition(engine::Point(360.f, 640.f));
    }
    m_levelUpBanner = std::make_unique<LevelUpBanner>(this);
    m_previousFrontBgmId = -1;
    m_frontBgmId = -1;
    guide()->setCityScene(this);
    return true;
}

void SceneBaseCity::onEnter() {
    BaseSubScene::onEnter();
    // The AppEnterForeground branch reads this flag; while it is true, coming back to the
    // foreground asks the server for a resync.
    controller()->setReleadWhenResumeNextTime(true);
    send(std::make_shared<Protocol::User::GetAllQueueRequest>(DataManager::getInstance()->getCurrentCityId()));
    send(std::make_shared<Protocol::Mail::GetUnreadMailCountRequest>());
    for (LogicTriggerEvent event : kSceneEvents) events()->regTrigger(event, this, &SceneBaseCity::onTriggerEvent);
    AudioManager::getInstance()->stopAllBackgroundMusic();
}

void SceneBaseCity::onExit() {
    // The controller can already be gone when the scene leaves, so it is only reached after
    // hasInstance confirms it. Removing the listeners keeps late replies and events from calling
    // into a scene that is off stage.
    if (GameController::hasInstance()) {
        controller()->removeResponseEventListener(this);
        events()->removeTriggers(this);
    }
    AudioManager::getInstance()->onActionTargetExit(this);
    // The guide manager was given raw pointers to this scene's nodes, so they are withdrawn before
    // the base class finishes the exit.
    guide()->setTargetLayer(nullptr);
    guide()->setTargetGround(nullptr);
    guide()->removeTargetScene(this);
    BaseSubScene::onExit();
}

void SceneBaseCity::onCreated(BundleData bundle) {
    const int type = bundle.getInt(BUNDLE_KEY_TO_SCENE_TYPE);
    if (type == CitySceneTypeOuter) {
        loadOuter();
    } else if (type == CitySceneTypeWorld) {
        loadWorld();
    } else {
        // Any value other than outer or world, not just the inner type, ends up in the inner city.
        loadInner();
    }
}

SceneBaseCity* SceneBaseCity::getRunning() {
    return dynamic_cast<SceneBaseCity*>(ViewController::getInstance()->getCurrentSubScene());
}

// ---- modes ----

void SceneBaseCity::loadInner() { loadMode(CitySceneTypeInner); }
void SceneBaseCity::loadOuter() { loadMode(CitySceneTypeOuter); }
void SceneBaseCity::loadWorld() { loadMode(CitySceneTypeWorld); }

// Null in world mode, where the ground is not a CityGround, and also when no ground could be made.
// Callers have to test it, as they do for the top bar.
CityGround* SceneBaseCity::getCityGround() const { return dynamic_cast<CityGround*>(m_currentGround); }
CityTopBar* SceneBaseCity::getCityTopBar() const { return dynamic_cast<CityTopBar*>(m_currentTopBar); }

// Does as little as the change needs. Inner to outer replaces the ground, keeps the city top bar
// and shows the switch banner; world to inner replaces both ground and bar. Loading the same city
// mode again rebuilds nothing, yet still fires the shown event, updates the guide targets and
// restarts the music.
void SceneBaseCity::loadMode(CitySceneType mode) {
    const int previous = m_citySceneType;
    const bool world = mode == CitySceneTypeWorld;
    // The bottom bar is made on the first load only and then stays through all mode changes.
    if (previous == CitySceneTypeNone) {
        m_bottomBar = MainBottomBar::create();
        if (m_bottomBar) {
            getUILayer()->addWidget(m_bottomBar);
            m_bottomBar->load();
        }
        guide()->setTargetBottomBar(m_bottomBar);
    }
    if (world && previous == CitySceneTypeWorld) {
        // The map stays; only its troops are asked again.
        events()->trigger(WorldTroopsRefresh);
    } else {
        if (previous != mode) {
            getGameLayer()->setColor(world ? kWorldGroundColor : kCityGroundColor);
            // A copy of the child list, because removing a node changes the layer's own list while
            // the loop is running.
            const std::vector<engine::Node*> grounds = getGameLayer()->getChildren();
            for (engine::Node* ground : grounds) takeDownAtFrameEnd(ground);
            // Cleared before the new ground is made, so a failed creation leaves null and not a
            // pointer to the old ground.
            m_currentGround = nullptr;
            changeResource(mode);
            if (world) {
                makeWorldGround();
            } else {
                makeCityGround(mode);
            }
        }
        // Comes after the ground is made, since the world top bar is built with m_currentGround.
        // Between inner and outer city the existing bar is reused.
        if (world) {
            makeWorldTopBar();
        } else if (previous == CitySceneTypeNone || previous == CitySceneTypeWorld) {
            makeCityTopBar();
        }
    }
    // Runs before loadGuideLayer, which may show the buttons again when it finds that no newcomer
    // step is left.
    if (!world && guide()->getSavedStep() <= kLastStepWithoutGuideButtons) {
        if (CityTopBar* bar = getCityTopBar()) bar->hideGuideEffectButtons();
    }
    if (previous != mode) showCitySceneSwitchBanner(mode);

    // Set before the event is fired, so listeners that ask for the scene type get the new mode.
    m_citySceneType = mode;
    events()->trigger(mode == CitySceneTypeInner ? InnerCityShown
                                                 : (mode == CitySceneTypeOuter ? OuterCityShown : WorldShown));
    guide()->setTargetGround(m_currentGround);
    guide()->setTargetCityTopBar(m_currentTopBar);

    if (mode == CitySceneTypeOuter) {
        // The layer is loaded first, so that a newly made one is already the manager's target when
        // the signal goes out.
        loadGuideLayer();
        guide()->triggerSignal(GuideSignal::SWITCH_TO_OUT);
    } else if (mode == CitySceneTypeInner) {
        // Later guides wait while a newcomer layer has just been opened, so the two do not start
        // in the same load.
        if (!loadGuideLayer()) runLaterGuides();
    }
    playBgm();
}

void SceneBaseCity::makeCityGround(CitySceneType mode) {
    CityGround* ground = nullptr;
    if (mode == CitySceneTypeOuter) {
        ground = OutCityGround::create();
    } else {
        ground = InCityGround::create();
    }
    if (!ground) {
        engine::log("SceneBaseCity: the ground of mode %d could not be made", static_cast<int>(mode));
        return;
    }
    getGameLayer()->addChild(ground);
    // Stored before reload, so that getCityGround already finds the new ground while it loads.
    m_currentGround = ground;
    ground->reload();
    // The sky is a child of the ground, above its other children, and so goes away with it. It is
    // prepared after reload and uses the ground's rectangles as they are then.
    if (CitySky* sky = CitySky::create()) {
        ground->addChild(sky, INT_MAX);
        sky->prepareVisibleRegion(ground->getVisibleRect(), ground->getOuterRect());
    }
}

void SceneBaseCity::makeWorldGround() {
    engine::Node* ground = EmbeddedViews::makeWorldGround(DataManager::getInstance()->getCurrentCityId());
    if (!ground) return;
    getGameLayer()->addChild(ground);
    m_currentGround = ground;
}

void SceneBaseCity::makeCityTopBar() {
    // On the way back from the world map this is the world's bar. The pointer is cleared next, so
    // a failed creation leaves no bar and not a stale one.
    if (m_currentTopBar) takeDownAtFrameEnd(m_currentTopBar);
    m_currentTopBar = nullptr;
    CityTopBar* bar = CityTopBar::create();
    if (!bar) return;
    getUILayer()->addWidget(bar);
    m_currentTopBar = bar;
    bar->prepareShow();
}

void SceneBaseCity::makeWorldTopBar() {
    if (m_currentTopBar) takeDownAtFrameEnd(m_currentTopBar);
    m_currentTopBar = nullptr;
    engine::ui::Widget* bar =
        EmbeddedViews::makeWorldTopBar(DataManager::getInstance()->getCurrentCityId(), m_currentGround);
    if (!bar) return;
    getUILayer()->addWidget(bar);
    m_currentTopBar = bar;
}

void SceneBaseCity::changeResource(CitySceneType type) {
    // The text renderer would drop its unused fonts here; this one keeps none.
    (void)type;
}

// ---- banners and glow ----

void SceneBaseCity::showCitySceneSwitchBanner(CitySceneType type) {
    // Takes down a banner that is still fading from an earlier switch, so at most one is shown.
    removeCitySceneSwitchBanner();
    CitySceneSwitchBanner* banner = CitySceneSwitchBanner::create();
    if (!banner) return;
    getUILayer()->addWidget(banner);
    // Stored before prepareShow, because the callback given there finds the banner through this
    // field.
    m_switchBanner = banner;
    banner->prepareShow(type, [this] { removeCitySceneSwitchBanner(); });
    banner->setLocalZOrder(1);
}

void SceneBaseCity::removeCitySceneSwitchBanner() {
    // Makes a second call harmless: both the banner's callback and the next mode switch come here.
    if (!m_switchBanner) return;
    // The banner's own fade calls this; it lives until the frame ends.
    m_switchBanner->retain();
    m_switchBanner->autorelease();
    m_switchBanner->removeFromParent();
    m_switchBanner = nullptr;
}

void SceneBaseCity::startGlowEnemyInfo() {
    m_glowing = true;
    // Each new alarm restarts the full 60 seconds. An alarm at second 0 and another at second 40
    // end the glow at second 100; without this line the first timer would cut it off at 60.
    stopActionByTag(kAlarmStopTag);
    if (m_alarmGlow) m_alarmGlow->setAnimation(0, "animation", true);
    auto* stop = engine::Sequence::create(engine::DelayTime::create(kAlarmGlowTime),
                                          engine::CallFunc::create([this] { stopGlowEnemyInfo(); }));
    stop->setTag(kAlarmStopTag);
    runAction(stop);
}

void SceneBaseCity::stopGlowEnemyInfo() {
    // A pending stop timer is left running when an event ends the glow early. If it fires later it
    // only resets a glow that is already off, and a new start cancels it first.
    m_glowing = false;
    if (!m_alarmGlow) return;
    // Clearing the tracks alone would leave the skeleton frozen in its last animated pose, so it
    // is put back to the setup pose too.
    m_alarmGlow->setToSetupPose();
    m_alarmGlow->clearTracks();
}

void SceneBaseCity::upgradeAnimation(const MemBuildingLevelUpInfo& info) {
    ViewController* view = ViewController::getInstance();
    // While either battle strategy dialog is open the level-up is dropped, not queued: nothing
    // stores it for later.
    if (view->getDialog(DialogTypes::kBattleStrategyControl) || view->getDialog(DialogTypes::kBattleStrategyReplay))
        return;
    m_levelUpBanner->play(info);
}

void SceneBaseCity::setContentAndPosition(const MemBuildingLevelUpInfo& info) {
    m_levelUpBanner->setContentAndPosition(info);
}

void SceneBaseCity::runUpgradeNode() {
    m_levelUpBanner->runUpgradeNode();
}

// ---- layers this scene made ----

template <class T> void SceneBaseCity::keepLayer(T*& slot, T* layer) {
    // Retains the new layer before releasing the old one, so passing the layer already in the slot
    // cannot destroy it in between.
    if (layer) layer->retain();
    dropLayer(slot);
    slot = layer;
}

template <class T> void SceneBaseCity::dropLayer(T*& slot) {
    if (slot) slot->release();
    slot = nullptr;
}

template <class T> bool SceneBaseCity::isLayerShown(T* slot) {
    // Reading the parent is valid even after the layer closed itself, because the slot still holds
    // a reference. A null parent means it has left the stage.
    return slot && slot->getParent();
}

void SceneBaseCity::loadScoreLayer() {
    removeScoreLayer();
    ScoreLayer* layer = ScoreLayer::create();
    if (!layer) return;
    getUILayer()->addChild(layer, kScoreLayerZOrder);
    keepLayer(m_scoreLayer, layer);
}

// The step is handed on to the layer: the second-step prompt passes 2 and the nobility prompt
// passes 3.
void SceneBaseCity::loadScoreConfirmLayer(int step) {
    removeScoreConfirmLayer();
    ScoreConfirmLayer* layer = ScoreConfirmLayer::create();
    if (!layer) return;
    getUILayer()->addChild(layer, kScoreLayerZOrder);
    keepLayer(m_scoreConfirmLayer, layer);
    // Called last, when the layer is on the UI layer and retained.
    layer->prepareShow(step);
}

void SceneBaseCity::removeScoreLayer() {
    if (m_scoreLayer) m_scoreLayer->removeFromParent();
    dropLayer(m_scoreLayer);
}

void SceneBaseCity::removeScoreConfirmLayer() {
    if (m_scoreConfirmLayer) m_scoreConfirmLayer->removeFromParent();
    dropLayer(m_scoreConfirmLayer);
}

bool SceneBaseCity::isAnyScoreLayerExist() const {
    // A layer that closed itself may still be remembered, so the test is whether it has a parent
    // and not whether the pointer is set.
    return isLayerShown(m_scoreLayer) || isLayerShown(m_scoreConfirmLayer);
}

GuideLayer* SceneBaseCity::getGuideLayer() const {
    return isLayerShown(m_guideLayer) ? m_guideLayer : nullptr;
}

void SceneBaseCity::clearGuideLayer() {
    // Only gives up this scene's reference. Unlike the score layer removers, it does not take the
    // layer off the stage.
    dropLayer(m_guideLayer);
}

// ---- the newcomer guide ----

bool SceneBaseCity::loadGuideLayer() {
    // Returns true only when this call opened a new newcomer layer. A layer that is already on
    // stage gives false, as does a finished guide.
    if (getGuideLayer()) return false;
    // Reached with a filled slot when the old layer has closed; its reference is released here.
    dropLayer(m_guideLayer);
    GuideManager* manager = guide();
    int step = manager->getSavedStep();
    if (step == 0 && !manager->checkStepValid(1)) {
        // The first step cannot run for this city: the newcomer guide is over.
        manager->saveStep(manager->maxStep());
        if (CityTopBar* bar = getCityTopBar(); bar && !bar->isShowGuideButtons()) bar->showGuideEffectButtons();
        return false;
    }
    manager->setTargetGround(m_currentGround);
    if (step >= manager->maxStep()) return false;
    // Skips steps that cannot run and saves each skip. With saved step 4, steps 5 and 6 invalid
    // and 7 valid, it saves 5, then 6, and the layer starts at 7. The upper bound keeps it from
    // checking a step beyond maxStep.
    while (step >= 0 && step < manager->maxStep() && !manager->checkStepValid(step + 1)) {
        ++step;
        manager->saveStep(step);
    }
    if (step < manager->maxStep()) {
        // The type is set before the layer exists. playFrontBgm also reads it, to keep the inner
        // city's front music silent during this guide.
        manager->initGuideType(GuideTypeNewcomer);
        GuideLayer* layer = GuideLayer::create();
        if (!layer) return false;
        getUILayer()->addChild(layer, GuideLayer::kZOrder);
        keepLayer(m_guideLayer, layer);
        manager->setTargetLayer(layer);
        // Needs the target layer set just above. The saved step is the last one done, so the guide
        // starts at the one after it.
        manager->initLayerWithStepId(step + 1);
        return true;
    }
    // Reached only when the loop above has used up the remaining steps, since a guide already at
    // maxStep returned earlier.
    if (step > kFirstStepWithGuideButtons) {
        if (CityTopBar* bar = getCityTopBar(); bar && !bar->isShowGuideButtons()) bar->showGuideEffectButtons();
    }
    return false;
}

void SceneBaseCity::runLaterGuides() {
    GuideManager* manager = guide();
    // The second-city guide goes first. Its early return leaves the invaded list untouched, so
    // that news can still be told on a later load of the inner city.
    if (manager->checkDoSecondGuide()) {
        manager->showGuideType(GuideTypeSecondCity, nullptr);
        return;
    }
    DataManager* store = DataManager::getInstance();
    std::list<MemInvadeCity>& invaded = store->getInvadeCityList();
    if (invaded.empty()) return;
    bool lostAll = false;
    for (const MemInvadeCity& city : invaded) {
        // One entry with no city left decides for the whole list: left counts of 1 and 0 show the
        // lost-all guide, 2 and 1 the lost-one guide.
        if (city.leftCityCount == 0) lostAll = true;
    }
    manager->showGuideType(lostAll ? GuideTypeLostAllCity : GuideTypeLostOneCity, nullptr);
    store->setInvadeCityCount(0);
    // The list is a reference into DataManager, so this empties the stored data and the same
    // losses are not shown again.
    invaded.clear();
}

// ---- music ----

void SceneBaseCity::playCommonBgm() {
    AudioManager* audio = AudioManager::getInstance();
    const int id = audio->playBackgroundMusic(kCommonBgm, true, false, false, kCommonBgmVolume);
    // Only a positive id stands for a started track; playFrontBgm uses the same rule.
    if (id > 0) audio->setVolume(id, kCommonBgmVolume);
}

void SceneBaseCity::playBgm() {
    playCommonBgm();
    AudioManager* audio = AudioManager::getInstance();
    if (m_frontBgmId != -1) {
        // Stops a fade-in that may still be running, so that two actions do not drive the volume
        // at once. The fade-out takes 3 seconds and the next track waits at least 20, so the old
        // one is gone before the new one starts.
        audio->stopAllActions(m_frontBgmId);
        VolumeFadeoutAction* fade = VolumeFadeoutAction::createWithDuration(kBgmFadeTime);
        fade->addActionEndListener(this, &SceneBaseCity::onPreviousFrontBgmEnd);
        audio->runAction(m_frontBgmId, fade);
    }
    waitForFrontBgm();
}

void SceneBaseCity::waitForFrontBgm() {
    // Both playBgm and the end of a track come here. Dropping the earlier wait keeps a single one
    // pending, so two front tracks are not started side by side.
    stopActionByTag(kFrontBgmWaitTag);
    auto* wait = engine::Sequence::create(engine::DelayTime::create(frontBgmWait()),
                                          engine::CallFunc::create([this] { playFrontBgm(); }));
    wait->setTag(kFrontBgmWaitTag);
    runAction(wait);
}

void SceneBaseCity::playFrontBgm() {
    // Stays null in the outer city and in the inner city during the newcomer guide, which then
    // have the common music alone.
    const char* file = nullptr;
    if (m_citySceneType == CitySceneTypeInner) {
        const bool newcomerGuide = guide()->isGuideState() && guide()->getGuideType() == GuideTypeNewcomer;
        if (!newcomerGuide) file = (engine::lrand48() % 2 == 1) ? kCityBgm2 : kCityBgm1;
    } else if (m_citySceneType == CitySceneTypeWorld) {
        file = kWorldBgm;
    }
    m_previousFrontBgmId = m_frontBgmId;
    if (!file) {
        // No new wait is started here, nor after a failed start below, so front music comes back
        // only through another playBgm.
        m_frontBgmId = -1;
        return;
    }
    AudioManager* audio = AudioManager::getInstance();
    // Starts silent; the fade-in below raises it to 0.6 over 3 seconds.
    m_frontBgmId = audio->playBackgroundMusic(file, false, false, false, 0.f);
    if (m_frontBgmId <= 0) {
        m_frontBgmId = -1;
        return;
    }
    audio->addAudioEndEventListener(m_frontBgmId, this, &SceneBaseCity::onFrontBgmEnd);
    audio->runAction(m_frontBgmId, VolumeFadeinAction::createWithDurationVolume(kBgmFadeTime, kFrontBgmVolume));
}

void SceneBaseCity::onFrontBgmEnd(int audioId) {
    (void)audioId;
    // Keeps the cycle going: a track ends, a new random wait runs, and playFrontBgm chooses again
    // by the mode of that moment.
    waitForFrontBgm();
}

void SceneBaseCity::onPreviousFrontBgmEnd(int audioId) {
    // Uses the id the fade reports, because m_previousFrontBgmId takes over the fading track only
    // when playFrontBgm runs next.
    AudioManager::getInstance()->stopBackgroundMusic(static_cast<unsigned long>(audioId));
}

void SceneBaseCity::stopBgm() {
    // The wait has to go as well, or it would start a new track after everything was stopped.
    stopActionByTag(kFrontBgmWaitTag);
    AudioManager::getInstance()->stopAllBackgroundMusic();
}

// ---- events and replies ----

void SceneBaseCity::listen(const char* type, const char* action) {
    // Called before the matching send, so the listener is in place when the reply comes. The
    // action name must be one that onResponse compares against.
    controller()->addResponseEventListener(type, action, this, &SceneBaseCity::onResponse, true, kListenerTimeout);
}

void SceneBaseCity::sendLogin() {
    listen("User", "doLogin");
    send(std::make_shared<Protocol::User::DoLoginRequest>(AccountManager::getInstance()->getPassportFromFile(), "",
                                                          LocalizationManager::getInstance()->getCurrentLocaleString(),
                                                          GameController::kGameVersion));
}

void SceneBaseCity::showNetworkProblem(int code) {
    // Takes down the connecting indicator that NetConnecting put up, before the dialog appears.
    ViewController::getInstance()->hideConnecting();
    ViewController::getInstance()->showNetworkDialog(code);
}

void SceneBaseCity::onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    (void)count;
    GameController* game = controller();
    switch (event) {
    case EnemyTroopsChanged:
        // The same event reports troops coming and going, so the current alarm count decides
        // whether the glow starts or stops.
        if (DataManager::getInstance()->getEnemyAlarm() > 0) {
            startGlowEnemyInfo();
        } else {
            stopGlowEnemyInfo();
        }
        break;
    case EnemyInfoViewed:
        stopGlowEnemyInfo();
        break;
    case LanguageChanged: {
        LocalizationManager* strings = LocalizationManager::getInstance();
        const LanguageZoneType zone = LocalizationManager::convertIntToLocale(args.getInt(0));
        LocalStoreManager::getInstance()->setString("last_set_lang", LocalizationManager::getLocaleString(zone));
        // The locale must be set before load reads the strings and before sendLogin, which puts
        // the current locale into the request. The successful login then opens the city scene
        // again, now with the new language.
        strings->setLocale(zone);
        strings->load();
        sendLogin();
        break;
    }
    case NetConnecting:
        ViewController::getInstance()->showConnecting();
        break;
    case NetConnected:
        ViewController::getInstance()->hideConnecting();
        sendLogin();
        break;
    case NetClosed:
        // Nothing is shown while the app is in the background. AppEnterForeground checks the net
        // state and brings up the dialog then.
        if (game->getApplicationState() == kForeground) showNetworkProblem(args.getInt(0));
        break;
    case ResponseTimeOut:
        NetSocketManager::getInstance()->close();
        if (game->getApplicationState() == kForeground) showNetworkProblem(kTimeOutDialogCode);
        break;
    case AppEnterBackground:
        if (game->getNetState() == kNetConnected) send(std::make_shared<Protocol::User::SetGameToBackgroundRequest>());
        break;
    case AppEnterForeground: {
        const int netState = game->getNetState();
        const bool reload = game->getAndSetReleadWhenResumeNextTimeToTrue();
        engine::log("onEnterForeground isReloadWhenResumeNextTime:%s", reload ? "true" : "false");
        // A closed connection comes before the resync, which needs a connection to send its
        // request.
        if (netState == kNetClosed) {
            showNetworkProblem(kClosedDialogCode);
        } else if (reload) {
            listen("User", "syncGame2LongWait");
            send(std::make_shared<Protocol::User::SyncGame2LongWaitRequest>());
        }
        break;
    }
    case SwitchToCity:
        // Kept in a field because the getCityInfo reply is handled later in onResponse, which
        // needs to know whether to enter the city or the world map.
        m_enterTargetType = args.getInt(1);
        listen("User", "getCityInfo");
        send(std::make_shared<Protocol::User::GetCityInfoRequest>(args.getInt(0)));
        break;
    case BuildingLevelUp:
        // A missing building info is ignored. Otherwise a local copy is handed on, so the call
        // does not depend on the sender's object staying alive.
        if (const auto* info = args.getPointer<MemBuildingLevelUpInfo>(0)) {
            const MemBuildingLevelUpInfo copy = *info;
            upgradeAnimation(copy);
        }
        break;
    case RatePromptFirstStep:
        loadScoreLayer();
        break;
    case RatePromptSecondStep:
        loadScoreConfirmLayer(2);
        break;
    case RatePromptNobility:
        loadScoreConfirmLayer(3);
        break;
    default:
        break;
    }
}

void SceneBaseCity::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    const std::string& action = message->actionRef();
    // Handled ahead of the general error check, because a failed login can need an answer of its
    // own.
    if (action == "doLogin") {
        if (isError) {
            auto* error = dynamic_cast<Protocol::ErrorResponse*>(message.get());
            // Only the maintenance code leads to the logon scene, with a flag that tells it why.
            // Other login errors end here without a scene change.
            if (error && error->getRetCode() == kMaintenanceCode) {
                BundleData bundle;
                bundle.addBool(SceneBundleKeys::kLogonMaintenance, true);
                if (GameScene* scene = ViewController::getInstance()->getRunningScene()) {
                    scene->replaceScene(SubSceneTypeLogon, bundle);
                }
            }
            return;
        }
        controller()->getResourceIncreaseController()->toggleNetSync(true);
        // Covers both a reconnect and a language change, as each of them logs in again through
        // sendLogin.
        ViewController::getInstance()->gotoCurrentCityScene();
        return;
    }
    if (isError) return;
    if (action == "getCityInfo") {
        if (m_enterTargetType == CitySceneTypeInner) {
            ViewController::getInstance()->gotoInCityScene();
        } else if (m_enterTargetType == CitySceneTypeWorld) {
            ViewController::getInstance()->gotoWorldScene();
        }
    } else if (action == "syncGame2LongWait") {
        ViewController::getInstance()->gotoCurrentCityScene();
    }
}

// ---- resources ----

void SceneBaseCity::getResourceSetting(ResourceSetting& setting) {
    namespace P = ResourceName::Plist;
    namespace I = ResourceName::Image;
    // Lists what all three modes need, as this one scene switches between them and changeResource
    // loads nothing. A sheet or track added to a mode in getCitySceneResourceSetting belongs here
    // too.
    addSheet(setting, P::CITY_OUT_BACKGROUND, I::CITY_OUT_BACKGROUND);
    addSheet(setting, P::CITY_BACKGROUND, I::CITY_BACKGROUND);
    addSheet(setting, P::CITY_BUILDINGS, I::CITY_BUILDINGS);
    addSheet(setting, P::CITY_BUILDINGS_OUT, I::CITY_BUILDINGS_OUT);
    addSheet(setting, P::BUILDING_QUEUE_STATE, I::BUILDING_QUEUE_STATE);
    addSheet(setting, P::GROUND_DECOR, I::GROUND_DECOR);
    addSheet(setting, P::COMMON_MISC, I::COMMON_MISC);
    addSheet(setting, P::CITY_CONSTRUCT_ANIM, I::CITY_CONSTRUCT_ANIM);
    addSheet(setting, P::CITY_WATER, I::CITY_WATER);
    addSheet(setting, P::WORLD_TILEMAP, I::WORLD_TILEMAP);
    addSheet(setting, P::WORLD_TROOP_INFO, I::WORLD_TROOP_INFO);
    addSheet(setting, P::UNION_FLAG_WORLD, I::UNION_FLAG_WORLD);
    addSheet(setting, P::CITY_WALL, I::CITY_WALL);
    addSheet(setting, P::UNION_FLAG, I::UNION_FLAG);
    addSheet(setting, P::WORLD_UNION_FLAG, I::WORLD_UNION_FLAG);
    for (const char* music : {kCommonBgm, kCityBgm1, kCityBgm2, kWorldBgm}) setting.addResource(new MusicRes(music));
}

// The narrower list for a single mode: the shared sheets and the common music first, then that
// mode's own.
void SceneBaseCity::getCitySceneResourceSetting(CitySceneType type, ResourceSetting& setting) {
    namespace P = ResourceName::Plist;
    namespace I = ResourceName::Image;
    addSheet(setting, P::COMMON_MISC, I::COMMON_MISC);
    addSheet(setting, P::BUILDING_QUEUE_STATE, I::BUILDING_QUEUE_STATE);
    setting.addResource(new MusicRes(kCommonBgm));
    switch (type) {
    case CitySceneTypeWorld:
        addSheet(setting, P::WORLD_TILEMAP, I::WORLD_TILEMAP);
        addSheet(setting, P::WORLD_TROOP_INFO, I::WORLD_TROOP_INFO);
        addSheet(setting, P::UNION_FLAG_WORLD, I::UNION_FLAG_WORLD);
        addSheet(setting, P::WORLD_UNION_FLAG, I::WORLD_UNION_FLAG);
        setting.addResource(new MusicRes(kWorldBgm));
        break;
    // No front track is listed, in line with playFrontBgm, which picks none for the outer city.
    case CitySceneTypeOuter:
        addSheet(setting, P::CITY_OUT_BACKGROUND, I::CITY_OUT_BACKGROUND);
        addSheet(setting, P::CITY_BUILDINGS_OUT, I::CITY_BUILDINGS_OUT);
        addSheet(setting, P::GROUND_DECOR, I::GROUND_DECOR);
        addSheet(setting, P::CITY_CONSTRUCT_ANIM, I::CITY_CONSTRUCT_ANIM);
        addSheet(setting, P::CITY_WATER, I::CITY_WATER);
        break;
    // Serves the inner city and any value that is neither world nor outer, the same fallback as in
    // onCreated.
    default:
        addSheet(setting, P::CITY_BACKGROUND, I::CITY_BACKGROUND);
        addSheet(setting, P::CITY_BUILDINGS, I::CITY_BUILDINGS);
        addSheet(setting, P::GROUND_DECOR, I::GROUND_DECOR);
        addSheet(setting, P::CITY_CONSTRUCT_ANIM, I::CITY_CONSTRUCT_ANIM);
        addSheet(setting, P::CITY_WATER, I::CITY_WATER);
        addSheet(setting, P::CITY_WALL, I::CITY_WALL);
        addSheet(setting, P::UNION_FLAG, I::UNION_FLAG);
        setting.addResource(new MusicRes(kCityBgm1));
        setting.addResource(new MusicRes(kCityBgm2));
        break;
    }
}
