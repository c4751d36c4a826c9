#pragma once
// City scene tests: the bars' fixture (logged-in store, strings, requests recorded) with the
// city and city-lost sub-scenes registered, every frame the grounds and townsfolk use in the
// frame cache, a seeded process generator, and the newcomer guide finished unless a test
// wants it.

#include <functional>
#include <string>

#include "CityBars/CityBarsFixture.h"
#include "Core/SubSceneRoles.h"

class SceneBaseCity;

namespace varnhelm::test {

// Nodes of class T in the subtree (the root included).
template <class T> int countNodes(engine::Node* root) {
    if (!root) return 0;
    int count = dynamic_cast<T*>(root) ? 1 : 0;
    for (engine::Node* child : root->getChildren()) count += countNodes<T>(child);
    return count;
}

// Every frame the two grounds, their buildings, townsfolk, patrol, crowd and sky show.
void addCitySceneryFrames();
// The water's frames on the water sheet's texture (which must be under the asset root).
void addWaterFrames();

// The frames and pictures above (through addPicture), the city sub-scenes registered and the
// guides finished.
void prepareCityScenes(const std::function<void(const std::string&, int, int)>& addPicture);

class CitySceneFixture : public CityBarsFixture {
protected:
    static constexpr long kSeed = 20261226;

    void SetUp() override;

    // Replaces the sub-scene by the city in that mode, as the loading scene's switch does.
    SceneBaseCity* enterCity(int citySceneType = CitySceneTypeInner);
    SceneBaseCity* city();
    // Counts the requests of the pair sent since the last take.
    int sentCount(const std::string& typeAndAction) { return sent->count(typeAndAction); }
};

} // namespace varnhelm::test
