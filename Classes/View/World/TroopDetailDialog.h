#pragma once
// One troop's details in a dialog, for the troop information tabs and the queue rows: it keeps a
// copy of the troop, follows its queue and closes when the troop is gone or kicked back.

#include "Core/Dialog/SlideDialog.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/TroopRecordView.h"

class TroopDetailPanel;
class TriggerArgs;

namespace engine::ui {
class Button;
}

class TroopDetailDialog : public SlideDialog, public TroopRecordView {
public:
    ENGINE_CREATE_FUNC(TroopDetailDialog)
    static constexpr int kDialogType = DialogTypes::kTroopDetail;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_troopinfo_dlg_troopdetail_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void onExit() override;

    void prepareShow(const MemReportTroop& troop) override;
    void prepareShow(const MemReportTroop* troop);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemReportTroop& getTroop() const { return m_troop; }
    TroopDetailPanel* getPanel() const { return m_panel; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    MemReportTroop m_troop;
    TroopDetailPanel* m_panel = nullptr;
    engine::ui::Button* m_close = nullptr;
};
