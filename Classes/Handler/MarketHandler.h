#pragma once
// Applies the "Market" replies: trades with the merchant change the city's resources and cost
// a fixed gold; trades with other players refresh the city and tell the trade pages.

#include "Handler/HandlerRoutes.h"
#include "Protocol/MarketMessages.h"

class MarketHandler : public RoutedHandler<MarketHandler> {
public:
    static constexpr const char* kType = "Market";
    static const HandlerRoutes<MarketHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Market::BuyFromMerchantResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Market::SellToMerchantResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Market::SellToUserRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Market::BuyFromUserRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Market::AccelerateSellRespons> reply);
    void onMessage(std::shared_ptr<Protocol::Market::CancelSellRespons> reply);
};
