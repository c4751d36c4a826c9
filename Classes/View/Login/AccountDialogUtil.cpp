#include "View/Login/AccountDialogUtil.h"

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/GameScene.h"
#include "Service/ServiceHooks.h"
#include "Core/SubSceneType.h"
#include "Core/ViewController.h"
#include "Base/WebView.h"
#include "Model/ServerItem.h"
#include "Net/NetSocketManager.h"
#include "Util/LocalizationManager.h"
#include "Service/AccountManager.h"
#include "Service/ScrollNewsManager.h"
#include "View/Login/SceneLogon.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/Overlay/EditText.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace AccountDialogUtil {

std::string text(const char* key) {
    return LocalizationManager::getInstance()->getString(key);
}

std::string text(const std::string& key) {
    return text(key.c_str());
}

void toast(int type, const std::string& text) {
    ToastManager::getInstance()->addToast(type, text, true);
}

LogicMessageController* bus() {
    return GameController::getInstance()->getLogicMessageController();
}

void send(std::shared_ptr<AppMessage> request) {
    ServiceHooks::sendRequest(std::move(request));
}

void setButtonTitle(engine::ui::Widget* button, const std::string& title) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(button)) b->setTitleText(title);
}

void setUpInput(EditText* input, engine::ui::Layout* panel, int filter, const char* placeholderKey) {
    constexpr int kAlignCentre = 1;
    input->setParentRect(panel);
    input->setAttr(kAlignCentre, kAlignCentre, false, kInputMaxLength, filter, EditTextIMEOptionDefault);
    input->setFontSize(kInputFontSize);
    input->setDefaultText(text(placeholderKey));
}

void showUrlOver(const std::string& url, engine::ui::Widget* area, bool flag) {
    const engine::Size& size = area->getSize();
    const engine::Point& anchor = area->getAnchorPoint();
    const engine::Point world = area->getWorldPosition();
    WebView::showUrl(url.c_str(), world.x - size.width * anchor.x, world.y - size.height * anchor.y, size.width,
                     size.height, flag);
}

std::string lastServerId() {
    std::string host, serverId;
    int port = 0;
    AccountManager::getInstance()->getLastServerLogined(host, port, serverId);
    return serverId;
}

namespace {

void leaveForLogon(const BundleData& bundle) {
    NetSocketManager::getInstance()->close();
    ScrollNewsManager::getInstance()->clearAnnounces();
    GameScene* scene = ViewController::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("account: no game scene to return to the logon scene");
        return;
    }
    scene->replaceScene(SubSceneTypeLogon, bundle);
}

} // namespace

void logout() {
    BundleData bundle;
    bundle.addInt(SceneLogon::kBundleRelogin, 1);
    leaveForLogon(bundle);
}

bool changeServer(const ServerItem& server) {
    if (!server.hasUsableAddress()) {
        engine::log("server change: server %s has no usable address", server.serverId.c_str());
        return false;
    }
    BundleData bundle;
    bundle.addInt(SceneLogon::kBundleChangeServer, 1);
    bundle.addString(SceneLogon::kBundleIp, server.ip);
    bundle.addInt(SceneLogon::kBundlePort, server.port);
    bundle.addString(SceneLogon::kBundleServerId, server.serverId);
    leaveForLogon(bundle);
    return true;
}

} // namespace AccountDialogUtil
