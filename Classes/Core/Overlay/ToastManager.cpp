/*
 * Filters, builds and tracks toasts. addToast drops an unwanted request outright instead of
 * holding it for later; otherwise createToast puts the node on the scene and starts it, and the
 * raw pointer goes to the front of the list. A toast calls removeToast as it leaves the stage,
 * which keeps dead pointers out.
 */
#include "Core/Overlay/ToastManager.h"

#include <algorithm>

#include "Core/GameScene.h"
#include "Core/GuideHooks.h"
#include "Service/ServiceHooks.h"
#include "Core/ViewController.h"
#include "base/Log.h"

VARNHELM_DEFINE_SINGLETON(ToastManager)

void ToastManager::addToast(int type, const std::string& text, bool playSound) {
    if (GuideHooks::guideRunning()) return;
    ViewController* view = ViewController::getInstance();
    if (view->getDialog(kBattleCommandDialogType) || view->getDialog(kBattleReplayDialogType)) return;
    Toast* toast = createToast(type, text, playSound);
    if (!toast) return;
    layoutToastInit(toast);
    m_toasts.push_front(toast);
}

Toast* ToastManager::createToast(int type, const std::string& text, bool playSound) {
    GameScene* scene = ViewController::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("no game scene for the toast \"%s\"", text.c_str());
        return nullptr;
    }
    Toast* toast = Toast::create();
    if (!toast) return nullptr;
    scene->addToast(toast);
    // The rise starts from where the toast stands when it is prepared.
    layoutToastInit(toast);
    toast->prepareShow(type, text, playSound);
    return toast;
}

void ToastManager::layoutToastInit(Toast* toast) {
    if (toast) toast->setPosition(engine::Point(0, 0));
}

void ToastManager::removeToast(Toast* toast) {
    // A toast made through createToast alone is not listed, so finding nothing is normal.
    auto it = std::find(m_toasts.begin(), m_toasts.end(), toast);
    if (it != m_toasts.end()) m_toasts.erase(it);
}

void ToastManager::installAsToastSink() {
    // The manager is looked up on each call, so the hook holds no pointer to it.
    ServiceHooks::toastSink.install(
        [](int type, const std::string& text) { ToastManager::getInstance()->addToast(type, text, true); });
}
