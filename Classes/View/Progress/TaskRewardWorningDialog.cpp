/*
 * Lists the goals whose goods a claim takes, and makes the claim once the player confirms. The
 * test for the warning and the filling of the list look for the same reduce mark, so a detail that
 * needs the warning has at least one goal to list. prepareShow must come before a confirming
 * click, because it stores the task id that the click sends. The dialogs close right after the
 * claim is made, without waiting for a reply.
 */
#include "View/Progress/TaskRewardWorningDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Protocol/TaskMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/RowBound.h"
#include "Util/StringUtil.h"
#include "View/Progress/TaskDetailDialog.h"
#include "View/Progress/TaskDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "TaskRewardWorningDialog";
} // namespace

// ---------------------------------------------------------------- TaskRewardWorningItem

bool TaskRewardWorningItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_count = child<engine::ui::Text>("lbl_count");
    m_icon = child<engine::ui::Widget>("pnl_icon");
    m_face = TaskFace::create();
    if (!m_count || !m_icon || !m_face) return false;
    m_face->setFaceSize(m_icon->getSize());
    m_icon->addChild(m_face);
    return true;
}

void TaskRewardWorningItem::prepareShow(int sort, int type, int count) {
    m_face->refresh(sort, type);
    // Sized again after the refresh, so the face ends up as large as the icon panel even if the
    // refresh changed it.
    m_face->setFaceSize(m_icon->getSize());
    m_count->setText(StringUtil::formatIntWithComma(count));
}

// ---------------------------------------------------------------- TaskRewardWorningDialog

bool TaskRewardWorningDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_back/btn_close", kOwner);
    m_reward = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_back/btn_reward", kOwner);
    m_takeBack = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_back/img_take_back", kOwner);
    // A missing widget fails init, which is why the later methods use these pointers without a
    // null check.
    if (!m_close || !m_reward || !m_takeBack) return false;
    m_close->addTouchEventListener(this, &TaskRewardWorningDialog::onButtonClick);
    m_reward->addTouchEventListener(this, &TaskRewardWorningDialog::onButtonClick);
    return true;
}

// An empty goal list, or one where reduce has other values than 1, gives false.
bool TaskRewardWorningDialog::needsWarning(const MemTaskDetail& detail) {
    for (const MemTaskDetailGoalInfo& goal : detail.goalList)
        if (goal.reduce == 1) return true;
    return false;
}

void TaskRewardWorningDialog::prepareShow(const MemTaskDetail& detail) {
    m_tid = detail.cfgTask.id;
    // Takes the rows of an earlier call out of the panel before forgetting them, so the dialog can
    // be filled again without old rows staying visible.
    for (TaskRewardWorningItem* item : m_items) item->removeFromParent();
    m_items.clear();
    // Points into the caller's goal list, so these pointers must not be kept beyond this call.
    std::vector<const MemTaskDetailGoalInfo*> taken;
    for (const MemTaskDetailGoalInfo& goal : detail.goalList)
        if (goal.reduce == 1) taken.push_back(&goal);
    // The bound must not exceed the current size: growing the vector would add null pointers,
    // which the loop below dereferences.
    taken.resize(RowBound::rowsShown(taken.size(), "TaskRewardWorningDialog"));
    for (const MemTaskDetailGoalInfo* goal : taken) {
        TaskRewardWorningItem* item = TaskRewardWorningItem::create();
        // A failed create ends the list early; the rows made so far stay and are still positioned
        // below.
        if (!item) break;
        item->prepareShow(goal->sort, goal->type, goal->count);
        m_takeBack->addChild(item);
        m_items.push_back(item);
    }
    const int n = static_cast<int>(m_items.size());
    for (int i = 0; i < n; ++i) {
        const engine::Size& size = m_items[i]->getSize();
        // The division n / 2 is in whole numbers: three items 100 wide get the x positions -150,
        // -50 and 50.
        m_items[i]->setPosition(engine::Point(static_cast<float>(i - n / 2) * size.width - size.width / 2.f,
                                              -size.height / 2.f));
    }
}

void TaskRewardWorningDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
        return;
    }
    if (sender != m_reward) return;
    ViewController* view = ViewController::getInstance();
    // An open task dialog is handed the claim; the request is sent from here only when there is
    // none.
    if (auto* tasks = view->getDialogOf<TaskDialog>(TaskDialog::kDialogType)) {
        tasks->getReward(m_tid);
    } else {
        auto request = std::make_shared<Protocol::Task::GetRewardRequest>(m_tid);
        ServiceHooks::sendRequest(request);
    }
    hideDialog();
    // Uses the local view pointer, so nothing of this dialog is read after it has been hidden.
    if (auto* detail = view->getDialogOf<TaskDetailDialog>(TaskDetailDialog::kDialogType)) detail->hideDialog();
}

VH_REGISTER_DIALOG(TaskRewardWorningDialog, TaskRewardWorningDialog::kDialogType)
