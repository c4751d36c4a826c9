#include "Core/Overlay/GlobalMaskLayer.h"

#include "2d/Layer.h"
#include "Core/EditTextManager.h"
#include "Base/WebView.h"
#include "Net/NetSocketManager.h"
#include "Util/DeviceUtil.h"
#include "Util/GraphicsUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Core/Overlay/ConnectAbortPanel.h"
#include "Core/Overlay/GlobalUnvisitableMask.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "ui/Button.h"

namespace {

constexpr const char* kLayoutFile = "TarnholtUI/game_global_mask_layer.json";
constexpr const char* kNoNetworkKey = "toast_message_network_unavailable";

void defaultReconnect() {
    NetSocketManager* socket = NetSocketManager::getInstance();
    socket->close();
    socket->connect();
}

void askTextInputToClose() {
    if (EditTextManager::hasInstance() && EditTextManager::getInstance()->isEditState())
        EditTextManager::getInstance()->forceHideEditTextFromCpp();
}

} // namespace

Hook<void()> GlobalMaskLayer::reconnector("GlobalMaskLayer::reconnector", defaultReconnect);
Hook<void()> GlobalMaskLayer::textInputCloser("GlobalMaskLayer::textInputCloser", askTextInputToClose);

bool GlobalMaskLayer::init() {
    if (!UILayer::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_root = reader->widgetFromJsonFile(kLayoutFile, true);
    if (!m_root) return false;
    addWidget(m_root);
    m_colorLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    if (!m_colorLayer) return false;
    m_root->addNode(m_colorLayer, -1);
    m_colorLayer->setOpacity(0);
    m_loadingImage = reader->getChildByPath(m_root, "imageview_loading");
    m_connectingText = reader->getChildByPath(m_root, "text_connecting");
    if (!m_loadingImage || !m_connectingText) {
        engine::log("GlobalMaskLayer: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_loadingImage->setEnabled(false);
    m_connectingText->setEnabled(false);
    m_connectAbortPanel = nullptr;
    m_unvisitableMask = nullptr;
    return true;
}

bool GlobalMaskLayer::isRequestingShown() const {
    return m_loadingImage->isEnabled();
}

bool GlobalMaskLayer::isConnectingShown() const {
    return m_connectingText->isEnabled();
}

void GlobalMaskLayer::fadeInColorLayer() {
    m_colorLayer->setOpacity(0);
    // Replies that come within the wait leave no trace on the screen.
    m_colorLayer->runAction(
        engine::Sequence::create(engine::DelayTime::create(kWait), engine::FadeTo::create(kFadeIn, kDimOpacity)));
}

void GlobalMaskLayer::showRequesting() {
    m_loadingImage->setEnabled(true);
    engine::Node* renderer = m_loadingImage->getVirtualRenderer();
    if (!renderer->getActionByTag(kLoadingAnimationTag)) {
        engine::Animation* animation =
            GraphicsUtil::createAnimation(ResourceName::Frames::COMMON_UI_ICON_LOADING_LEN,
                                          ResourceName::Frames::COMMON_UI_ICON_LOADING, kFrameDelay);
        if (engine::Animate* animate = engine::Animate::create(animation)) {
            engine::Action* loop = renderer->runAction(engine::RepeatForever::create(animate));
            loop->setTag(kLoadingAnimationTag);
        }
        fadeInColorLayer();
        m_loadingImage->setOpacity(0);
        m_loadingImage->runAction(engine::Sequence::create(engine::MoveBy::create(kWait, engine::Point(0, 0)),
                                                           engine::FadeTo::create(kFadeIn, 255)));
    }
    removeGlobalUnvisitableMask();
    WebView::hide();
}

void GlobalMaskLayer::hideRequesting() {
    m_loadingImage->getVirtualRenderer()->stopAllActions();
    m_loadingImage->setEnabled(false);
}

void GlobalMaskLayer::showConnecting() {
    m_connectingText->setEnabled(true);
    fadeInColorLayer();
}

void GlobalMaskLayer::hideConnecting() {
    m_connectingText->setEnabled(false);
}

void GlobalMaskLayer::showNetworkDialog(int) {
    textInputCloser();
    showConnectAbortDlg();
    m_colorLayer->stopAllActions();
    m_colorLayer->setOpacity(255);
    addGlobalUnvisitableMask();
    hideRequesting();
    WebView::hide();
}

void GlobalMaskLayer::hideNetworkDialog() {
    hideConnectAbortDlg();
    removeGlobalUnvisitableMask();
}

void GlobalMaskLayer::showConnectAbortDlg() {
    // The panel appears on the next frame.
    runAction(engine::Sequence::create(engine::DelayTime::create(0),
                                       engine::CallFunc::create([this]() { trueShowConnectAbortDlg(); })));
}

void GlobalMaskLayer::trueShowConnectAbortDlg() {
    if (!m_connectAbortPanel) {
        m_connectAbortPanel = ConnectAbortPanel::create();
        if (!m_connectAbortPanel) {
            engine::log("GlobalMaskLayer: the network dialog could not be built");
            return;
        }
        m_root->addChild(m_connectAbortPanel);
    }
    scaleOutTruePanel();
    m_connectAbortPanel->getRetryButton()->addTouchEventListener(this, &GlobalMaskLayer::onButtonClick);
}

void GlobalMaskLayer::scaleOutTruePanel() {
    ConnectAbortPanel* panel = m_connectAbortPanel;
    const engine::Point p = panel->getPosition();
    const engine::Size s = panel->getContentSize();
    const engine::Point middle(p.x + s.width * panel->getScaleX() / 2, p.y + s.height * panel->getScaleY() / 2);
    const engine::Point rest(middle.x - s.width / 2, middle.y - s.height / 2);
    panel->stopAllActions();
    panel->setScale(0.f);
    panel->setPosition(middle);
    panel->runAction(
        engine::Spawn::create(engine::ScaleTo::create(kPanelGrow, 1.f), engine::MoveTo::create(kPanelGrow, rest)));
}

void GlobalMaskLayer::hideConnectAbortDlg() {
    if (!m_connectAbortPanel) return;
    m_connectAbortPanel->removeFromParent();
    m_connectAbortPanel = nullptr;
}

void GlobalMaskLayer::addGlobalUnvisitableMask() {
    if (m_unvisitableMask) return;
    m_unvisitableMask = GlobalUnvisitableMask::create();
    if (m_unvisitableMask) addChild(m_unvisitableMask);
}

void GlobalMaskLayer::removeGlobalUnvisitableMask() {
    if (!m_unvisitableMask) return;
    m_unvisitableMask->removeFromParent();
    m_unvisitableMask = nullptr;
}

void GlobalMaskLayer::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || !m_connectAbortPanel ||
        sender != m_connectAbortPanel->getRetryButton())
        return;
    if (!DeviceUtil::isNetworkAvailable()) {
        ToastManager::getInstance()->addToast(ToastTypeFail,
                                              LocalizationManager::getInstance()->getString(kNoNetworkKey), true);
        return;
    }
    // The tapped button is still in its touch handling: its panel lives to the frame's end.
    ConnectAbortPanel* panel = m_connectAbortPanel;
    panel->retain();
    hideNetworkDialog();
    panel->autorelease();
    reconnector();
}
