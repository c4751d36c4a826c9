/*
 * Runs a guide as a walk over steps read from a JSON script. Starting a guide picks the script,
 * takes a reference to the overlay and asks for step 1; the walk then shows steps until no further
 * one is requested or the guide ends. Game signals are passed on to the overlay, whose requests
 * for a next step come back into the walk. The overlay pointer is the shared state that tells
 * whether a guide runs. It is the one target held by a reference; the ground, the bars and the
 * city scene are plain pointers.
 */
#include "View/Guide/GuideManager.h"

#include "Base/AudioManager.h"
#include "Core/BaseSubScene.h"
#include "Core/GuideHooks.h"
#include "Base/CountlyJni.h"
#include "Base/LocalStoreManager.h"
#include "Service/ServiceHooks.h"
#include "Core/ViewController.h"
#include "Service/HandlerHooks.h"
#include "Model/DataManager.h"
#include "Model/BuildingType.h"
#include "Model/MemBuilding.h"
#include "Net/JsonRead.h"
#include "Protocol/TaskMessages.h"
#include "Util/AssetFile.h"
#include "Service/TaskUtil.h"
#include "Core/SubSceneRoles.h"
#include "Util/SaturatingMath.h"
#include "View/Guide/GuideLayer.h"
#include "View/Guide/GuideTargets.h"
#include "Core/Dialog/BaseDialog.h"
#include "View/Widget/DialogTypes.h"
#include "base/Log.h"
#include "ui/UILayer.h"

#include <algorithm>
#include <memory>

VARNHELM_DEFINE_SINGLETON(GuideManager)

namespace {

// These two values are compared with a building's inner field, and kInner also with a ground's
// region.
constexpr int kInner = 1;
constexpr int kOuter = 0;

// Tasks of the newcomer guide whose rewards the guide claims by itself.
constexpr int kNewerTaskIds[] = {301, 2, 315, 316, 317, 318, 82, 83, 84};

// Packs a position into the form used by relatedYX: y 3 and x 4 give 34. Slots stay distinct only
// while x is 0 to 9. The product is taken in 64 bits so that a large y cannot overflow before the
// narrowing.
int slotOf(const MemBuilding& building) {
    return SaturatingMath::to32(int64_t{building.y} * 10 + building.x);
}

// A null node, or one that is not a GuideGround, fails the cast and counts as not inner.
bool isInnerGround(engine::Node* ground) {
    auto* city = dynamic_cast<GuideGround*>(ground);
    return city && city->getRegion() == kInner;
}

LocalStoreManager* prefs() {
    return LocalStoreManager::getInstance();
}

} // namespace

GuideManager::GuideManager() {
    // Both hooks ask hasInstance first, so a call that comes while no manager exists does not
    // reach for one.
    GuideHooks::guideRunning.install([] { return GuideManager::hasInstance() && GuideManager::getInstance()->isGuideState(); });
    GuideHooks::subSceneLeft.install([](BaseSubScene* scene) {
        if (GuideManager::hasInstance()) GuideManager::getInstance()->removeTargetScene(scene);
    });
}

GuideManager::~GuideManager() {
    // Gives back the reference taken in setTargetLayer.
    if (m_guideLayer) m_guideLayer->release();
}

bool GuideManager::init() {
    clearLayer();
    m_targetGround = nullptr;
    m_cityTopBar = nullptr;
    m_bottomBar = nullptr;
    m_cityScene = nullptr;
    m_soundId = -1;
    m_guideType = GuideTypeNone;
    initGuideType(GuideTypeNewcomer);
    return true;
}

void GuideManager::installHandlerHooks() {
    HandlerHooks::guideSignal.install(
        [](const std::string& signal) { GuideManager::getInstance()->triggerSignal(signal); });
    HandlerHooks::guideShown.install([](int guideType) { GuideManager::getInstance()->showGuideType(guideType); });
}

// ---- targets ----

void GuideManager::clearLayer() {
    // Drops only the manager's reference; the layer stays in its parent, so callers that want it
    // off the screen remove it themselves.
    if (!m_guideLayer) return;
    GuideLayer* layer = m_guideLayer;
    m_guideLayer = nullptr;
    // The layer may be running the signal that ended it: let it go when the frame ends.
    layer->autorelease();
}

