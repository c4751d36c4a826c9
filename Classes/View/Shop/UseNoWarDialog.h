#pragma once
// The protection token (goods 12): while its cool-down runs the use button is dimmed and shows
// the time left, checked each second; a purchase anywhere asks the stock again.

#include <cstdint>

#include "Service/LogicTriggerEvent.h"
#include "View/Dialog/GoodsUseDialog.h"
#include "View/Widget/DialogTypes.h"

class TriggerArgs;

class UseNoWarDialog : public GoodsUseDialog {
public:
    ENGINE_CREATE_FUNC(UseNoWarDialog)
    static constexpr int kDialogType = DialogTypes::kUseNoWar;
    static constexpr int kNoWarGoodsId = 12;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_info_dlg_user_nowar_dialog.json";

    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow() override;

    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    // The once-a-second look at the cool-down.
    void checkCoolDown(float dt);

    int64_t getCoolDownEnd() const { return m_coolDownEnd; }
    engine::ui::Text* getCoolDownTimeLabel() const { return m_cdTime; }
    engine::ui::Text* getCoolDownLabel() const { return m_cd; }
    engine::ui::Text* getConfirmLabel() const { return m_confirmLabel; }

protected:
    void onOtherReply(AppMessage& reply) override;

private:
    void showCoolingDown(bool cooling);

    int64_t m_coolDownEnd = 0;
    engine::ui::Text* m_cdTime = nullptr;
    engine::ui::Text* m_cd = nullptr;
    engine::ui::Text* m_confirmLabel = nullptr;
};
