#pragma once
// The last place the player's asking found a rumoured hero: a green link to the city's tile,
// which closes the dialogs and moves the world map there.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

class RumorHistoryItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(RumorHistoryItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/main_star_hero_dialog_rumor_panel_history_item.json";
    static constexpr int kLinkId = 2000;

    bool init() override;
    // The time is kept by the caller; only the place is shown.
    void prepareShow(long long time, int cityId);
    void onLinkClicked(int linkId);

    // The position link of a city id (y × 1000 + x), from constants and numbers only.
    static std::string positionMarkup(int cityId);
    int getCityId() const { return m_cityId; }
    engine::ui::Text* getPositionLabel() const { return m_pos; }

private:
    int m_cityId = 0;
    engine::ui::Text* m_pos = nullptr;
};
