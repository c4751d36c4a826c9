/*
 * Draws single tasks and rewards and starts the claim of a finished task. A row copies its task in
 * refresh, and everything later, from the preview to the taps, reads that copy. A tap on the
 * reward button first fetches the task's detail; the reply either opens a warning dialog or hands
 * the claim to the open TaskDialog. A tap on the row itself opens the detail dialog. The
 * recommended row shares the base setup but shows reward icons in place of a single preview
 * picture.
 */
#include "View/Progress/TaskItems.h"

#include "Core/ViewController.h"
#include "Net/JsonRead.h"
#include "Protocol/TaskMessages.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Progress/TaskDetailDialog.h"
#include "View/Progress/TaskDialog.h"
#include "View/Progress/TaskRewardWorningDialog.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/ScreenRequests.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr int kRewardSortResource = 1;
constexpr int kRewardSortGoods = 2;
constexpr int kGoldType = 19;
const engine::Point kPreviewOffsetDonation(-130.f, -2.f);
const engine::Point kPreviewOffset(-50.f, -2.f);

// Both ranges include their ends: 16 and 21 count as boxes, while 22 and 40 do not.
bool isBoxGoods(int type) { return (type >= 16 && type <= 21) || (type >= 41 && type <= 43); }

} // namespace

// ---------------------------------------------------------------- TaskRewardItem

bool TaskRewardItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_icon = child<engine::ui::Widget>("pnl_icon");
    m_count = child<engine::ui::Text>("lbl_count");
    m_face = TaskFace::create();
    if (!m_icon || !m_count || !m_face) return false;
    // The face is fitted to the icon panel from the layout, and prepareShow fits it again after
    // changing what it shows.
    m_face->setFaceSize(m_icon->getSize());
    m_icon->addChild(m_face);
    return true;
}

void TaskRewardItem::prepareShow(const MemTaskDetailRewardInfo& reward) {
    m_face->refresh(reward.sort, reward.type);
    m_face->setFaceSize(m_icon->getSize());
    m_count->setText(StringUtil::formatIntWithComma(reward.count));
}

// ---------------------------------------------------------------- TaskItemBase

bool TaskItemBase::init() { return initWithRowLayout(kLayoutFile); }

// Shared by the plain and the recommended row, so both layout files must contain these child paths
// with these widget types; one missing child fails the init.
bool TaskItemBase::initWithRowLayout(const char* layoutFile) {
    if (!initWithLayoutFile(layoutFile)) return false;
    m_reward = child<engine::ui::Button>("img_back/btn_reward");
    m_back = child<engine::ui::Widget>("img_back");
    m_name = child<engine::ui::Text>("img_back/lbl_name");
    m_check = child<engine::ui::Widget>("img_back/img_check");
    m_content = child<engine::ui::Text>("img_back/lbl_content");
    if (!m_reward || !m_back || !m_name || !m_check || !m_content) return false;
    // Task texts are the server's own markup.
    m_name->setHtmlEnabled(true);
    m_content->setHtmlEnabled(true);
    // Button and background share one handler, which tells them apart by the sender.
    m_reward->addTouchEventListener(this, &TaskItemBase::onButtonClick);
    m_back->addTouchEventListener(this, &TaskItemBase::onButtonClick);
    return true;
}

// Rebinds a row that may have shown another task, so each state-dependent widget is set again. A
// null task leaves the row unchanged.
void TaskItemBase::refresh(MemTaskItemInfo* task, int groupId) {
    if (!task) return;
    m_task = *task;
    m_groupId = groupId;
    m_name->setText(m_task.name);
    m_content->setText(m_task.summary);
    m_back->setTouchEnabled(true);
    // State 1 means finished: the reward button is enabled and the check image disabled, and for
    // other states it is the other way round.
    const bool finished = m_task.state == 1;
    m_check->setEnabled(!finished);
    m_reward->setEnabled(finished);
    if (finished) m_reward->setTitleText(TaskDialog::claimTitle(groupId));
    showRewardPreview();
}

void TaskItemBase::removeRewardPreview() {
    if (!m_preview) return;
    m_preview->removeFromParent();
    // Cleared so that the next showRewardPreview creates a new picture rather than using the
    // removed one.
    m_preview = nullptr;
}

