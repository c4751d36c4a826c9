/*
 * Runs the stage between two sub-scenes. prepareShow compares the resources already loaded with
 * those the target needs, fills an unload and a load list and starts a half-second tick;
 * updatePerSecond then works through unloading and loading in turn. Item callbacks, the UI image
 * scan and the tick all feed getCurrentLoadPercent, which sets the goal the bar moves to. The bar
 * itself is part of the condition: checkLoadComplete switches scenes only once it reads 100 and
 * the scan is done. Separately, updatePerFrame keeps the head picture and the percent text in step
 * with the bar.
 */
#include "View/Login/SceneLoading.h"

#include <algorithm>
#include <cmath>

#include "Core/BaseResource.h"
#include "Core/GameScene.h"
#include "Core/ResourceManager.h"
#include "Core/SubSceneFactory.h"
#include "Core/UITexMemoryManager.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "View/Login/ContactUsPanel.h"
#include "View/Login/LogonDecor.h"
#include "View/Widget/BarProgressActions.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "base/Random.h"
#include "label/Label.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// The head shows from 4 to 94 percent inclusive, so it does not hang over either end of the bar.
constexpr int kHeadHiddenBelow = 4;
constexpr int kHeadHiddenAbove = 94;
constexpr float kHeadFullScaleAt = 20.f;
constexpr float kTipBackPadding = 29.f;
constexpr float kTipTextLift = 4.f;
constexpr float kScanCreepDivisor = 20.f;

// Null is accepted because the contact panel may not have been created. Visibility and the enabled
// flag change together, so a hidden widget does not stay enabled.
void setShown(engine::ui::Widget* widget, bool shown) {
    if (!widget) return;
    widget->setVisible(shown);
    widget->setEnabled(shown);
}

} // namespace

void SceneLoading::registerSubScene() {
    SubSceneFactory::registerSubScene(SubSceneTypeLoading, []() -> BaseSubScene* { return SceneLoading::create(); });
}

