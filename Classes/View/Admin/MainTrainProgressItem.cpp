/*
 * Implements the soldier and defence draft rows once as a template, with the differences supplied
 * by a traits struct. prepareShow copies the queue record, update draws the countdown from that
 * copy, and a change event with the same qid replaces it. A tap on the speed-up button hands the
 * times and qid of the copy to the dialog.
 */
#include "View/Admin/MainTrainProgressItem.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "ui/Button.h"
#include "ui/Text.h"

void BarrackRowTraits::prepareBoost(ProgressBoostDialog* dialog, const Record& record) {
    dialog->prepareShowBarrack(record.stateStartTime, record.stateEndTime, record.originalEndtime, record.qid, -1);
}

void DefenceRowTraits::prepareBoost(ProgressBoostDialog* dialog, const Record& record) {
    dialog->prepareShowDefence(record.stateStartTime, record.stateEndTime, record.originalEndtime, record.qid, -1);
}

template <class Traits> bool MainTrainProgressItem<Traits>::init() {
    if (!MainProgressItem::init()) return false;
    m_speedUp->setVisible(true);
    m_view->setVisible(false);
    scheduleUpdate();
    return true;
}

template <class Traits> void MainTrainProgressItem<Traits>::onEnter() {
    MainProgressItem::onEnter();
    // The handler reads argument 0 of this event as a Traits::Record pointer, so kChanged and
    // Record have to be changed together.
    GameController::getInstance()->getLogicMessageController()->regTrigger(
        Traits::kChanged, this, &MainTrainProgressItem<Traits>::onQueueChange);
}

template <class Traits> void MainTrainProgressItem<Traits>::prepareShow(const Record& record) {
    m_record = record;
    m_name->setText(text(Traits::kNameKey));
    // The text is the unit name with the drafted number, such as "Archer(50)" for a count of 50.
    m_extra->setText(Traits::unitName(record) + "(" + std::to_string(record.count) + ")");
    setProgressBarPercent(0);
}

template <class Traits> void MainTrainProgressItem<Traits>::update(float) {
    showTimedProgress(m_record.stateStartTime, m_record.stateEndTime, m_record.originalEndtime);
}

template <class Traits>
void MainTrainProgressItem<Traits>::onQueueChange(LogicTriggerEvent, int, const TriggerArgs& args) {
    const Record* changed = args.getPointer<Record>(0);
    // Rows of the same kind listen to the same event, so the qid picks out the one concerned. The
    // record is copied rather than its pointer kept, and the next update draws the new times.
    if (changed && changed->qid == m_record.qid) m_record = *changed;
}

template <class Traits>
void MainTrainProgressItem<Traits>::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_speedUp) return;
    ProgressBoostDialog* dialog = ProgressBoostDialog::create();
    if (!dialog) return;
    // The dialog goes on screen first and is filled afterwards; the traits choose which prepare
    // method receives the record.
    ViewController::getInstance()->showDialog(dialog);
    Traits::prepareBoost(dialog, m_record);
}

// The method bodies live in this source file, so each traits type needs its instantiation here; a
// new kind of draft row would fail to link without one.
template class MainTrainProgressItem<BarrackRowTraits>;
template class MainTrainProgressItem<DefenceRowTraits>;