void GuideManager::setTargetLayer(GuideLayer* layer) {
    // Setting the same layer again must not add a second reference, since only one is given back
    // later.
    if (layer == m_guideLayer) return;
    if (layer) layer->retain();
    clearLayer();
    m_guideLayer = layer;
}

void GuideManager::setTargetGround(engine::Node* ground) {
    m_targetGround = ground;
}

void GuideManager::removeTargetScene(BaseSubScene* scene) {
    if (scene && scene == m_cityScene) m_cityScene = nullptr;
}

// ---- scripts ----

std::string GuideManager::getScriptPath(int guideType) const {
    switch (guideType) {
    case GuideTypeNewcomer:
        return "Guide/guideconfig.json";
    case GuideTypeSecondCity:
        return "Guide/guidesecondcity.json";
    // The task dialog counts when it is on top, or at index 0 below others. With a single dialog
    // taskFirst is false and the top test decides alone.
    case GuideTypeBattle: {
        ViewController* view = ViewController::getInstance();
        BaseDialog* top = view->getTopDialog();
        BaseDialog* first = view->getDialogAtIndex(0);
        const bool taskOnTop = top && top->getDialogType() == DialogTypes::kTask;
        const bool taskFirst = view->getDialogCount() > 1 && first && first->getDialogType() == DialogTypes::kTask;
        return taskOnTop || taskFirst ? "Guide/guidebattle.json" : "Guide/guidebattle_1.json";
    }
    case GuideTypeLostOneCity:
        return "Guide/guidelostonecity.json";
    case GuideTypeLostAllCity:
        return "Guide/guidelostallcity.json";
    default:
        return std::string();
    }
}

void GuideManager::initGuideType(int guideType) {
    // The type is set even when it has no script; the steps loaded before then stay in place.
    m_guideType = guideType;
    const std::string path = getScriptPath(guideType);
    if (!path.empty()) initData(path);
}

bool GuideManager::initData(const std::string& path) {
    // Clearing comes first, so each failure below leaves no steps rather than those of the
    // previous script.
    m_steps.clear();
    std::string text;
    if (!asset::readTextFile(path, text)) {
        engine::log("GuideManager: cannot read %s", path.c_str());
        return false;
    }
    Json::Value root;
    std::string error;
    if (!JsonRead::parseNetwork(text, root, &error)) {
        engine::log("GuideManager: %s is not valid JSON: %s", path.c_str(), error.c_str());
        return false;
    }
    const Json::Value& list = JsonRead::member(root, "guideList");
    if (!list.isArray()) {
        engine::log("GuideManager: %s has no guideList", path.c_str());
        return false;
    }
    for (const Json::Value& entry : list) {
        m_steps.emplace_back();
        m_steps.back().decode(entry);
    }
    return true;
}

const MemGuideConfig* GuideManager::findStep(int id) const {
    for (const MemGuideConfig& step : m_steps) {
        if (step.id == id) return &step;
    }
    return nullptr;
}

bool GuideManager::getConfigById(int id, MemGuideConfig& out) const {
    const MemGuideConfig* step = findStep(id);
    if (!step) return false;
    // The output is written only when the step exists; on false the caller's config is unchanged.
    out.refresh(*step);
    return true;
}

// ---- starting a guide ----

void GuideManager::showGuideType(int guideType) {
    showGuideType(guideType, nullptr);
}

void GuideManager::showGuideType(int guideType, GuideLayer* layer) {
    // The battle guide starts once per local store. The second-city flag is not tested here but in
    // checkDoSecondGuide.
    if (guideType == GuideTypeBattle && prefs()->getBoolean(StoreKey::SAVE_GUIDE_BATTLE, false)) return;
    if (!layer) {
        if (!m_cityScene) return;
        layer = GuideLayer::create();
        if (!layer) return;
        m_cityScene->getUILayer()->addWidget(layer);
    }
    if (guideType != m_guideType) initGuideType(guideType);
    // The old overlay leaves the screen while the manager still holds its reference;
    // setTargetLayer then lets it go.
    if (m_guideLayer && m_guideLayer != layer) m_guideLayer->removeFromParent();
    setTargetLayer(layer);
    if (guideType == GuideTypeBattle) prefs()->setBoolean(StoreKey::SAVE_GUIDE_BATTLE, true);
    if (guideType == GuideTypeSecondCity) prefs()->setBoolean(StoreKey::SAVE_GUIDE_SECOND_CITY, true);
    initLayerWithStepId(1);
}

