#pragma once
// The sprite frame of an own city's card or row, by the city's kind and government level.

namespace CityIconRule {

const char* iconOf(int cityType, int level);

} // namespace CityIconRule
