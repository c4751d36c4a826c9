#pragma once
// What the mail, private message, report and share dialogs share: texts and failure toasts,
// requests sent after their one-shot reply listener, the text inputs they place into holder
// panels, and the friend a pick in the mail-target list hands over.

#include <memory>
#include <string>

#include "View/Widget/OuterText.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"

class BaseDialog;
class EditText;
class GeneralTitleBar;
class TriggerArgs;
struct MemFriendInfo;

namespace engine::ui {
class Layout;
class Text;
class Widget;
} // namespace engine::ui

namespace MessageScreens {

constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr int kToastFailure = 2;
constexpr int kInputFontSize = 25;

std::string text(const char* key);
// A localized fail toast, with its sound.
void toastFailure(const char* key);
void send(std::shared_ptr<AppMessage> request);

// Registers the owner's member for the request's (type, action), then sends the request.
template <class T>
void ask(T* owner, std::shared_ptr<AppMessage> request, void (T::*member)(bool, std::shared_ptr<AppMessage>),
         bool showRequesting = true) {
    GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), owner,
                                                            member, showRequesting, kReplyTimeoutMillis);
    send(std::move(request));
}

struct InputStyle {
    int horizontal = 0;
    int vertical = 1;
    bool multiLine = false;
    int maxLength = 0;
    int option = 6;
    int fontSize = kInputFontSize;
};
// An input filling its holder; null without a holder.
EditText* addInput(engine::ui::Layout* holder, const InputStyle& style);

// The frame of the full-screen forms: a back of the image over the whole screen height, the
// layout loaded into the dialog, and a title bar with the localized title and no gold button,
// whose back button the caller connects. The layout's root, or null.
engine::ui::Widget* addFullScreenForm(BaseDialog* dialog, const char* layoutFile, const std::string& backImage,
                                      const char* titleKey, GeneralTitleBar*& titleBar);

using OuterText::setOuterText;

// The friend of a mail-target pick (game event 68), or null.
const MemFriendInfo* pickedFriend(const TriggerArgs& args);

// A button that waits for a reply: untouchable and dimmed while waiting.
void setWaiting(engine::ui::Widget* button, bool waiting);
bool isWaiting(const engine::ui::Widget* button);

} // namespace MessageScreens
