/*
 * Shows one task with its goals and rewards and lets the player claim the reward. prepareShow
 * stores the task id and asks for the detail, and onResponse decodes the answer and calls
 * showDetail, which fills the lists and decides whether the claim button is on. A claim goes one
 * of three ways: to a warning dialog, to an open TaskDialog, or as a request from here whose
 * answer closes this dialog. m_tid, m_groupId and m_detail link these steps.
 */
#include "View/Progress/TaskDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Net/JsonRead.h"
#include "Protocol/TaskMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Progress/TaskDialog.h"
#include "View/Progress/TaskItems.h"
#include "View/Progress/TaskRewardWorningDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "TaskDetailDialog";
std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

// ---------------------------------------------------------------- TaskNeedItem

bool TaskNeedItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_ok = child<engine::ui::ImageView>("img_ok");
    m_name = child<engine::ui::Text>("lbl_name");
    m_icon = child<engine::ui::Widget>("pnl_icon");
    m_sep = child<engine::ui::Widget>("img_sep");
    m_face = TaskFace::create();
    if (!m_ok || !m_name || !m_icon || !m_sep || !m_face) return false;
    m_face->setFaceSize(m_icon->getSize());
    m_face->setPositionX(kFaceX);
    m_icon->addChild(m_face);
    return true;
}

void TaskNeedItem::prepareShow(const MemTaskDetailGoalInfo& goal) {
    // Any state but 0 counts as reached, the same test showDetail uses for the claim button.
    m_ok->loadTexture(goal.state != 0 ? ResourceName::Image::COMMON_ICON_VALID : ResourceName::Image::COMMON_ICON_INVALID);
    m_name->setText(goal.content);
    m_face->refresh(goal.sort, goal.type);
    m_face->setFaceSize(m_icon->getSize());
}

void TaskNeedItem::hideSep() { m_sep->setEnabled(false); }

// ---------------------------------------------------------------- TaskDetailDialog

bool TaskDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_reward = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_reward", kOwner);
    m_name = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_name_back/lbl_task_name", kOwner);
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(root, "img_need_back/list_back", kOwner);
    m_rewardPanel = WidgetLookup::widgetAt<engine::ui::Widget>(root, "pnl_reward", kOwner);
    m_todo = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_todo", kOwner);
    m_intro = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_intro", kOwner);
    if (!m_reward || !m_name || !m_list || !m_rewardPanel || !m_todo || !m_intro) return false;
    m_todo->setHtmlEnabled(true);
    m_intro->setHtmlEnabled(true);
    // Remembers the list's place from the layout, since showDetail moves the list; it measures
    // each shift from here, so shifts do not add up.
    m_listY = m_list->getPositionY();
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK, text("task_detail_txt_title"));
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &TaskDetailDialog::onButtonClick);
    m_reward->addTouchEventListener(this, &TaskDetailDialog::onButtonClick);
    m_reward->setEnabled(false);
    return true;
}

void TaskDetailDialog::prepareShow(int tid) {
    m_tid = tid;
    auto request = std::make_shared<Protocol::Task::GetTaskDetailRequest>(tid);
    ScreenRequests::ask(this, request, &TaskDetailDialog::onResponse);
}

void TaskDetailDialog::prepareShow(MemTaskItemInfo* task, int groupId) {
    if (!task) return;
    // Set before the request, because showDetail builds the button title from it once the answer
    // arrives.
    m_groupId = groupId;
    prepareShow(task->tid);
}

void TaskDetailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* detail = dynamic_cast<Protocol::Task::GetTaskDetailRespons*>(message.get())) {
        m_detail = std::make_unique<MemTaskDetail>();
        m_detail->decode(JsonRead::member(detail->data, "taskDetail"));
        showDetail();
    } else if (dynamic_cast<Protocol::Task::GetRewardRespons*>(message.get())) {
        hideDialog();
    }
}

