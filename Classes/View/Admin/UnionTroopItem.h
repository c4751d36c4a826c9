#pragma once
// One union troop stationed in the embassy: who sent it, when it came and how long it stays, with
// a button to send it home.

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemTroop.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class UnionTroopItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/city_embassy_dlg_uniontroop_pnl_troop_item.json";

    ENGINE_CREATE_FUNC(UnionTroopItem)
    bool init() override;
    void onExit() override;
    void update(float dt) override;

    void prepareShow(const MemReportTroop& troop);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onKickWarningEvent(engine::Ref* sender, WarningDialogEventType event);

    const MemReportTroop& getTroop() const { return m_troop; }
    engine::ui::Button* getKickButton() const { return m_kick; }
    engine::ui::Text* getUserName() const { return m_userName; }
    engine::ui::Text* getStayLabel() const { return m_stay; }

private:
    MemReportTroop m_troop;
    engine::ui::Button* m_kick = nullptr;
    engine::ui::Text* m_stay = nullptr;
    engine::ui::Text* m_arrive = nullptr;
    engine::ui::Text* m_userName = nullptr;
    engine::ui::Text* m_unionName = nullptr;
};
