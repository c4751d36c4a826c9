#pragma once
// The list page of the city information's resources tab: one row per resource, in the order
// food, wood, rock, iron, gold.

#include <array>

#include "Model/CityAdminRecords.h"
#include "ui/Layout.h"

class ResourceInfoItem;

namespace engine::ui {
class ListView;
}

class ResourceInfoPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ResourceInfoPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_pnl_info_pnl.json";
    static constexpr float kBackHeight = 965.f;

    bool init() override;
    void prepareShow(const ProductInfo* info);

    const std::array<ResourceInfoItem*, 5>& getItems() const { return m_items; }
    engine::ui::ListView* getListView() const { return m_list; }

private:
    engine::ui::ListView* m_list = nullptr;
    std::array<ResourceInfoItem*, 5> m_items{};
};
