/*
 * Skips its whole subtree in visit when one dialog higher on the stack contains its four corners.
 * The test is made afresh at each visit, with nothing cached. Entering and leaving the stage adds
 * the widget to the manager's set and takes it out.
 */
#include "Core/Overlay/UnvisitableWidget.h"

#include "Core/ViewController.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/Overlay/UnvisitableWidgetManager.h"
#include "Util/WidgetQuad.h"

namespace {
bool isSelfOrAncestor(const engine::Node* candidate, const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (n == candidate) return true;
    }
    return false;
}
} // namespace

void UnvisitableWidget::onEnter() {
    Layout::onEnter();
    UnvisitableWidgetManager::getInstance()->addWidget(this);
}

void UnvisitableWidget::onExit() {
    Layout::onExit();
    if (UnvisitableWidgetManager::hasInstance()) UnvisitableWidgetManager::getInstance()->removeWidget(this);
}

void UnvisitableWidget::visit() {
    if (!isVisible()) return;
    if (isCoveredByDialogAbove()) return;
    Layout::visit();
}

bool UnvisitableWidget::isCoveredByDialogAbove() const {
    if (!ViewController::hasInstance()) return false;
    ViewController* view = ViewController::getInstance();
    const WidgetQuad::Quad corners = WidgetQuad::worldQuadOf(this);
    // Runs from the top dialog down. With dialogs 0 to 2 and this widget inside 1, only 2 is
    // tested; a widget in no dialog is tested against the whole stack until one covers it.
    for (int i = view->getDialogCount() - 1; i >= 0; --i) {
        const BaseDialog* dialog = view->getDialogAtIndex(i);
        if (!dialog) continue;
        // A dialog never hides itself, nor the panels inside it, nor what lies above it.
        if (isSelfOrAncestor(dialog, this)) break;
        if (!dialog->isVisible()) continue;
        // One dialog must hold all four corners; two that cover them only together do not count.
        if (WidgetQuad::isNodeContain(dialog, corners[0], corners[1], corners[2], corners[3])) return true;
    }
    return false;
}