// Fails when the layout or one of its five widgets is missing, because the other methods use those
// pointers unchecked. Only the contact panel and the version label may be absent.
bool SceneLoading::init() {
    if (!BaseSubScene::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_root = reader->widgetFromJsonFile(kLayoutFile);
    if (!m_root) {
        engine::log("SceneLoading: %s cannot be read", kLayoutFile);
        return false;
    }
    getUILayer()->addWidget(m_root);
    LogonDecor::addPictures(getGameLayer());
    m_bar = dynamic_cast<engine::ui::LoadingBar*>(reader->getChildByPath(m_root, "imageview_loading_back/loading_resouce"));
    m_head = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(m_root, "imageview_loading_back/img_head"));
    m_tipBack = reader->getChildByPath(m_root, "imageview_tip_bg");
    m_tipText = m_tipBack ? dynamic_cast<engine::ui::Text*>(reader->getChildByPath(m_tipBack, "text_tip")) : nullptr;
    m_progressText = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(m_root, "text_progress"));
    if (!m_bar || !m_head || !m_tipBack || !m_tipText || !m_progressText) {
        engine::log("SceneLoading: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_head->setVisible(false);
    m_head->setAnchorPoint(engine::Point(0.945f, 0.5f));
    m_tipText->setClippingEnabled(false);
    m_contactPanel = ContactUsPanel::create();
    if (m_contactPanel) {
        // Puts the panel's right edge at x = 720: a panel 200 wide starts at 520.
        m_contactPanel->setPosition(engine::Point(720 - m_contactPanel->getSize().width, 0));
        m_root->addChild(m_contactPanel);
    }
    if (engine::Label* version = LogonDecor::createVersionLabel()) getUILayer()->addChild(version);
    schedule(schedule_selector(SceneLoading::updatePerFrame));
    return true;
}

// The scan may still be running when the scene leaves, so its listener is removed before it could
// call back into this scene. The manager is asked for only if it already exists.
void SceneLoading::onExit() {
    unschedule(schedule_selector(SceneLoading::updatePerSecond));
    if (UITexMemoryManager::hasInstance()) UITexMemoryManager::getInstance()->removeScanUIImageCompleteListener();
    BaseSubScene::onExit();
}

// Needs a successful init, since it uses m_bar at once. Every counter and flag is reset here, so a
// new run does not start from the state of an earlier one.
void SceneLoading::prepareShow(int fromType, int toType, const BundleData& bundle) {
    m_fromType = fromType;
    m_toType = toType;
    m_bundle = bundle;
    m_loadedSetting = ResourceSetting();
    m_targetSetting = ResourceSetting();
    ResourceManager::getInstance()->getLoadedResourceSetting(m_loadedSetting);
    BaseSubScene::getResourceSettingByType(toType, m_targetSetting);
    m_loadList.clear();
    m_unloadList.clear();
    m_targetSetting.getMoreItems(m_loadedSetting, m_loadList);
    m_loadedSetting.getMoreItems(m_targetSetting, m_unloadList);
    m_loadingIndex = 0;
    m_loadedIndex = 0;
    m_loadPhase = false;
    m_switched = false;
    m_bar->stopAllActions();
    m_bar->setPercent(0);
    if (fromType == SubSceneTypeLogon) {
        startShowLoginOnlyView();
    } else {
        hideLoginOnlyView();
    }
    // With both lists empty and the scan already done, no other step moves the bar, and
    // checkLoadComplete would wait for 100 percent without end.
    if (m_loadList.empty() && m_unloadList.empty()) m_bar->runAction(BarProgressTo::create(kBarDuration, 100.f));
    UITexMemoryManager* textures = UITexMemoryManager::getInstance();
    if (textures->isUIImagesScanned()) {
        // An earlier scan leaves the whole bar to the resources, and progress 1 satisfies the scan
        // test in checkLoadComplete.
        m_scanShare = 0.f;
        m_scanProgress = 1.f;
    } else {
        // Set before the scan starts, so that a scan completing at once is not overwritten with 0.
        m_scanProgress = 0.f;
        m_scanShare = kScanShare;
        startUIImageScan();
    }
    m_ticking = true;
    schedule(schedule_selector(SceneLoading::updatePerSecond), kTickInterval);
}

void SceneLoading::startUIImageScan() {
    UITexMemoryManager::getInstance()->scanUIImages(this, &SceneLoading::onTexScanComplete);
}

// The scan owns m_scanShare of the bar, the lists the rest. With 3 unloads, 5 loads, 2 of them
// loaded, a share of 0.1 and no scan progress, 5 of 8 gives 0.625 * 0.9 = 0.5625, which
// updateSliderPercent floors to 56. Empty lists count as finished, which also avoids dividing by
// zero.
float SceneLoading::getCurrentLoadPercent() const {
    const int unloadCount = static_cast<int>(m_unloadList.size());
    const int total = unloadCount + static_cast<int>(m_loadList.size());
    const int done = m_loadPhase ? m_loadedIndex + unloadCount : m_loadedIndex;
    const float fraction = total < 1 ? 1.f : static_cast<float>(done) / static_cast<float>(total);
    return m_scanShare * m_scanProgress + fraction * (1.f - m_scanShare);
}

void SceneLoading::updateSliderPercent() {
    // An earlier move still running would pull the bar towards its old goal alongside the new one.
    m_bar->stopAllActions();
    const float target = std::floor(100.f * getCurrentLoadPercent());
    m_bar->runAction(BarProgressTo::create(kBarDuration, target));
}

void SceneLoading::incrementLoadedIndex() {
    ++m_loadedIndex;
    updateSliderPercent();
}

void SceneLoading::onTexureLoad(engine::Texture2D*) {
    incrementLoadedIndex();
}

void SceneLoading::onTexScanComplete() {
    // Exactly 1, as checkLoadComplete compares with equality.
    m_scanProgress = 1.f;
    updateSliderPercent();
}

// All unloads go in one tick, the next tick only changes phase, and later ticks start one load
// each. Two unloads and three loads thus take five ticks before the last load has started.
void SceneLoading::updatePerSecond(float) {
    if (!m_ticking) return;
    if (!m_loadPhase) {
        if (m_loadingIndex < static_cast<int>(m_unloadList.size())) {
            while (m_loadingIndex < static_cast<int>(m_unloadList.size())) {
                m_unloadList[m_loadingIndex]->unload();
                incrementLoadingIndex();
                incrementLoadedIndex();
            }
        } else {
            // Both indices start over for the load list; getCurrentLoadPercent adds the unload
            // count back, so the bar does not drop.
            m_loadingIndex = 0;
            m_loadedIndex = 0;
            m_loadPhase = true;
        }
    } else if (m_loadingIndex < static_cast<int>(m_loadList.size())) {
        BaseResource* item = m_loadList[m_loadingIndex];
        auto* sheet = dynamic_cast<PlistImageRes*>(item);
        if (item->getResType() != ResourceKindPlistImage || !sheet) {
            item->load();
            incrementLoadingIndex();
            incrementLoadedIndex();
        } else {
            // The sheet is only started here and counts as loaded when onTexureLoad is called, so
            // m_loadingIndex can run ahead of m_loadedIndex.
            incrementLoadingIndex();
            sheet->loadTexture(this, &SceneLoading::onTexureLoad);
        }
    }
    if (m_loadPhase && m_loadedIndex >= static_cast<int>(m_loadList.size()) && m_scanProgress < 1.f) {
        // While only the scan is outstanding, each tick covers a twentieth of the remaining gap:
        // 0, 0.05, 0.0975. The bar keeps moving without claiming the scan has ended.
        m_scanProgress += (1.f - m_scanProgress) / kScanCreepDivisor;
        updateSliderPercent();
    }
    checkLoadComplete();
}

void SceneLoading::checkLoadComplete() {
    if (!m_loadPhase || m_switched) return;
    if (m_loadedIndex < static_cast<int>(m_loadList.size())) return;
    // The bar takes half a second to reach its goal, so the switch usually waits for a later tick
    // than the one that finished the work.
    if (m_bar->getPercent() != 100 || m_scanProgress != 1.f) return;
    // Set before the switch, so that neither a further tick nor a second call can start it again.
    m_ticking = false;
    m_switched = true;
    unschedule(schedule_selector(SceneLoading::updatePerSecond));
    // The textures are cached now; registering the frames is quick.
    for (BaseResource* item : m_loadList)
        if (item->getResType() == ResourceKindPlistImage) item->load();
    GameScene* scene = ViewController::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("SceneLoading: no game scene to show %d in", m_toType);
        return;
    }
    // The switch takes this scene off the stage; the game scene keeps it to the frame's end.
    const BundleData bundle = m_bundle;
    scene->forceReplaceScene(m_toType, bundle);
}

