#pragma once
// Buys a typed number of pieces of one shop offer (the protection token, say).

#include "View/Shop/BuyGoodsPopup.h"
#include "View/Widget/DialogTypes.h"

class BuyMultiGoodsDialog : public BuyGoodsPopup {
public:
    ENGINE_CREATE_FUNC(BuyMultiGoodsDialog)
    static constexpr int kDialogType = DialogTypes::kBuyMultiGoods;

    int getDialogType() override { return kDialogType; }
    // The offer's "id", "gid", "price" and "name", and a "defaultNumber" when given, for screens
    // that open it by type.
    void prepareShowWith(const BundleData& args) override;
    // Writes the number into the count input; the next frame totals it.
    void setDefaultNumber(int number);

protected:
    const char* ownerName() const override { return "BuyMultiGoodsDialog"; }
    std::shared_ptr<AppMessage> makeBuyRequest() const override;
    bool isOwnReply(const AppMessage& reply) const override;
};
