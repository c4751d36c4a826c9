#pragma once
// The popup that buys a chosen number of one shop offer. Its screens come with the shop; until
// then it is the least dialog the screens that open it need: it keeps the offer and the number
// first shown.

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"
#include "Model/GoodsRecords.h"
#include "View/Widget/DialogTypes.h"

class BuyMultiGoodsDialog : public LeastDialog<PopupDialog, DialogTypes::kBuyMultiGoods> {
public:
    ENGINE_CREATE_FUNC(BuyMultiGoodsDialog)
    void prepareShow(MemShopInfo offer);
    // The offer's "id", "gid" and "price" and the "defaultNumber", for screens that open it by type.
    void prepareShowWith(const BundleData& args) override;
    void setDefaultNumber(int number);
    const MemShopInfo& getShopInfo() const { return m_offer; }
    int getDefaultNumber() const { return m_defaultNumber; }

private:
    MemShopInfo m_offer;
    int m_defaultNumber = 1;
};
