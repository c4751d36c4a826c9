#pragma once
// The recruit hall's management tab: the list of the city's heroes and one hero's detail page
// side by side, sliding between them. A released or dismissed hero sends it back to the list.

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Dialog/BuildingTabPanel.h"

class AllHerosPanel;
class ManageHeroDetailPanel;
struct MemHero;

class ManageHeroPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(ManageHeroPanel)
    static constexpr float kSlideTime = 0.25f;

    bool init() override;
    void onEnter() override;

    // Shows the list at once and asks it to load the heroes.
    void prepareShow(int buildingId) override;
    void scrollToAllHeros();
    void scrollToHeroDetail(const MemHero* hero);
    void jumpToAllHeros();
    void jumpToHeroDetail(const MemHero* hero);
    void setAllHeroPanelTouchEnabled();
    void setManageHeroPanelButton();
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getBuildingId() const { return m_buildingId; }
    AllHerosPanel* getAllHerosPanel() const { return m_allHeros; }
    ManageHeroDetailPanel* getDetailPanel() const { return m_detail; }

private:
    void stopSlides();

    int m_buildingId = 0;
    AllHerosPanel* m_allHeros = nullptr;
    ManageHeroDetailPanel* m_detail = nullptr;
};
