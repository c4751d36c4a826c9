#pragma once
// Buys a typed number of lottery spins and uses them at once.

#include "View/Shop/BuyGoodsPopup.h"
#include "View/Widget/DialogTypes.h"

class BuySpinDialog : public BuyGoodsPopup {
public:
    ENGINE_CREATE_FUNC(BuySpinDialog)
    static constexpr int kDialogType = DialogTypes::kBuySpin;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The spin offer, an encoded record under the offer key.
    void prepareShowWith(const BundleData& args) override;

protected:
    const char* ownerName() const override { return "BuySpinDialog"; }
    std::shared_ptr<AppMessage> makeBuyRequest() const override;
    bool isOwnReply(const AppMessage& reply) const override;
};
