#pragma once
// One resource's row of the warehouse's storage tab: its protection rate (typed, or stepped by
// the up and down buttons), the share of the capacity that rate keeps and how much of it is
// filled now. A change is told to the row's listener.

#include "Core/Overlay/EditText.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ModifyStoreRateItem;
typedef void (engine::Ref::*SEL_StoreRateChanged)(ModifyStoreRateItem* row, int resource, int rate);

class ModifyStoreRateItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ModifyStoreRateItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_warehouse_dlg_resource_modify_item_pnl.json";
    static constexpr int kMaxRate = 100;
    // The resource types a row shows.
    static constexpr int kFood = 1;
    static constexpr int kWood = 2;
    static constexpr int kRock = 3;
    static constexpr int kIron = 4;

    bool init() override;

    void prepareShow(int resource, int rate, float techFactor, int capacity);
    int getRate() const { return m_rate; }
    int getResource() const { return m_resource; }
    template <class T, class C> void addStoreRateChangedEventListener(T* target, void (C::*member)(ModifyStoreRateItem*, int, int)) {
        m_target = static_cast<engine::Ref*>(target);
        m_listener = static_cast<SEL_StoreRateChanged>(member);
    }
    void fireStoreRateChangeEvent();
    void refreshView();
    void updateStoredCount();
    void updatePerSecond(float dt);
    void onInputTextChanged(EditText* sender, EditTextEventType event);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    EditText* getInput() const { return m_input; }
    engine::ui::Button* getUpButton() const { return m_up; }
    engine::ui::Button* getDownButton() const { return m_down; }
    engine::ui::Text* getCapacityLabel() const { return m_capacityLabel; }
    engine::ui::Text* getCountLabel() const { return m_countLabel; }

protected:
    engine::ui::Widget* createCloneInstance() override { return ModifyStoreRateItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    int share() const;

    int m_resource = 0;
    int m_rate = 0;
    float m_techFactor = 1.f;
    int m_capacity = 0;
    engine::Ref* m_target = nullptr;
    SEL_StoreRateChanged m_listener = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_countLabel = nullptr;
    engine::ui::Text* m_capacityLabel = nullptr;
    engine::ui::Button* m_up = nullptr;
    engine::ui::Button* m_down = nullptr;
    EditText* m_input = nullptr;
};
