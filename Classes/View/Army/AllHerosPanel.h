#pragma once
// The management tab's list page: the city's heroes (captives first), the chief's bonuses, the
// title with the hero count and the assign-chief button. It follows the hero events.

#include <memory>
#include <vector>

#include "Model/MemHero.h"
#include "Util/HeroState.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Army/HeroPagePanel.h"

namespace engine::ui {
class Button;
class Text;
}

class AppMessage;
class ChiefBuffPanel;
class DynamicAnimateVListView;
class ManageHeroItem;
class ManageHeroPanel;

class AllHerosPanel : public HeroPagePanel {
public:
    ENGINE_CREATE_FUNC(AllHerosPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_recruithall_dlg_manage_pnl.json";

    bool init() override;
    void onEnter() override;
    // Drops its reply listeners, event subscriptions and warning targets.

    void setManageHeroPanel(ManageHeroPanel* panel) { m_manage = panel; }
    // Asks for the current city's heroes.
    void prepareShow();
    // The first hero in state 1, or null.
    const MemHero* getChief() const;
    void refreshHero(const MemHero* hero);
    void refreshBuffView();
    void refreshTitle();
    void onViewHero(ManageHeroItem* sender, MemHero* hero);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* item);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemHero>& getHeros() const { return m_heros; }
    DynamicAnimateVListView* getList() const { return m_list; }
    ChiefBuffPanel* getChiefBuffPanel() const { return m_chiefBuff; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Button* getAssignButton() const { return m_assign; }

private:
    int indexOf(int hid) const;
    void redrawRows();

    std::vector<MemHero> m_heros;
    DynamicAnimateVListView* m_list = nullptr;
    ChiefBuffPanel* m_chiefBuff = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Button* m_assign = nullptr;
    ManageHeroPanel* m_manage = nullptr;
};
