#pragma once
// The two pages of the reinforcement request: the resource page with one slider row per
// resource (gold, food, wood, rock, iron) and the city's stock, and the troop page's picture.

#include <string>
#include <unordered_map>
#include <vector>

#include "Core/Overlay/EditText.h"
#include "ui/Layout.h"
#include "ui/Slider.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

// What one resource may be asked for, by the level of the city's government.
int reinforceMaximumForGovernment(int level);

class ReinforceResourceItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/reinforce_ui_request_reinforce_dlg_resource_pnl_slide_item.json";
    static constexpr int kDefaultMaximum = 20000;
    static constexpr int kInputMost = 10;

    ENGINE_CREATE_FUNC(ReinforceResourceItem)
    bool init() override;
    void prepareShow(int resourceType);
    void setCount(int count);
    int getCount() const { return m_count; }
    int getMaximum() const { return m_maximum; }
    int getResourceType() const { return m_type; }

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onSliderEvent(engine::Ref* sender, engine::ui::SliderEventType event);
    void onEditTextEvent(EditText* field, EditTextEventType type);

    engine::ui::Slider* getSlider() const { return m_slider; }
    EditText* getInput() const { return m_input; }
    engine::ui::Button* getAddButton() const { return m_add; }
    engine::ui::Button* getReduceButton() const { return m_reduce; }

private:
    int percentOf(int count) const;

    int m_type = 0;
    int m_count = 0;
    int m_maximum = kDefaultMaximum;
    engine::ui::Button* m_add = nullptr;
    engine::ui::Button* m_reduce = nullptr;
    engine::ui::Slider* m_slider = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    EditText* m_input = nullptr;
};

class RequestReinforceResourcePanel : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/reinforce_ui_request_reinforce_dlg_resource_pnl.json";
    // The order of the rows; gold is 5 in a request.
    static constexpr int kTypes[5] = {5, 1, 2, 3, 4};

    ENGINE_CREATE_FUNC(RequestReinforceResourcePanel)
    bool init() override;
    void prepareShow(const std::string& amounts);
    // The five amounts, pairs in ascending type: "5,1,food,2,wood,3,rock,4,iron,5,gold".
    std::string getResourcesStr() const;
    static int getResourceDefCount(int type, const std::unordered_map<int, int>& amounts);
    void updateCityResource();
    void update(float dt) override;

    const std::vector<ReinforceResourceItem*>& getItems() const { return m_items; }
    // The stock labels: food, wood, rock, iron, gold.
    engine::ui::Text* getStockLabel(int index) const { return index >= 0 && index < 5 ? m_stock[index] : nullptr; }

private:
    std::vector<ReinforceResourceItem*> m_items;
    engine::ui::Widget* m_list = nullptr;
    engine::ui::Text* m_stock[5] = {};
};

class RequestReinforceTroopPanel : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/reinforce_ui_request_reinforce_dlg_troop_pnl.json";
    ENGINE_CREATE_FUNC(RequestReinforceTroopPanel)
    bool init() override;
    void prepareShow() {}
};
