/*
 * Declares a reusable row for one union of a list. It keeps the record, the id and the applied
 * flag that describe the union on show, plus the id of the union last asked about. The widget
 * pointers stay null until init() has found them, so prepareShow() must come after it.
 */
#pragma once
// One union of the search list: rank, tag and name, flag, leader, members and language, with
// an apply or a cancel button; a tap elsewhere opens the union's card.

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class UnionFlagNode;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class RankUnionItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_add_union_pnl_union_item.json";

    ENGINE_CREATE_FUNC(RankUnionItem)
    bool init() override;

    void prepareShow(const MemSearchUnionListItem& record, bool applied);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getUnionId() const { return m_unionId; }
    bool isApplied() const { return m_applied; }
    engine::ui::Button* getApplyButton() const { return m_apply; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }
    engine::ui::Text* getLabel(const char* name) const;
    UnionFlagNode* getFlag() const { return m_flag; }

protected:
    engine::ui::Widget* createCloneInstance() override { return RankUnionItem::create(); }

private:
    void redraw();

    MemSearchUnionListItem m_record;
    int m_unionId = 0;
    // Set by a tap on apply or cancel; it differs from m_unionId once the row is refilled with
    // another union after that tap.
    int m_sentUnionId = 0;
    // Changed by prepareShow() and by an answer for the union on show, not by the tap itself.
    bool m_applied = false;
    engine::ui::Text* m_rank = nullptr;
    engine::ui::Text* m_tag = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_leader = nullptr;
    engine::ui::Text* m_member = nullptr;
    engine::ui::Text* m_language = nullptr;
    engine::ui::Text* m_rankTitle = nullptr;
    engine::ui::Text* m_memberTitle = nullptr;
    engine::ui::Text* m_userTitle = nullptr;
    engine::ui::Text* m_languageTitle = nullptr;
    engine::ui::Button* m_apply = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    UnionFlagNode* m_flag = nullptr;
};
