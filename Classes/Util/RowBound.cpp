/*
 * Clamps a row count to a limit; a count equal to the limit logs nothing.
 */
#include "Util/RowBound.h"

#include "base/Log.h"

namespace RowBound {

std::size_t rowsShown(std::size_t count, const char* screen, std::size_t most) {
    if (count <= most) return count;
    engine::log("%s: %zu rows cut to %zu", screen, count, most);
    return most;
}

} // namespace RowBound
