#pragma once
// The detail of a hotel hero: the hero's card, what hiring needs (a free slot and the gold), the
// bonuses the hero would give, and the button that asks the server to hire it.

#include "Core/Dialog/SlideDialog.h"
#include "Model/MemHotelHero.h"

namespace engine::ui {
class Button;
class Text;
}

class RecruitHeroBufInfo;
class RecruitHeroInfo;
class THNeedPanel;

class RecruitHeroDetailDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(RecruitHeroDetailDialog)
    static constexpr int kDialogType = -23;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_hotel_dlg_recruit_pnl_hero_item_check_dlg.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onShowDidEnd() override;

    // ---- own virtual operations, in slot order ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // The dialog keeps its own copy.
    virtual void prepareShow(const MemHotelHero* hero);

    const MemHotelHero& getHero() const { return m_hero; }
    engine::ui::Button* getRecruitButton() const { return m_recruit; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    THNeedPanel* getNeedPanel() const { return m_needs; }
    RecruitHeroInfo* getInfo() const { return m_info; }
    RecruitHeroBufInfo* getBufInfo() const { return m_buf; }

private:
    MemHotelHero m_hero;
    engine::ui::Button* m_recruit = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_cost = nullptr;
    THNeedPanel* m_needs = nullptr;
    RecruitHeroInfo* m_info = nullptr;
    RecruitHeroBufInfo* m_buf = nullptr;
};
