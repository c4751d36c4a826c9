/*
 * Sends the use and buy requests of the speed-up row and leaves their replies to the dialog. The
 * row keeps a copy of the trade for the use request, while the purchase relies on the shop offer
 * the dialog hands over after prepareShow.
 */
#include "View/Shop/MarketAccelerateGoodItem.h"

#include <memory>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/MarketMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/ServiceHooks.h"
#include "View/Shop/MarketAccelerateDialog.h"

namespace {

void listenOnDialog(const char* type, const char* action) {
    auto* dialog =
        ViewController::getInstance()->getDialogOf<MarketAccelerateDialog>(MarketAccelerateDialog::kDialogType);
    if (!dialog) return;
    // The dialog is registered as the listener instead of the row, because its refresh removes the
    // row while the dialog itself lives on.
    GameController::getInstance()->addResponseEventListener(type, action, dialog, &MarketAccelerateDialog::onResponse,
                                                            true, MarketAccelerateDialog::kReplyTimeoutMillis);
}

} // namespace

void MarketAccelerateGoodItem::prepareShow(const MemGood* goods, const MemTrade* trade) {
    // A null trade keeps the copy from the last call.
    if (trade) m_trade = *trade;
    GoodsBoostRow::prepareShow(goods);
}

void MarketAccelerateGoodItem::onUse() {
    ServiceHooks::sendRequest(std::make_shared<Protocol::Market::AccelerateSellRequest>(
        DataManager::getInstance()->getCurrentCityId(), m_trade.id));
    listenOnDialog("Market", "accelerateSell");
}

void MarketAccelerateGoodItem::onBuy() {
    // The purchase names the offer by its own id, not by the gid of the goods.
    ServiceHooks::sendRequest(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
    listenOnDialog("Shop", "buyGoods");
}
