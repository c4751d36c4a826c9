/*
 * Sorts a hero list in place by state, up or down; within one state the ids ascend in both
 * directions.
 */
#include "View/Army/HeroListOrder.h"

#include <algorithm>

namespace HeroListOrder {

void sortByState(std::vector<MemHero>& heroes, Direction direction) {
    std::stable_sort(heroes.begin(), heroes.end(), [direction](const MemHero& a, const MemHero& b) {
        if (a.state != b.state) return direction == LowerStateFirst ? a.state < b.state : a.state > b.state;
        return a.hid < b.hid;
    });
}

} // namespace HeroListOrder
