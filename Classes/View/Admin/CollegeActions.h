#pragma once
// What the research rows, the detail and the current research share: the open college dialog,
// the help or speed-up button, asking the union for help (the button comes back on a refusal or
// a time-out), the speed-up dialog of a research and stopping one.

#include <string>

#include "Core/GameController.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ReplyWait.h"

class CollegeDialog;
class CommonWarningDialog;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace CollegeActions {

constexpr const char* kScale9HelpImage = "TarnholtUI/common_ui/common_ui_button_scale9_purple.png";
constexpr const char* kScale9SpeedUpImage = "TarnholtUI/common_ui/common_ui_button_scale9_green.png";
constexpr const char* kMidHelpImage = "TarnholtUI/common_ui/common_ui_button_mid_purple.png";
constexpr const char* kMidSpeedUpImage = "TarnholtUI/common_ui/common_ui_button_mid_green.png";

// The college dialog on the stack, or null.
CollegeDialog* college();

// "progress_btn_help" on the help image or "college_txt_speedup" on the speed-up image, as the
// button's title or, with a label, on the label.
void showHelpButton(engine::ui::Button* button, engine::ui::Text* label, bool help, const char* helpImage,
                    const char* speedUpImage);

// Sends the help request for the research of tid and dims the button; false without a queue.
bool sendHelpRequest(int tid, engine::ui::Button* button);
// Asks help and lets the target hear the reply: its onHelpReply(isError, message) lights the
// button again on an error. No overlay covers the wait, so a reply that never comes, or event
// 39, counts as a refusal after the wait's time (an answer already heard leaves nothing for that
// refusal to do); once another screen asks, the reply is that screen's.
template <class T> bool askHelp(T* target, int tid, engine::ui::Button* button) {
    if (!sendHelpRequest(tid, button)) return false;
    ReplyWait::listen(target, BuildingDialogUtil::kUnionHelpWait, "Union", "askUnionHelp", &T::onHelpReply,
                      [target] { target->onHelpReply(true, nullptr); });
    return true;
}

// The speed-up dialog of the research of tid; nothing without its queue or a college.
bool openBoost(int tid);
// The warning before stopping the research of the named technic.
CommonWarningDialog* openStopWarning(const std::string& technicName);
// Sends the stop for the current city; the college dialog hears the reply.
void sendStop(int tid);

} // namespace CollegeActions
