#include "Core/Dialog/BaseDialog.h"

#include <algorithm>

#include "Core/UITexMemoryManager.h"
#include "Core/ViewController.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"

bool BaseDialog::init() {
    UITexMemoryManager::getInstance()->onDialogBeforeInit();
    const bool ok = UnvisitableWidget::init();
    m_parentDialog = nullptr;
    return ok;
}

void BaseDialog::onEnter() {
    UITexMemoryManager::getInstance()->onDialogEnter();
    UnvisitableWidget::onEnter();
    m_showState = DialogShowOpening;
}

void BaseDialog::onExit() {
    UnvisitableWidget::onExit();
    // Off the stage the relation ends, so neither side keeps a pointer to a dialog that goes.
    if (m_parentDialog) {
        m_parentDialog->removeChildDialog(this);
        m_parentDialog = nullptr;
    }
    for (BaseDialog* child : m_childDialogs) child->setParentDialog(nullptr);
    m_childDialogs.clear();
    if (UITexMemoryManager::hasInstance()) UITexMemoryManager::getInstance()->onDialogExit();
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
}

void BaseDialog::interceptTouchEvent(engine::ui::TouchEventType event, engine::ui::Widget* sender,
                                     engine::Touch* touch) {
    if (m_showState == DialogShowHiding && sender) sender->setFocused(false);
    UnvisitableWidget::interceptTouchEvent(event, sender, touch);
}

void BaseDialog::onShowDidEnd() {
    m_showState = DialogShowShown;
    // A fake mask only blocks touches while the dialog opens.
    if (!isNeedMask()) ViewController::getInstance()->removeMaskOf(this);
}

void BaseDialog::beginHide() {
    m_showState = DialogShowHiding;
    if (isNeedMask()) ViewController::getInstance()->hideMaskOf(this);
}

void BaseDialog::hideDialog() {
    beginHide();
    onHideDidEnd();
    instantHideDialog();
}

void BaseDialog::instantHideDialog() {
    // The stack and this dialog's children may be the last to hold it.
    retain();
    m_showState = DialogShowHidden;
    while (!m_childDialogs.empty()) {
        BaseDialog* child = m_childDialogs.back();
        child->instantHideDialog();
        // A child that did not take itself out would otherwise be hidden for ever.
        if (!m_childDialogs.empty() && m_childDialogs.back() == child) m_childDialogs.pop_back();
    }
    if (m_parentDialog) {
        m_parentDialog->removeChildDialog(this);
        m_parentDialog = nullptr;
    }
    ViewController::getInstance()->removeDialog(this);
    release();
}

void BaseDialog::addChildDialog(BaseDialog* dialog) {
    if (!dialog) return;
    m_childDialogs.push_back(dialog);
    dialog->setParentDialog(this);
}

void BaseDialog::removeChildDialog(BaseDialog* dialog) {
    auto it = std::find(m_childDialogs.begin(), m_childDialogs.end(), dialog);
    if (it != m_childDialogs.end()) m_childDialogs.erase(it);
}

engine::ui::Widget* BaseDialog::loadLayout(const std::string& path) {
    return MyGUIReader::shareReader()->widgetFromJsonFile(path.c_str());
}
