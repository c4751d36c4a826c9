#pragma once
// The rows of the union's history: an event as the server wrote it, and a battle report of a
// member with the enemy and the place, which opens the full report.

#include "Model/BattleRecords.h"
#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class UnionEventItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_event_pnl_event_item.json";

    ENGINE_CREATE_FUNC(UnionEventItem)
    bool init() override;
    void prepareShow(const MemUnionEventListItem& event);
    engine::ui::Text* getEventLabel() const { return m_event; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionEventItem::create(); }

private:
    engine::ui::Text* m_event = nullptr;
    engine::ui::Text* m_time = nullptr;
};

class UnionReportItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_event_pnl_report_item.json";
    static constexpr float kValueGap = 5.f;

    ENGINE_CREATE_FUNC(UnionReportItem)
    bool init() override;
    void prepareShow(const MemUnionReportListItem& report);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // The report the detail dialog is given for this row.
    MemReport toReport() const;

    engine::ui::Text* getTypeLabel() const { return m_type; }
    engine::ui::ImageView* getTag() const { return m_tag; }
    engine::ui::Text* getPlace() const { return m_place; }
    engine::ui::Text* getEnemyUnion() const { return m_enemyUnion; }
    engine::ui::Text* getEnemyUnionTitle() const { return m_enemyUnionTitle; }
    engine::ui::Button* getCheckButton() const { return m_check; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionReportItem::create(); }

private:
    MemUnionReportListItem m_report;
    engine::ui::Text* m_type = nullptr;
    engine::ui::Text* m_place = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_enemyName = nullptr;
    engine::ui::Text* m_enemyUnion = nullptr;
    engine::ui::Text* m_enemyUnionTitle = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_position = nullptr;
    engine::ui::Button* m_check = nullptr;
    engine::ui::ImageView* m_tag = nullptr;
};
