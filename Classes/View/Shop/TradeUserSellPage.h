#pragma once
// The sell page of the players' tab: a new offer of one resource, its amount, a unit price
// inside the range the server allows, the hours it stays open and optionally for the player's
// union only.

#include <memory>

#include "Core/Overlay/EditText.h"
#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Shop/TradeUserPageBase.h"
#include "ui/CheckBox.h"
#include "ui/Slider.h"

class AppMessage;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TradeUserSellPage : public TradeUserPageBase {
public:
    ENGINE_CREATE_FUNC(TradeUserSellPage)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithuser_pnl_sell_page.json";
    static constexpr int kDefaultHours = 12;
    static constexpr int kMinHours = 1;
    static constexpr int kMaxHours = 10000;
    // A transport covers one tile in this many seconds.
    static constexpr float kSecondsPerTile = 166.66667f;
    // What updateView is told changed: the slider that moved keeps its place.
    enum ViewChange { ChangedResource = 0, ChangedSlider = 2, ChangedInput = 3 };

    bool init() override;
    void onEnter() override;
    TradeUserPageType getPageType() const override { return TradeUserPageSell; }
    void prepareShow() override;

    void getUserSellData();
    void setResType(int index);
    void updateView(int kind);
    void sellToUser();
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    void onSliderChanged(engine::Ref* sender, engine::ui::SliderEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onEditTextEvent(EditText* sender, EditTextEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // 39: the sell button comes back when the reply never came.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getSellCount() const { return m_count; }
    int getResourceType() const { return m_resource; }
    float getPrice() const { return m_price; }
    int getHours() const { return m_hours; }
    float getMaxCount() const { return m_maxCount; }
    float getPriceMin() const { return m_priceMin; }
    float getPriceMax() const { return m_priceMax; }
    // The gold of the offer: count × unit price, to the cent.
    double getSellGold() const;

    // The whole part of ((price + 0.001) × 100), divided by 100.
    static float convetWithTwoDecimals(float price);
    // The tiles a transport covers in that many hours.
    static long long distanceOfHours(int hours);

    engine::ui::CheckBox* getResourceBox(int index) const;
    engine::ui::CheckBox* getUnionBox() const { return m_union; }
    engine::ui::Text* getUnionTitle() const { return m_unionTitle; }
    engine::ui::Text* getTotalLabel() const { return m_total; }
    engine::ui::Text* getDistanceLabel() const { return m_distance; }
    engine::ui::Button* getSellButton() const { return m_sell; }
    EditText* getAmountInput() const { return m_amountInput; }
    EditText* getPriceInput() const { return m_priceInput; }
    EditText* getHoursInput() const { return m_hoursInput; }
    engine::ui::Slider* getAmountSlider() const { return m_amountSlider; }
    engine::ui::Slider* getPriceSlider() const { return m_priceSlider; }
    engine::ui::Button* getAmountMax() const { return m_amountMax; }
    engine::ui::Button* getPriceMaxButton() const { return m_priceMaxButton; }
    engine::ui::Button* getPriceMinButton() const { return m_priceMinButton; }

private:
    void applyAmountSlider();
    void applyPriceSlider();

    int m_resource = -1;
    int m_count = 0;
    float m_price = 0.f;
    int m_hours = 0;
    int m_unionOnly = 0;
    float m_priceMax = 0.f;
    float m_priceMin = 0.f;
    float m_maxCount = 0.f;
    MemCitySellData m_sellData;

    engine::ui::CheckBox* m_boxes[4] = {};
    engine::ui::CheckBox* m_union = nullptr;
    engine::ui::Text* m_unionTitle = nullptr;
    engine::ui::Text* m_total = nullptr;
    engine::ui::Button* m_sell = nullptr;
    EditText* m_amountInput = nullptr;
    EditText* m_priceInput = nullptr;
    EditText* m_hoursInput = nullptr;
    engine::ui::Slider* m_amountSlider = nullptr;
    engine::ui::Button* m_amountMax = nullptr;
    engine::ui::Button* m_amountMin = nullptr;
    engine::ui::Text* m_amountMaxLabel = nullptr;
    engine::ui::Slider* m_priceSlider = nullptr;
    engine::ui::Button* m_priceMaxButton = nullptr;
    engine::ui::Button* m_priceMinButton = nullptr;
    engine::ui::Text* m_priceMinLabel = nullptr;
    engine::ui::Text* m_priceMaxLabel = nullptr;
    engine::ui::Text* m_hourLabel = nullptr;
    engine::ui::Text* m_timeLimit = nullptr;
    engine::ui::Text* m_distance = nullptr;
};
