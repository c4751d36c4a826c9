#pragma once
// Resets the platform stand-ins (Java registry, audio, HTTP) to a fresh state for each test.
namespace varnhelm::test {
void resetPlatformStandIns();
}
