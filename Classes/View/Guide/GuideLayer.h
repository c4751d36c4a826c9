#pragma once
// The overlay that shows one guide step: figure, word box, next and replay buttons, an arrow
// bouncing at a touch rectangle, and a shadow. It takes every touch except those that begin
// inside the active rectangle, and walks through the step's sub-steps as signals arrive.

#include "View/Guide/MemGuideConfig.h"
#include "ui/Layout.h"

#include <string>

namespace engine {
class Node;
class Touch;
namespace ui {
class Button;
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class GuideLayer : public engine::ui::Layout {
public:
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_guide_pnl.json";

    ENGINE_CREATE_FUNC(GuideLayer)
    bool init() override;
    void onExit() override;

    void prepareShow(const MemGuideConfig& config);
    void switchToStep(int subId);
    void switchToNextStep();
    void onTriggerSignal(const std::string& name);
    void onButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    bool touchClickRect(const engine::Point& point);
    void onTouchClickRect();
    void showDelay();
    void updateDelayTime(float dt);
    void saveStep(int step);

    bool onTouchBegan(engine::Touch* touch) override;

    MemGuideSubStep& getSubStep() { return m_subStep; }
    const MemGuideSubStep& getSubStep() const { return m_subStep; }
    MemGuideConfig getConfig() const { return m_config; }

    // For the tests and the guide manager's extra options.
    engine::Node* getFigure() const { return m_figure; }
    engine::ui::Widget* getWordBox() const { return m_wordBox; }
    engine::ui::Text* getWordText() const { return m_wordText; }
    engine::ui::Button* getReplayButton() const { return m_replayButton; }
    engine::ui::Button* getNextButton() const { return m_nextButton; }
    engine::ui::Widget* getArrow() const { return m_arrow; }
    engine::ui::Widget* getTouchRect() const { return m_touchRect; }
    engine::ui::Widget* getShadow() const { return m_shadow; }
    engine::ui::Widget* getFigurePanel() const { return m_figurePanel; }
    engine::ui::Text* getNameText() const { return m_nameText; }
    engine::ui::ImageView* getTaskIcon() const { return m_taskIcon; }
    float getDelayTime() const { return m_delayTime; }
    bool isRectActive() const { return m_rectActive; }
    // The arrow's bounce ends for the shown sub-step's rectangle and rotation, kept on a screen
    // of that size (the overlay's own size in its coordinates).
    static engine::Point arrowFarPoint(const MemGuideSubStep& subStep, const engine::Size& screen);
    static engine::Point arrowNearPoint(const MemGuideSubStep& subStep, const engine::Size& screen);

private:
    void layoutForDirection(bool landscape);
    void setArrowGrey(bool grey);
    void placeArrow();
    void hideWords();

    engine::Node* m_figure = nullptr;
    engine::ui::Widget* m_wordBox = nullptr;
    engine::ui::Text* m_wordText = nullptr;
    engine::ui::Button* m_replayButton = nullptr;
    engine::ui::Button* m_nextButton = nullptr;
    engine::ui::Widget* m_arrow = nullptr;
    engine::ui::Widget* m_touchRect = nullptr;
    engine::ui::Widget* m_shadow = nullptr;
    engine::ui::Widget* m_figurePanel = nullptr;
    engine::ui::Text* m_nameText = nullptr;
    engine::ui::ImageView* m_taskIcon = nullptr;
    MemGuideConfig m_config;
    MemGuideSubStep m_subStep;
    float m_delayTime = -1.f;
    bool m_rectActive = false;
};
