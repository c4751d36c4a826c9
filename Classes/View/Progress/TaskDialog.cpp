/*
 * Loads the player's task groups, rearranges them and stacks them in one scrolling column. Once
 * the slide-in ends a request goes out; its reply makes the dialog copy the store's groups, pull
 * finished tasks into their own group, and bind one TaskGroup widget to each group shown. Claims
 * follow the same path through getReward, with a toast and a count-changed trigger at the end. The
 * order matters: copyStoreTasks, then dealTaskInfos, then refresh, which finishes with refreshView
 * for the layout.
 */
#include "View/Progress/TaskDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Overlay/ToastManager.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "Protocol/TaskMessages.h"
#include "Service/HandlerHooks.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Service/TaskUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/StringUtil.h"
#include "View/Guide/GuideSignals.h"
#include "View/Progress/TaskGroups.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/ScrollView.h"

namespace {

const char* const kOwner = "TaskDialog";
constexpr int kTreasureToast = 0;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

} // namespace

// Each required widget is checked here and a missing one fails the whole init, which is why the
// later methods use m_scroll, m_content, m_titleBar and m_recommend without null tests.
bool TaskDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_scroll = WidgetLookup::widgetAt<engine::ui::ScrollView>(root, "scr_back", kOwner);
    m_content = WidgetLookup::widgetAt<engine::ui::Widget>(root, "scr_back/pnl_back", kOwner);
    if (!m_scroll || !m_content) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK, text("task_txt_title"));
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &TaskDialog::onButtonClick);
    m_recommend = RecommendTaskGroup::create();
    if (!m_recommend) return false;
    // No task is known yet, so the block starts hidden and with zero height until the first
    // refresh binds one.
    m_recommend->prepareShow(nullptr);
    m_content->addChild(m_recommend);
    m_scroll->setBounceEnabled(false);
    return true;
}

void TaskDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(ScrollListToTop, this, &TaskDialog::onScrollToTop);
}

void TaskDialog::onExit() {
    SlideDialog::onExit();
    HandlerHooks::triggerGuideSignal(GuideSignal::CLOSE_TASK_DIALOG);
}

// Closing gives two guide signals: this one when the dialog is told to hide, and CLOSE_TASK_DIALOG
// from onExit when it leaves the scene.
void TaskDialog::hideDialog() {
    SlideDialog::hideDialog();
    HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_CLOSE_TASK_BUTTON);
}

// The list is asked for only after the slide-in has finished; until the reply comes there are no
// group blocks.
void TaskDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    ScreenRequests::ask(this, std::make_shared<Protocol::Task::GetTaskInfoListRequest>(), &TaskDialog::onResponse);
}

void TaskDialog::onScrollToTop(LogicTriggerEvent, int, const TriggerArgs&) {
    m_scroll->scrollToTop(kScrollTopSeconds, true);
}

void TaskDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

// Called by a task row once its detail reply has raised no warning. The guide signal goes out as
// soon as the request is made, without waiting for the server's answer.
void TaskDialog::getReward(int tid) {
    auto request = std::make_shared<Protocol::Task::GetRewardRequest>(tid);
    ScreenRequests::ask(this, request, &TaskDialog::onResponse);
    HandlerHooks::triggerGuideSignal(GuideSignal::TOUCH_GET_REWARD_BUTTON);
}

// Clearing first means a store without task infos leaves the dialog with no groups instead of the
// previous ones. The later sorting and splicing work on this copy's lists.
void TaskDialog::copyStoreTasks() {
    m_groups.clear();
    if (MemTaskInfos* infos = DataManager::getInstance()->getTaskInfos()) m_groups = infos->taskInfos;
}

