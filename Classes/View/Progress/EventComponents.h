/*
 * Declares widgets that each load one layout, plus the phase and clock functions for events. A
 * block is created first and then filled through prepareShow, which can be called again to show
 * other data. The label and image pointers are looked up once in init and point into the loaded
 * layout, so nothing here deletes them.
 */
#pragma once
// The simple components of an event's detail: the header with its clock, the rule text, the
// player's own rank or score, the point rules, and the two reward goods icons.

#include <list>
#include <string>
#include <vector>

#include "Model/EventRecords.h"
#include "View/Progress/EventScreens.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class EventComponentItemIntro : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_item_in_detail.json";
    ENGINE_CREATE_FUNC(EventComponentItemIntro)
    bool init() override;
    void prepareShow(const MemEventItem& event);
    // Redraws the clock from m_event and the present time. prepareShow calls it too, so the first
    // text does not wait for a tick.
    void refresh();
    void tick(float dt);

    engine::ui::Text* getTimeTitle() const { return m_timeTitle; }
    engine::ui::Text* getTime() const { return m_time; }

private:
    // A copy, because tick needs the times long after prepareShow has returned.
    MemEventItem m_event;
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_timeTitle = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::ImageView* m_titleBack = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
};

// Its height is known only after prepareShow has measured the text, so it should be filled before
// it is stacked.
class EventComponentRule : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_rule.json";
    static constexpr float kLineSpacing = 8.f;
    ENGINE_CREATE_FUNC(EventComponentRule)
    bool init() override;
    void prepareShow(const std::string& rules);

    engine::ui::Text* getRuleLabel() const { return m_rule; }

private:
    engine::ui::Text* m_rule = nullptr;
    engine::ui::Widget* m_titleBack = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_border = nullptr;
    engine::ui::Widget* m_ruleTitle = nullptr;
};

// One layout holds two sets of labels, for one value or for two; the prepareShow overload used
// decides which set is visible.
class EventComponentMyRank : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_my_rank.json";
    ENGINE_CREATE_FUNC(EventComponentMyRank)
    bool init() override;
    void prepareShow(const std::string& title, const std::string& label, int value);
    void prepareShow(const std::string& title, const std::string& label1, int value1, const std::string& label2,
                     int value2);

    // "lbl_title", "lbl_rank_title", "lbl_rank", "lbl_rank_title_1" and so on.
    engine::ui::Text* getLabel(const std::string& name) const;

private:
    // The order is relied on twice: the path and name tables in the source follow it, and
    // visibility is chosen by comparing with kRank. A new label goes before kLabelCount and into
    // both tables.
    enum { kTitle, kRankTitle, kRank, kRankTitle1, kRank1, kRankTitle2, kRank2, kLabelCount };
    engine::ui::Text* m_labels[kLabelCount] = {};
};

class EventComponentTargetItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_event_detail_soldier_kingdom_road_point_item.json";
    ENGINE_CREATE_FUNC(EventComponentTargetItem)
    bool init() override;
    // The index is the row's place in the list, counted from 0, and sets its stripe colour.
    void prepareShow(const MemKingdomRoalEvent& rule, int index);

private:
    engine::ui::Text* m_target = nullptr;
    engine::ui::Text* m_point = nullptr;
};

class EventComponentTarget : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_group_target.json";
    // The block's height without rows; each row adds its own height.
    static constexpr float kBaseHeight = 210.f;
    // Y of the bottom row; the others stand above it.
    static constexpr float kFirstRowY = 40.f;
    ENGINE_CREATE_FUNC(EventComponentTarget)
    bool init() override;
    void prepareShow(const std::vector<MemKingdomRoalEvent>& rules);

    const std::vector<EventComponentTargetItem*>& getRows() const { return m_rows; }

private:
    CommonDialogBack* m_bg = nullptr;
    engine::ui::Widget* m_titleBack = nullptr;
    engine::ui::Widget* m_top = nullptr;
    // In rule order, top row first. It can be shorter than the rules given, when the rows are
    // capped or one cannot be made.
    std::vector<EventComponentTargetItem*> m_rows;
};

// An icon with a number panel that also serves as an empty slot. Its int setSize scales the widget
// and would hide the inherited overloads, so the using line brings them back.
class EventComoinentGiftRewardItemBig : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_gift_my_reward_item.json";
    static constexpr float kIconWidth = 84.f;
    ENGINE_CREATE_FUNC(EventComoinentGiftRewardItemBig)
    bool init() override;
    void prepareShow(const MemEventGoodInfoItem& goods);
    // The whole widget scaled to this width.
    void setSize(int width);
    using EventLayout::setSize;

    engine::ui::ImageView* getGoodImage() const { return m_good; }
    engine::ui::Widget* getNumberBack() const { return m_numberBack; }
    engine::ui::Text* getNumber() const { return m_number; }

private:
    MemEventGoodInfoItem m_goods;
    engine::ui::ImageView* m_good = nullptr;
    engine::ui::Widget* m_numberBack = nullptr;
    engine::ui::Text* m_number = nullptr;
};

// Unlike the big icon, it neither rescales the picture nor treats a zero count as blank.
class EventComoinentGiftRewardItemSmall : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_detail_gift_my_reward_item_small.json";
    ENGINE_CREATE_FUNC(EventComoinentGiftRewardItemSmall)
    bool init() override;
    void prepareShow(const MemEventGoodInfoItem& goods);

    engine::ui::Text* getNumber() const { return m_number; }

private:
    engine::ui::ImageView* m_good = nullptr;
    engine::ui::Text* m_number = nullptr;
};

namespace EventScreens {
enum class EventPhase { Coming, Running, Ended };
// Coming before its start, running before its end, ended after.
EventPhase phaseOf(const MemEventItem& event, double now);
// The time title and time of an event by its phase: the coming text and colour before the
// start, the time left in the running colour until the end, then a red "ended" alone.
struct ClockLook {
    // Applies to the title and the time alike; the ended phase uses neither colour.
    engine::Color3B coming;
    engine::Color3B running;
};
// comingTime is what the time label shows before the start, so each caller can word it its own
// way; the other phases ignore it.
void showClock(engine::ui::Text* title, engine::ui::Text* time, const MemEventItem& event, double now,
               const ClockLook& look, const std::string& comingTime);
} // namespace EventScreens
