/*
 * Holds one offer and its countdown as the state that the requests, the replies and the per-frame
 * update share. prepareShow() takes the building, but the first request waits for
 * dialogShowEnded(). From then on the panel keeps itself going through update() and onResponse().
 */
#pragma once
// The hotel's star-hero tab: the one special hero the server offers for gold, how long the
// offer lasts, what hiring needs, and the hire button. A new offer is asked when one runs out.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemHotelHero.h"
#include "View/Dialog/BuildingTabPanel.h"

class AppMessage;
class HeroFace;
class RecruitHeroBufInfo;
class THNeedPanel;

namespace engine::ui {
class Button;
class Text;
}

class StarHeroPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(StarHeroPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/main_star_hero_dialog_star_hero_panel.json";

    bool init() override;
    void update(float dt) override;

    void prepareShow(int buildingId) override;
    void dialogShowEnded();
    void getHero();
    void refresh();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onSuccessDialogEvent(engine::Ref* sender, WarningDialogEventType event);

    const MemHotelStarHero& getStarHero() const { return m_hero; }
    float getCountdown() const { return m_countdown; }
    engine::ui::Button* getRecruitButton() const { return m_recruit; }
    THNeedPanel* getNeedPanel() const { return m_needs; }
    engine::ui::Text* getLabel(const char* path) const;

private:
    MemHotelStarHero m_hero;
    // Seconds left of the offer; below 0 no offer is running and update() does nothing, at 0 the
    // next update asks for a new one.
    float m_countdown = -1.f;
    // Set by the first dialogShowEnded() and not cleared again; it lets prepareShow() send a
    // request.
    bool m_shownEnded = false;
    int m_buildingId = 0;
    engine::ui::Widget* m_info = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_salary = nullptr;
    engine::ui::Text* m_leaveTime = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_affairs = nullptr;
    engine::ui::Text* m_leadership = nullptr;
    engine::ui::Text* m_bravery = nullptr;
    engine::ui::Text* m_wisdom = nullptr;
    engine::ui::Widget* m_avatar = nullptr;
    engine::ui::Button* m_recruit = nullptr;
    engine::ui::Text* m_cost = nullptr;
    engine::ui::Widget* m_needHolder = nullptr;
    HeroFace* m_face = nullptr;
    RecruitHeroBufInfo* m_buf = nullptr;
    // The panel built by the last refresh(); null before the first one, and replaced, not updated,
    // by each later one.
    THNeedPanel* m_needs = nullptr;
};
