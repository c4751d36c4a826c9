#pragma once
// One line of the union shop log: who bought or stocked what, and when.

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class UnionShopLogItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_shop_log_item.json";

    ENGINE_CREATE_FUNC(UnionShopLogItem)
    bool init() override;
    void prepareShow(const MemUnionShopLogItem& entry);

    engine::ui::Text* getContent() const { return m_content; }
    engine::ui::Text* getTime() const { return m_time; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionShopLogItem::create(); }

private:
    engine::ui::Text* m_content = nullptr;
    engine::ui::Text* m_time = nullptr;
};
