#pragma once
// The pictures and names of tactic values: orders, targets and join orders. Null (or "") for a
// value without one, so the caller leaves its image as it was.

#include <string>

namespace TacticImages {

const char* actionIcon(int action);
const char* targetIconBig(int target);
const char* targetIconSmall(int target);
const char* joinIcon(int join);
// The value's name: an order from "army_tactic_action", a join order from "army_tactic_jion",
// a target from the soldier or defence configuration (the wall from "common_building_name").
std::string name(int chooseType, int value);

} // namespace TacticImages
