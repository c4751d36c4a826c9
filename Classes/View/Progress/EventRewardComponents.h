/*
 * Declares two panels of reward tiers, the rows they are built from, and the dialog for the full
 * rank table. A caller creates a panel and passes the tiers to prepareShow, which creates a row
 * for each tier it shows and forwards that tier to the row's own prepareShow. The score panel also
 * passes each row the score of the tier before it, from which the row works out its bar. The rank
 * panel keeps its tiers for the dialog, which has a different kind of row that can be refilled
 * with another tier.
 */
#pragma once
// The reward tables of event details: score tiers with a progress bar each, and rank tiers with
// the best six shown and the whole table in a dialog of its own.

#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "View/Progress/EventComponents.h"

class DynamicAnimateVListView;

namespace engine::ui {
class Button;
class LoadingBar;
} // namespace engine::ui

// Selects the picture of a score row through EventUtil::getEventScoreRewardIcon; the bar's
// arithmetic does not depend on it.
enum EventScoreRewardType {
    EventScoreRewardGold = 0,
    EventScoreRewardKill = 1,
    EventScoreRewardPoint = 2,
};

class EventComponentScoreRewardItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_gift_reward_item.json";
    // Fixes the icons made for each score row, and top rank rows are padded to the same number, so
    // a change here alters both tables.
    static constexpr int kIconCount = 5;
    ENGINE_CREATE_FUNC(EventComponentScoreRewardItem)
    bool init() override;
    // previousScore is where this row's bar begins; the panel passes 0 for the first tier.
    void prepareShow(EventScoreRewardType type, const MemEventExchangeScoreItem& tier, int previousScore, int value);

    // The bar's percentage for a value between the tier before (previous) and this one; outside
    // 0 to 100 when the value lies below the previous tier.
    static int progressPercent(int score, int previousScore, int value);

    const std::vector<EventComoinentGiftRewardItemBig*>& getIcons() const { return m_icons; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::ImageView* getCostBack() const { return m_costBack; }
    bool isReached() const { return m_score < m_value; }

private:
    int m_score = 0;
    int m_previousScore = 0;
    int m_value = 0;
    EventScoreRewardType m_type = EventScoreRewardGold;
    std::list<MemEventGoodInfoItem> m_goods;
    // Filled once in init and refilled by prepareShow, so the vector keeps five entries however
    // many goods a tier has.
    std::vector<EventComoinentGiftRewardItemBig*> m_icons;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::ImageView* m_costBack = nullptr;
    engine::ui::Text* m_cost = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
};

class EventComponentScoreReward : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_score_reward.json";
    ENGINE_CREATE_FUNC(EventComponentScoreReward)
    bool init() override;
    void prepareShow(EventScoreRewardType type, const std::vector<MemEventExchangeScoreItem>& tiers, int value,
                     const std::string& title, const std::string& rewardsTitle);

    const std::vector<EventComponentScoreRewardItem*>& getRows() const { return m_rows; }

private:
    EventScoreRewardType m_type = EventScoreRewardGold;
    CommonDialogBack* m_bg = nullptr;
    engine::ui::Widget* m_top = nullptr;
    engine::ui::Text* m_score = nullptr;
    engine::ui::Text* m_rewards = nullptr;
    engine::ui::Widget* m_listBack = nullptr;
    // Replaced as a whole on each prepareShow, so row pointers taken from getRows must not be kept
    // across that call.
    std::vector<EventComponentScoreRewardItem*> m_rows;
};

