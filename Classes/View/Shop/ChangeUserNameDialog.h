#pragma once
// The free first rename of the player. The typed name is checked twice a second, asking the
// server at most once per whole second; a duplicate only colours the hint.

#include <memory>
#include <string>

#include "Core/Dialog/SlideDialog.h"
#include "View/Shop/UserNameInput.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;

class ChangeUserNameDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ChangeUserNameDialog)
    static constexpr int kDialogType = DialogTypes::kChangeUserName;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_info_dlg_user_first_change_name_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // ---- own virtual operations ----
    // Writes the player's current name into the input.
    virtual void prepareShow();
    virtual std::string getInitJson() { return kLayoutFile; }
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    void checkName(float dt);

    UserNameInput& getNameInput() { return m_name; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    UserNameInput m_name;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_close = nullptr;
};
