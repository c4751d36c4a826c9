#pragma once
// The new-name input of both rename dialogs: a name of more than two characters that is not the
// current one arms the confirm button and is checked with the server (each name once); the hint
// under it tells whether the name is free.

#include <cstdint>
#include <string>

#include "Core/Overlay/EditText.h"

namespace Protocol::User {
class CheckNameExistRespons;
}

namespace engine::ui {
class Button;
class Text;
class Widget;
} // namespace engine::ui

class UserNameInput {
public:
    static constexpr int kMaxLength = 15;
    static constexpr int kMinCharacters = 3;
    static constexpr float kCheckSeconds = 0.5f;
    static constexpr int kCheckType = 1;

    struct Paths {
        const char* holder;
        const char* clear;
        const char* notification;
    };
    // Finds the clear button, the hint and the input's holder, and places the input there.
    bool bind(engine::ui::Widget* layout, const Paths& paths, engine::ui::Button* confirm, const char* owner,
              const char* file);

    // The check: arms or disarms confirm and answers the name to ask the server about, or ""
    // for none. Throttled: at most one asking per whole second of the server clock.
    std::string check(bool throttled, int64_t nowSeconds);
    void showCheckReply(const Protocol::User::CheckNameExistRespons& reply);

    EditText* getInput() const { return m_input; }
    engine::ui::Button* getClearButton() const { return m_clear; }
    engine::ui::Text* getNotification() const { return m_notification; }
    std::string getName() const { return m_input ? m_input->getStringValue() : std::string(); }

private:
    EditText* m_input = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Text* m_notification = nullptr;
    std::string m_lastChecked;
    int64_t m_lastCheckSecond = 0;
};
