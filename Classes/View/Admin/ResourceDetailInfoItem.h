#pragma once
// One row of the production breakdown: a name and a value, the value red when highlighted.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

class ResourceDetailInfoItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ResourceDetailInfoItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_pnl_detail_pnl_info_item.json";

    bool init() override;
    // Without the highlight the value keeps the layout's colour.
    void prepareShow(const std::string& name, const std::string& value, bool highlight);

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getValueLabel() const { return m_value; }

private:
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_value = nullptr;
};
