/*
 * Loads the current goals and their shared reward, shows the goals as a list and lets the box
 * claim the reward. The list answer and the reward answer carry the same three values, so
 * onResponse handles both and rebuilds the rows through refresh unless getReward is set. A tap on
 * a row comes from TargetItem to refreshPanel, which rewrites the open flags and redraws. A claim
 * runs from onButtonClick through claim, which copies the reward and blocks the box, to
 * onResponse, which announces the copies; an error or onTimeOut only lifts the block.
 */
#include "View/Progress/TargetDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/RecordFields.h"
#include "Protocol/TargetMessages.h"
#include "Service/GoodsUtil.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Util/LocalizationManager.h"
#include "View/Progress/TargetItem.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "TargetDialog";
namespace Target = Protocol::Target;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

} // namespace

bool TargetDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_back/btn_close", kOwner);
    m_box = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_back/img_box_back/btn_box", kOwner);
    m_caption = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/img_box_back/lbl_reward", kOwner);
    engine::ui::Widget* holder = WidgetLookup::widgetAt<engine::ui::Widget>(root, "pnl_target", kOwner);
    // Later methods use these widgets without a null check, so init has to fail when one is
    // missing.
    if (!m_close || !m_box || !m_caption || !holder) return false;
    m_box->setBright(false);

    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    TargetItem* model = TargetItem::create();
    if (!m_list || !model) return false;
    m_list->setPosition(engine::Point(0.f, 0.f));
    m_list->setSize(holder->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &TargetDialog::onListShowEvent);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleDark);
    holder->addChild(m_list);

    m_allDone = false;
    m_box->addTouchEventListener(this, &TargetDialog::onButtonClick);
    m_close->addTouchEventListener(this, &TargetDialog::onButtonClick);
    return true;
}

void TargetDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(ResponseTimeOut, this, &TargetDialog::onTimeOut);
}

void TargetDialog::prepareShow() {
    ScreenRequests::ask(this, std::make_shared<Target::GetTargetListRequest>(), &TargetDialog::onResponse);
    // Keeps the list from reporting that there are no targets while the answer is still on its
    // way; onResponse switches the panel on again.
    m_list->setEmptyPanelEnabled(false);
}

void TargetDialog::setClaiming(bool claiming) {
    m_claiming = claiming;
    // Touch is switched together with the flag, so that a repeated tap is not taken as another
    // claim.
    m_box->setTouchEnabled(!claiming);
}

void TargetDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* list = dynamic_cast<Target::GetTargetListResponse*>(message.get());
    auto* reward = dynamic_cast<Target::GetTargetRewardResponse*>(message.get());
    if (isError) {
        // A refused claim lets the player try again.
        if (m_claiming) setClaiming(false);
        return;
    }
    if (!list && !reward) return;
    // Only the reward answer settles a claim. The toast uses the copies made in claim, because the
    // held reward is replaced a few lines down by what this answer brings.
    if (reward && m_claiming) {
        setClaiming(false);
        toastResourcesGoods(m_claimedResources, m_claimedGoods);
    }
    const std::vector<MemTargetGoal>& goals = list ? list->targetList : reward->targetList;
    const Target::TargetRewards& rewards = list ? list->rewardList : reward->rewardList;
    const int getReward = list ? list->getReward : reward->getReward;
    m_goals.assign(goals.begin(), goals.end());
    m_rewardGoods.assign(rewards.goods.begin(), rewards.goods.end());
    m_rewardResources.assign(rewards.resources.begin(), rewards.resources.end());
    if (getReward != 0) {
        WidgetLookup::setLit(m_box, false);
        m_goals.clear();
    } else {
        refresh();
    }
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setContentOnly(text("target_ui_no_target"));
    m_list->setEmptyPanelEnabled(true);
}

void TargetDialog::onTimeOut(LogicTriggerEvent, int, const TriggerArgs& args) {
    // Other requests can time out as well, so both the type and the action must match the claim
    // before the box is released.
    if (m_claiming && args.getString(0) == Target::GetTargetRewardResponse::kType &&
        args.getString(1) == Target::GetTargetRewardResponse::kAction)
        setClaiming(false);
}

void TargetDialog::refresh() {
    m_shownGoals.clear();
    m_list->removeAllItems();
    m_allDone = true;
    for (const MemTargetGoal& goal : m_goals) {
        MemTargetGoal shown = goal;
        shown.expanded = false;
        // The goal goes in before its row, because onListShowEvent reads m_shownGoals by row index
        // and skips an index past its end.
        m_shownGoals.push_back(shown);
        m_list->pushBackItem();
        if (!goal.isDone()) m_allDone = false;
    }
    // The box can be touched even with goals unfinished, since a tap then shows the reward as a
    // preview; its brightness and caption tell the two cases apart.
    m_box->setTouchEnabled(true);
    m_box->setBright(m_allDone);
    m_caption->setText(text(m_allDone ? "target_ui_lbl_have_gift" : "target_ui_lbl_no_gift"));
}

void TargetDialog::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget) {
    auto* item = dynamic_cast<TargetItem*>(widget);
    if (list != m_list || !item || index < 0 || index >= static_cast<int>(m_shownGoals.size())) return;
    const MemTargetGoal& goal = m_shownGoals[index];
    // Reports the same height, 116 open or 90 closed, that prepareShow gives the row, so list and
    // row agree.
    m_list->notifyItemHeightChange(index, goal.expanded ? TargetItem::kExpandedHeight : TargetItem::kCollapsedHeight);
    item->prepareShow(goal);
    item->setOrder(index);
}

// The flag passed in is the tapped row's state before the tap. Tapping closed row 2 of 4 passes
// false, so row 2 opens and the others close; tapping it again passes true and leaves all four
// closed.
void TargetDialog::refreshPanel(int order, bool expanded) {
    for (int i = 0; i < static_cast<int>(m_shownGoals.size()); ++i)
        m_shownGoals[i].expanded = i == order ? !expanded : false;
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

void TargetDialog::toastResourcesGoods(std::list<MemResourceGood>& resources, std::list<MemGood>& goods) {
    GoodsUtil::toastResourcesGoods(resources, goods);
}

BundleData TargetDialog::goodsPopupArgs() const {
    BundleData args;
    args.addValue(DialogTypes::kGetGoodsGoodsKey, Field::recordsToJson(m_rewardGoods));
    args.addValue(DialogTypes::kGetGoodsResourcesKey, Field::recordsToJson(m_rewardResources));
    args.addInt(DialogTypes::kGetGoodsExperienceKey, 0);
    if (!m_allDone) {
        args.addString(DialogTypes::kGetGoodsTitleKey, "target_ui_get_after_finish");
        args.addBool(DialogTypes::kGetGoodsButtonFalseKey, true);
    }
    return args;
}

void TargetDialog::claim() {
    // Copies and flag are set before the request goes out, so that the answer finds them however
    // soon it comes.
    m_claimedGoods = m_rewardGoods;
    m_claimedResources = m_rewardResources;
    setClaiming(true);
    ScreenRequests::ask(this, std::make_shared<Target::GetTargetRewardRequest>(), &TargetDialog::onResponse);
    m_list->setEmptyPanelEnabled(false);
}

void TargetDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
        return;
    }
    if (sender != m_box) return;
    // The popup opens in both cases, with the reward held now; the claim follows only when all
    // goals are done.
    ViewController::getInstance()->openDialog(DialogTypes::kGetGoods, goodsPopupArgs());
    if (m_allDone) claim();
}

VH_REGISTER_DIALOG(TargetDialog, TargetDialog::kDialogType)
