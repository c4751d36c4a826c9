#pragma once
// The breakdown page of the city information's resources tab: one resource's base production,
// its percentage bonuses, what troops eat, the hero fees and the net per hour, a note on reduced
// efficiency and the buffer row.

#include <string>

#include "Model/CityAdminRecords.h"
#include "View/Admin/ResourceTypes.h"
#include "ui/Layout.h"

class ResourceBufferItem;

namespace engine::ui {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine::ui

class ResourceDetailPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ResourceDetailPanel)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_pnl_detail_pnl.json";
    static constexpr const char* kBackSound = "music/click_back.ogg";

    bool init() override;
    void onExit() override;

    // Efficiency and leading rate kept, the type's rows rebuilt (types 0 to 4) and its buffer asked.
    void prepareShow(ResourceType type, const ProductInfo* info);
    engine::ui::Button* getBackButton() const { return m_back; }
    ResourceType getCurrentResourceType() const { return m_type; }

    void clearAllItems();
    void refreshViewSilver(const ProductInfo* info);
    void refreshViewFood(const ProductInfo* info);
    void refreshViewWood(const ProductInfo* info);
    void refreshViewStone(const ProductInfo* info);
    void refreshViewIron(const ProductInfo* info);
    // The value red for the base row at an efficiency of 99 or less, and for the hero row once
    // the chief's leading rate was seen between 0 and 1.
    void pushBackNewItem(const std::string& name, const std::string& value);
    void pushBackNewItemPercent(const std::string& name, int value);
    void pushBackNewItemPerHour(const std::string& name, long long value);

    int getProduceEffect() const { return m_efficiency; }
    bool isLowLeading() const { return m_lowLeading; }
    engine::ui::ListView* getListView() const { return m_list; }
    engine::ui::ImageView* getIconView() const { return m_icon; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getLowEffectLabel() const { return m_lowEffect; }
    ResourceBufferItem* getBufferItem() const { return m_buffer; }

private:
    // The head and the rows of wood, rock or iron.
    void refreshViewPlain(ResourceType type, int base, int technic, int chief, int field, int goods, int final);
    void showHead(ResourceType type);
    void showEfficiencyNote();

    ResourceType m_type = ResourceTypeFood;
    int m_efficiency = 0;
    float m_leadRate = 1.f;
    bool m_lowLeading = false;
    engine::ui::Button* m_back = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Widget* m_boostPanel = nullptr;
    engine::ui::Text* m_lowEffect = nullptr;
    ResourceBufferItem* m_buffer = nullptr;
};