class EventComponentRankRewardItem : public EventLayout {
public:
    // prepareShow takes this layout for indexes 0 to 2 and the low one for any other, so init
    // loads neither.
    static constexpr const char* kTopLayoutFile = "TarnholtUI/game_main_ui_event_detail_rank_reward_item.json";
    static constexpr const char* kLowLayoutFile = "TarnholtUI/game_main_ui_event_detail_rank_reward_item_low.json";
    // Applied to top rows; the small icons of the low layout keep the size they come with.
    static constexpr int kTopIconWidth = 78;
    ENGINE_CREATE_FUNC(EventComponentRankRewardItem)
    engine::ui::Widget* createCloneInstance() override { return EventComponentRankRewardItem::create(); }
    bool init() override;
    // False when the tier's layout cannot be read.
    bool prepareShow(const MemSoldierKillRewardItem& tier, int index);

    // Null for the first three places, because prepareShow looks the label up in the low layout
    // alone.
    engine::ui::Text* getRankLabel() const { return m_rank; }
    int getIconCount() const { return m_iconCount; }

private:
    engine::ui::Text* m_rank = nullptr;
    // Counts blank padding too: a top row with two goods reports five, a low row with two goods
    // reports two.
    int m_iconCount = 0;
};

class EventComponentRankReward : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_rank_reward.json";
    // Limits the rows in the panel and also the indexes for which a rank icon is loaded. Raising
    // it calls for icon files with the added numbers: at 6 the names run from 1 to 6.
    static constexpr int kShownTiers = 6;
    ENGINE_CREATE_FUNC(EventComponentRankReward)
    bool init() override;
    void prepareShow(const std::vector<MemSoldierKillRewardItem>& tiers, const std::string& description);
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<EventComponentRankRewardItem*>& getRows() const { return m_rows; }
    engine::ui::Widget* getMoreButton() const { return m_more; }
    // The summed height of the rows shown.
    float getRowsHeight() const { return m_rowsHeight; }

private:
    // All tiers received, including those past the sixth, because the more button passes them to
    // the dialog.
    std::vector<MemSoldierKillRewardItem> m_tiers;
    CommonDialogBack* m_bg = nullptr;
    engine::ui::Widget* m_more = nullptr;
    engine::ui::Widget* m_list = nullptr;
    engine::ui::Text* m_des = nullptr;
    engine::ui::Widget* m_rewardDes = nullptr;
    engine::ui::Widget* m_titleBack = nullptr;
    std::vector<EventComponentRankRewardItem*> m_rows;
    // Summed while the rows are created and then used for the list's size, the panel's height and
    // the rows' positions; 0 when there are no tiers.
    float m_rowsHeight = 0;
};

class EventComponentRankRewardDetailItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_event_detail_group_rank_reward_detail_item.json";
    ENGINE_CREATE_FUNC(EventComponentRankRewardDetailItem)
    engine::ui::Widget* createCloneInstance() override { return EventComponentRankRewardDetailItem::create(); }
    bool init() override;
    void prepareShow(const MemSoldierKillRewardItem& tier, int index);

    engine::ui::Text* getRankLabel() const { return m_rank; }
    const std::vector<EventComoinentGiftRewardItemBig*>& getIcons() const { return m_icons; }

private:
    engine::ui::Text* m_rank = nullptr;
    engine::ui::Widget* m_pos = nullptr;
    engine::ui::Widget* m_back = nullptr;
    // Grows and shrinks with the goods of the tier shown, unlike the fixed five of a score row.
    std::vector<EventComoinentGiftRewardItemBig*> m_icons;
};

class EventComponentRankRewardDetailDialog : public SlideDialog {
public:
    // Must differ from the type of every other dialog; the union members' dialog has -200.
    static constexpr int kDialogType = -199;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_rank_reward_detail.json";
    ENGINE_CREATE_FUNC(EventComponentRankRewardDetailDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow(const std::vector<MemSoldierKillRewardItem>& tiers);
    void onItemEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<MemSoldierKillRewardItem>& getTiers() const { return m_tiers; }
    DynamicAnimateVListView* getList() const { return m_list; }

private:
    // Row i of m_list shows entry i, so the vector and the list have to be changed together, as
    // prepareShow does.
    std::vector<MemSoldierKillRewardItem> m_tiers;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Widget* m_close = nullptr;
};
