#pragma once
// Applies the "Goods" replies: using goods, the speed-up goods of every queue kind, the fire
// barrel, the nobility token, the flag character, the hero goods and moving the city.

#include "Handler/HandlerRoutes.h"
#include "Protocol/GoodsMessages.h"

class GoodsHandler : public RoutedHandler<GoodsHandler> {
public:
    static constexpr const char* kType = "Goods";
    static const HandlerRoutes<GoodsHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Goods::UseGoodsResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::ChangeCityPositionResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::ChangeCityPositionPointingResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::UseMojiaGoodsResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::UseRapidMarchResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::UseTrainerResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::UseFireBarrelResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::UseTuiEnLingGoodsResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::ChangeUserFlagCharResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::UseAddHeroExpBookResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Goods::UseHeroBufferGoodsResponse> reply);
};
