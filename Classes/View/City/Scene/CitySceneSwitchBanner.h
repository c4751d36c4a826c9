#pragma once
// The banner the city scene shows for a moment when it switches between the inner city, the
// outer city and the world: the region with the city's name and a short message, fading out
// together after a second.

#include <functional>

#include "Core/Overlay/UnvisitableWidget.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class CitySceneSwitchBanner : public UnvisitableWidget {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityscene_switch_dlg.json";
    static constexpr float kHoldTime = 1.f;
    static constexpr float kFadeTime = 1.5f;

    ENGINE_CREATE_FUNC(CitySceneSwitchBanner)
    bool init() override;

    // Fills the texts for the mode and starts the fades; the callback runs once the
    // background has faded.
    void prepareShow(int sceneType, std::function<void()> callback);

    engine::ui::Text* getRegionLabel() const { return m_region; }
    engine::ui::Text* getMessageLabel() const { return m_message; }
    engine::ui::Widget* getBackground() const { return m_background; }

private:
    engine::ui::Text* m_region = nullptr;
    engine::ui::Text* m_message = nullptr;
    engine::ui::Widget* m_background = nullptr;
};
