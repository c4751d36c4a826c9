#pragma once
// One row of the recruit hall's hero list. A touch on a captive opens the summon dialog; on any
// other hero it tells the view listener.

#include "View/Army/HeroRowBase.h"

namespace engine::ui {
class Button;
}

class ManageHeroItem;
using SEL_ViewHeroItem = void (engine::Ref::*)(ManageHeroItem* sender, MemHero* hero);

class ManageHeroItem : public HeroRowBase {
public:
    ENGINE_CREATE_FUNC(ManageHeroItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item.json";

    bool init() override;
    engine::ui::Widget* createCloneInstance() override { return ManageHeroItem::create(); }

    void prepareShow(const MemHero* hero);
    template <class T> void addViewHeroItemListener(T* target, void (T::*member)(ManageHeroItem*, MemHero*)) {
        m_viewTarget = target;
        m_viewMember = static_cast<SEL_ViewHeroItem>(member);
    }

    engine::ui::Button* getRecruitButton() const { return m_recruit; }
    engine::ui::Widget* getCaptureMark() const { return m_capture; }
    engine::ui::Widget* getArrow() const { return m_arrow; }

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

private:
    void openSummon();

    engine::ui::Button* m_recruit = nullptr;
    engine::ui::Widget* m_capture = nullptr;
    engine::ui::Widget* m_arrow = nullptr;
    engine::Ref* m_viewTarget = nullptr;
    SEL_ViewHeroItem m_viewMember = nullptr;
};
