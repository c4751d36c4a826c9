/*
 * Builds the contents of five event details on top of the common frame. In each, requestDetail
 * asks the server once the slide-in has ended, onResponse copies the reply into members, and
 * refresh turns them into blocks for replaceComponents, whose order in the list is the order on
 * screen. A failed or unexpected reply changes nothing. The personal kill contest differs: it adds
 * two tabs, rebuilds its blocks when the tab changes and stacks them by its own rule.
 */
#include "View/Progress/EventDetailDialogs.h"

#include <algorithm>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Protocol/EventMessages.h"
#include "Util/ResourceName.h"
#include "View/Progress/EventRankComponents.h"
#include "View/Progress/EventRewardComponents.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace {

using EventScreens::text;

// The components every detail starts with: the header, then the rules.
engine::ui::Widget* intro(const MemEventItem& event) {
    // If create fails, null is handed on, as in the other helpers here; replaceComponents skips it
    // and the rest of the detail still appears.
    EventComponentItemIntro* intro = EventComponentItemIntro::create();
    if (intro) intro->prepareShow(event);
    return intro;
}

engine::ui::Widget* rule(const MemEventItem& event) {
    EventComponentRule* rule = EventComponentRule::create();
    if (rule) rule->prepareShow(event.rules);
    return rule;
}

engine::ui::Widget* rankReward(const std::vector<MemSoldierKillRewardItem>& tiers, const char* descriptionKey) {
    EventComponentRankReward* reward = EventComponentRankReward::create();
    if (reward) reward->prepareShow(tiers, text(descriptionKey));
    return reward;
}

engine::ui::Widget* scoreReward(EventScoreRewardType type, const std::vector<MemEventExchangeScoreItem>& tiers,
                                int value, const char* titleKey) {
    EventComponentScoreReward* reward = EventComponentScoreReward::create();
    // The score title depends on the event, while the heading of the reward list is the same for
    // all callers.
    if (reward) reward->prepareShow(type, tiers, value, text(titleKey), text("event_ui_reward_list_title"));
    return reward;
}

// Takes text keys, not finished text; with one value the block shows a single label and number.
engine::ui::Widget* myRank(const char* titleKey, const char* labelKey, int value) {
    EventComponentMyRank* rank = EventComponentMyRank::create();
    if (rank) rank->prepareShow(text(titleKey), text(labelKey), value);
    return rank;
}

// The number of arguments selects this form, which makes the block show its two label pairs
// instead of the single one.
engine::ui::Widget* myRank(const char* titleKey, const char* label1Key, int value1, const char* label2Key,
                           int value2) {
    EventComponentMyRank* rank = EventComponentMyRank::create();
    if (rank) rank->prepareShow(text(titleKey), text(label1Key), value1, text(label2Key), value2);
    return rank;
}

engine::ui::Widget* target(const std::vector<MemKingdomRoalEvent>& rules) {
    EventComponentTarget* target = EventComponentTarget::create();
    if (target) target->prepareShow(rules);
    return target;
}

template <class T> void append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

// ---- personal kill contest ----

bool EventDetailSoldierKill::init() {
    // Has to come first: the base init finds m_scroll, which is measured and resized below.
    if (!EventBaseDetailDialog::init()) return false;
    engine::ui::Widget* tabs = loadLayout(kTabLayoutFile);
    if (!tabs) return false;
    const float tabHeight = tabs->getSize().height;
    // Uses the scroll view's height before it is reduced. With the view at y 0 and 800 high, tabs
    // of 60 go to y 740 and the view shrinks to 740, so the two meet without overlapping.
    tabs->setPosition(engine::Point(0, m_scroll->getPositionY() + m_scroll->getSize().height - tabHeight));
    // Added to the dialog and not to the scroll view, so the tabs neither scroll nor vanish when
    // the blocks are replaced.
    addChild(tabs);
    m_scroll->setSize(engine::Size(m_scroll->getSize().width, m_scroll->getSize().height - tabHeight));
    m_info = WidgetLookup::widgetAt<engine::ui::Button>(tabs, "btn_info", "EventDetailSoldierKill");
    m_rank = WidgetLookup::widgetAt<engine::ui::Button>(tabs, "btn_rank", "EventDetailSoldierKill");
    if (!m_info || !m_rank) return false;
    m_info->addTouchEventListener(this, &EventDetailSoldierKill::onButtonClick);
    m_rank->addTouchEventListener(this, &EventDetailSoldierKill::onButtonClick);
    return true;
}

void EventDetailSoldierKill::requestDetail() {
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetSoldierKillInfoRequest>(),
                      &EventDetailSoldierKill::onResponse);
}

