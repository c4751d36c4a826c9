#pragma once
// The order of the recruit hall's hero lists by state. The sort is stable and ties fall back on
// the hero id, so a list never changes its order between two replies of the same heroes.

#include <vector>

#include "Model/MemHero.h"

namespace HeroListOrder {

enum Direction {
    // Exiled heroes before captured ones (the recall tab).
    LowerStateFirst,
    // Captives first, free heroes last (the management list).
    HigherStateFirst,
};

void sortByState(std::vector<MemHero>& heroes, Direction direction);

} // namespace HeroListOrder
