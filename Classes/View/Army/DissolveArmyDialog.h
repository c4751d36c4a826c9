#pragma once
// Dissolving owned soldiers or defences: the count, what comes back of the resources and the
// people (or wall area), a confirmation, then the request whose reply goes to the barrack or
// wall dialog.

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Army/ArmyCountDialog.h"

class DissolveArmyDialog : public ArmyCountDialog {
public:
    ENGINE_CREATE_FUNC(DissolveArmyDialog)

    static constexpr int kDialogType = -117;
    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_dissolve_dlg.json";
    // Resources come back at a third; people or area wholly.
    static constexpr float kResourceRefund = 0.33f;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    void prepareShow(int buildingId, MemBarrackArmy army, bool isWall);
    void updateNeedItems() override;
    void onWarningEvent(engine::Ref* sender, WarningDialogEventType event);

    // The refund of one unit by resource type.
    const std::map<int, float>& getRefunds() const { return m_refunds; }
    engine::ui::Button* getDissolveButton() const { return m_dissolve; }

protected:
    void onOwnButton(engine::Ref* sender) override;
    void onCountChanged() override { updateNeedItems(); }

private:
    std::map<int, float> m_refunds;
    engine::ui::Button* m_dissolve = nullptr;
};
