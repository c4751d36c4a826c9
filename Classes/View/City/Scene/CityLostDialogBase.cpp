/*
 * Loads a notice's layout, finds its confirm button and turns a finished tap on it into a change
 * to the log-on scene. Subclasses call initWithLayout with their own layout file, and it fails
 * when the layout or the button is missing.
 */
#include "View/City/Scene/CityLostDialogBase.h"

#include "Core/GameScene.h"
#include "Core/SubSceneType.h"
#include "Core/ViewController.h"
#include "base/Log.h"
#include "ui/Button.h"

namespace {

// The layouts of the two notices nest the button differently; it is found by its name.
engine::ui::Widget* findByName(engine::ui::Widget* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    // Searches depth first, so the first match in child order wins. A child that is no widget
    // becomes null in the cast, which ends the search below it.
    for (engine::Node* child : root->getChildren()) {
        if (auto* found = findByName(dynamic_cast<engine::ui::Widget*>(child), name)) return found;
    }
    return nullptr;
}

} // namespace

bool CityLostDialogBase::initWithLayout(const char* layoutFile) {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(layoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_confirm = dynamic_cast<engine::ui::Button*>(findByName(root, "btn_confirm"));
    if (!m_confirm) {
        engine::log("%s lacks btn_confirm", layoutFile);
        return false;
    }
    m_confirm->addTouchEventListener(this, &CityLostDialogBase::onButtonClick);
    return true;
}

void CityLostDialogBase::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // Only the lifted finger counts; the press and move events of the same tap are ignored.
    if (sender != m_confirm || event != engine::ui::TouchEventType::ENDED) return;
    if (GameScene* scene = ViewController::getInstance()->getRunningScene()) {
        scene->replaceScene(SubSceneTypeLogon, BundleData());
    }
}