// ---- step validity ----

bool GuideManager::checkStartBuildValid(int kind, int inner, const Buildings& buildings, int yx) {
    // A building of this kind blocks the step wherever it stands, while the slot test looks at one
    // side only. For yx 34 and inner 1, a building at x 4, y 3 blocks when its inner is 1 but not
    // when it is 0. An empty list passes.
    for (const MemBuilding* building : buildings) {
        if (!building) continue;
        if (building->bid == kind) return false;
        if (building->inner == inner && slotOf(*building) == yx) return false;
    }
    return true;
}

bool GuideManager::checkBuildExistByLevelPos(int kind, int inner, const Buildings& buildings, int yx, int level) {
    // The level must match exactly, so a building already raised to 2 fails a test for level 1.
    return std::any_of(buildings.begin(), buildings.end(), [&](const MemBuilding* b) {
        return b && b->bid == kind && b->inner == inner && slotOf(*b) == yx && b->level == level;
    });
}

bool GuideManager::checkStepValid(int id) const {
    // Only the newcomer guide has conditions. Its cases are tied to the script's step ids, so
    // renumbering the script means changing this switch too. A step missing from the script is
    // tested with slot 0.
    if (m_guideType != GuideTypeNewcomer) return true;
    DataManager* store = DataManager::getInstance();
    Buildings buildings;
    store->getBuildings(buildings);
    const MemGuideConfig* step = findStep(id);
    const int yx = step ? step->relatedYX : 0;
    switch (id) {
    case 1:
        return checkStartBuildValid(BuildingType::House, kInner, buildings, yx);
    case 2: {
        if (!isInnerGround(m_targetGround)) return false;
        // The inner side's building wins, so the answer does not hang on the list's order.
        const MemBuilding* found = nullptr;
        for (const MemBuilding* b : buildings) {
            if (!b || slotOf(*b) != yx) continue;
            if (!found || (b->inner == kInner && found->inner != kInner)) found = b;
        }
        return found && found->bid == BuildingType::House && found->level < 2;
    }
    case 3: {
        // Exactly one queue entry is accepted, and it must be a level 1 house; a second job in the
        // queue makes the step invalid.
        const auto& queue = store->getBuildingQueueTable();
        if (queue.size() != 1) return false;
        const MemBuilding* entry = queue.begin()->second.get();
        return entry && entry->bid == BuildingType::House && entry->level == 1;
    }
    case 4:
        return isInnerGround(m_targetGround);
    case 5:
        return checkStartBuildValid(BuildingType::Farmland, kOuter, buildings, yx);
    case 6:
        return checkStartBuildValid(BuildingType::LumberMill, kOuter, buildings, yx);
    case 7:
        return checkStartBuildValid(BuildingType::Quarry, kOuter, buildings, yx);
    case 8:
        return checkStartBuildValid(BuildingType::IronMine, kOuter, buildings, yx);
    case 10:
        return checkStartBuildValid(BuildingType::Hotel, kInner, buildings, yx);
    case 11:
        return checkStartBuildValid(BuildingType::Office, kInner, buildings, yx);
    case 12:
        // Steps 12 and 13 differ in the hero count as well as the building: none yet for the
        // first, exactly one for the second.
        return checkBuildExistByLevelPos(BuildingType::Hotel, kInner, buildings, yx, 1) && store->getTotalHeroCount() == 0;
    case 13:
        return checkBuildExistByLevelPos(BuildingType::Office, kInner, buildings, yx, 1) && store->getTotalHeroCount() == 1;
    case 15:
        return TaskUtil::getTaskCompleteCount() > 0;
    case 9:
    case 14:
    case 16:
        return true;
    default:
        return false;
    }
}

