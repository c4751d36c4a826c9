#pragma once
// A hero's card on the hero screens: portrait, name and level, the four attributes, the
// description, the hourly salary and an optional countdown to an end time on the server clock.

#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

class HeroFace;
struct MemHero;
struct MemHotelHero;

class RecruitHeroInfo : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(RecruitHeroInfo)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_hotel_dlg_recruit_hero_info.json";
    static constexpr float kFleeTimeInterval = 0.3f;
    static constexpr float kSalaryYWithoutCountdown = 23.f;
    static constexpr float kSalaryYWithCountdown = 49.f;

    bool init() override;
    // An own hero with its effective attributes; an end time above 0 shows the countdown, whose
    // title warn paints red.
    void prepareShow(const MemHero* hero, int countdownEnd, bool warn);
    // A hotel hero: base plus added points, no countdown.
    void prepareShow(const MemHotelHero* hero);
    void updateFleeTime(float dt);

    int getCountdownEnd() const { return m_countdownEnd; }
    HeroFace* getFace() const { return m_face; }
    engine::ui::Text* getLabel(const char* path) const;

private:
    void layoutCountdownRow();
    void showFace(int face, int star);

    engine::ui::Widget* m_info = nullptr;
    engine::ui::Widget* m_facePanel = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_affairs = nullptr;
    engine::ui::Text* m_bravery = nullptr;
    engine::ui::Text* m_wisdom = nullptr;
    engine::ui::Text* m_command = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Widget* m_salaryBack = nullptr;
    engine::ui::Text* m_salary = nullptr;
    engine::ui::Text* m_leaveTitle = nullptr;
    engine::ui::Text* m_leaveTime = nullptr;
    HeroFace* m_face = nullptr;
    int m_countdownEnd = 0;
};
