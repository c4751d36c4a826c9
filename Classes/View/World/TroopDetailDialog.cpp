/*
 * Wraps a TroopDetailPanel in a sliding dialog and keeps it in step with one troop. Each
 * prepareShow copies the record and passes the copy on to the panel, which does the drawing. Bus
 * events that arrive between onEnter and onExit are matched by troop id and either refill the
 * panel or hide the dialog.
 */
#include "View/World/TroopDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/TroopDetailPanel.h"
#include "base/Log.h"
#include "ui/Button.h"

bool TroopDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    engine::ui::Widget* content = WidgetLookup::childAt(root, "panel_content", "TroopDetailDialog");
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", "TroopDetailDialog");
    m_panel = TroopDetailPanel::create();
    // The lookups above run before any is tested, so one check and one log line cover a gap in any
    // of them. Failing here keeps later methods free of null tests on m_panel.
    if (!content || !m_close || !m_panel) {
        engine::log("TroopDetailDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    content->addChild(m_panel);
    m_close->addTouchEventListener(this, &TroopDetailDialog::onButtonClick);
    return true;
}

void TroopDetailDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {TroopQueueChanged, TroopQueueRemoved, FieldTroopKickedBack})
        bus->regTrigger(event, this, &TroopDetailDialog::onTriggerEvent);
}

void TroopDetailDialog::onExit() {
    if (GameController::hasInstance()) GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    SlideDialog::onExit();
}

// The copy is taken first because the caller's record, such as one carried by an event, may not
// last. The true flag tells the panel that the troop stands in the user's own field.
void TroopDetailDialog::prepareShow(const MemReportTroop& troop) {
    m_troop = troop;
    m_panel->prepareShow(&m_troop, true);
}

void TroopDetailDialog::prepareShow(const MemReportTroop* troop) {
    // Null leaves the troop shown before in place.
    if (troop) prepareShow(*troop);
}

// The first argument differs by event: a changed or kicked back troop comes as a record pointer, a
// removed one as a bare id. Reading it the wrong way round would break the match.
void TroopDetailDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == TroopQueueChanged) {
        const MemReportTroop* troop = args.getPointer<MemReportTroop>(0);
        if (troop && troop->troop.id == m_troop.troop.id) prepareShow(*troop);
    } else if (event == TroopQueueRemoved) {
        if (args.getInt(0) == m_troop.troop.id) hideDialog();
    } else if (event == FieldTroopKickedBack) {
        const MemReportTroop* troop = args.getPointer<MemReportTroop>(0);
        if (troop && troop->troop.id == m_troop.troop.id) hideDialog();
    }
}

void TroopDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(TroopDetailDialog, TroopDetailDialog::kDialogType)
