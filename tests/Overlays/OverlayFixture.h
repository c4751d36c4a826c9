#pragma once
// Overlay tests: the game scene running (with test sub-scenes) over a fresh copy of the fixture
// assets, to which a test adds the pictures it needs, a string table and the game controller.

#include <initializer_list>
#include <string>
#include <vector>

#include "Scene/SceneFixture.h"
#include "math/Geometry.h"

namespace varnhelm::test {

class OverlayFixture : public SceneFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A PNG of that pixel size (its header is all the engine reads) under the asset root.
    void addPicture(const std::string& name, int width, int height);
    // The sounds the stand-in played, in order.
    static std::vector<std::string> playedSounds();
    // Loads a string table (a JSON object of keys) into the localization manager.
    static void loadStrings(const std::string& json);

    std::string assetRoot;
};

// Destroys the singletons of the overlays, so each test starts without toasts or holders.
void resetOverlaySingletons();

} // namespace varnhelm::test