bool GuideManager::checkDoSecondGuide() {
    LocalStoreManager* store = prefs();
    if (store->getBoolean(StoreKey::SAVE_GUIDE_SECOND_CITY, false)) return false;
    DataManager* data = DataManager::getInstance();
    const std::size_t cities = data->getCityList().size();
    // Outside one or two cities the flag is set, so later calls stop at the test above.
    if (cities == 0 || cities > 2) {
        store->setBoolean(StoreKey::SAVE_GUIDE_SECOND_CITY, true);
        return false;
    }
    const int currentCity = data->getCurrentCityId();
    const int firstCity = store->getInt(StoreKey::LAST_LOGIN_CITY_ID, 0);
    if (cities == 1) {
        // With one city its id is stored once, 0 meaning not stored yet. When a second city
        // appears, the guide is due only while the other city is current: stored 7 and current 9
        // give true, 7 and 7 give false.
        if (firstCity == 0) store->setInt(StoreKey::LAST_LOGIN_CITY_ID, currentCity);
        return false;
    }
    return firstCity != currentCity;
}

// ---- showing steps ----

void GuideManager::initLayerWithStepId(int id) {
    // Shows the given step even if checkStepValid would refuse it; triggerStepId moves past
    // refused steps instead.
    walkFrom(id, false);
}

void GuideManager::triggerStepId(int id) {
    walkFrom(id, true);
}

// A step without a sub-step ends while it is being shown and asks for its next step from inside
// the layer; that request is only noted here and the walk below takes it, so a script whose
// steps lead back cannot recurse.
void GuideManager::walkFrom(int id, bool skipInvalid) {
    if (!m_guideLayer) return;
    // A request from inside a running step only fills the walk's record. If one step makes
    // several, the last one counts.
    if (m_walk) {
        m_walk->next = id;
        m_walk->skipInvalid = skipInvalid;
        m_walk->hasNext = true;
        return;
    }
    Walk walk;
    m_walk = &walk;
    // The steps passed since a sub-step was last shown.
    std::vector<int> passed;
    for (;;) {
        // Moves on to the next valid step: with farmland already built and no lumber mill, id 5
        // becomes 6 if the slot of step 6 is free. Ids are compared with the number of steps, so a
        // script must number them from 1 without gaps. With 16 steps, a request for 17 ends the
        // guide.
        if (skipInvalid) {
            while (!checkStepValid(id) && id > 0 && id < maxStep()) ++id;
            if (id > maxStep()) {
                endGuide();
                break;
            }
        }
        // Catches a circle of steps that show nothing: if 5 leads to 6 and 6 back to 5, passed
        // holds 5 and 6 when 5 comes up again, and the guide ends instead of looping forever.
        if (std::find(passed.begin(), passed.end(), id) != passed.end()) {
            engine::log("GuideManager: step %d loops back without showing anything; the guide ends", id);
            endGuide();
            break;
        }
        showStep(id);
        // The step may have ended the guide, so the layer is tested before its sub-step is read
        // below.
        if (!m_guideLayer || !walk.hasNext) break;
        // A positive sub-step id means something was shown, so returning to an earlier step after
        // it is no empty loop.
        if (m_guideLayer->getSubStep().id > 0)
            passed.clear();
        else
            passed.push_back(id);
        id = walk.next;
        skipInvalid = walk.skipInvalid;
        walk.hasNext = false;
    }
    // The record lives on this call's stack, so the pointer must be cleared on the way out. The
    // loop therefore leaves by break, never by return.
    m_walk = nullptr;
}

void GuideManager::showStep(int id) {
    MemGuideConfig config;
    if (!getConfigById(id, config)) return;
    BaseSubScene* scene = ViewController::getInstance()->getCurrentSubScene();
    // Types 0 and 1 ask for the outer and inner ground; another value keeps the current view.
    // Dialogs are closed only when a switch is really needed.
    if (auto* city = dynamic_cast<GuideCityScene*>(scene)) {
        if (config.initGroundType == 0 && city->getCitySceneType() != CitySceneTypeOuter) {
            scene->removeAllDialogs();
            city->loadOuter();
        } else if (config.initGroundType == 1 && city->getCitySceneType() != CitySceneTypeInner) {
            scene->removeAllDialogs();
            city->loadInner();
        }
    }
    // Switching the view may have ended or replaced the guide.
    if (!m_guideLayer) return;
    m_guideLayer->prepareShow(config);
}

void GuideManager::endGuide() {
    GuideLayer* layer = m_guideLayer;
    if (!layer) return;
    // This extra reference keeps the layer alive through its removal. The manager lets go of it
    // first, so code that runs during the removal finds no current layer and a nested endGuide
    // returns at once.
    layer->retain();
    setTargetLayer(nullptr);
    layer->removeFromParent();
    layer->autorelease();
    m_targetGround = nullptr;
}

