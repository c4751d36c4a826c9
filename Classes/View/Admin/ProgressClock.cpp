/*
 * Gives the game clock in whole seconds.
 */
#include "View/Admin/ProgressClock.h"

#include <cmath>

#include "Core/GameController.h"

namespace ProgressClock {

long long nowSeconds() {
    // floor rounds down below zero too: −0.5 gives −1, where a bare cast gives 0.
    return static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
}

} // namespace ProgressClock
