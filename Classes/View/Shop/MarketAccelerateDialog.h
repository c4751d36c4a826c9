#pragma once
// The market speed-up: the speed-up goods with the number owned, offered from the shop for gold
// when none is owned, used on one running trade otherwise; the player's gold and the way to the
// gold shop.

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class DynamicAnimateVListView;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class MarketAccelerateDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(MarketAccelerateDialog)

    static constexpr int kDialogType = DialogTypes::kMarketAccelerate;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_resource_boost_dlg.json";
    static constexpr int kSpeedUpGoodsId = 11;
    static constexpr long long kReplyTimeoutMillis = 20000;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The trade (an encoded MemTrade); without one nothing is asked.
    void prepareShowWith(const BundleData& args) override;

    // Keeps a copy of the trade and asks for the speed-up goods.
    void prepareShow(const MemTrade* trade);
    void refresh();
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemTrade& getTrade() const { return m_trade; }
    const MemGood& getGoods() const { return m_goods; }
    const MemShopInfo& getShopInfo() const { return m_offer; }
    DynamicAnimateVListView* getListView() const { return m_list; }
    engine::ui::Text* getGoldLabel() const { return m_gold; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Button* getShopButton() const { return m_shop; }

private:
    void listen(const char* type, const char* action);
    void showGold();

    MemGood m_goods;
    MemShopInfo m_offer;
    MemTrade m_trade;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_shop = nullptr;
    engine::ui::Text* m_gold = nullptr;
};
