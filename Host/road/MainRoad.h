#pragma once
// The main road as a player meets it: first start on server A with a new role, the change to
// server B from the settings, and an upgrade of a farmland through its queue's completion.

#include <string>
#include <vector>

namespace road {

class RoadDriver;
class RoadPeers;

// The passport the road logged in with, for the checks that it never leaks.
struct MainRoadState {
    std::string passport;
};

void addMainRoadSteps(RoadDriver& driver, RoadPeers& peers, MainRoadState& state);

// The requests the peers must have received, in this order among the others.
const std::vector<std::string>& mainRoadRequestOrder();

} // namespace road
