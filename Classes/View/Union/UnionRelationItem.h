#pragma once
// One union of the relation tab: its card, its relation, and the relation the player's union
// asked it for while that request waits. A tap opens the union's card.

#include "View/Union/UnionRelationRows.h"

namespace engine::ui {
class ImageView;
}

class UnionRelationItem : public UnionRelationCardRow {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_relation_pnl_item.json";
    static constexpr float kRelationY = 89.f;
    static constexpr float kRelationYWithRequest = 116.f;

    ENGINE_CREATE_FUNC(UnionRelationItem)
    bool init() override;
    // requestedType: the relation asked for, or -1.
    void prepareShow(const MemUnionRelationItem& record, int requestedType);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionRelationItem::create(); }

private:
    engine::ui::Text* m_relation = nullptr;
    engine::ui::ImageView* m_relationIcon = nullptr;
    engine::ui::Text* m_applyRelation = nullptr;
    engine::ui::Text* m_applyWait = nullptr;
};