// Serves both the list request and the claim request, told apart by the reply's type. An error or
// a null message leaves the screen as it was.
void TaskDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (dynamic_cast<Protocol::Task::GetTaskInfoListRespons*>(message.get())) {
        copyStoreTasks();
        if (m_groups.empty()) showEmpty();
        dealTaskInfos();
        refresh();
        return;
    }
    auto* reward = dynamic_cast<Protocol::Task::GetRewardRespons*>(message.get());
    if (!reward) return;
    // The task handler has already put a reply's task list into the store.
    copyStoreTasks();
    // The store is rearranged for display only if the reply carried a task array; otherwise the
    // empty panel is shown. The toast and the trigger below run in both cases.
    if (JsonRead::member(reward->data, "taskInfos").isArray()) {
        dealTaskInfos();
        refresh();
    } else {
        showEmpty();
    }
    if (!reward->rewardList.empty()) showRewardToast(reward->rewardList);
    GameController::getInstance()->getLogicMessageController()->trigger(TaskCountChanged);
}

// Turns the copied groups into display order. Take group 1 with finished A and open B, and group 4
// with finished C: A moves to the new group 100, B stays, and C stays too because donation tasks
// are never gathered. The result is 100, 1, 4.
void TaskDialog::dealTaskInfos() {
    m_candidates.clear();
    for (MemTaskGroupInfo& group : m_groups) {
        if (group.id == kDonationGroup) continue;
        TaskUtil::sortMemTaskInfoItemList(group.taskDetailList);
        // Each group's first task after sorting becomes a candidate for the recommended block.
        // This runs before finished tasks are moved out, so a finished task can be a candidate.
        if (!group.taskDetailList.empty()) m_candidates.push_back(group.taskDetailList.front());
    }
    TaskUtil::sortMemTaskInfoItemList(m_candidates);

    MemTaskGroupInfo complete;
    complete.description = text("task_complete_group_name");
    complete.name = complete.description;
    complete.id = kCompleteGroup;
    for (MemTaskGroupInfo& group : m_groups) {
        if (group.id == kDonationGroup) continue;
        std::list<MemTaskItemInfo>& tasks = group.taskDetailList;
        for (auto it = tasks.begin(); it != tasks.end();) {
            // The successor is taken before the splice, because afterwards the iterator belongs to
            // the complete list and stepping it would walk that list instead.
            auto next = std::next(it);
            if (it->state == 1) complete.taskDetailList.splice(complete.taskDetailList.end(), tasks, it);
            it = next;
        }
    }
    if (!complete.taskDetailList.empty()) m_groups.push_front(std::move(complete));
    // Groups emptied by the gathering, or empty from the start, would otherwise show a title with
    // no rows.
    m_groups.remove_if([](const MemTaskGroupInfo& group) { return group.taskDetailList.empty(); });
}

void TaskDialog::refresh() {
    // Existing blocks are reused: surplus ones are dropped from the end, lacking ones are added,
    // and then all are bound again in group order.
    const std::size_t shown = RowBound::rowsShown(m_groups.size(), "TaskDialog");
    while (m_groupWidgets.size() > shown) {
        m_groupWidgets.back()->removeFromParent();
        m_groupWidgets.pop_back();
    }
    while (m_groupWidgets.size() < shown) {
        TaskGroup* block = TaskGroup::create();
        if (!block) break;
        m_content->addChild(block);
        m_groupWidgets.push_back(block);
    }
    auto group = m_groups.begin();
    // The group iterator is not compared with the end, so there must never be more widgets than
    // groups.
    for (std::size_t i = 0; i < m_groupWidgets.size(); ++i, ++group) m_groupWidgets[i]->prepareShow(*group);

    // A tid below 1 means there is no recommendation; the first candidate then takes its place, or
    // the block is hidden if there is none. Passing the address of this local works because
    // TaskItemBase::refresh copies the task.
    MemTaskItemInfo recommended = TaskUtil::getRecommendTaskItem();
    if (recommended.tid < 1)
        m_recommend->prepareShow(m_candidates.empty() ? nullptr : &m_candidates.front());
    else
        m_recommend->prepareShow(&recommended);
    refreshView();
}

