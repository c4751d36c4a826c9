#pragma once
// The second and third rating prompts: a yes-or-no question; yes opens the store page.

#include "ui/Layout.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ScoreConfirmLayer : public engine::ui::Layout {
public:
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_score_confirm_panel.json";

    ENGINE_CREATE_FUNC(ScoreConfirmLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(int step);
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    int getStep() const { return m_step; }
    engine::ui::Text* getLabel() const { return m_label; }
    engine::ui::Button* getYesButton() const { return m_yesButton; }
    engine::ui::Button* getNoButton() const { return m_noButton; }

private:
    void finish();

    engine::ui::Text* m_label = nullptr;
    engine::ui::Button* m_yesButton = nullptr;
    engine::ui::Button* m_noButton = nullptr;
    int m_step = 2;
};
