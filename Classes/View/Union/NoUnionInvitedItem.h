/*
 * Declares the invitation row and the getters that expose its id and widgets. The row owns a copy
 * of the record, while the widget pointers are plain ones that stay null until init() finds them.
 * prepareShow() uses them unchecked, so it needs a successful init() first.
 */
#pragma once
// One union that invited the player: tag and name, flag, leader, language, members and rank,
// with accept and deny; a tap elsewhere opens the union's card.

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class UnionFlagNode;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class NoUnionInvitedItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_no_union_pnl_invate_item.json";

    ENGINE_CREATE_FUNC(NoUnionInvitedItem)
    bool init() override;

    void prepareShow(const MemNoUnionInviteItem& record);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // Follows the last record given to prepareShow(), so a reused row answers for its new union.
    int getUnionId() const { return m_record.id; }
    engine::ui::Button* getAcceptButton() const { return m_accept; }
    engine::ui::Button* getDenyButton() const { return m_deny; }
    engine::ui::Text* getRankLabel() const { return m_rank; }
    engine::ui::Text* getRankTitle() const { return m_rankTitle; }
    UnionFlagNode* getFlag() const { return m_flag; }

protected:
    // Gives a newly created row without this one's record, so it needs its own prepareShow().
    engine::ui::Widget* createCloneInstance() override { return NoUnionInvitedItem::create(); }

private:
    MemNoUnionInviteItem m_record;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_tag = nullptr;
    engine::ui::Text* m_leader = nullptr;
    engine::ui::Text* m_language = nullptr;
    engine::ui::Text* m_member = nullptr;
    engine::ui::Text* m_rank = nullptr;
    engine::ui::Text* m_rankTitle = nullptr;
    engine::ui::Button* m_accept = nullptr;
    engine::ui::Button* m_deny = nullptr;
    UnionFlagNode* m_flag = nullptr;
};
