/*
 * Draws one running research as a row from its own copy of the queue record. prepareShow fills
 * that copy, update redraws the countdown and the help button from it, and the two registered
 * events replace or patch it when their id matches. The one button has two uses: it asks the union
 * for help while checkHelpState allows it, and otherwise opens the speed-up dialog.
 */
#include "View/Admin/MainTechnicProgressItem.h"

#include <memory>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Util/SaturatingMath.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Sent in the help request and compared with the first argument of UnionHelpAsked, so both uses
// have to keep the same number.
constexpr int kHelpTypeResearch = 3;
constexpr int kCollegeKind = 7;

} // namespace

bool MainTechnicProgressItem::init() {
    if (!MainProgressItem::init()) return false;
    m_speedUp->setVisible(true);
    m_view->setVisible(false);
    scheduleUpdate();
    return true;
}

void MainTechnicProgressItem::onEnter() {
    MainProgressItem::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    events->regTrigger(TechnicQueueChanged, this, &MainTechnicProgressItem::onQueueChange);
    events->regTrigger(UnionHelpAsked, this, &MainTechnicProgressItem::onQueueChange);
}

void MainTechnicProgressItem::prepareShow(const MemTechnicQueue& record) {
    m_record = record;
    m_name->setText(text("progress_in_reseach"));
    // The record holds the level being worked towards, so the level before it is shown as the
    // start: a record with level 5 reads "(Lv.4->Lv.5)".
    m_extra->setText(record.name + "(Lv." + std::to_string(SaturatingMath::subtract32(record.level, 1)) + "->Lv." + std::to_string(record.level) +
                     ")");
    setProgressBarPercent(0);
    showHelpButton(checkHelpState());
}

void MainTechnicProgressItem::update(float) {
    showTimedProgress(m_record.stateStarttime, m_record.stateEndtime, m_record.originalEndtime);
    showHelpButton(checkHelpState());
}

bool MainTechnicProgressItem::checkHelpState() const {
    return canAskHelp(m_record.stateEndtime, m_record.helpId);
}

void MainTechnicProgressItem::onQueueChange(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // The two events carry different arguments: help brings a type, a queue id and a help id as
    // ints, while a queue change brings a record pointer. The help case therefore has to return
    // before the pointer is read.
    if (event == UnionHelpAsked) {
        if (args.getInt(0) != kHelpTypeResearch || args.getInt(1) != m_record.id) return;
        onHelpAnswered();
        m_record.helpId = args.getInt(2);
        return;
    }
    const MemTechnicQueue* changed = args.getPointer<MemTechnicQueue>(0);
    if (!changed || changed->id != m_record.id) return;
    // The whole record is overwritten next, so a help id already held is saved and put back over
    // whatever the change carries. checkHelpState reads this id, so losing it could change what
    // the button does.
    const int helpId = m_record.helpId;
    m_record = *changed;
    if (helpId > 0) m_record.helpId = helpId;
}

void MainTechnicProgressItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_speedUp) return;
    DataManager* data = DataManager::getInstance();
    // The state is asked again at the tap, so the action follows the record as it is now and not
    // the last drawn button.
    if (checkHelpState()) {
        BuildingDialogUtil::send(std::make_shared<Protocol::Union::AskUnionHelpRequest>(
            kHelpTypeResearch, m_record.id, data->getCurrentCityId()));
        dimForHelp();
        return;
    }
    // The dialog is given the college's inner, x and y, so without a college in the city the tap
    // does nothing.
    const MemBuilding* college = data->getFirstBuildingInCity(kCollegeKind);
    if (!college) return;
    ProgressBoostDialog* dialog = ProgressBoostDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShowTechnology(m_record.stateStarttime, m_record.stateEndtime, m_record.originalEndtime,
                                  college->inner, college->x, college->y, m_record.tid, -1);
}
