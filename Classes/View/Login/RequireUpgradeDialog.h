/*
 * Declares the upgrade prompt: init finds both buttons, then prepareShow must say which kind of
 * upgrade it is and which address to open.
 */
#pragma once
// The server is newer than the client: upgrade now, or (when not forced) later.

#include <string>

#include "View/Login/AppUpgradeRequire.h"
#include "View/Login/LoginDialogTypes.h"
#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Button;
} // namespace engine::ui

class RequireUpgradeDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(RequireUpgradeDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_require_upgrade_dlg.json";

    bool init() override;
    int getDialogType() override { return LoginDialogTypeRequireUpgrade; }
    // False for both kinds, the optional upgrade included; that one is declined through the later
    // button.
    bool isBackable() override { return false; }

    // An empty url is allowed and leads to the store page.
    void prepareShow(AppUpgradeRequire kind, const std::string& url);
    const std::string& getUpgradeUrl() const { return m_url; }

    engine::ui::Button* getUpgradeButton() const { return m_upgrade; }
    engine::ui::Button* getUpgradeLaterButton() const { return m_later; }

private:
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType event);

    // Both are set by init, which fails if either is missing.
    engine::ui::Button* m_upgrade = nullptr;
    engine::ui::Button* m_later = nullptr;
    std::string m_url;
};
