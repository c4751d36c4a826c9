#pragma once
// What the goods rows of the speed-up, production boost and market speed-up dialogs share: name,
// description, the number owned, and a use button while one is owned or a buy button with the
// shop's price otherwise. Each row keeps copies: the dialogs' lists are replaced by each reply.

#include "Model/GoodsRecords.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class GoodsBoostRow : public engine::ui::Layout {
public:
    void prepareShow(const MemGood* goods);
    void setCorrespondsShopInfo(const MemShopInfo* offer);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemGood& getGoods() const { return m_goods; }
    const MemShopInfo& getShopInfo() const { return m_offer; }
    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Text* getNameLabel() const { return m_name; }

protected:
    bool initRow(const char* layoutFile, const char* owner);
    virtual void onUse() = 0;
    virtual void onBuy() = 0;
    // The list clones its model: each clone is a fresh row, filled when it is shown.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}
    void copySpecialProperties(engine::ui::Widget*) override {}

    MemGood m_goods;
    MemShopInfo m_offer;

private:
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Button* m_buy = nullptr;
};
