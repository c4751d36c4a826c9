/*
 * Sends the use or buy request for one item of the production boost dialog and directs the reply
 * to that dialog's onResponse.
 */
#include "View/Admin/ResourceBoostItem.h"

#include <memory>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/ServiceHooks.h"
#include "View/Admin/ResourceBoostDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"

namespace {

// The dialog is looked up by its type at the moment of the click, so no stored pointer to it is
// needed here. When none is open, no listener is added.
void listenOnDialog(const char* type, const char* action) {
    auto* dialog = ViewController::getInstance()->getDialogOf<ResourceBoostDialog>(ResourceBoostDialog::kDialogType);
    if (!dialog) return;
    GameController::getInstance()->addResponseEventListener(type, action, dialog, &ResourceBoostDialog::onResponse,
                                                            true, BuildingDialogUtil::kReplyTimeoutMillis);
}

} // namespace

void ResourceBoostItem::onUse() {
    ServiceHooks::sendRequest(std::make_shared<Protocol::Goods::UseGoodsRequest>(m_goods.gid, 0));
    listenOnDialog("Goods", "useGoods");
}

void ResourceBoostItem::onBuy() {
    ServiceHooks::sendRequest(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
    listenOnDialog("Shop", "buyGoods");
}
