#pragma once
// The drill ground's wounded tab: two tab buttons over the wounded page and the escaped page.

#include "View/Dialog/BuildingTabPanel.h"

namespace engine::ui {
class Button;
}

class WoundedTabPage;

enum WoundedPanelPageIndex {
    WoundedPanelPageWounded = 0,
    WoundedPanelPageEscaped = 1,
};

class WoundedPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(WoundedPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_wounded_pnl.json";

    bool init() override;
    void prepareShow(int buildingId) override;
    // The shown page stays when it already is the wanted one; other indexes do nothing.
    void switchToPage(int index);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getBuildingId() const { return m_buildingId; }
    WoundedTabPage* getPage() const { return m_page; }
    engine::ui::Button* getTabButton(int index) const { return index == 0 ? m_wounded : index == 1 ? m_escaped : nullptr; }

private:
    int m_buildingId = 0;
    engine::ui::Button* m_wounded = nullptr;
    engine::ui::Button* m_escaped = nullptr;
    WoundedTabPage* m_page = nullptr;
};
