#pragma once
// One speed-up goods of the speed-up dialog: name, description, the number owned, and a use
// button while one is owned or a buy button with the shop's price otherwise.

#include "Model/GoodsRecords.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class ProgressBoostItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ProgressBoostItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_progress_boost_dialog_goods_item.json";

    bool init() override;
    // Copies are kept: the dialog's lists are replaced by each reply.
    void prepareShow(const MemGood* goods);
    void setCorrespondsShopInfo(const MemShopInfo* offer);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemGood& getGoods() const { return m_goods; }
    const MemShopInfo& getShopInfo() const { return m_offer; }
    engine::ui::Button* getUseButton() const { return m_use; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::Text* getPriceLabel() const { return m_price; }

protected:
    // The list clones its model: each clone is a fresh row, filled when it is shown.
    engine::ui::Widget* createCloneInstance() override { return ProgressBoostItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    MemGood m_goods;
    MemShopInfo m_offer;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Button* m_use = nullptr;
    engine::ui::Button* m_buy = nullptr;
};
