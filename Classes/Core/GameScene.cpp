#include "Core/GameScene.h"

#include "Core/BaseSubScene.h"
#include "Core/ResourceManager.h"
#include "Core/SubSceneRoles.h"
#include "Core/SubSceneType.h"
#include "Core/Overlay/GlobalMaskLayer.h"
#include "base/Log.h"

bool GameScene::init() {
    if (!Scene::init()) return false;
    m_overlayLayer = engine::ui::UILayer::create();
    if (!m_overlayLayer) return false;
    addChild(m_overlayLayer, kOverlayZOrder);
    m_currentSubScene = nullptr;
    m_globalMaskLayer = nullptr;
    return true;
}

void GameScene::onEnter() {
    Scene::onEnter();
    replaceScene(SubSceneTypeLogon);
}

void GameScene::replaceScene(int type, const BundleData& bundle) {
    if (!m_currentSubScene) {
        ResourceSetting setting;
        BaseSubScene::getResourceSettingByType(type, setting);
        ResourceManager::getInstance()->loadResource(setting);
        forceReplaceScene(type, bundle);
        return;
    }
    const int previousType = m_currentSubScene->getType();
    BaseSubScene* loading = forceReplaceScene(SubSceneTypeLoading, BundleData());
    if (auto* loader = dynamic_cast<LoadingSubScene*>(loading)) {
        loader->prepareShow(previousType, type, bundle);
        return;
    }
    // Without a loading scene the game would be left with no sub-scene: switch directly,
    // keeping the loaded resources as they are.
    engine::log("no loading sub-scene; switching to %d directly", type);
    forceReplaceScene(type, bundle);
}

BaseSubScene* GameScene::forceReplaceScene(int type, const BundleData& bundle) {
    if (m_currentSubScene) {
        BaseSubScene* old = m_currentSubScene;
        m_currentSubScene = nullptr;
        // The loading sub-scene forces the switch from its own code: it lives to the frame's end.
        old->retain();
        old->removeFromParent();
        old->autorelease();
    }
    BaseSubScene* next = BaseSubScene::createSubSceneByType(type);
    // The engine's dynamic-font renderer would drop its unused fonts here; it has none.
    if (!next) return nullptr;
    addChild(next);
    m_currentSubScene = next;
    next->setLocalZOrder(0);
    next->onCreated(bundle);
    return next;
}

void GameScene::addToast(engine::Node* toast) {
    if (toast) m_overlayLayer->addChild(toast, kToastZOrder);
}

void GameScene::addScroll(engine::Node* scrollEffect) {
    if (scrollEffect) addChild(scrollEffect, kOverlayZOrder);
}

// ---- global overlays ----

namespace {

GlobalMaskLayer* maskOf(engine::Node* node) {
    return static_cast<GlobalMaskLayer*>(node);
}

// The layer in slot, made and added to the overlay layer when there is none; null when it
// cannot be built. The network dialog's layer stays under the toasts.
GlobalMaskLayer* ensureMaskLayer(engine::ui::UILayer* overlay, engine::Node*& slot, bool onTop) {
    if (!slot) {
        GlobalMaskLayer* layer = GlobalMaskLayer::create();
        if (!layer) return nullptr;
        overlay->addChild(layer, 0);
        if (onTop) layer->setLocalZOrder(GameScene::kOverlayZOrder);
        slot = layer;
    }
    return maskOf(slot);
}

} // namespace

void GameScene::showRequesting() {
    if (GlobalMaskLayer* mask = ensureMaskLayer(m_overlayLayer, m_globalMaskLayer, true)) mask->showRequesting();
}

void GameScene::showConnecting() {
    if (GlobalMaskLayer* mask = ensureMaskLayer(m_overlayLayer, m_globalMaskLayer, true)) mask->showConnecting();
}

void GameScene::showNetworkDialog(int kind) {
    if (GlobalMaskLayer* mask = ensureMaskLayer(m_overlayLayer, m_globalMaskLayer, false))
        mask->showNetworkDialog(kind);
}

void GameScene::hideRequesting() {
    if (!m_globalMaskLayer) return;
    GlobalMaskLayer* mask = maskOf(m_globalMaskLayer);
    if (!mask->isNetworkDialogShown() && !mask->isConnectingShown()) {
        mask->removeFromParent();
        m_globalMaskLayer = nullptr;
        return;
    }
    mask->hideRequesting();
}

void GameScene::hideConnecting() {
    if (!m_globalMaskLayer) return;
    GlobalMaskLayer* mask = maskOf(m_globalMaskLayer);
    if (!mask->isNetworkDialogShown() && !mask->isRequestingShown()) {
        mask->removeFromParent();
        m_globalMaskLayer = nullptr;
        return;
    }
    mask->hideConnecting();
}
