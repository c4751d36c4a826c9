#pragma once
// One resource of the city information's list: icon and name, the maximum, the amount held and
// the net production per hour. Tapping it asks for the resource's breakdown.

#include "Model/CityAdminRecords.h"
#include "View/Admin/ResourceTypes.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class ResourceInfoItem;
typedef void (engine::Ref::*SEL_ResourceViewDetail)(ResourceInfoItem* item, ResourceType type);

class ResourceInfoItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ResourceInfoItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_pnl_info_pnl_resource_item.json";
    static constexpr const char* kClickSound = "music/click_item.ogg";

    bool init() override;
    void setIcon(ResourceType type);
    // Maximum and amount from the city's resources, the net from the production; the food row
    // also hands its production and army use to the city's resources.
    void prepareShow(ResourceType type, const ProductInfo* info);
    template <class T, class C>
    void addViewDetailListener(T* target, void (C::*member)(ResourceInfoItem*, ResourceType)) {
        m_listener.set(static_cast<engine::Ref*>(target), static_cast<SEL_ResourceViewDetail>(member));
    }
    void fireViewDetailEvent();
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);

    ResourceType getResourceType() const { return m_type; }
    engine::ui::ImageView* getIconView() const { return m_icon; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getMaxLabel() const { return m_max; }
    engine::ui::Text* getCurrentLabel() const { return m_current; }
    engine::ui::Text* getPerHourLabel() const { return m_perHour; }

private:
    ResourceType m_type = ResourceTypeFood;
    engine::ui::WidgetListener<SEL_ResourceViewDetail, ResourceInfoItem*, ResourceType> m_listener;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_max = nullptr;
    engine::ui::Text* m_current = nullptr;
    engine::ui::Text* m_perHour = nullptr;
};
