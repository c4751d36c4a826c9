/*
 * Shows one building job as a row and keeps it current from a private copy of the building record.
 * prepareShow takes the copy and starts the per-frame update, which recomputes the countdown and
 * the button's role from it. Queue events replace the copy or add a help id to it. A click reads
 * the same help test as the drawing, so the button does what it currently says.
 */
#include "View/Admin/MainBuildingProgressItem.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Util/SaturatingMath.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

std::string lv(int level) {
    return "Lv." + std::to_string(level);
}

} // namespace

bool MainBuildingProgressItem::init() {
    if (!MainProgressItem::init()) return false;
    m_speedUp->setVisible(true);
    m_view->setVisible(false);
    return true;
}

void MainBuildingProgressItem::onEnter() {
    MainProgressItem::onEnter();
    // Both events go to onQueueChange, which tells them apart by the event value; the base class
    // drops the registrations in onExit.
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    events->regTrigger(BuildingQueueChanged, this, &MainBuildingProgressItem::onQueueChange);
    events->regTrigger(UnionHelpAsked, this, &MainBuildingProgressItem::onQueueChange);
}

// State 1 counts up and state 2 counts down: level 4 gives "(Lv.4->Lv.5)" or "(Lv.4->Lv.3)".
// Building from level 0 and demolishing level 1 both give "(Lv.1)", so level 0 is not shown.
std::string MainBuildingProgressItem::levelText(int state, int level) {
    if (state == 1) return level == 0 ? "(" + lv(1) + ")" : "(" + lv(level) + "->" + lv(SaturatingMath::add32(level, 1)) + ")";
    if (state == 2) return level == 1 ? "(" + lv(1) + ")" : "(" + lv(level) + "->" + lv(SaturatingMath::subtract32(level, 1)) + ")";
    return std::string();
}

void MainBuildingProgressItem::prepareShow(const MemBuilding& record) {
    m_record = record;
    const char* key = nullptr;
    if (record.state == 1) key = record.level == 0 ? "progress_building_in_construct" : "progress_building_in_upgrade";
    if (record.state == 2) key = "progress_building_in_destroy";
    if (key) {
        m_name->setText(text(key));
        m_extra->setText(BuildingDialogUtil::kindName(record.bid) + levelText(record.state, record.level));
    }
    // The countdown only moves the bar forward, so a new record has to start from 0.
    setProgressBarPercent(0);
    showHelpButton(checkHelpState());
    scheduleUpdate();
}

void MainBuildingProgressItem::update(float) {
    showTimedProgress(m_record.stateStarttime, m_record.stateEndtime, m_record.originalEndtime);
    showHelpButton(checkHelpState());
}

bool MainBuildingProgressItem::checkHelpState() const {
    return canAskHelp(m_record.stateEndtime, m_record.helpId);
}

void MainBuildingProgressItem::onQueueChange(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == UnionHelpAsked) {
        // The arguments are help type, building id and help id; an answer for another row is
        // ignored.
        const int helpType = args.getInt(0);
        if ((helpType != 1 && helpType != 2) || args.getInt(1) != m_record.id) return;
        onHelpAnswered();
        m_record.helpId = args.getInt(2);
        return;
    }
    const MemBuilding* changed = args.getPointer<MemBuilding>(0);
    if (!changed || changed->id != m_record.id) return;
    // A help id already known survives the new record, since an id of 0 would let canAskHelp offer
    // help again.
    const int helpId = m_record.helpId;
    m_record = *changed;
    if (helpId > 0) m_record.helpId = helpId;
}

void MainBuildingProgressItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_speedUp) return;
    // While help can be asked, the click asks for it and does not reach the speed-up dialog.
    if (checkHelpState()) {
        BuildingDialogUtil::askUnionHelp(m_record);
        dimForHelp();
        return;
    }
    GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_BOOST_BUTTON);
    ProgressBoostDialog* dialog = ProgressBoostDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShowBuilding(m_record.stateStarttime, m_record.stateEndtime, m_record.originalEndtime,
                                m_record.inner, m_record.x, m_record.y, -1);
}
