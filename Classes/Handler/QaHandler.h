#pragma once
// Applies the replies of the server's test commands ("Qa"): added resources reach the city,
// and each command confirms itself with a plain toast.

#include "Handler/HandlerRoutes.h"
#include "Protocol/QaMessages.h"

class QaHandler : public RoutedHandler<QaHandler> {
public:
    static constexpr const char* kType = "Qa";
    static const HandlerRoutes<QaHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Qa::AddResourceResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Qa::AddAllGoodsResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Qa::AddSoldierResponse> reply);
};
