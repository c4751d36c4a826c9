/*
 * Opens the shared buy popup from separate bundle values and supplies its plain buy request and
 * the matching reply test.
 */
#include "View/Shop/BuyMultiGoodsDialog.h"

#include <string>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/ShopMessages.h"

void BuyMultiGoodsDialog::prepareShowWith(const BundleData& args) {
    MemShopInfo offer;
    offer.id = args.getInt("id");
    offer.gid = args.getInt("gid");
    offer.price = args.getInt("price");
    offer.name = args.getString("name");
    prepareShow(offer);
    // Without this key the input keeps the "1" that the popup's init wrote.
    if (args.isMember("defaultNumber")) setDefaultNumber(args.getInt("defaultNumber"));
}

void BuyMultiGoodsDialog::setDefaultNumber(int number) { m_input->setText(std::to_string(number)); }

std::shared_ptr<AppMessage> BuyMultiGoodsDialog::makeBuyRequest() const {
    return std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, m_count, kShopBuyType);
}

bool BuyMultiGoodsDialog::isOwnReply(const AppMessage& reply) const {
    // Casting a pointer gives null for another reply type, where casting a reference would throw.
    return dynamic_cast<const Protocol::Shop::BuyGoodsResponse*>(&reply) != nullptr;
}

VH_REGISTER_SHARED_DIALOG(BuyMultiGoodsDialog, BuyMultiGoodsDialog::kDialogType)
