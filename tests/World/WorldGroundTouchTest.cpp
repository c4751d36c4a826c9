// Panning, pinching, flinging and tapping the world map with synthetic touches, and the clamp
// that keeps the view centre on the map.

#include <cmath>

#include "Core/ViewController.h"
#include "View/World/GroundTile.h"
#include "View/World/WorldGround.h"
#include "World/WorldFixture.h"

namespace varnhelm::test {
namespace {

// These tests send synthetic touches to the world ground and read back its gesture state, scale
// and position. The helpers run a frame after each move, because a fling takes its speed from one
// sample per drag frame. The map node moves opposite to the view, so its position is negated
// wherever the view centre is worked out. Tests that tap tiles first load and build them, then
// centre the view before asking for a screen point.
const engine::Point kCentre(360, 723);

class WorldGroundTouch : public WorldFixture {
protected:
    float scale(WorldGround* ground) { return ground->getMotherNode()->getScale(); }
    TileCoords viewCentreCoords(WorldGround* ground) {
        // The negated node position is the map point under the view centre. It is in scaled units,
        // so the current scale has to go with it.
        return WorldIds::motherPointToTileCoords(-ground->getMotherNode()->getPosition(), scale(ground));
    }
    // Drags one finger by `delta` each frame for `frames` frames, then lifts it.
    void dragBy(const engine::Point& delta, int frames) {
        engine::Point p = kCentre;
        down(p);
        step();
        for (int i = 0; i < frames; ++i) {
            p = p + delta;
            move(p);
            step();
        }
        up(p);
    }
    // Loads the tiles around the current city, each record as given, and builds them.
    void loadTiles(const Json::Value& grids) {
        // The view must settle and ask for its blocks before the answer is fed.
        step(15);
        feedBlocks(grids);
        buildAll();
    }
};

TEST_F(WorldGroundTouch, ATouchOutsideTheViewStartsNothing) {
    WorldGround* ground = addGround();
    // Two points lie beyond the ends of the view's height and one is left of the screen.
    for (const engine::Point p : {engine::Point(360, 200), engine::Point(360, 1200), engine::Point(-20, 723)}) {
        down(p);
        step();
        EXPECT_EQ(ground->getGestureState(), WorldGround::GestureIdle) << p.x << "," << p.y;
        EXPECT_FALSE(ground->isClickPossible());
        up(p);
    }
    down(kCentre);
    EXPECT_EQ(ground->getGestureState(), WorldGround::GestureDrag);
    EXPECT_TRUE(ground->isClickPossible());
    up(kCentre);
}

TEST_F(WorldGroundTouch, APinchResistsPastTheMaximumAndEasesBackWhenReleased) {
    WorldGround* ground = addGround();
    step();
    const TilePosition centre = ground->getViewCenterTilePos();
    const engine::Point left(260, 723);
    down(left, 0);
    down(engine::Point(460, 723), 1);
    EXPECT_EQ(ground->getGestureState(), WorldGround::GesturePinch);
    // Past the maximum of 1.35 the shown scale is halfway between it and the raw one: 1.5 shows
    // (1.35 + 1.5) / 2 = 1.425. Raw 1.7 and 2.4 both stop at 1.62, which is 1.2 times the maximum.
    // At the low end 0.5 is held at 0.75 without any give.
    struct Case {
        float raw;
        float shown;
    };
    // Distances of 200 at 0.9: the raw scale is the distance x 0.9 / 200.
    for (const Case& c : {Case{1.2f, 1.2f}, Case{1.5f, 1.425f}, Case{1.7f, 1.62f}, Case{2.4f, 1.62f}, Case{0.5f, 0.75f},
                          Case{1.7f, 1.62f}}) {
        // Only the second finger moves. A raw scale of 1.2 needs a distance of 1.2 * 200 / 0.9,
        // about 267. The last case repeats 1.7, so that the release happens past the maximum.
        move(engine::Point(left.x + c.raw * 200.f / 0.9f, 723), 1);
        step();
        EXPECT_NEAR(scale(ground), c.shown, 1e-4) << c.raw;
        EXPECT_EQ(ground->getViewCenterTilePos(), centre) << "zoomed about the view centre";
    }
    up(left, 0);
    up(engine::Point(left.x + 1.7f * 200.f / 0.9f, 723), 1);
    EXPECT_EQ(ground->getGestureState(), WorldGround::GestureIdle);
    std::vector<float> eased;
    // The gap of 0.27 shrinks by a tenth a frame and gets within reach after about twenty frames.
    // The bound of 40 ends the loop if the scale never lands on the maximum.
    for (int i = 0; i < 40 && scale(ground) != WorldGround::kMaxScale; ++i) {
        step();
        eased.push_back(scale(ground));
    }
    ASSERT_GE(eased.size(), 2u);
    EXPECT_NEAR(eased[0], 1.62f - 0.027f, 1e-4) << "a tenth of the gap a frame";
    EXPECT_EQ(eased.back(), WorldGround::kMaxScale);
    // A gap of 0.03 / 0.9 shrinks to 0.03 in one frame, so the last value before the snap may lie
    // that far above the maximum.
    EXPECT_LT(eased[eased.size() - 2] - WorldGround::kMaxScale, 0.03f / 0.9f + 1e-4) << "snapped from within reach";
    EXPECT_GT(eased[eased.size() - 2], WorldGround::kMaxScale);
    step(5);
    EXPECT_EQ(scale(ground), WorldGround::kMaxScale);
}

TEST_F(WorldGroundTouch, FourPixelsStillClickFiveDoNot) {
    WorldGround* ground = addGround();
    loadTiles(wholeBlock(3, 20));
    GroundTile* tile = ground->getLoadedTile(kCityId);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->isClickable());
    struct Case {
        float moved;
        bool clicks;
    };
    for (const Case& c : {Case{5.f, false}, Case{4.f, true}}) {
        // The five-pixel drag shifts the map, so the view is centred again and the tile's screen
        // point is worked out afresh for each case.
        ground->load(kCityId);
        const engine::Point start = screenPointOfTile(ground, 30, 205);
        down(start);
        step();
        move(start + engine::Point(c.moved, 0));
        step();
        EXPECT_EQ(ground->isClickPossible(), c.clicks) << c.moved;
        up(start + engine::Point(c.moved, 0));
        EXPECT_EQ(tile->isPressed(), c.clicks) << c.moved;
        // The press shows as soon as the finger lifts, but the dialog is looked for only after 0.7
        // seconds of frames.
        stepFor(0.7);
        EXPECT_EQ(ViewController::getInstance()->getDialog(-28) != nullptr, c.clicks) << c.moved;
        ViewController::getInstance()->removeAllDialogs();
        step();
    }
}

TEST_F(WorldGroundTouch, AFlingSlidesBySpeedAndASlowOrShortOneOnlyEnds) {
    WorldGround* ground = addGround();
    step();
    struct Case {
        engine::Point perFrame;
        int frames;
        // Six frames of 20 leave an average of 20, and 20 * 15 = 300; likewise -12 * 15 = -180.
        // One frame gives too few samples whatever its speed, and (5, 5) a frame is too slow to
        // slide at all.
        engine::Point slide;
    };
    // Samples: one per drag frame; the five newest give four deltas, the largest is dropped
    // and the rest averaged, times 15.
    for (const Case& c : {Case{{50, 0}, 1, {0, 0}}, Case{{5, 5}, 6, {0, 0}}, Case{{20, 0}, 6, {300, 0}},
                          Case{{0, -12}, 6, {0, -180}}}) {
        dragBy(c.perFrame, c.frames);
        // No frame runs between the lift and this reading, so the later difference is the slide
        // alone.
        const engine::Point released = ground->getMotherNode()->getPosition();
        // Even a fling of zero length runs an action, and it ends between 1.45 and 1.55 seconds
        // after the lift.
        EXPECT_EQ(ground->getMotherNode()->getNumberOfRunningActions(), 1u);
        stepFor(1.45);
        EXPECT_EQ(ground->getMotherNode()->getNumberOfRunningActions(), 1u) << "still sliding";
        stepFor(0.1);
        EXPECT_EQ(ground->getMotherNode()->getNumberOfRunningActions(), 0u) << "the slide ended";
        const engine::Point slid = ground->getMotherNode()->getPosition() - released;
        EXPECT_NEAR(slid.x, c.slide.x, 0.01) << c.perFrame.x << "," << c.perFrame.y << " x" << c.frames;
        EXPECT_NEAR(slid.y, c.slide.y, 0.01) << c.perFrame.x << "," << c.perFrame.y << " x" << c.frames;
    }
}

TEST_F(WorldGroundTouch, TheViewCentreIsHeldOnTheMapAtCornersAndEdges) {
    WorldGround* ground = addGround();
    const float s = scale(ground);
    // One step along u and one along both axes, used as the directions in which an outside view is
    // brought back.
    const engine::Point uStep = WorldIds::tileCoordsToMotherPoint({1, 0}) - WorldIds::tileCoordsToMotherPoint({0, 0});
    const engine::Point diagonal = WorldIds::tileCoordsToMotherPoint({1, 1}) - WorldIds::tileCoordsToMotherPoint({0, 0});
    struct Case {
        TileCoords wouldBe;
        engine::Point direction;
        TileCoords held;
    };
    // Off a corner, both coordinates are held. Off one edge, the view goes back along the
    // direction: from (-5, 250) the diagonal adds 5.5 to both and gives (0.5, 255.5), while the u
    // step leaves v at 250. A direction as short as the last one gives no usable line, so the
    // position stays as it was.
    for (const Case& c : {Case{{-3, -7}, {1, 1}, {0.5, 0.5}}, Case{{-3, 600}, {1, 1}, {0.5, 499.5}},
                          Case{{520, -1}, {1, 1}, {499.5, 0.5}}, Case{{501, 503}, {1, 1}, {499.5, 499.5}},
                          Case{{-5, 250}, uStep, {0.5, 250}}, Case{{-5, 250}, diagonal, {0.5, 255.5}},
                          Case{{200, 510}, diagonal, {189.5, 499.5}}, Case{{100, 100}, diagonal, {100, 100}},
                          Case{{-5, 250}, {0.001f, -0.002f}, {-5, 250}}}) {
        engine::Point position = -WorldIds::tileCoordsToMotherPoint(c.wouldBe, s);
        // The two coordinates are changed in place, so the position read below is the held one.
        ground->restrainViewPosition(position.x, position.y, c.direction);
        const TileCoords held = WorldIds::motherPointToTileCoords(-position, s);
        EXPECT_NEAR(held.u, c.held.u, 2e-3) << c.wouldBe.u << "," << c.wouldBe.v;
        EXPECT_NEAR(held.v, c.held.v, 2e-3) << c.wouldBe.u << "," << c.wouldBe.v;
    }
}

TEST_F(WorldGroundTouch, DraggingPastTheMapsCornerStopsOnIt) {
    WorldGround* ground = addGround(WorldIds::tileId(2, 2));
    step();
    // Tile (1, 1) is the top corner of the diamond map: dragging the map down reaches past it.
    dragBy(engine::Point(0, -300), 4);
    const TileCoords held = viewCentreCoords(ground);
    EXPECT_NEAR(held.u, 0.5, 2e-3);
    EXPECT_NEAR(held.v, 0.5, 2e-3);
}

TEST_F(WorldGroundTouch, ATapBesideAProvinceOrCapitalOpensTheBigCity) {
    WorldGround* ground = addGround();
    struct Case {
        int dx;
        int dy;
        int cityType;
        bool opens;
    };
    // The city opens when it lies one tile further in x, in y or in both, and has type 3 or 4.
    // Type 0 does not open, nor does a type 4 city on the lower x side.
    const Case cases[] = {{1, 0, 3, true}, {0, 1, 4, true}, {1, 1, 3, true}, {1, 0, 0, false}, {-1, 0, 4, false}};
    // Each case on its own row of plain tiles, three rows apart, the city beside the tapped one.
    auto rowOf = [](int i) { return 200 + 3 * i; };
    Json::Value grids(Json::arrayValue);
    Json::Value cities(Json::arrayValue);
    for (int i = 0; i < 5; ++i) {
        const int cid = WorldIds::tileId(30 + cases[i].dx, rowOf(i) + cases[i].dy);
        // The city's own tile is left out of the plain row so that it has a single record. With dy
        // 1 the city is in the next row and all seven tiles are plain.
        for (int x = 27; x <= 33; ++x)
            if (WorldIds::tileId(x, rowOf(i)) != cid) grids.append(grid(x, rowOf(i), GroundTile::kCityTileType, -1));
        grids.append(grid(cid % 1000, cid / 1000, GroundTile::kCityTileType, 0));
        cities.append(city(cid, cases[i].cityType));
    }
    loadTiles(grids);
    // The city types come in a second answer, once the tiles they belong to have been built.
    feedCities(cities);
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        const int y = rowOf(i);
        ground->load(WorldIds::tileId(30, y));
        tap(screenPointOfTile(ground, 30, y));
        GroundTile* cityTile = ground->getLoadedTile(WorldIds::tileId(30 + c.dx, y + c.dy));
        ASSERT_NE(cityTile, nullptr) << i;
        EXPECT_EQ(cityTile->isPressed(), c.opens) << i;
        EXPECT_FALSE(ground->getLoadedTile(WorldIds::tileId(30, y))->isPressed()) << "plain ground takes no tap";
        stepFor(0.7);
        ViewController::getInstance()->removeAllDialogs();
        step();
    }
}

} // namespace
} // namespace varnhelm::test