void GuideManager::triggerSignal(const std::string& name) {
    if (!m_guideLayer) return;
    // The reward is claimed before the signal goes on, because the signal may end the guide. The
    // layer is tested again afterwards, since sending a request runs code outside this class.
    if (m_guideType == GuideTypeNewcomer) getNewerTaskReward();
    if (!m_guideLayer) return;
    GuideLayer* layer = m_guideLayer;
    // Handling the signal can end the guide and drop the manager's reference, so one is held
    // across the call.
    layer->retain();
    layer->onTriggerSignal(name);
    layer->release();
}

// ---- progress ----

int GuideManager::getSavedStep() const {
    return prefs()->getInt(StoreKey::SAVE_GUIDE_STEP, 0);
}

void GuideManager::saveStep(int step) {
    // The comparison must come before the write. With 3 saved, saving 3 again sends no event,
    // while saving 4 sends one.
    if (step != getSavedStep()) CountlyJni::sendEventGuideStep(step);
    prefs()->setInt(StoreKey::SAVE_GUIDE_STEP, step);
}

void GuideManager::getNewerTaskReward() {
    const int tid = TaskUtil::getFirstTaskCompleteTid();
    if (tid <= 0 || tid == m_lastRewardTid) return;
    if (std::find(std::begin(kNewerTaskIds), std::end(kNewerTaskIds), tid) == std::end(kNewerTaskIds)) return;
    // Remembered before sending, so further signals that arrive while the same task is still first
    // do not ask for its reward again.
    m_lastRewardTid = tid;
    ServiceHooks::sendRequest(std::make_shared<Protocol::Task::GetRewardRequest>(tid));
}

// ---- ground, sound and HUD ----

void GuideManager::moveGround(const MemGuideGroundMoveInfo& info) {
    // A scale of zero or less means that the step moves no ground, and it lights up no slot
    // either.
    if (info.scale <= 0.f) return;
    auto* ground = dynamic_cast<GuideGround*>(m_targetGround);
    if (!ground) return;
    ground->guideMoveSlot(info.yx, engine::Point(static_cast<float>(info.positionX), static_cast<float>(info.positionY)),
                          info.scale);
    ground->lightUpYx(info.yx);
}

void GuideManager::playSound(const std::string& path) {
    // Only one guide sound is tracked, so the previous one is stopped before its id is
    // overwritten.
    stopSound();
    m_soundId = AudioManager::getInstance()->playEffect(path);
}

void GuideManager::stopSound() {
    // A negative id means no sound; the test also keeps the cast to unsigned valid.
    if (m_soundId < 0) return;
    AudioManager::getInstance()->stopEffect(static_cast<unsigned>(m_soundId));
    m_soundId = -1;
}

void GuideManager::manageExtraOption(int option) {
    // A bar that is unset or lacks the guide interface gives null here, and its options then do
    // nothing.
    auto* topBar = dynamic_cast<GuideTopBar*>(m_cityTopBar);
    auto* bottomBar = dynamic_cast<GuideBottomBar*>(m_bottomBar);
    switch (option) {
    case GuideExtraOptionShowTopBarButtons:
        if (topBar) topBar->showGuideButtonsOnce();
        break;
    case GuideExtraOptionSwitchCityEffect:
        if (auto* dialog = ViewController::getInstance()->getDialogOf<GuideEffectDialog>(DialogTypes::kSwitchCity))
            dialog->showGuideEffect();
        break;
    case GuideExtraOptionBottomBarScrollLeft:
        if (bottomBar) bottomBar->scrollViewScrollToLeft();
        break;
    case GuideExtraOptionFireBattleGuide:
        if (topBar) {
            topBar->fireBattleGuide();
            // The glow is started before the position is read, as that position holds while the
            // glow shows. It is written straight into the layer's own sub-step through the
            // reference.
            if (m_guideLayer) m_guideLayer->getSubStep().touchRectY = topBar->getBattleGuideTouchRectY();
        }
        break;
    case GuideExtraOptionOpenBuildingQueue:
        if (bottomBar) bottomBar->openBuildingQueuePanel();
        break;
    default:
        break;
    }
}
