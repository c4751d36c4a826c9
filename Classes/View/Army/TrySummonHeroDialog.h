#pragma once
// Winning over a captive held by the city, or setting it free: what the summoning needs beside
// what the player has, the hero's card and bonuses.

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Army/HeroConditionDialog.h"

class TrySummonHeroDialog : public HeroConditionDialog {
public:
    ENGINE_CREATE_FUNC(TrySummonHeroDialog)
    static constexpr int kDialogType = -27;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_trysummon_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // Keeps a copy and asks what summoning it needs.
    void prepareShow(const MemHero* hero);

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;

    engine::ui::Button* getReleaseButton() const { return m_release; }

private:
    void onReleaseWarning(engine::Ref* sender, WarningDialogEventType event);

    engine::ui::Button* m_release = nullptr;
};
