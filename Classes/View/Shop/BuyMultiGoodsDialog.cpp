#include "View/Shop/BuyMultiGoodsDialog.h"

#include <utility>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"

void BuyMultiGoodsDialog::prepareShow(MemShopInfo offer) {
    m_offer = std::move(offer);
    notePrepare({m_offer.id, m_offer.gid});
}

void BuyMultiGoodsDialog::prepareShowWith(const BundleData& args) {
    MemShopInfo offer;
    offer.id = args.getInt("id");
    offer.gid = args.getInt("gid");
    offer.price = args.getInt("price");
    prepareShow(offer);
    if (args.isMember("defaultNumber")) setDefaultNumber(args.getInt("defaultNumber"));
}

void BuyMultiGoodsDialog::setDefaultNumber(int number) {
    m_defaultNumber = number;
}

VH_REGISTER_SHARED_DIALOG(BuyMultiGoodsDialog, BuyMultiGoodsDialog::kDialogType)