// Must run after any block changes height, since positions are worked out from the sizes. The y
// axis points up, so stacking starts at the full height and subtracts.
void TaskDialog::refreshView() {
    if (auto* empty = m_scroll->getChildByName(kEmptyPanelName)) {
        if (!m_groups.empty())
            if (auto* panel = dynamic_cast<engine::ui::Widget*>(empty)) panel->setEnabled(false);
    }
    // Undoes the zero scale that showEmpty sets.
    m_recommend->setScale(1.f);
    float height = m_recommend->getSize().height;
    for (TaskGroup* block : m_groupWidgets) height += block->getSize().height;
    const engine::Size& view = m_scroll->getSize();
    m_scroll->setInnerContainerSize(height > view.height ? engine::Size(view.width, height) : view);
    const float inner = m_scroll->getInnerContainerSize().height;
    // Short content is pushed up to the top edge. With a view of 1000, a recommended block of 200
    // and groups of 300 and 400, the height is 900: the content sits at y 100, and the blocks
    // inside it at 700, 400 and 0.
    m_content->setPosition(engine::Point(0.f, inner - height));
    float top = height - m_recommend->getSize().height;
    m_recommend->setPosition(engine::Point(0.f, top));
    for (TaskGroup* block : m_groupWidgets) {
        top -= block->getSize().height;
        block->setPosition(engine::Point(0.f, top));
    }
    HandlerHooks::triggerGuideSignal(GuideSignal::OPEN_TASK_DIALOG);
}

void TaskDialog::showEmpty() {
    m_recommend->setScale(0.f);
    for (TaskGroup* block : m_groupWidgets) block->removeFromParent();
    // The removed blocks must leave the vector as well, or the next refresh would bind widgets
    // that are no longer in the tree.
    m_groupWidgets.clear();
    if (auto* panel = dynamic_cast<engine::ui::Widget*>(m_scroll->getChildByName(kEmptyPanelName))) {
        panel->setEnabled(true);
        return;
    }
    EmptyListViewPanel* panel = EmptyListViewPanel::create();
    if (!panel) return;
    m_scroll->addChild(panel);
    m_scroll->setInnerContainerSize(m_scroll->getSize());
    const engine::Size& view = m_scroll->getSize();
    panel->setPosition(engine::Point((view.width - panel->getSize().width) / 2.f,
                                     (view.height - panel->getSize().height) / 2.f));
    panel->setStyle(EmptyListViewPanelStyleLight);
    panel->setContentOnly(text("task_ui_task_empty"));
    // The name lets the next showEmpty find and re-enable this panel instead of adding a second,
    // and lets refreshView hide it.
    panel->setName(kEmptyPanelName);
}

std::string TaskDialog::claimTitle(int groupId) {
    return text(groupId == kDonationGroup ? "task_donate_txt" : "task_prize_btn_prize");
}

// Even indexes end with four spaces and odd ones with a line break. Three rewards give two on the
// first line and one on the second, which keeps its trailing spaces.
std::string TaskDialog::rewardToastText(const std::vector<MemTaskDetailRewardInfo>& rewards) {
    std::string out = text("toast_message_task_reward_success") + "\n";
    int i = 0;
    for (const MemTaskDetailRewardInfo& reward : rewards) {
        out += reward.name + " x " + StringUtil::formatIntWithComma(reward.count);
        out += i % 2 == 1 ? "\n" : "    ";
        ++i;
    }
    return out;
}

void TaskDialog::showRewardToast(const std::vector<MemTaskDetailRewardInfo>& rewards) {
    for (const MemTaskDetailRewardInfo& reward : rewards)
        AcquireScrollEffectManager::getInstance()->addScrollElement(reward.name, reward.count);
    ToastManager::getInstance()->addToast(kTreasureToast, rewardToastText(rewards), true);
}

VH_REGISTER_DIALOG(TaskDialog, TaskDialog::kDialogType)
