/*
 * Slides a summary page in or out and, at the end of the way out, detaches it from its parent.
 * onShow and onHide both go through moveTo, which calls the matching DidEnd method when the
 * movement is over.
 */
#include "View/Admin/CitySummaryInfoPanelBase.h"

#include "Core/Dialog/BaseDialog.h"
#include "Core/ViewController.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"

// Calling through a member pointer still dispatches virtually, so a page's own onShowDidEnd or
// onHideDidEnd is reached.
void CitySummaryInfoPanelBase::moveTo(float x, void (CitySummaryInfoPanelBase::*done)()) {
    runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kMoveDuration, engine::Point(x, 0.f))),
        engine::CallFunc::create([this, done] { (this->*done)(); })));
}

void CitySummaryInfoPanelBase::onShow(CitySummaryInfoPanelDirection direction) {
    // Ends a slide still running, along with its pending callback.
    stopAllActions();
    const float width = getSize().width;
    float start = 0.f;
    if (direction == CitySummaryInfoPanelFromRight) start = width;
    if (direction == CitySummaryInfoPanelFromLeft) start = -width;
    setPosition(engine::Point(start, 0.f));
    moveTo(0.f, &CitySummaryInfoPanelBase::onShowDidEnd);
}

void CitySummaryInfoPanelBase::onShowDidEnd() { stopAllActions(); }

void CitySummaryInfoPanelBase::onHide(CitySummaryInfoPanelDirection direction) {
    stopAllActions();
    const float width = getSize().width;
    // The old page leaves opposite to where the new one enters: FromLeft pushes it right.
    moveTo(direction == CitySummaryInfoPanelFromLeft ? width : -width, &CitySummaryInfoPanelBase::onHideDidEnd);
}

void CitySummaryInfoPanelBase::onHideDidEnd() {
    stopAllActions();
    removeFromParent();
}

CitySummaryInfoDialog* CitySummaryInfoPanelBase::summaryDialog() {
    ViewController* view = ViewController::getInstance();
    // Searches from the top and passes over dialogs of the same type but another class.
    for (int i = view->getDialogCount() - 1; i >= 0; --i) {
        BaseDialog* dialog = view->getDialogAtIndex(i);
        if (!dialog || dialog->getDialogType() != CitySummaryInfoDialog::kDialogType) continue;
        if (auto* summary = dynamic_cast<CitySummaryInfoDialog*>(dialog)) return summary;
    }
    return nullptr;
}
