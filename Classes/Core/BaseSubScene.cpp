/*
 * Builds a sub-scene's two layers and runs its dialog stack. showDialog() retains a dialog, pushes
 * it and derives its z-order from its index; hideDialog() starts the close, and removeDialog()
 * takes it off and renumbers the rest. The stack owns one reference per dialog, while m_masks and
 * m_bottomMask are plain pointers to widgets held by the UI layer, so they must be dropped along
 * with the widget. init() must have succeeded before a dialog or mask is shown, because m_uiLayer
 * is used there without a check.
 */
#include "Core/BaseSubScene.h"

#include <algorithm>

#include "Core/SubSceneFactory.h"
#include "Base/WebView.h"
#include "Core/GuideHooks.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/DialogMask.h"
#include "base/Log.h"

namespace {
constexpr std::size_t kMaskBuckets = 100;
}

BaseSubScene::BaseSubScene() : m_masks(kMaskBuckets) {}

BaseSubScene::~BaseSubScene() {
    releaseStack();
}

bool BaseSubScene::init() {
    if (!Layer::init()) return false;
    m_uiLayer = engine::ui::UILayer::create();
    m_gameLayer = engine::LayerColor::create();
    if (!m_uiLayer || !m_gameLayer) return false;
    addChild(m_uiLayer, kUILayerZOrder);
    addChild(m_gameLayer, kGameLayerZOrder);
    m_bottomMask = nullptr;
    return true;
}

void BaseSubScene::onExit() {
    Layer::onExit();
    // The tutorial must not point at a sub-scene that has left the stage.
    GuideHooks::subSceneLeft(this);
}

// Gives back the reference showDialog() took on each dialog. The masks were never retained here,
// so clearing their table is enough.
void BaseSubScene::releaseStack() {
    std::vector<BaseDialog*> dialogs;
    dialogs.swap(m_dialogs);
    for (BaseDialog* dialog : dialogs) dialog->release();
    m_masks.clear();
}

BaseDialog* BaseSubScene::getDialogAtIndex(int index) const {
    if (index < 0 || index >= getDialogCount()) return nullptr;
    return m_dialogs[static_cast<std::size_t>(index)];
}

BaseDialog* BaseSubScene::getDialog(int dialogType) const {
    for (auto it = m_dialogs.rbegin(); it != m_dialogs.rend(); ++it) {
        if ((*it)->getDialogType() == dialogType) return *it;
    }
    return nullptr;
}

bool BaseSubScene::isDialogExists(const BaseDialog* dialog) const {
    return dialog && std::find(m_dialogs.begin(), m_dialogs.end(), dialog) != m_dialogs.end();
}

// A dialog already on the stack or attached to a parent is refused, so it is never pushed or
// retained twice. The z-order follows from the index after the push: the second dialog has index 1
// and z-order 2 * 1 + 3 = 5, which leaves 4 for its mask.
void BaseSubScene::showDialog(BaseDialog* dialog, BaseDialog* parent) {
    if (!dialog) return;
    if (isDialogExists(dialog) || dialog->getParent()) {
        engine::log("showDialog: dialog %d is already shown", dialog->getDialogType());
        return;
    }
    // A parent that is not on the stack is ignored, and the dialog is shown without the relation.
    if (parent && isDialogExists(parent)) parent->addChildDialog(dialog);
    m_uiLayer->addWidget(dialog);
    // Must run before the push, while getTopDialog() still returns the dialog about to be covered.
    if (BaseDialog* top = getTopDialog(); top && top->isContainWebView()) WebView::hide();
    dialog->retain();
    m_dialogs.push_back(dialog);
    dialog->setLocalZOrder(getZOrderByIndex(getDialogCount() - 1));
    // Needs the dialog's final z-order, since the mask is placed one below it. A dialog that needs
    // no mask still gets a fake one, which BaseDialog::onShowDidEnd() takes away.
    showMaskOfDialog(dialog, !dialog->isNeedMask());
    dialog->onShowAnimate();
}

void BaseSubScene::hideDialog(int dialogType) {
    // The matches are collected first because hideDialog() on a dialog can remove entries from
    // m_dialogs, which would invalidate the iterators of this loop.
    std::vector<BaseDialog*> closing;
    for (auto it = m_dialogs.rbegin(); it != m_dialogs.rend(); ++it) {
        if ((*it)->getDialogType() == dialogType) closing.push_back(*it);
    }
    // A close without animation takes the dialog off the stack at once.
    for (BaseDialog* dialog : closing) dialog->retain();
    for (BaseDialog* dialog : closing) {
        dialog->hideDialog();
        // If the close has already removed the dialog, its mask is gone too and this finds nothing
        // to fade.
        hideMaskOfDialog(dialog);
    }
    for (BaseDialog* dialog : closing) dialog->release();
}

