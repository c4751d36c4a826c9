#pragma once
// City ground tests: the game fixture with the slot marker frames in the frame cache, a small
// concrete ground, and a recorder of what the pan-and-zoom node reports.

#include <string>
#include <vector>

#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGround.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/City/Ground/WallBuildSlot.h"
#include "View/City/Ground/MoveScaleNodeProtocol.h"
#include "common/GameFixture.h"
#include "common/LayoutPathWatch.h"

namespace varnhelm::test {

// What a MoveScaleNode reported, with the frame it happened in.
class RecordingProtocol : public MoveScaleNodeProtocol {
public:
    struct Call {
        std::string what; // "begin", "click", "end"
        engine::Point location;
        unsigned int frame = 0;
    };

    void handleTouchBegin(const engine::Point& location) override { record("begin", location); }
    void handleTouch(const engine::Point& location) override { record("click", location); }
    void handleTouchEnd() override { record("end", engine::Point::ZERO); }
    void handleFirstTouchBegan(engine::Touch*) override {}
    void handleLastTouchEnd(engine::Touch*) override {}

    int count(const std::string& what) const;
    // "begin,end,click" in order of arrival.
    std::string sequence() const;
    const Call* first(const std::string& what) const;

    std::vector<Call> calls;

private:
    void record(const char* what, const engine::Point& location);
};

// A ground with no content of its own: its region is given, its slots are added by the test.
class TestGround : public CityGround {
public:
    static TestGround* create(int region);
    int getRegion() const override { return m_region; }

private:
    int m_region = 1;
};

// Marker pictures in the frame cache: the ordinary markers 128 x 64, the wall's 325 x 122.
void addMarkerFrames();
// A frame of its own texture in the frame cache.
void addFrame(const std::string& name, float width, float height);

// An ordinary slot as the grounds make them; its marker's centre is at position + (1, 1).
template <class Slot = BuildSlot>
Slot* placeSlot(CityGround* ground, int x, int y, const engine::Point& position, bool outer = false) {
    Slot* slot = Slot::create();
    slot->setOutType(outer);
    ground->getDepthLayer()->addChild(slot, x, x + 6 * y);
    slot->setContainerNode(ground->getDepthLayer(), ground->getLabelLayer());
    slot->setBuildingPos(MemBuildingPos(outer ? 0 : 1, x, y));
    slot->setPosition(position);
    slot->setLocalZOrder(0);
    ground->addBuildSlot(x + 10 * y, slot);
    return slot;
}

// The wall slot placed so that a world point (with the ground at the origin) equals the
// outline point it lies on.
template <class Wall = WallBuildSlot> Wall* placeWall(CityGround* ground) {
    Wall* wall = Wall::create();
    wall->setBuildingPos(MemBuildingPos(1, 9, 9));
    ground->getDepthLayer()->addChild(wall, 1708, 0);
    wall->setContainerNode(ground->getDepthLayer(), ground->getLabelLayer());
    wall->setPosition(engine::Point(650, 244));
    wall->setLocalZOrder(1708);
    ground->addBuildSlot(99, wall);
    return wall;
}

class CityGroundFixture : public GameFixture {
protected:
    LayoutPathWatch layoutPaths;

    void SetUp() override;
    void TearDown() override;
};

} // namespace varnhelm::test