void EventDetailSoldierKill::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Event::GetSoldierKillInfoRespons*>(message.get());
    // A null message gives a null reply, so this one test covers an error, no message and a reply
    // of another type.
    if (isError || !reply) return;
    m_personalRewards = reply->personalRewardList;
    m_ranks = reply->rankList;
    m_soldiers = reply->soldierKillList;
    m_rules = reply->ruleList;
    m_myBattleScore = reply->myBattleScore;
    m_myRank = reply->myRank;
    // Comes after all the fields are stored, because it builds the blocks from them at once.
    refresh();
}

void EventDetailSoldierKill::refresh() {
    // Rebuilt even when the information tab is already shown: a tap before the reply must not
    // keep its empty components.
    m_shown = EventDetailSoldierKillPanelNone;
    // Also brings a player who had already tapped the ranking tab back to the information tab when
    // the reply arrives.
    switchToPanel(EventDetailSoldierKillPanelInfo);
}

// Handles the two tabs itself and leaves other senders to the base, which closes the dialog for
// the back button.
void EventDetailSoldierKill::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_rank)
        switchToPanel(EventDetailSoldierKillPanelRank);
    else if (sender == m_info)
        switchToPanel(EventDetailSoldierKillPanelInfo);
    else
        EventBaseDetailDialog::onButtonClick(sender, event);
}

void EventDetailSoldierKill::switchToPanel(EventDetailSoldierKillPanelIndex index) {
    // Tapping the tab already shown does nothing, which spares a rebuild and keeps the scroll
    // position.
    if (index == m_shown) return;
    // None is only a marker that no tab has been built; it must not be switched to, as buildPanel
    // would treat it as the ranking.
    if (index != EventDetailSoldierKillPanelInfo && index != EventDetailSoldierKillPanelRank) return;
    // Set before buildPanel, which reads m_shown to decide what to build.
    m_shown = index;
    const bool info = index == EventDetailSoldierKillPanelInfo;
    m_info->loadTextureNormal(info ? ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO_ON
                                   : ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO);
    m_rank->loadTextureNormal(info ? ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO
                                   : ResourceName::Image::COMMON_UI_TAB_SECONDARY_TWO_ON);
    buildPanel();
}

// Makes new blocks from the stored reply each time; before a reply has come, the lists are empty
// and the panel is built from those.
void EventDetailSoldierKill::buildPanel() {
    engine::ui::Widget* header = intro(m_event);
    if (m_shown == EventDetailSoldierKillPanelInfo) {
        // Needed when coming from the ranking tab, which turns touch off on the same scroll view.
        m_scroll->setTouchEnabled(true);
        replaceComponents({header, rule(m_event), rankReward(m_personalRewards, "event_ui_kill_des"),
                           myRank("event_ui_kill_my_rank", "event_ui_kill_my_rank", m_myRank,
                                  "event_ui_kill_my_score_title", m_myBattleScore),
                           target(m_rules)});
        return;
    }
    // The ranking is sized to fill the view exactly, so the outer view has nothing to scroll.
    m_scroll->setTouchEnabled(false);
    EventComponentSoldierKillUserRank* ranking = EventComponentSoldierKillUserRank::create();
    if (ranking) {
        ranking->prepareShow(m_ranks, m_soldiers, m_event, m_myBattleScore, m_myRank);
        // A header that could not be made takes no room, so the ranking gets the whole view.
        const float introHeight = header ? header->getSize().height : 0.f;
        // In a view 740 high with a header of 200, the ranking is given the remaining 540.
        ranking->refreshHeight(m_scroll->getSize().height - introHeight);
    }
    replaceComponents({header, ranking});
}

// Stacks as the base does but without its top margin. On the ranking tab, header and ranking
// together are as high as the view; the margin would make the content 25 higher than that.
void EventDetailSoldierKill::layoutComponent() {
    float height = 0;
    for (engine::ui::Widget* component : m_components) height += component->getSize().height;
    const engine::Size view = m_scroll->getSize();
    // A stack shorter than the view still starts at its top edge: one block of 300 in a view of
    // 740 is placed at 440.
    height = std::max(height, view.height);
    m_scroll->setInnerContainerSize(engine::Size(view.width, height));
    float run = height;
    for (engine::ui::Widget* component : m_components) {
        run -= component->getSize().height;
        component->setPosition(engine::Point(0, run));
    }
}

// ---- union kill contest ----

void EventDetailSoldierKillUnion::requestDetail() {
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetUnionKillRankRequest>(),
                      &EventDetailSoldierKillUnion::onResponse);
}

void EventDetailSoldierKillUnion::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Event::GetUnionKillRankRespons*>(message.get());
    if (isError || !reply) return;
    m_members = reply->memberList;
    m_unionRewards = reply->unionRewardList;
    m_rules = reply->ruleList;
    m_myUnionBattleScore = reply->myUnionBattleScore;
    refresh();
}

