#pragma once
// The news ticker under the city top bar: system announcements, then the player's own event lines,
// scrolled right to left a set number of passes each; beside them a clock of the game's show time
// and a city status light that opens the city summary.

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Service/ScrollNewsManager.h"
#include "ui/Layout.h"

namespace engine {
class LabelAtlas;
}
namespace engine::ui {
class Button;
class ImageView;
class Text;
class Widget;
}

class ScrollNewsTopBar : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/scrollnews_top_bar.json";
    static constexpr float kScrollSpeed = 80.f;
    static constexpr float kPause = 0.5f;
    static constexpr int kScrollActionTag = 0x534e;

    ENGINE_CREATE_FUNC(ScrollNewsTopBar)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Takes the next announcement (system ones first) and starts it; with both queues empty
    // the running text ends where its pass left it.
    void showNextScrollNews();
    void startScrollNews();
    void endScrollNews();
    void updatePerSecond(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    // ---- what tests look at ----
    bool isScrolling() const { return m_scrolling; }
    bool isGlowOn() const { return m_glowOn; }
    const AnnounceData& getCurrentAnnounce() const { return m_current; }
    engine::ui::Text* getTickerLabel() const { return m_label; }
    engine::ui::ImageView* getLoudspeaker() const { return m_loudspeaker; }
    engine::LabelAtlas* getClock() const { return m_clock; }
    engine::ui::Widget* getContentArea() const { return m_content; }
    engine::ui::Text* getMoraleLabel() const { return m_morale; }
    engine::ui::ImageView* getSummaryIcon() const { return m_summaryIcon; }
    engine::ui::Widget* getSummaryButton() const { return m_summaryButton; }
    const std::string& getSummaryIconFile() const { return m_summaryIconFile; }

private:
    void refreshStatus();
    void setGlow(bool on);

    engine::ui::Widget* m_content = nullptr;
    engine::ui::Text* m_label = nullptr;
    engine::ui::ImageView* m_loudspeaker = nullptr;
    engine::LabelAtlas* m_clock = nullptr;
    engine::ui::Text* m_morale = nullptr;
    engine::ui::ImageView* m_summaryIcon = nullptr;
    engine::ui::Widget* m_summaryButton = nullptr;
    std::string m_summaryIconFile;
    AnnounceData m_current;
    bool m_scrolling = false;
    bool m_glowOn = false;
};
