#pragma once
// What the leaderboards and the public cards share: texts, toasts, requests sent after their
// one-shot reply listener, outside text on labels, and the base of their panels and rows, which
// loads a layout and drops everything it registered when it leaves the stage.

#include <memory>
#include <string>

#include "View/Widget/ScreenRequests.h"
#include "View/Widget/OuterText.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "View/Widget/WidgetLookup.h"
#include "View/Widget/ScreenLayout.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

namespace SocialScreens {

using ScreenRequests::kReplyTimeoutMillis;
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

// Registers the owner's member with the requesting overlay, then sends the request.
using ScreenRequests::ask;

using OuterText::setOuterText;
// The mail dialog (opened by type) to a player, with an empty subject and content.
void openWriteMail(const std::string& target);

// The value's x: the title's x plus its width plus the gap.
void placeAfter(engine::ui::Widget* value, engine::ui::Widget* title, float gap = kValueGap);

} // namespace SocialScreens

// The social screens' layout widgets (list rows, tab panels).
class SocialLayout : public ScreenLayout {};
