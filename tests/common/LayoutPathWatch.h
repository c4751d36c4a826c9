#pragma once
// Records every path a widget looked up in its layout and did not find. A screen fixture starts
// it in SetUp and finishes it in TearDown, so a layout fixture that lacks a widget the code
// reads fails the test instead of passing on a null child.

#include <string>
#include <vector>

namespace varnhelm::test {

class LayoutPathWatch {
public:
    // Observes the shared layout reader.
    void start();
    // Fails the running test when any path was missed (listing them) and stops observing.
    void finish();
    // The paths missed since the last take, then forgotten.
    std::vector<std::string> take();

private:
    std::vector<std::string> m_paths;
    bool m_started = false;
};

} // namespace varnhelm::test
