#pragma once
// The e-mail binding form: the address and the password typed twice. A good binding closes
// this form and the bind offer.

#include <memory>

#include "View/Login/AccountDialogTypes.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class EditText;
class PasswordEditText;

namespace engine::ui {
class Button;
} // namespace engine::ui

class BindMailDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(BindMailDialog)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_bindmail_dialog.json";

    bool init() override;
    int getDialogType() override { return AccountDialogTypeBindMail; }
    void prepareShow() {}

    // Checks the form and sends the binding.
    void submit();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    EditText* getMailInput() const { return m_mailInput; }
    PasswordEditText* getPasswordInput() const { return m_passwordInput; }
    PasswordEditText* getPasswordConfirmInput() const { return m_passwordConfirmInput; }
    engine::ui::Button* getSubmitButton() const { return m_submitButton; }
    engine::ui::Button* getCloseButton() const { return m_closeButton; }

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    EditText* m_mailInput = nullptr;
    PasswordEditText* m_passwordInput = nullptr;
    PasswordEditText* m_passwordConfirmInput = nullptr;
    engine::ui::Button* m_submitButton = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
};
