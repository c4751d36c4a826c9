/*
 * Shows the free and maximum building queues and the time left on the extra ones, and opens the
 * dialog for more. init loads the layout and starts a one-second timer. refreshView reads the
 * figures from DataManager and stores the end time in m_endTime, from which the timer recounts the
 * remaining time without asking again. While the panel is entered, queue events call refreshView.
 */
#include "View/Admin/BuildingQueueInfoPanel.h"

#include <string>

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Admin/MoreBuildingQueueDialog.h"
#include "View/Admin/ProgressClock.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "BuildingQueueInfoPanel";

} // namespace

bool BuildingQueueInfoPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_buff = widgetAt<engine::ui::Text>(this, "text_buff_info", kOwner);
    m_queue = widgetAt<engine::ui::Text>(this, "text_queue_info", kOwner);
    m_add = widgetAt<engine::ui::Button>(this, "btn_add_queue", kOwner);
    // A missing widget fails init, and the other methods use these pointers without testing them.
    if (!m_buff || !m_queue || !m_add) return false;
    m_add->addTouchEventListener(this, &BuildingQueueInfoPanel::onButtonClick);
    schedule(schedule_selector(BuildingQueueInfoPanel::updatePerSecond), 1.0f);
    return true;
}

void BuildingQueueInfoPanel::onEnter() {
    Layout::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    // Registered on every enter and removed in onExit, so the panel gets no events while it is off
    // the scene.
    for (LogicTriggerEvent event : {BuildingQueueAdded, BuildingQueueRemoved, MaxBuildingQueueChanged, AllQueuesRefreshed})
        events->regTrigger(event, this, &BuildingQueueInfoPanel::onTriggerEvent);
}

void BuildingQueueInfoPanel::onExit() {
    // The cast to void gives the address of the complete object, the same whichever base class
    // pointer it starts from.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

void BuildingQueueInfoPanel::refreshView() {
    DataManager* data = DataManager::getInstance();
    m_endTime = data->getBuildingQueueEndtime();
    const int max = data->getMaxBuildingQueue();
    // With a default of 1 and a maximum of 2 the time line shows; with both equal it is hidden.
    const bool extra = data->getDefaultBuildingQueue() < max;
    m_buff->setVisible(extra);
    if (extra) updateBuffTime();
    const int free = SaturatingMath::subtract32(max, data->getBuildingQueueSise());
    m_queue->setText(LocalizationManager::getInstance()->formatString(
        "progress_txt_building_queue_use_info", {std::to_string(free), std::to_string(max)}));
}

void BuildingQueueInfoPanel::updateBuffTime() {
    const long long now = ProgressClock::nowSeconds();
    // Stops at 0 once the end time has passed, so the text never shows a negative duration.
    const long long left = m_endTime > now ? m_endTime - now : 0;
    m_buff->setText(LocalizationManager::getInstance()->formatString(
        "progress_txt_building_queue_buff_info", {TimeUtil::getDurationFullStringSeconds(left)}));
}

void BuildingQueueInfoPanel::updatePerSecond(float) {
    // Works on the end time from the last refreshView, and also runs while the label is hidden.
    updateBuffTime();
}

void BuildingQueueInfoPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) {
    // The four events are treated alike: their count and arguments are ignored and the figures are
    // read afresh.
    refreshView();
}

void BuildingQueueInfoPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Acts when the touch is released on the button, not on its press or move.
    if (type != engine::ui::TouchEventType::ENDED || sender != m_add) return;
    MoreBuildingQueueDialog* dialog = MoreBuildingQueueDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow();
}
