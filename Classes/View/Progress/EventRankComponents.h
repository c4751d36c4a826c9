/*
 * Declares the layouts and the dialog behind the standings of a kill event. Each class comes from
 * its static create and has an init for one-time setup and a prepareShow for its data, so a row or
 * panel can be created first and filled later. The panel with a list and the dialog also declare
 * onItemEvent, which receives a row index and the widget for it. Entries are stored as values
 * while child widgets are held as bare pointers.
 */
#pragma once
// The kill contests' standings: the personal ranking with the top three as cards and the rest
// in a list, and the union members' contributions with the whole list in a dialog of its own.

#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "View/Progress/EventComponents.h"
#include "ui/Text.h"

// Pointers to these two are all the header needs, so a forward declaration is enough; code that
// calls into them has to include their own headers.
class DynamicAnimateVListView;
class UserFace;

class EventSoldierKillHighRankItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_event_detail_soldier_kill_rank_pnl_high_item.json";
    ENGINE_CREATE_FUNC(EventSoldierKillHighRankItem)
    bool init() override;
    void prepareShow(const MemSoliderKillRankItemInfo& entry);

    // The label is looked up by its path at each call and not kept, so the result belongs to the
    // layout as it is now.
    engine::ui::Text* getLabel(const std::string& path) { return child<engine::ui::Text>(path); }
    UserFace* getFace() const { return m_face; }
    int getRank() const { return m_rank; }

private:
    // Null until set, and getFace returns it unchecked, so a caller has to allow for null.
    UserFace* m_face = nullptr;
    int m_rank = 0;
};

class EventSoldierKillLowRankItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_event_detail_soldier_kill_rank_pnl_low_item.json";
    // A list clones its model row through this. The clone has to be of this class again, or code
    // that casts the widget back to the row type would get null.
    ENGINE_CREATE_FUNC(EventSoldierKillLowRankItem)
    engine::ui::Widget* createCloneInstance() override { return EventSoldierKillLowRankItem::create(); }
    bool init() override;
    void prepareShow(const MemSoliderKillRankItemInfo& entry);

    engine::ui::Text* getLabel(const std::string& path) { return child<engine::ui::Text>(path); }
};

class EventComponentSoldierKillUserRank : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_soldier_kill_rank_pnl.json";
    static constexpr float kCardsHeight = 533.f;
    ENGINE_CREATE_FUNC(EventComponentSoldierKillUserRank)
    bool init() override;
    void prepareShow(const std::vector<MemSoliderKillRankItemInfo>& ranks,
                     const std::vector<MemSoliderKillSoldierItemInfo>& soldiers, const MemEventItem& event,
                     int myScore, int myRank);
    void refreshHeight(float height);
    // The parameters match the callback the reward dialog hands to EventScreens::addList.
    void onItemEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);

    // These getters return references into the panel, so they are valid while it lives and change
    // when it is filled again; copy the vector to keep a snapshot.
    const std::vector<EventSoldierKillHighRankItem*>& getCards() const { return m_cards; }
    const std::vector<MemSoliderKillRankItemInfo>& getListEntries() const { return m_listEntries; }
    DynamicAnimateVListView* getList() const { return m_list; }

private:
    // No destructor is declared to free these widgets, so the class must not be taken as their
    // owner.
    CommonDialogBack* m_bg = nullptr;
    engine::ui::Widget* m_top = nullptr;
    engine::ui::Widget* m_cardPos = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
    std::vector<MemSoliderKillRankItemInfo> m_listEntries;
    std::vector<EventSoldierKillHighRankItem*> m_cards;
    std::vector<MemSoliderKillRankItemInfo> m_ranks;
    std::vector<MemSoliderKillSoldierItemInfo> m_soldiers;
    MemEventItem m_event;
    int m_myScore = 0;
    int m_myRank = 0;
};

class EventSoldierKillUnionRankItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_event_detail_soldier_kill_union_reward_rank_item.json";
    ENGINE_CREATE_FUNC(EventSoldierKillUnionRankItem)
    bool init() override;
    void prepareShow(int place, const MemSoldierKillUnionMemberItem& member);

    engine::ui::Text* getLabel(const std::string& path) { return child<engine::ui::Text>(path); }
};

class EventComponentSoldierKillUnionRankPanel : public EventLayout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_event_detail_soldier_kill_union_reward_pnl.json";
    // Equal to EventComponentRankReward::kShownTiers but a separate constant; changing one leaves
    // the other panel as it was.
    static constexpr int kShownRows = 6;
    ENGINE_CREATE_FUNC(EventComponentSoldierKillUnionRankPanel)
    bool init() override;
    void prepareShow(const std::vector<MemSoldierKillUnionMemberItem>& members);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<EventSoldierKillUnionRankItem*>& getRows() const { return m_rows; }
    engine::ui::Widget* getMoreButton() const { return m_more; }

private:
    std::vector<MemSoldierKillUnionMemberItem> m_members;
    CommonDialogBack* m_bg = nullptr;
    engine::ui::Widget* m_rank = nullptr;
    engine::ui::Widget* m_more = nullptr;
    engine::ui::Widget* m_titleBack = nullptr;
    std::vector<EventSoldierKillUnionRankItem*> m_rows;
};

class EventComponentKillUnionRankDetailItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_kill_detail_item.json";
    ENGINE_CREATE_FUNC(EventComponentKillUnionRankDetailItem)
    engine::ui::Widget* createCloneInstance() override { return EventComponentKillUnionRankDetailItem::create(); }
    bool init() override;
    void prepareShow(const MemSoldierKillUnionMemberItem& member, int index);

    engine::ui::Text* getLabel(const std::string& path) { return child<engine::ui::Text>(path); }
};

// Derives from SlideDialog and not from EventLayout, so initWithLayoutFile, child and the listener
// removal in EventLayout::onExit are not inherited here.
class EventComponentKillUnionRankDetailDialog : public SlideDialog {
public:
    // The number has to stay distinct from those of other dialogs; the rank reward dialog has
    // -199.
    static constexpr int kDialogType = -200;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_kill_detail.json";
    ENGINE_CREATE_FUNC(EventComponentKillUnionRankDetailDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow(const std::vector<MemSoldierKillUnionMemberItem>& members);
    void onItemEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<MemSoldierKillUnionMemberItem>& getMembers() const { return m_members; }
    DynamicAnimateVListView* getList() const { return m_list; }

private:
    // Held by value, so the dialog does not depend on the lifetime of the vector passed to
    // prepareShow.
    std::vector<MemSoldierKillUnionMemberItem> m_members;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Widget* m_close = nullptr;
};

namespace EventScreens {
// Whether the name is the logged-in player's.
bool isOwnName(const std::string& name);
} // namespace EventScreens
