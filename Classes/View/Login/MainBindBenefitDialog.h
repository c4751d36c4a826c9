/*
 * A variant of FacebookBindDialog with its own layout, dialog type and click handler, adding a
 * mail and a close button to the inherited Facebook one.
 */
#pragma once
// The bind offer of the top bar: what binding brings, with both ways to bind always usable.

#include "View/Login/AccountDialogTypes.h"
#include "View/Login/FacebookBindDialog.h"

class MainBindBenefitDialog : public FacebookBindDialog {
public:
    ENGINE_CREATE_FUNC(MainBindBenefitDialog)
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    static constexpr int kDialogType = AccountDialogTypeMainBindBenefit;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_bind_account_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow() {}

    engine::ui::Button* getMailButton() const { return m_mailButton; }
    engine::ui::Button* getCloseButton() const { return m_closeButton; }

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    // Both are found by init and stay null until then; the Facebook button's pointer is inherited,
    // so init must fill it too.
    engine::ui::Button* m_mailButton = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
};
