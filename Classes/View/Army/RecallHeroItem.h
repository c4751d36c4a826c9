#pragma once
// One row of the recall tab: a hero captured elsewhere (negotiate: its card) or in exile
// (recall, with the time left; when it runs out game event 147 carries the hero).

#include "View/Army/HeroRowBase.h"

namespace engine::ui {
class Button;
}

class RecallHeroItem : public HeroRowBase {
public:
    ENGINE_CREATE_FUNC(RecallHeroItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_recall_hero_item.json";
    static constexpr float kFleeInterval = 0.3f;
    static constexpr const char* kNegotiateImage = "TarnholtUI/common_ui/common_ui_button_scale9_blue.png";
    static constexpr const char* kRecallImage = "TarnholtUI/common_ui/common_ui_button_scale9_orange.png";

    bool init() override;
    engine::ui::Widget* createCloneInstance() override { return RecallHeroItem::create(); }

    void prepareShow(const MemHero* hero, int index);
    void refreshIndex(int index) { m_index = index; }
    void updateFleeTime(float dt);

    int getIndex() const { return m_index; }
    bool isCountingDown() const { return m_counting; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Button* getCallbackButton() const { return m_callback; }

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

private:
    void stopCountdown();

    int m_index = 0;
    bool m_counting = false;
    bool m_fleeRaised = false;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_callback = nullptr;
};
