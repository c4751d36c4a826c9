#pragma once
// The Facebook half of the two bind offers: while on the stage it listens for the connect
// outcome, sends the binding with the account id and its access token, and dims its Facebook
// button once the server accepted it.

#include <memory>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;

namespace engine::ui {
class Button;
} // namespace engine::ui

class FacebookBindDialog : public SlideDialog {
public:
    // Subscribes to the connect outcome; the base drops it on leaving.
    void onEnter() override;

    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    engine::ui::Button* getFacebookButton() const { return m_facebookButton; }

protected:
    engine::ui::Button* m_facebookButton = nullptr;
};
