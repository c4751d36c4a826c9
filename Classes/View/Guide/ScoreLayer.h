#pragma once
// The first rating prompt: one to five stars, then a yes-or-no page. Good ratings go to the
// store page, poor ones to a problem-report mail.

#include "ui/Layout.h"

#include <array>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class ScoreLayer : public engine::ui::Layout {
public:
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_score_panel.json";

    ENGINE_CREATE_FUNC(ScoreLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(int) {}
    void fullStar(int stars);
    void scrollToSecond();
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    // True while a rating prompt of either kind is on stage (the back key waits for it).
    static bool isAnyScoreLayerExist();

    int getStars() const { return m_stars; }
    engine::ui::Button* getStarButton(int i) const;
    engine::ui::Button* getNextButton() const { return m_nextButton; }
    engine::ui::Button* getYesButton() const { return m_yesButton; }
    engine::ui::Button* getNoButton() const { return m_noButton; }
    engine::ui::Widget* getFirstPage() const { return m_firstPage; }
    engine::ui::Widget* getSecondPage() const { return m_secondPage; }
    engine::ui::Text* getSecondLabel() const { return m_secondLabel; }

private:
    friend class ScoreConfirmLayer;
    // Rating prompts of both kinds now on stage.
    static int& onStageCount();
    static void noteEntered();
    void finish();

    engine::Node* m_figure = nullptr;
    std::array<engine::ui::Button*, 5> m_starButtons{};
    engine::ui::Button* m_nextButton = nullptr;
    engine::ui::Text* m_firstLabel1 = nullptr;
    engine::ui::Text* m_firstLabel2 = nullptr;
    engine::ui::Widget* m_firstPage = nullptr;
    engine::ui::Widget* m_secondPage = nullptr;
    engine::ui::Text* m_secondLabel = nullptr;
    engine::ui::Button* m_yesButton = nullptr;
    engine::ui::Button* m_noButton = nullptr;
    int m_stars = 0;
};
