#pragma once
// The base of every row of the queue panel: the row layout (what runs, details, time left, a
// bar, the speed-up and view buttons), the shared countdown of timed queues and the union help
// button of building and research rows. A row keeps its own copy of its queue record.

#include <memory>
#include <string>

#include "View/Admin/ProgressTypes.h"
#include "ui/Layout.h"

class AppMessage;

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
} // namespace engine::ui

class MainProgressItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_bottom_progress_item.json";
    static constexpr const char* kHelpImage = "TarnholtUI/common_ui/common_ui_button_scale9_purple.png";
    static constexpr const char* kSpeedUpImage = "TarnholtUI/common_ui/common_ui_button_scale9_green.png";

    bool init() override;
    void onExit() override;

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual long long getStateStartTime() const { return 0; }
    virtual int getProgressType() const = 0;
    virtual int getId() const = 0;

    // p, or 0 when p is negative.
    void setProgressBarPercent(int p);

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getExtraLabel() const { return m_extra; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::Button* getSpeedUpButton() const { return m_speedUp; }
    engine::ui::Button* getViewButton() const { return m_view; }

    static std::string text(const char* key);

protected:
    // Moves the bar forward (never back) to how far the span has run, with the time left.
    void showTimedProgress(long long start, long long end, long long originalEnd);
    // The speed-up button as "help" or "speed up".
    void showHelpButton(bool help);
    // Help asked: the button waits dimmed for the union's answer; a refusal, event 39 or no
    // answer in time gives it back.
    void dimForHelp();
    void onHelpReply(bool isError, std::shared_ptr<AppMessage> message);
    // The union's answer for this row: the button lights up as "speed up".
    void onHelpAnswered();
    // Help can be asked: enough time left, the player in a union, not asked yet.
    static bool canAskHelp(long long end, int helpId);

    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_extra = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Button* m_speedUp = nullptr;
    engine::ui::Button* m_view = nullptr;
};
