#pragma once
// One row of the hotel's recruit list: the hero's face, name, level, attributes and price. A
// touch on the row or its button opens the hero's detail.

#include "Model/MemHotelHero.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class Text;
}

class HeroFace;

class RecruitHeroItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(RecruitHeroItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_hotel_dlg_recruit_pnl_hero_item.json";

    bool init() override;
    // The row keeps its own copy.
    void prepareShow(const MemHotelHero* hero);

    // ---- own virtual operation ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemHotelHero& getHero() const { return m_hero; }
    engine::ui::Button* getRecruitButton() const { return m_recruit; }

private:
    MemHotelHero m_hero;
    engine::ui::Widget* m_iconPanel = nullptr;
    engine::ui::Button* m_recruit = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_politic = nullptr;
    engine::ui::Text* m_strength = nullptr;
    engine::ui::Text* m_intelligence = nullptr;
    engine::ui::Text* m_chief = nullptr;
    engine::ui::Text* m_cost = nullptr;
    HeroFace* m_face = nullptr;
};