void TaskItemBase::showRewardPreview() {
    // A finished task normally shows just its claim button. Donation tasks keep the preview beside
    // the button, which is why they have a wider offset.
    if (m_task.state == 1 && m_groupId != TaskDialog::kDonationGroup) {
        removeRewardPreview();
        return;
    }
    bool gold = false;
    bool goods = false;
    bool box = false;
    // Collects flags over all rewards, since one picture stands for the whole list. Box goods win
    // over gold, and gold over other goods: gold with an ordinary item shows the gold picture,
    // gold with a box shows the box.
    for (const MemTaskDetailRewardInfo& reward : m_task.rewardList) {
        if (reward.sort == kRewardSortResource && reward.type == kGoldType) gold = true;
        if (reward.sort == kRewardSortGoods) {
            goods = true;
            if (isBoxGoods(reward.type)) box = true;
        }
    }
    // With neither gold nor goods there is no fitting picture, and one left from an earlier task
    // must go.
    if (!gold && !goods) {
        removeRewardPreview();
        return;
    }
    if (!m_preview) {
        m_preview = engine::ui::ImageView::create();
        if (!m_preview) return;
        // The picture becomes a sibling of the button, so the button's position can be used
        // directly. A button at (600, 50) puts the preview at (550, 48), or at (470, 48) for a
        // donation.
        m_reward->getParent()->addChild(m_preview, kRewardPreviewZ);
    }
    const engine::Point& offset = m_groupId == TaskDialog::kDonationGroup ? kPreviewOffsetDonation : kPreviewOffset;
    m_preview->setPosition(m_reward->getPosition() + offset);
    m_preview->loadTexture(box    ? ResourceName::Image::TASK_UI_REWARD_PREVIEW_BOX
                           : gold ? ResourceName::Image::TASK_UI_REWARD_PREVIEW_GOLD
                                  : ResourceName::Image::TASK_UI_REWARD_PREVIEW_GOOD);
}

void TaskItemBase::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_reward) {
        // The claim is not sent yet; the detail is needed first to decide whether the player must
        // be warned.
        auto request = std::make_shared<Protocol::Task::GetTaskDetailRequest>(m_task.tid);
        ScreenRequests::ask(this, request, &TaskItemBase::onResponse);
    } else if (sender == m_back) {
        // While a guide is running the detail dialog stays closed, but the reward button above
        // still works.
        if (GuideManager::getInstance()->isGuideState()) return;
        TaskDetailDialog* detail = TaskDetailDialog::create();
        if (!detail) return;
        ViewController::getInstance()->showDialog(detail);
        detail->prepareShow(&m_task, m_groupId);
    }
}

// The cast gives null for a null message as well as for another reply type, so the single test
// below covers both.
void TaskItemBase::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Task::GetTaskDetailRespons*>(message.get());
    if (isError || !reply) return;
    MemTaskDetail detail;
    detail.decode(JsonRead::member(reply->data, "taskDetail"));
    if (TaskRewardWorningDialog::needsWarning(detail)) {
        TaskRewardWorningDialog* warning = TaskRewardWorningDialog::create();
        if (!warning) return;
        ViewController::getInstance()->showDialog(warning);
        warning->prepareShow(detail);
        // Returning here keeps the claim from being sent along with the warning.
        return;
    }
    // The claim goes through the task dialog, which handles the reply and refreshes the list. If
    // that dialog is not open, nothing is sent.
    if (auto* tasks = ViewController::getInstance()->getDialogOf<TaskDialog>(TaskDialog::kDialogType))
        tasks->getReward(m_task.tid);
}

// ---------------------------------------------------------------- TaskItemRecommend

bool TaskItemRecommend::init() { return initWithRowLayout(kLayoutFile); }

// Shows up to kMaxRewardIcons rewards as icons in a row, reusing the items of the last task and
// dropping the surplus.
void TaskItemRecommend::showRewardPreview() {
    removeRewardPreview();
    const std::size_t wanted = std::min(m_task.rewardList.size(), kMaxRewardIcons);
    while (m_rewardItems.size() > wanted) {
        m_rewardItems.back()->removeFromParent();
        m_rewardItems.pop_back();
    }
    while (m_rewardItems.size() < wanted) {
        TaskRewardItem* item = TaskRewardItem::create();
        if (!item) break;
        m_back->addChild(item);
        m_rewardItems.push_back(item);
    }
    auto reward = m_task.rewardList.begin();
    // The items never outnumber the rewards, because wanted is capped by the list's size, so the
    // iterator needs no end test.
    for (std::size_t b = 0; b < m_rewardItems.size(); ++b, ++reward) {
        TaskRewardItem* item = m_rewardItems[b];
        item->prepareShow(*reward);
        // Items stand side by side from kRewardLeft: with a width of 60, the third one is placed
        // 120 to the right of the first.
        item->setPosition(engine::Point(static_cast<float>(b) * item->getSize().width + kRewardLeft, kRewardY));
    }
}
