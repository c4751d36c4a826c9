#pragma once
// Applies the "Building" replies: upgrades and demolitions started and stopped, finished
// buildings, instant upgrades and the city's building-state summary. It keeps the shown
// city's buildings and building queue current, drives the tutorial and the rating prompt.

#include "Handler/HandlerRoutes.h"
#include "Protocol/BuildingMessages.h"

class BuildingHandler : public RoutedHandler<BuildingHandler> {
public:
    static constexpr const char* kType = "Building";
    static const HandlerRoutes<BuildingHandler>& routes();

    void onMessage(std::shared_ptr<Protocol::Building::UpgradeResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Building::StopUpgradeResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Building::DestroyResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Building::StopDestroyResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Building::FinishBuildingResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Building::UpgradeImmediatelyResponse> reply);
    void onMessage(std::shared_ptr<Protocol::Building::GetBuildingStateRespons> reply);

    // The tutorial signal that starting work on a building of this kind and level sends, or
    // null for none.
    static const char* upgradeGuideSignal(int bid, int level);
    static const char* immediateGuideSignal(int bid, int level);
    // Events 149 and 150 for the government reaching levels 3 and 5, unless the player has
    // passed that step of the rating prompt.
    static void promptRating(const MemBuilding& building);
};