void TaskDetailDialog::showDetail() {
    const MemTaskDetail& detail = *m_detail;
    m_name->setText(detail.cfgTask.name);
    m_intro->setText(detail.cfgTask.content);
    m_todo->setText(detail.cfgTask.todo);

    // Lives until the method returns, so it spans the clearing, the refill and the move of the
    // list.
    engine::ui::ListView::LayoutHold hold(m_list);
    m_list->removeAllItems();
    m_list->setPositionY(m_listY);
    std::vector<TaskNeedItem*> rows;
    const std::size_t shown = RowBound::rowsShown(detail.goalList.size(), "TaskDetailDialog");
    // Goes on past the last row shown, because the button depends on the goals that get no row as
    // well.
    for (const MemTaskDetailGoalInfo& goal : detail.goalList) {
        if (rows.size() < shown) {
            TaskNeedItem* row = TaskNeedItem::create();
            if (!row) break;
            row->prepareShow(goal);
            m_list->pushBackCustomItem(row);
            rows.push_back(row);
        }
        // The last goal listed decides the button, shown or not.
        m_reward->setEnabled(goal.state != 0);
        if (goal.state != 0) m_reward->setTitleText(TaskDialog::claimTitle(m_groupId));
    }
    if (rows.size() == 1) rows.front()->hideSep();
    if (!rows.empty()) {
        // Rows are taken to be as high as the first. Three rows of 40 in a list of 200 use 120, so
        // the list moves down by (200 - 120) / 2 = 40 and the rows sit in the middle; a list that
        // overflows stays at m_listY.
        const float used = static_cast<float>(rows.size()) * rows.front()->getSize().height;
        const float height = m_list->getSize().height;
        if (used <= height) m_list->setPositionY(m_listY - (height - used) / 2.f);
    }

    // The items are children of the panel, so they must be removed there before the pointers are
    // dropped, or the old ones would stay on screen with the new.
    for (TaskRewardItem* item : m_rewardItems) item->removeFromParent();
    m_rewardItems.clear();
    int i = 0;
    const int rewards = static_cast<int>(RowBound::rowsShown(detail.rewardList.size(), "TaskDetailDialog rewards"));
    for (auto reward = detail.rewardList.begin(); i < rewards; ++reward) {
        TaskRewardItem* item = TaskRewardItem::create();
        if (!item) break;
        item->prepareShow(*reward);
        const engine::Size& size = item->getSize();
        // Items fill a line from the left, and lines go down from the panel's origin: item 0 is at
        // y = -height, and the item numbered kRewardsPerLine starts the second line at x = 0, y =
        // -2 × height.
        item->setPosition(engine::Point(static_cast<float>(i % kRewardsPerLine) * size.width,
                                        -static_cast<float>(i / kRewardsPerLine + 1) * size.height));
        m_rewardPanel->addChild(item, kRewardZ);
        m_rewardItems.push_back(item);
        ++i;
    }
}

void TaskDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
        return;
    }
    // m_detail is null until the first detail answer, so this check keeps the code below from
    // dereferencing it too early.
    if (sender != m_reward || !m_detail) return;
    // The warning dialog takes over from here: this method sends no claim and leaves this dialog
    // open.
    if (TaskRewardWorningDialog::needsWarning(*m_detail)) {
        TaskRewardWorningDialog* warning = TaskRewardWorningDialog::create();
        if (!warning) return;
        ViewController::getInstance()->showDialog(warning);
        warning->prepareShow(*m_detail);
        return;
    }
    const int tid = m_tid;
    // With TaskDialog open the claim is handed to it and this dialog closes at once; otherwise the
    // request goes out from here and the dialog stays until the GetRewardRespons arrives.
    if (auto* tasks = ViewController::getInstance()->getDialogOf<TaskDialog>(TaskDialog::kDialogType)) {
        tasks->getReward(tid);
        hideDialog();
        return;
    }
    auto request = std::make_shared<Protocol::Task::GetRewardRequest>(tid);
    ScreenRequests::ask(this, request, &TaskDetailDialog::onResponse);
}

VH_REGISTER_DIALOG(TaskDetailDialog, TaskDetailDialog::kDialogType)
