#pragma once
// Applies the "Shop" replies: the gold a purchase costs, the purchase toasts and events, and
// the end of the gold shop's offer.

#include "Handler/HandlerRoutes.h"
#include "Protocol/ShopMessages.h"

class ShopHandler : public RoutedHandler<ShopHandler> {
public:
    static constexpr const char* kType = "Shop";
    static const HandlerRoutes<ShopHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Shop::BuyGoodsResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Shop::BuyGoodsAndUseResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Shop::GetGoldShopExpireTimeResponse> reply);
};
