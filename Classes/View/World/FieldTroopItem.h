#pragma once
// One troop stationed on a field: hero, owner and home; the player calls his own troops back and,
// on his own field, sends other players' troops home.

#include "Model/MemTroop.h"
#include "View/World/WorldLayout.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class FieldTroopItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(FieldTroopItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_field_dlg_troop_item.json";

    bool init() override;
    engine::ui::Widget* createCloneInstance() override { return FieldTroopItem::create(); }
    void prepareShow(int index, int gatherTroopId, bool ownField, const MemReportTroop* troop);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemReportTroop& getTroop() const { return m_troop; }
    int getIndex() const { return m_index; }
    engine::ui::Button* getButton(const char* name);
    engine::ui::Text* getLabel(const char* name);
    engine::ui::Widget* getWidget(const char* name) { return child<engine::ui::Widget>(name); }

private:
    MemReportTroop m_troop;
    int m_gatherTroopId = -1;
    int m_index = 0;
};
