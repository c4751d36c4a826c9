#pragma once
// Applies the "World" replies: a city founded from land joins the player's city list, and the
// favourites dialog hears when its list changed.

#include "Handler/HandlerRoutes.h"
#include "Protocol/WorldMessages.h"

class WorldHandler : public RoutedHandler<WorldHandler> {
public:
    static constexpr const char* kType = "World";
    static const HandlerRoutes<WorldHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::World::CreateCityFromLandResponse> reply);
    void onMessage(std::shared_ptr<Protocol::World::AddFavouritesResponse> reply);
    void onMessage(std::shared_ptr<Protocol::World::DeleteFavouritesResponse> reply);
    void onMessage(std::shared_ptr<Protocol::World::SetFavouritesNameResponse> reply);
};
