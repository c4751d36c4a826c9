#pragma once
// A row of up to three soldier or resource entries of a troop's detail.

#include "View/World/WorldLayout.h"

namespace engine::ui {
class ImageView;
}

class FieldTroopCarryItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(FieldTroopCarryItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_field_dlg_troop_detail_pnl_carry_item.json";
    static constexpr int kEntries = 3;

    bool init() override;
    void prepareShow(int index);
    // Back to no entries, as made, for a row filled again.
    void clearEntries();
    void addSoldierItem(int soldierType, int count);
    void addResourceItem(int resourceType, int count);
    int getCurrCount() const { return m_count; }
    engine::ui::Widget* getEntry(int i) const { return i >= 0 && i < kEntries ? m_entries[i] : nullptr; }
    engine::ui::ImageView* getBackground() const { return m_background; }

private:
    void addEntry(const std::string& icon, int count);

    engine::ui::Widget* m_entries[kEntries] = {};
    engine::ui::ImageView* m_background = nullptr;
    int m_count = 0;
};
