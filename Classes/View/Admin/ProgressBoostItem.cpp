/*
 * Passes a row's use and buy buttons on to the open speed-up dialog, which handles the replies.
 */
#include "View/Admin/ProgressBoostItem.h"

#include <memory>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/ShopMessages.h"
#include "Service/ServiceHooks.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"

namespace {

// Looks the dialog up at each press instead of storing a pointer; callers check for null.
ProgressBoostDialog* openDialog() {
    return ViewController::getInstance()->getDialogOf<ProgressBoostDialog>(ProgressBoostDialog::kDialogType);
}

} // namespace

void ProgressBoostItem::onUse() {
    GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_USE_GOOD_BUTTON);
    // The dialog takes the gid from this row's record during the call.
    if (ProgressBoostDialog* dialog = openDialog()) dialog->onUseGood(&m_goods);
}

void ProgressBoostItem::onBuy() {
    // The reply goes to the dialog, not to this row. The purchase is sent even when no dialog is
    // found.
    if (ProgressBoostDialog* dialog = openDialog())
        GameController::getInstance()->addResponseEventListener("Shop", "buyGoods", dialog,
                                                                &ProgressBoostDialog::onResponse, true,
                                                                BuildingDialogUtil::kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
}
