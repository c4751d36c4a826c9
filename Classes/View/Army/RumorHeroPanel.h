/*
 * Declares a tab whose state comes from server replies: the stored rumour, target, sightings and
 * direction are written by onResponse and drawn by refreshDetail. The widget pointers are filled
 * once in init and stay null if it fails early. The getters only expose this state and change
 * nothing.
 */
#pragma once
// The hotel's rumour tab: the rumours of famous heroes roaming the world; the chosen one's hero,
// the direction from the player's city on a small compass with a pulsing marker, the last
// sighting bought with an ask, and the ask button.

#include <memory>
#include <vector>

#include "Model/MemHotelHero.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Dialog/BuildingTabPanel.h"

class AppMessage;
class HeroFace;
class RecruitHeroBufInfo;
class RumorHeroItem;
class RumorHistoryItem;

namespace engine::ui {
class Button;
class ListView;
class Text;
}

class RumorHeroPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(RumorHeroPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/main_star_hero_dialog_rumor_panel.json";
    // Length of one ring pulse in the time unit of update's dt; it also divides the phase to give
    // scale and opacity, so it must not be 0.
    static constexpr float kPulsePeriod = 0.8f;
    // Distance of the marker from the origin of its parent, in layout units.
    static constexpr float kCompassRadius = 40.f;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // Asks the rumour list.
    void prepareShow(int buildingId) override;
    // Rebuilds the rows and chooses the first, which sends a detail request.
    void refresh(const std::vector<MemRumorHeroInfo>& rumors);
    void refreshDetail();
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemRumorHeroInfo& getRumor() const { return m_rumor; }
    const MemRumorTargetInfo& getTarget() const { return m_target; }
    const std::vector<MemAskTimeInfo>& getSightings() const { return m_sightings; }
    float getDirection() const { return m_direction; }
    float getPulsePhase() const { return m_pulse; }
    engine::ui::ListView* getList() const { return m_list; }
    RumorHistoryItem* getHistoryItem() const { return m_history; }
    engine::ui::Button* getAskButton() const { return m_ask; }
    engine::ui::Widget* getMarker() const { return m_marker; }
    // Looks below the info panel; null if there is no such label.
    engine::ui::Text* getLabel(const char* path) const;

private:
    void pulse(engine::ui::Widget* ring, float phase);

    int m_buildingId = 0;
    // The rumour of the last detail reply, not of the last touch. Its id goes into the ask request
    // and decides whether an ask's reply still belongs here.
    MemRumorHeroInfo m_rumor;
    MemRumorTargetInfo m_target;
    // Kept sorted by MemAskTimeInfo::sort, since only the front entry is shown. Empty means that
    // the "no history" label appears.
    std::vector<MemAskTimeInfo> m_sightings;
    float m_direction = 0.f;
    // Phase of the first ring, from 0 to kPulsePeriod; the second ring's is derived from it.
    float m_pulse = 0.f;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Widget* m_info = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_affairs = nullptr;
    engine::ui::Text* m_leadership = nullptr;
    engine::ui::Text* m_bravery = nullptr;
    engine::ui::Text* m_wisdom = nullptr;
    engine::ui::Text* m_salary = nullptr;
    engine::ui::Widget* m_avatar = nullptr;
    engine::ui::Button* m_ask = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_lastRumor = nullptr;
    engine::ui::Widget* m_marker = nullptr;
    // Both are children of m_marker, so they move with it.
    engine::ui::Widget* m_rings[2] = {};
    HeroFace* m_face = nullptr;
    RecruitHeroBufInfo* m_buf = nullptr;
    // Created in init, not part of the layout file; hidden until a detail with a sighting is
    // drawn.
    RumorHistoryItem* m_history = nullptr;
};
