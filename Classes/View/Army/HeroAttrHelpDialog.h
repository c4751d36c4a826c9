#pragma once
// What each hero attribute does, opened from the hotel's recruit tab.

#include "Core/Dialog/PopupDialog.h"

class HeroAttrHelpDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(HeroAttrHelpDialog)
    static constexpr int kDialogType = -206;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_hotel_dlg_recruit_pnl_hero_attr_help_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Widget* m_close = nullptr;
};
