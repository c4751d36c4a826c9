#pragma once
// One rumour in the rumour tab's list: the hero's face and name, and whether it is the chosen
// one. A touch tells the tab through game event 103.

#include "Model/MemHotelHero.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

class HeroFace;

class RumorHeroItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(RumorHeroItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/main_star_hero_dialog_rumor_panel_item.json";

    bool init() override;
    // The row keeps its own copy; the face shows every star slot empty.
    void prepareShow(const MemRumorHeroInfo& rumor);
    void setChooseState(bool chosen);

    const MemRumorHeroInfo& getRumor() const { return m_rumor; }
    bool isChosen() const;

private:
    void onTouched(engine::Ref* sender, engine::ui::TouchEventType event);

    MemRumorHeroInfo m_rumor;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Widget* m_shadow = nullptr;
    engine::ui::Widget* m_select = nullptr;
    engine::ui::Widget* m_facePanel = nullptr;
    HeroFace* m_face = nullptr;
};
