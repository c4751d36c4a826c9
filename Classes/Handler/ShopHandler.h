#pragma once
// Applies the "Shop" replies: the gold a purchase costs, the purchase toasts and events, and
// the end of the gold shop's offer.

#include "Handler/HandlerRoutes.h"
#include "Protocol/ShopMessages.h"

class ShopHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "Shop"; }
    void dispatch(std::shared_ptr<AppMessage> message) override;

    void onMessage(std::shared_ptr<Protocol::Shop::BuyGoodsResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Shop::BuyGoodsAndUseResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Shop::GetGoldShopExpireTimeResponse> reply);
    // The shop list is read by the asking dialog.
    void onMessage(std::shared_ptr<Protocol::Shop::GetShopInfoByTypeResponse>) {}
};
