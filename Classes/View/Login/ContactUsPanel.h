#pragma once
// The "contact us" corner of the logon and loading scenes: a label and a button that opens a
// problem-report mail.

#include "ui/Layout.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ContactUsPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ContactUsPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_login_pnl_contact_us.json";

    bool init() override;

    engine::ui::Button* getContactButton() const { return m_button; }
    engine::ui::Text* getContactLabel() const { return m_label; }

private:
    void onContactClicked(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Button* m_button = nullptr;
    engine::ui::Text* m_label = nullptr;
};
