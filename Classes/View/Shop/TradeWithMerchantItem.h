#pragma once
// One resource's row of the merchant tab: the amount to buy or sell, chosen with a slider, the
// minimum and maximum buttons or typed, and the gold it costs or brings. A change of the amount
// is told to the row's listener.

#include "Core/Overlay/EditText.h"
#include "ui/Layout.h"
#include "ui/Slider.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class TradeWithMerchantItem;
typedef void (engine::Ref::*SEL_ResourceTradeCountChanged)(TradeWithMerchantItem* row);

// The city's resources as the merchant tab numbers them.
enum ResourceType { ResourceGold = 0, ResourceFood = 1, ResourceWood = 2, ResourceRock = 3, ResourceIron = 4 };
enum MarketTradeMode { MarketTradeBuy = 0, MarketTradeSell = 1 };

class TradeWithMerchantItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TradeWithMerchantItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithmerchant_pnl_resource_item.json";
    static constexpr int kInputLength = 9;

    bool init() override;
    void onExit() override;

    // ---- own virtual operations, in slot order ----
    virtual void onSliderChanged(engine::Ref* sender, engine::ui::SliderEventType type);
    virtual void onTextFieldEvent(EditText* sender, EditTextEventType type);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    void prepareShow(ResourceType type, MarketTradeMode mode);
    // The slider's share of the range.
    long long calcCurCount() const;
    void setCount(long long count);
    long long getCount() const { return m_count; }
    // count × unit price, rounded up to whole gold.
    long long getGold() const;
    ResourceType getResourceType() const { return m_type; }
    void refreshView();
    template <class T, class C>
    void addResourceTradeCountChangedEventListener(T* target, void (C::*member)(TradeWithMerchantItem*)) {
        m_target = static_cast<engine::Ref*>(target);
        m_listener = static_cast<SEL_ResourceTradeCountChanged>(member);
    }
    void fireResourceTradeCountChangeEvent();

    // Gold per unit of the type; 0 for gold and unknown types.
    static float unitPrice(ResourceType type);
    // count × price (single precision), rounded up.
    static long long goldFor(long long count, float price);

    long long getMaxCount() const { return m_max; }
    float getPrice() const { return m_price; }
    engine::ui::Slider* getSlider() const { return m_slider; }
    EditText* getInput() const { return m_input; }
    engine::ui::Button* getMaxButton() const { return m_maxButton; }
    engine::ui::Button* getMinButton() const { return m_minButton; }
    engine::ui::Text* getGoldLabel() const { return m_gold; }
    engine::ui::Text* getMaxLabel() const { return m_maxLabel; }
    engine::ui::Text* getPriceLabel() const { return m_priceLabel; }

protected:
    engine::ui::Widget* createCloneInstance() override { return TradeWithMerchantItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    ResourceType m_type = ResourceFood;
    MarketTradeMode m_mode = MarketTradeBuy;
    float m_price = 0.f;
    long long m_min = 0;
    long long m_max = 0;
    long long m_count = 0;
    engine::Ref* m_target = nullptr;
    SEL_ResourceTradeCountChanged m_listener = nullptr;

    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_priceLabel = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Slider* m_slider = nullptr;
    engine::ui::Button* m_maxButton = nullptr;
    engine::ui::Button* m_minButton = nullptr;
    engine::ui::Text* m_minLabel = nullptr;
    engine::ui::Text* m_maxLabel = nullptr;
    EditText* m_input = nullptr;
};
