#pragma once
// The detail of each kind of event: it asks the server for the event's standings and rewards
// when it has slid in, and stacks the components that show them.

#include <memory>
#include <vector>

#include "Net/AppMessage.h"
#include "View/Progress/EventBaseDetailDialog.h"

namespace engine::ui {
class Button;
}

enum EventDetailSoldierKillPanelIndex {
    EventDetailSoldierKillPanelInfo = 0,
    EventDetailSoldierKillPanelRank = 1,
    EventDetailSoldierKillPanelNone = 2,
};

// The personal kill contest, with an information tab and a ranking tab.
class EventDetailSoldierKill : public EventBaseDetailDialog {
public:
    static constexpr const char* kTabLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_tab.json";
    ENGINE_CREATE_FUNC(EventDetailSoldierKill)
    bool init() override;
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void switchToPanel(EventDetailSoldierKillPanelIndex index);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void layoutComponent() override;

    EventDetailSoldierKillPanelIndex getShownPanel() const { return m_shown; }
    engine::ui::Button* getInfoTab() const { return m_info; }
    engine::ui::Button* getRankTab() const { return m_rank; }

protected:
    void requestDetail() override;

private:
    void buildPanel();

    std::vector<MemSoldierKillRewardItem> m_personalRewards;
    std::vector<MemSoliderKillRankItemInfo> m_ranks;
    std::vector<MemSoliderKillSoldierItemInfo> m_soldiers;
    std::vector<MemKingdomRoalEvent> m_rules;
    int m_myBattleScore = 0;
    int m_myRank = 0;
    EventDetailSoldierKillPanelIndex m_shown = EventDetailSoldierKillPanelNone;
    engine::ui::Button* m_info = nullptr;
    engine::ui::Button* m_rank = nullptr;
};

// The union kill contest: the union's score tiers and its members' contributions.
class EventDetailSoldierKillUnion : public EventBaseDetailDialog {
public:
    ENGINE_CREATE_FUNC(EventDetailSoldierKillUnion)
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // The player's own contribution: 0 when the player is not among the members.
    int getOwnScore() const;

protected:
    void requestDetail() override;

private:
    std::vector<MemSoldierKillUnionMemberItem> m_members;
    std::vector<MemEventExchangeScoreItem> m_unionRewards;
    std::vector<MemKingdomRoalEvent> m_rules;
    int m_myUnionBattleScore = 0;
};

// The newcomer ranking.
class EventDetailNewKing : public EventBaseDetailDialog {
public:
    ENGINE_CREATE_FUNC(EventDetailNewKing)
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

protected:
    void requestDetail() override;

private:
    std::vector<MemSoldierKillRewardItem> m_rewards;
    int m_rank = 0;
};

// The spending gift.
class EventDetailGift : public EventBaseDetailDialog {
public:
    ENGINE_CREATE_FUNC(EventDetailGift)
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

protected:
    void requestDetail() override;

private:
    std::vector<MemEventExchangeScoreItem> m_rewards;
    int m_totalComsumeMoney = 0;
};

// The kingdom-road point races; the event's type is the group asked for.
class EventDetailKingdomRoadPanel : public EventBaseDetailDialog {
public:
    ENGINE_CREATE_FUNC(EventDetailKingdomRoadPanel)
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

protected:
    void requestDetail() override;

private:
    std::vector<MemKingdomRoalEvent> m_rules;
    std::vector<MemEventExchangeScoreItem> m_rewards;
    int m_myScore = 0;
};
