/*
 * Adapts the shared buy popup to a purchase that is used at once: it changes the button text,
 * decodes the offer from one record, and supplies the combined request and its reply test.
 */
#include "View/Shop/BuySpinDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/ShopMessages.h"
#include "Util/LocalizationManager.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Text.h"

bool BuySpinDialog::init() {
    // The base init has to come first, because it sets the m_layout that the label is looked up
    // in.
    if (!BuyGoodsPopup::init()) return false;
    auto* label = BuildingDialogUtil::widgetAt<engine::ui::Text>(m_layout, "btn_buy/lbl_buy");
    if (!BuildingDialogUtil::foundAll(ownerName(), kLayoutFile, {label})) return false;
    label->setText(LocalizationManager::getInstance()->getString("goods_btn_buy_and_use"));
    return true;
}

void BuySpinDialog::prepareShowWith(const BundleData& args) {
    MemShopInfo offer;
    Field::detail::decodeRecord(offer, args.getValue()[DialogTypes::kBuySpinOfferKey]);
    prepareShow(offer);
}

std::shared_ptr<AppMessage> BuySpinDialog::makeBuyRequest() const {
    return std::make_shared<Protocol::Shop::BuyGoodsAndUseRequest>(m_offer.id, m_count, kShopBuyType);
}

bool BuySpinDialog::isOwnReply(const AppMessage& reply) const {
    // A successful reply of another type gives false here, and the popup stays open.
    return dynamic_cast<const Protocol::Shop::BuyGoodsAndUseResponse*>(&reply) != nullptr;
}

VH_REGISTER_DIALOG(BuySpinDialog, BuySpinDialog::kDialogType)
