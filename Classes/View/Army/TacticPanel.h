#pragma once
// The drill ground's tactics tab: loads the city's resist and attack tactics (the app's default
// files standing in for a tactic the server lacks) and the battle operation switches, and opens
// the tactic dialog of one of the seven battle kinds once all three are loaded.

#include <memory>

#include "Model/MemTactic.h"
#include "View/Army/TacticTypes.h"
#include "View/Dialog/BuildingTabPanel.h"

namespace engine::ui {
class Button;
}

class AppMessage;

class TacticPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(TacticPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_tactic_pnl.json";
    static constexpr int kButtonCount = 7;

    // The tactics tab shown by the open drill ground dialog, or null.
    static TacticPanel* current();

    bool init() override;
    void prepareShow(int buildingId) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // Sends the seven switches as they stand.
    void refreshBattleOperation();

    bool isLoaded() const { return m_resistLoaded && m_attackLoaded && m_operationLoaded; }
    MemResistTactic* getResistTactic() const { return m_resist.get(); }
    MemAttackTactic* getAttackTactic() const { return m_attack.get(); }
    MemBattleOperation* getBattleOperation() const { return m_operation.get(); }
    engine::ui::Button* getButton(int type) const;
    engine::ui::Widget* getBack() const { return m_back; }

private:
    std::unique_ptr<MemResistTactic> m_resist;
    std::unique_ptr<MemAttackTactic> m_attack;
    std::unique_ptr<MemBattleOperation> m_operation;
    bool m_resistLoaded = false;
    bool m_attackLoaded = false;
    bool m_operationLoaded = false;
    engine::ui::Button* m_buttons[kButtonCount] = {};
    engine::ui::Widget* m_back = nullptr;
};
