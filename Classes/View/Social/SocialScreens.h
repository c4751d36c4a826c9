#pragma once
// What the leaderboards and the public cards share: texts, toasts, requests sent after their
// one-shot reply listener, outside text on labels, and the base of their panels and rows, which
// loads a layout and drops everything it registered when it leaves the stage.

#include <memory>
#include <string>

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

namespace SocialScreens {

constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr int kToastSuccess = 1;
constexpr int kToastFailure = 2;
constexpr float kValueGap = 5.f;

std::string text(const std::string& key);
void toast(int type, const std::string& key);
void send(std::shared_ptr<AppMessage> request);
// "1,234,567".
std::string withCommas(long long value);
// "[tag]name".
std::string tagged(const std::string& tag, const std::string& name);

// Registers the owner's member for the request's (type, action), with the requesting overlay,
// then sends it.
template <class T>
void ask(T* owner, std::shared_ptr<AppMessage> request, void (T::*member)(bool, std::shared_ptr<AppMessage>)) {
    GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), owner,
                                                            member, true, kReplyTimeoutMillis);
    send(std::move(request));
}

// Other players' and the server's text on a label: escaped when the label reads markup.
void setOuterText(engine::ui::Text* label, const std::string& text);
// The mail dialog (opened by type) to a player, with an empty subject and content.
void openWriteMail(const std::string& target);

// The value's x: the title's x plus its width plus the gap.
void placeAfter(engine::ui::Widget* value, engine::ui::Widget* title, float gap = kValueGap);

} // namespace SocialScreens

class SocialLayout : public engine::ui::Layout {
public:
    // Response listeners and game-event subscriptions of this widget go with it.
    void onExit() override;

protected:
    bool initWithLayoutFile(const char* layoutFile);
    template <class W> W* child(const std::string& path) { return WidgetLookup::widgetAt<W>(this, path, m_layoutFile); }
    // A clone is a fresh row of the same class, filled by its owner.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

    const char* m_layoutFile = "";
};
