#pragma once
// Building tests: the scene fixture with a label layer and an isometric node on stage, the
// building art as small frames (batch art on the label layer's and the smoke's textures), the
// game clock set by hand and building records in the store.

#include <string>

#include "Model/MemBuilding.h"
#include "Scene/SceneFixture.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "common/LayoutPathWatch.h"

class BaseBuilding;
class IsometryNode;

namespace engine {
class Texture2D;
}

namespace varnhelm::test {

class CityBuildingFixture : public SceneFixture {
protected:
    LayoutPathWatch layoutPaths;

    // Every kind's pictures are 300 x 200.
    static constexpr float kPictureWidth = 300.f;
    static constexpr float kPictureHeight = 200.f;
    static constexpr long long kNow = 1000000;

    void SetUp() override;
    void TearDown() override;

    // A frame of its own texture, or on a cached texture file.
    static void addFrame(const std::string& name, float width, float height);
    static void addFrameOn(const std::string& textureFile, const std::string& name, float width, float height);
    static void addFrameOn(engine::Texture2D* texture, const std::string& name, float width, float height);

    // The game clock in whole seconds.
    void setNow(long long seconds);
    // A record in the store (inner city, x 1, y 2 unless given).
    MemBuilding* addRecord(int id, int bid, int level, int state = 0, long long endTime = 0, int x = 1, int y = 2);
    // Made by the factory, initialised from the record and placed on the isometric node.
    BaseBuilding* makeBuilding(MemBuilding* record, const engine::Point& position = engine::Point(300, 400));
    // The summed time of the frames, stepped at 1/60.
    void stepSeconds(double seconds) { stepFor(seconds); }

    template <class T> int countLabelChildren() const;

    IsometryNode* iso = nullptr;
    CityGroundOtherNode* labels = nullptr;
};

template <class T> int CityBuildingFixture::countLabelChildren() const {
    int n = 0;
    for (engine::Node* child : labels->getChildren())
        n += dynamic_cast<T*>(child) ? 1 : 0;
    return n;
}

} // namespace varnhelm::test