// The reply carries the union's total but no separate figure for the player, so that is looked up
// in the member list by name. The first match counts; a player not in the list gets 0.
int EventDetailSoldierKillUnion::getOwnScore() const {
    for (const MemSoldierKillUnionMemberItem& member : m_members)
        if (EventScreens::isOwnName(member.name)) return member.battleScore;
    return 0;
}

void EventDetailSoldierKillUnion::refresh() {
    EventComponentSoldierKillUnionRankPanel* members = EventComponentSoldierKillUnionRankPanel::create();
    // Filled before it is handed over, because stacking reads the block's height right away.
    if (members) members->prepareShow(m_members);
    // The union's score appears twice, against the reward tiers and in the score block, where the
    // player's own score stands beside it.
    replaceComponents({intro(m_event), rule(m_event),
                       scoreReward(EventScoreRewardKill, m_unionRewards, m_myUnionBattleScore,
                                   "event_ui_kill_union_score_title"),
                       myRank("event_ui_kill_union_score_title", "event_ui_kill_union_score_title",
                              m_myUnionBattleScore, "event_ui_kill_my_score_title", getOwnScore()),
                       members, target(m_rules)});
}

// ---- newcomer ranking ----

void EventDetailNewKing::requestDetail() {
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetNewComerRewardListRequest>(),
                      &EventDetailNewKing::onResponse);
}

void EventDetailNewKing::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Event::GetNewComerRewardListRespons*>(message.get());
    if (isError || !reply) return;
    m_rewards = reply->rewardList;
    m_rank = reply->rank;
    refresh();
}

void EventDetailNewKing::refresh() {
    // Both text keys are the same on purpose of display: the block's title and its single label
    // carry the same words above and beside the rank.
    replaceComponents({intro(m_event), rule(m_event), rankReward(m_rewards, "event_ui_new_king_des"),
                       myRank("event_ui_new_my_rank", "event_ui_new_my_rank", m_rank)});
}

// ---- spending gift ----

void EventDetailGift::requestDetail() {
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetPayConsumeInfoRequest>(),
                      &EventDetailGift::onResponse);
}

void EventDetailGift::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Event::GetPayConsumeInfoRespons*>(message.get());
    if (isError || !reply) return;
    m_rewards = reply->rewardList;
    m_totalComsumeMoney = reply->totalComsumeMoney;
    refresh();
}

void EventDetailGift::refresh() {
    // The same total feeds the reward list and the block below it, so the two cannot disagree.
    replaceComponents({intro(m_event), rule(m_event),
                       scoreReward(EventScoreRewardGold, m_rewards, m_totalComsumeMoney, "event_ui_gift_title_cost"),
                       myRank("event_ui_gift_my_consume_title", "event_ui_gift_my_consume_title",
                              m_totalComsumeMoney)});
}

// ---- kingdom road ----

void EventDetailKingdomRoadPanel::requestDetail() {
    // This request carries the event's type, so prepareShow must have stored the event before the
    // slide-in ends.
    ScreenRequests::ask(this, std::make_shared<Protocol::Event::GetKingdomRoadInfoRequest>(m_event.type),
                      &EventDetailKingdomRoadPanel::onResponse);
}

void EventDetailKingdomRoadPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::Event::GetKingdomRoadInfoRespons*>(message.get());
    if (isError || !reply) return;
    append(m_rules, reply->eventList);
    append(m_rewards, reply->rewardList);
    m_myScore = reply->myScore;
    refresh();
}

void EventDetailKingdomRoadPanel::refresh() {
    // Reads only stored members, so it can run again without asking the server.
    replaceComponents({intro(m_event), rule(m_event),
                       scoreReward(EventScoreRewardPoint, m_rewards, m_myScore, "event_ui_kingdom_reward_score_title"),
                       myRank("event_ui_kingdom_road_my_point_title", "event_ui_kingdom_road_my_point_title", m_myScore),
                       target(m_rules)});
}

// All five share the base's dialog type, so that number alone does not tell which detail is meant.
VH_REGISTER_SHARED_DIALOG(EventDetailSoldierKill, EventBaseDetailDialog::kDialogType)
VH_REGISTER_SHARED_DIALOG(EventDetailSoldierKillUnion, EventBaseDetailDialog::kDialogType)
VH_REGISTER_SHARED_DIALOG(EventDetailNewKing, EventBaseDetailDialog::kDialogType)
VH_REGISTER_SHARED_DIALOG(EventDetailGift, EventBaseDetailDialog::kDialogType)
VH_REGISTER_SHARED_DIALOG(EventDetailKingdomRoadPanel, EventBaseDetailDialog::kDialogType)
