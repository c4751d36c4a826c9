#include "support/PlatformReset.h"

namespace varnhelm::test {

void resetPlatformStandIns() {}

} // namespace varnhelm::test