void SceneLoading::updatePerFrame(float) {
    const int percent = m_bar->getPercent();
    if (percent < kHeadHiddenBelow || percent > kHeadHiddenAbove) {
        m_head->setVisible(false);
    } else {
        const float width = m_bar->getSize().width;
        m_head->setVisible(true);
        // The position counts from the bar's middle: at 25 percent of a 600 wide bar, 150 - 300
        // gives -150.
        m_head->setPositionX(width * static_cast<float>(percent) / 100.f - width / 2);
        // The head grows with the bar up to 20 percent; at 10 it has half its width.
        m_head->setScaleX(std::min(1.f, static_cast<float>(percent) / kHeadFullScaleAt));
    }
    // The text is formatted anew only when the number changes, not every frame.
    if (percent != m_shownPercent) updateLoadProgressView();
}

void SceneLoading::updateLoadProgressView() {
    // Remembered so that updatePerFrame can skip formatting until the number changes.
    m_shownPercent = m_bar->getPercent();
    const std::string percent = std::to_string(m_shownPercent);
    m_progressText->setText(
        LocalizationManager::getInstance()->formatString("loading_ui_txt_current_progress", 1, percent.c_str()));
}

void SceneLoading::startShowLoginOnlyView() {
    setShown(m_tipBack, true);
    setShown(m_progressText, true);
    if (m_contactPanel) {
        setShown(m_contactPanel, true);
        m_contactPanel->setTouchEnabled(true);
    }
    m_tipText->setText(getRandomTipString());
    // The text must be set before it is measured. A tip 60 high gives a background of 60 + 29 = 89
    // and puts the text at 44.5 + 4 = 48.5.
    const engine::Size textSize = m_tipText->getContentSize();
    m_tipText->setSize(textSize);
    const engine::Size backSize(m_tipBack->getSize().width, textSize.height + kTipBackPadding);
    m_tipBack->setSize(backSize);
    m_tipText->setPositionY(kTipTextLift + backSize.height / 2);
    updateLoadProgressView();
}

void SceneLoading::hideLoginOnlyView() {
    setShown(m_tipBack, false);
    setShown(m_progressText, false);
    setShown(m_contactPanel, false);
}

std::string SceneLoading::getRandomTipString() {
    const std::vector<std::string>* tips = LocalizationManager::getInstance()->getStringArray("loading_ui_txt_tips");
    // A missing or empty list gives an empty tip and keeps the modulo below from dividing by zero.
    if (!tips || tips->empty()) return "";
    return (*tips)[static_cast<std::size_t>(engine::lrand48()) % tips->size()];
}
