/*
 * Draws bounded random numbers; only the float draw keeps state, the seeded engine of its object.
 */
#include "View/Widget/DecorRandom.h"

#include <algorithm>

#include "base/Random.h"

int DecorRandom::randomIntBetween(int a, int b) {
    const long long low = std::min(a, b);
    // Computed in long long because the span from lowest to highest int overflows an int. For 5
    // and 2, low is 2 and span 4, giving 2 to 5.
    const long long span = static_cast<long long>(std::max(a, b)) - low + 1;
    return static_cast<int>(low + static_cast<long long>(engine::lrand48()) % span);
}

float DecorRandom::randomFloatBetween(float low, float high) {
    if (!m_seeded) {
        m_engine.seed(static_cast<std::mt19937::result_type>(engine::lrand48()));
        m_seeded = true;
    }
    // Below 1 in double; the float product is clamped so rounding never reaches high.
    const double unit = static_cast<double>(m_engine()) / 4294967296.0;
    const float value = static_cast<float>(low + (static_cast<double>(high) - low) * unit);
    return (value < high || high <= low) ? value : low;
}