// A dialog taken off the stack is given up at the frame's end, not at once: the handler that
// closed it (its own button, a trigger, a jump to the world) may still be running on it.
template <class Match> void BaseSubScene::removeDialogsIf(Match match) {
    std::vector<BaseDialog*> taken;
    // The stable partition keeps the remaining dialogs in their stacking order. Taking B out of A,
    // B, C leaves A, C, and renumbering then moves C from z-order 7 to 5 and its mask from 6 to 4.
    auto kept = std::stable_partition(m_dialogs.begin(), m_dialogs.end(),
                                      [&match](BaseDialog* dialog) { return !match(dialog); });
    taken.assign(kept, m_dialogs.end());
    m_dialogs.erase(kept, m_dialogs.end());
    for (BaseDialog* dialog : taken) {
        removeMaskOf(dialog);
        dialog->removeFromParent();
    }
    if (BaseDialog* top = getTopDialog(); top && top->isContainWebView()) WebView::resume();
    if (!taken.empty()) renumberDialogs();
    // Balances the retain() in showDialog().
    for (BaseDialog* dialog : taken) dialog->autorelease();
}

void BaseSubScene::removeDialog(BaseDialog* dialog) {
    removeDialogsIf([dialog](BaseDialog* held) { return held == dialog; });
}

void BaseSubScene::removeDialog(int dialogType) {
    removeDialogsIf([dialogType](BaseDialog* held) { return held->getDialogType() == dialogType; });
}

void BaseSubScene::removeAllDialogs() {
    for (BaseDialog* dialog : m_dialogs) removeMaskOf(dialog);
    std::vector<BaseDialog*> dialogs;
    // The stack is emptied before any dialog leaves the stage, so code run by its exit already
    // sees no dialogs.
    dialogs.swap(m_dialogs);
    for (BaseDialog* dialog : dialogs) dialog->removeFromParent();
    for (BaseDialog* dialog : dialogs) dialog->autorelease();
}

void BaseSubScene::renumberDialogs() {
    for (int i = 0; i < getDialogCount(); ++i) {
        BaseDialog* dialog = m_dialogs[static_cast<std::size_t>(i)];
        dialog->setLocalZOrder(getZOrderByIndex(i));
        // The mask moves with its dialog; left at the old value, it could lie above a dialog it
        // belongs under.
        if (DialogMask* mask = getMaskOfDialog(dialog)) mask->setLocalZOrder(dialog->getLocalZOrder() - 1);
    }
}

// Reuses the dialog's mask if it has one, so a repeated call only switches its fake state and
// restarts the fade.
void BaseSubScene::showMaskOfDialog(BaseDialog* dialog, bool fake) {
    if (!dialog) return;
    DialogMask* mask = getMaskOfDialog(dialog);
    if (!mask) {
        mask = DialogMask::create();
        if (!mask) return;
        m_uiLayer->addWidget(mask);
        mask->setLocalZOrder(dialog->getLocalZOrder() - 1);
        m_masks[dialog] = mask;
    }
    mask->toggleFake(fake);
    mask->startFadeIn();
}

void BaseSubScene::hideMaskOfDialog(BaseDialog* dialog) {
    if (DialogMask* mask = getMaskOfDialog(dialog)) mask->startFadeOut();
}

void BaseSubScene::removeMaskOf(BaseDialog* dialog) {
    for (auto it = m_masks.find(dialog); it != m_masks.end(); it = m_masks.find(dialog)) {
        DialogMask* mask = it->second;
        // Erased before the mask leaves its parent, which may hold the last reference, so the
        // table does not keep a dangling pointer.
        m_masks.erase(it);
        mask->removeFromParent();
    }
}

DialogMask* BaseSubScene::getMaskOfDialog(const BaseDialog* dialog) const {
    auto it = m_masks.find(dialog);
    return it != m_masks.end() ? it->second : nullptr;
}

void BaseSubScene::showBottomMask() {
    if (m_bottomMask) return;
    m_bottomMask = BottomMask::create();
    if (!m_bottomMask) return;
    m_uiLayer->addWidget(m_bottomMask);
    m_bottomMask->setLocalZOrder(kBottomMaskZOrder);
}

void BaseSubScene::hideBottomMask() {
    if (!m_bottomMask) return;
    m_bottomMask->removeFromParent();
    m_bottomMask = nullptr;
}

BaseSubScene* BaseSubScene::createSubSceneByType(int type) {
    return SubSceneFactory::create(type);
}

// Sets are added up, not replaced: the city fills three, log-on two and city-lost one. Other types
// leave the setting untouched.
void BaseSubScene::getResourceSettingByType(int type, ResourceSetting& setting) {
    switch (type) {
    case SubSceneTypeCity:
        SubSceneFactory::fillOwnSetting(SubSceneTypeCity, setting);
        SubSceneFactory::fillOwnSetting(SubSceneTypeLogon, setting);
        SubSceneFactory::fillOwnSetting(SubSceneTypeCityLost, setting);
        break;
    case SubSceneTypeLogon:
        SubSceneFactory::fillOwnSetting(SubSceneTypeLogon, setting);
        SubSceneFactory::fillOwnSetting(SubSceneTypeCityLost, setting);
        break;
    case SubSceneTypeCityLost:
        SubSceneFactory::fillOwnSetting(SubSceneTypeCityLost, setting);
        break;
    default:
        break;
    }
}
