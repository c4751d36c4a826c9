#pragma once
// Renews the hotel's heroes at once with a refresh item (goods 23), or buys one when none is
// owned. The renewal's reply goes to the open hotel dialog, which closes this one.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

class HotelUseRefreshGoodDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(HotelUseRefreshGoodDialog)
    static constexpr int kDialogType = -160;
    static constexpr int kRefreshGoodsId = 23;
    static constexpr const char* kLayoutFile = "TarnholtUI/goods_special_ui_refresh_hero.json";

    bool init() override;

    // ---- overrides and own virtual operations, in slot order ----
    int getDialogType() override { return kDialogType; }
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // Asks the owned count and the shop's offer of the item.
    void prepareShow();

    const MemGood& getGoods() const { return m_goods; }
    const MemShopInfo& getShopInfo() const { return m_shopInfo; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getCostLabel() const { return m_cost; }
    engine::ui::Text* getOwnCountLabel() const { return m_ownCount; }
    engine::ui::Text* getRequirementLabel() const { return m_requirement; }

private:
    void requestGoods();

    MemGood m_goods;
    MemShopInfo m_shopInfo;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::Text* m_cost = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_ownCount = nullptr;
    engine::ui::Text* m_requirement = nullptr;
};
