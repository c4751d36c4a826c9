#pragma once
// The popup of one of the world's own cities (county, shire, province, capital): the city popup
// with a description, the governed region and the button that shows it on the map.

#include "View/World/CityTileInfoDialog.h"

class GovernRegionButton;

class AdvanceCityTileInfoDialog : public CityTileInfoDialog {
public:
    ENGINE_CREATE_FUNC(AdvanceCityTileInfoDialog)
    static constexpr const char* kNpcLayoutFile = "TarnholtUI/world_npc_city_dlg.json";

    bool init() override;
    void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    std::string getJsonFile() override { return kNpcLayoutFile; }

    GovernRegionButton* getRegionButton() const { return m_regionButton; }

private:
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_regionTitle = nullptr;
    engine::ui::Text* m_region = nullptr;
    GovernRegionButton* m_regionButton = nullptr;
};
