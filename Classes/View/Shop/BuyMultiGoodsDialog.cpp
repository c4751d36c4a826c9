#include "View/Shop/BuyMultiGoodsDialog.h"

#include <utility>

#include "Core/Dialog/DialogRegistry.h"

void BuyMultiGoodsDialog::prepareShow(MemShopInfo offer) {
    m_offer = std::move(offer);
    notePrepare({m_offer.id, m_offer.gid});
}

void BuyMultiGoodsDialog::setDefaultNumber(int number) {
    m_defaultNumber = number;
}

VH_REGISTER_SHARED_DIALOG(BuyMultiGoodsDialog, BuyMultiGoodsDialog::kDialogType)
