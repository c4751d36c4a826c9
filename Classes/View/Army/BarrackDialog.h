#pragma once
// The barrack's dialog: information, drafting soldiers and the draft queue, with a switcher
// that steps through the city's barracks.

#include <vector>

#include "View/Army/ArmyBuildingDialog.h"
#include "View/Widget/DialogTypes.h"

class BarrackDialog : public ArmyBuildingDialog<DialogTypes::kBarrack, false> {
public:
    ENGINE_CREATE_FUNC(BarrackDialog)

    static constexpr const char* kSwitchLayoutFile = "TarnholtUI/barrack_dlg_switch_pnl.json";
    static constexpr float kSwitchX = 500.f;
    static constexpr float kSwitchY = 980.f;
    // The army detail's dialog type, hidden when the queue tab is shown.
    static constexpr int kArmyDetailType = -116;

    bool init() override;
    void prepareShow(int buildingId, bool withInfo) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;
    // Then a removed building leaves the barrack list.
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;

    void switchToBarrack(int buildingId, BarrackTabIndex tab);
    void goPreBarrack();
    void goNextBarrack();
    void refreshSwitchCount();

    const std::vector<int>& getBarrackIds() const { return m_barrackIds; }
    int getBarrackIndex() const { return m_barrackIndex; }
    engine::ui::Widget* getSwitcher() const { return m_switcher; }
    engine::ui::Text* getSwitchCountLabel() const { return m_switchCount; }

protected:
    void beforePanelSwitch() override;
    void afterQueuePanelShown() override;

private:
    // The slide of the current panel out to one side and back in.
    void slidePanel(float outX);
    // The index in the list and the count label, the switcher enabled from two barracks.
    void showSwitchCount();
    void stepBarrack(int step);

    std::vector<int> m_barrackIds;
    int m_barrackIndex = 0;
    engine::ui::Widget* m_switcher = nullptr;
    engine::ui::Button* m_pre = nullptr;
    engine::ui::Button* m_next = nullptr;
    engine::ui::Text* m_switchCount = nullptr;
};
