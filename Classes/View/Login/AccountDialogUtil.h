#pragma once
// What the account and settings dialogs share: texts and toasts, lit buttons, the full-screen
// frame (back image and title bar), web pages over a widget, and the two roads back to the
// logon scene.

#include <cstdint>
#include <memory>
#include <string>

#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"

class AppMessage;
class BaseDialog;
class EditText;
class GeneralTitleBar;
class LogicMessageController;
struct ServerItem;

namespace engine::ui {
class Layout;
class Widget;
} // namespace engine::ui

namespace AccountDialogUtil {

constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr int kToastTypeSuccess = 1;
constexpr int kToastTypeWarning = 2;
using DialogFrame::kBackHeight;
using DialogFrame::kDesignHeight;
using DialogFrame::kTitleBarDrop;
using DialogFrame::kTitleBarZ;
constexpr const char* kClickSound = "music/click_button.ogg";
constexpr int kInputMaxLength = 50;
constexpr int kInputFontSize = 24;

std::string text(const char* key);
std::string text(const std::string& key);
void toast(int type, const std::string& text);
LogicMessageController* bus();
// To the game server, through the socket manager.
void send(std::shared_ptr<AppMessage> request);

using WidgetLookup::setLit;
void setButtonTitle(engine::ui::Widget* button, const std::string& title);

using WidgetLookup::childAt;
using WidgetLookup::logWrongKind;
using WidgetLookup::widgetAt;

// A form input over its panel: centred, one line, at most 50 characters, the filter, and the
// placeholder text of the key.
void setUpInput(EditText* input, engine::ui::Layout* panel, int filter, const char* placeholderKey);

// The web view over the area widget's box, in design coordinates.
void showUrlOver(const std::string& url, engine::ui::Widget* area, bool flag);

using DialogFrame::addFullScreenFrame;
using DialogFrame::addLayout;

// The id of the server this device last logged in to ("" for none).
std::string lastServerId();

// Closes the game connection and leaves for the logon scene, which shows its login dialog.
void logout();
// Closes the game connection and leaves for the logon scene, which logs in to the server.
// A server without a usable address is refused with a log line.
bool changeServer(const ServerItem& server);

} // namespace AccountDialogUtil
