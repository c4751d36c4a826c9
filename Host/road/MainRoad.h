#pragma once
// The main road as a player meets it: first start on server A with a new role, the change to
// server B from the settings, and an upgrade of a farmland through its queue's completion.

#include <string>
#include <vector>

namespace road {

class RoadDriver;
class RoadPeers;
class RoadReporter;

// The passport the road logged in with, for the checks that it never leaks.
struct MainRoadState {
    std::string passport;
};

// What the road plays, for its opening line.
extern const char* const kMainRoadPlan;

void addMainRoadSteps(RoadDriver& driver, RoadPeers& peers, MainRoadState& state);

// What the road must have left: the peers' requests in order (among the others), one passport
// made on the first start and reused on B, and B stored as the last server. Failures reported.
bool checkMainRoad(RoadReporter& reporter, const RoadPeers& peers, const MainRoadState& state);

} // namespace road
