#pragma once
// Calling back a hero in exile: what the recall needs beside what the player has, the hero's
// card counting down to the end of the exile, and its bonuses.

#include "View/Army/HeroConditionDialog.h"

class TryRecallHeroDialog : public HeroConditionDialog {
public:
    ENGINE_CREATE_FUNC(TryRecallHeroDialog)
    static constexpr int kDialogType = -213;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_tryrecall_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // Keeps a copy and asks what the recall needs.
    void prepareShow(const MemHero* hero);

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;
};
