#pragma once
// One goods of the union shop: stock and reservations, and by the position's rights the reserve
// or stock button, the buy button and the clear button.

#include <memory>

#include "Model/UnionRecords.h"
#include "View/Union/UnionScreens.h"

class UnionShopPanel;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class UnionShopGoodItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_shop_good_item.json";

    ENGINE_CREATE_FUNC(UnionShopGoodItem)
    bool init() override;
    // Off the stage the goods and panel may be gone; a stock dialog still holding the row then
    // finds no goods.
    void onExit() override;
    // The goods entry belongs to the panel, which outlives its rows.
    void prepareShow(MemUnionShopGoodsItem* goods, int maxReserve, UnionShopPanel* panel);
    int getMyScore() const;
    int getUnionScore() const;
    void onStockGood(int count);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    MemUnionShopGoodsItem* getGoods() const { return m_goods; }
    engine::ui::Button* getBookButton() const { return m_book; }
    engine::ui::Button* getStockButton() const { return m_stock; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Button* getClearButton() const { return m_clear; }
    engine::ui::Text* getStockLabel() const { return m_stockLabel; }
    engine::ui::Text* getBookLabel() const { return m_bookLabel; }
    engine::ui::Text* getName() const { return m_name; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionShopGoodItem::create(); }

private:
    void fill();

    MemUnionShopGoodsItem* m_goods = nullptr;
    UnionShopPanel* m_panel = nullptr;
    int m_maxReserve = 0;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_stockLabel = nullptr;
    engine::ui::Text* m_bookLabel = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Button* m_book = nullptr;
    engine::ui::Button* m_stock = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Text* m_stockCost = nullptr;
    engine::ui::Text* m_buyCost = nullptr;
};
