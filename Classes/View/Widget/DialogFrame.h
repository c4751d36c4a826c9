#pragma once
// The frame full-screen dialogs share: their layout loaded into them and sized to it, and the
// back image with the title bar 220 points below the top of the screen.

#include <string>

class BaseDialog;
class GeneralTitleBar;

namespace engine::ui {
class Widget;
}

namespace DialogFrame {

constexpr float kBackHeight = 1060.f;
constexpr float kTitleBarDrop = 220.f;
constexpr float kDesignHeight = 1280.f;
constexpr int kTitleBarZ = 99;

// Loads the layout into the dialog, sized to it; null when it cannot be read.
engine::ui::Widget* addLayout(BaseDialog* dialog, const char* layoutFile);
// The caller connects the bar's back button.
GeneralTitleBar* addFullScreenFrame(BaseDialog* dialog, const std::string& backImage, const std::string& title);

} // namespace DialogFrame
