#pragma once
// Stocking a number of one union shop goods with the union's help score. Its dialog type is also
// the goods shop's buying pop-up's, so lookups by type check the class.

#include <cstdint>
#include <memory>

#include "Core/Dialog/PopupDialog.h"
#include "Model/UnionRecords.h"
#include "View/Widget/DialogTypes.h"

class EditText;
class UnionShopGoodItem;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class StockMultiGoodsDialog : public PopupDialog {
public:
    static constexpr int kDialogType = DialogTypes::kBuyMultiGoods;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_shop_stock_dialog.json";
    static constexpr int kCountLength = 5;
    static constexpr int kCountMost = 99999;

    ENGINE_CREATE_FUNC(StockMultiGoodsDialog)
    ~StockMultiGoodsDialog() override;
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void update(float dt) override;

    // Keeps a copy of the goods; the row is told of the stocking when it still shows that goods.
    void prepareShow(const MemUnionShopGoodsItem* goods, UnionShopGoodItem* row);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getCount() const { return m_count; }
    int64_t getTotalCost() const { return m_totalCost; }
    EditText* getCountField() const { return m_field; }
    engine::ui::Button* getStockButton() const { return m_stock; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getCostLabel() const { return m_cost; }

private:
    void readCount();

    MemUnionShopGoodsItem m_goods;
    bool m_hasGoods = false;
    UnionShopGoodItem* m_row = nullptr;
    int m_count = 0;
    int64_t m_totalCost = 0;
    EditText* m_field = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_stock = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_cost = nullptr;
};
