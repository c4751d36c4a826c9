#pragma once
// One candidate row of the chief appointment: the chief's row resigns, any other assigns.

#include <memory>

#include "View/Army/HeroRowBase.h"

namespace engine::ui {
class Button;
}

class AppMessage;

class AppointHeroItem : public HeroRowBase {
public:
    ENGINE_CREATE_FUNC(AppointHeroItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl_assign_dlg_hero_item.json";

    bool init() override;
    // Drops the reply listener of a request still out.
    void onExit() override;
    engine::ui::Widget* createCloneInstance() override { return AppointHeroItem::create(); }

    void prepareShow(const MemHero* hero);
    void setAttributeText(int base, int effective, engine::ui::Text* label) { showAttribute(label, effective, base); }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // The store and the lists follow the chief event; the row has nothing more to do.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    engine::ui::Button* getAssignButton() const { return m_assign; }
    engine::ui::Button* getResignButton() const { return m_resign; }

private:
    void sendChief(int hid);

    engine::ui::Button* m_assign = nullptr;
    engine::ui::Button* m_resign = nullptr;
};
