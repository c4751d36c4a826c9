// The city ground's slot table, hit tests, tap routing, building events and settings.

#include <string>

#include "CityGround/CityGroundFixture.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingQueueState.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGroundOtherNode.h"
#include "View/City/Ground/IsometryNode.h"
#include "View/City/Ground/WallBuildSlot.h"
#include "View/Guide/GuideManager.h"
#include "Core/Overlay/UnvisitableWidget.h"
#include "Util/ResourceName.h"
#include "platform/Image.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace varnhelm::test {
namespace {

using engine::Point;

// Slots that count their clicks instead of opening dialogs.
template <class Base> class ClickCountingSlot : public Base {
public:
    // placeSlot() and placeWall() call create() on the type they are given and keep the result as
    // a pointer to that type, so the counting class needs a create() of its own that builds the
    // counting type.
    static ClickCountingSlot* create() {
        auto* slot = new ClickCountingSlot();
        // The object is not yet in the autorelease pool when init() fails, so it is deleted here
        // and the caller gets null.
        if (!slot->init()) {
            delete slot;
            return nullptr;
        }
        slot->autorelease();
        return slot;
    }
    // Base::onClick() is not called from here, so a tap leaves only the count behind. Hit test,
    // focus and marker still come from Base.
    void onClick() override { ++clicks; }
    int clicks = 0;
};
using CountingSlot = ClickCountingSlot<BuildSlot>;
using CountingWall = ClickCountingSlot<WallBuildSlot>;

// The tests work on a ground of region 1 and call its touch handlers directly or trigger events on
// the bus. No MoveScaleNode stands in between, so focus and clicks can be checked right after the
// call, while tints and fades need stepped time.
class CityGroundTest : public CityGroundFixture {
protected:
    // The base set-up runs first because scene() is used below. A failed ASSERT in SetUp() makes
    // GoogleTest skip the test body, so the tests use ground without a null check.
    void SetUp() override {
        CityGroundFixture::SetUp();
        ground = TestGround::create(1);
        ASSERT_NE(ground, nullptr);
        scene()->addChild(ground);
        ground->reload();
    }

    // The slot is registered under x + 10 * y, so place (2, 3) has the key 32. With the position
    // (300, 400) its marker is centred on (301, 401), which is the point most tests touch.
    template <class Slot = BuildSlot> Slot* addSlot(int x, int y, const Point& position, bool outer = false) {
        return placeSlot<Slot>(ground, x, y, position, outer);
    }
    template <class Wall = WallBuildSlot> Wall* addWall() { return placeWall<Wall>(ground); }

    // Builds the record that a building event refers to; the region goes into inner. Events carry
    // the record's address, so the caller keeps the record in a local variable until trigger() has
    // returned.
    static MemBuilding record(int bid, int region, int x, int y, int level) {
        MemBuilding b;
        b.id = 77;
        b.bid = bid;
        b.inner = region;
        b.x = x;
        b.y = y;
        b.level = level;
        return b;
    }

    TestGround* ground = nullptr;
};

// ---- hit tests ----

struct HitCase {
    // Goes into SCOPED_TRACE, so a failure inside the loop names its case.
    const char* name;
    Point location;
    bool inside;
};

// The half axes are 41.25 and 20.625, so a point is inside when |dx| / 41.25 + |dy| / 20.625 is at
// most 1. The upper right edge point (321.625, 411.3125) gives 0.5 + 0.5, exactly 1, and counts as
// inside.
TEST_F(CityGroundTest, SlotDiamondHoldsItsCornersAndEdgesAndNothingBeyond) {
    // Marker 128 x 64 at scale 0.64453125: a diamond 82.5 x 41.25 around (301, 401).
    BuildSlot* slot = addSlot(2, 3, Point(300, 400));
    // The coordinates are multiples of 1/16, which a float holds exactly, so the points that
    // should lie on the border really do. The misses are one unit further out: (322.625, 412.3125)
    // gives about 0.52 + 0.55. The point (280, 401) shares its y with both side corners, a spot
    // where a test that counts edge crossings can miscount.
    const HitCase cases[] = {
        {"centre", {301, 401}, true},
        {"level with the side corners", {280, 401}, true},
        {"top corner", {301, 421.625f}, true},
        {"right corner", {342.25f, 401}, true},
        {"bottom corner", {301, 380.375f}, true},
        {"left corner", {259.75f, 401}, true},
        {"upper right edge", {321.625f, 411.3125f}, true},
        {"lower left edge", {280.375f, 390.6875f}, true},
        {"above the top corner", {301, 422.625f}, false},
        {"right of the right corner", {343.25f, 401}, false},
        {"below the bottom corner", {301, 379.375f}, false},
        {"left of the left corner", {258.75f, 401}, false},
        {"outside the upper right edge", {322.625f, 412.3125f}, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(slot->isTouched(c.location), c.inside);
    }
    // The same centre point was a hit in the loop above, so the miss comes from the closed place
    // and not from the geometry.
    slot->setConstructible(false);
    EXPECT_FALSE(slot->isTouched(Point(301, 401))) << "an empty place that may not be built on";
}

// placeWall() positions the wall so that touch points and outline points have the same
// coordinates, which lets the corners go into isTouched() without conversion.
TEST_F(CityGroundTest, WallOutlineHoldsItsCornersAndEdgesAndNothingBeyond) {
    WallBuildSlot* wall = addWall();
    // The corners are taken from the outline itself, so this loop follows a change of the outline.
    // The edge points in the table below are fixed numbers and have to be adapted by hand.
    for (const Point& corner : WallBuildSlot::outline()) {
        SCOPED_TRACE(std::to_string(corner.x) + "," + std::to_string(corner.y));
        EXPECT_TRUE(wall->isTouched(corner));
    }
    // The point (100, 200) lies within the outline's extent in x and in y, yet below the band,
    // which is at y 400 there. A test against the bounding box alone would accept it.
    const HitCase cases[] = {
        {"inside the band", {623, 100}, true},
        {"inside near the left end", {100, 400}, true},
        {"on the left edge", {0, 413.5f}, true},
        {"on the right edge", {1300, 213}, true},
        {"on the top edge", {735, 158.5f}, true},
        {"left of the left edge", {-1, 413.5f}, false},
        {"right of the right edge", {1301, 213}, false},
        {"above a top corner", {623, 159}, false},
        {"below a bottom corner", {871, 41}, false},
        {"under the band", {100, 200}, false},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wall->isTouched(c.location), c.inside);
    }
    wall->setConstructible(false);
    EXPECT_FALSE(wall->isTouched(Point(623, 100)));
}

// The wall and the slot with the larger key are added before the slot that should win, so the
// order of adding cannot explain the result. The keys follow from x + 10 * y: (2, 1) gives 12 and
// (3, 0) gives 3.
TEST_F(CityGroundTest, TapOpensTheSmallerZOrderThenTheSmallerKeyAndTheWallLosesToAnySlot) {
    CountingWall* wall = addWall<CountingWall>();
    // Both ordinary slots cover the wall's point (623, 100).
    CountingSlot* high = addSlot<CountingSlot>(2, 1, Point(622, 99));
    // Both positions put the marker centre on (623, 100), so the two slots are hit equally well
    // and only z-order and key can decide between them.
    CountingSlot* low = addSlot<CountingSlot>(3, 0, Point(622, 99));
    const Point point(623, 100);

    ground->handleTouch(point);
    EXPECT_EQ(low->clicks, 1) << "key 3 before key 12 at equal z-order";
    EXPECT_EQ(high->clicks, 0);
    EXPECT_EQ(wall->clicks, 0);

    // Highlighting has to choose by the same rule as the click, or the player would see one slot
    // light up and another one open.
    ground->handleTouchBegin(point);
    EXPECT_TRUE(low->isFocused());
    EXPECT_FALSE(high->isFocused());
    EXPECT_FALSE(wall->isFocused());

    // The z-order is changed after the slot was added to the ground, so the choice has to follow
    // the current value. With -1 against 0 the key no longer matters, and key 12 wins.
    high->setLocalZOrder(-1);
    ground->handleTouch(point);
    EXPECT_EQ(high->clicks, 1);
    EXPECT_FALSE(low->isFocused()) << "the other slots lose their focus";

    ground->handleTouch(Point(100, 400));
    EXPECT_EQ(wall->clicks, 1) << "alone under the finger";
    // The sum is still the three clicks from before, one for each of the slots.
    ground->handleTouch(Point(10, 10));
    EXPECT_EQ(low->clicks + high->clicks + wall->clicks, 3) << "nothing under the finger";
}

// ---- building events ----

struct EventStep {
    // One event on the bus: kind is its first argument, and level goes into the record whose
    // address is the second. In the cases below kind 1 is construction or upgrade and kind 2 is
    // demolition.
    LogicTriggerEvent event;
    int kind;
    int level;
};

// The steps run in order against one fresh slot, and building tells whether that slot holds a
// building after the last of them.
struct BuildingEventCase {
    const char* name;
    int bid;
    int region;
    int x, y;
    std::vector<EventStep> steps;
    bool building;
};

// Whether a building stays depends on the event, the kind and the level together. A finished
// demolition empties the slot at level 0 and keeps the building at level 1; a stopped construction
// empties it at level 0 and keeps it at level 3. The ground has region 1, so the record with
// region 0 must not touch the slot at the same x and y.
TEST_F(CityGroundTest, BuildingEventsMakeAndEmptyTheSlotOfTheirPlace) {
    const BuildingEventCase cases[] = {
        {"start makes the building", 1, 1, 2, 3, {{BuildingWorkStarted, 1, 0}}, true},
        {"completion makes a missing building", 1, 1, 2, 3, {{BuildingWorkFinished, 1, 1}}, true},
        {"demolition to level 0 empties", 1, 1, 2, 3,
         {{BuildingWorkStarted, 1, 1}, {BuildingWorkStarted, 2, 1}, {BuildingWorkFinished, 2, 0}}, false},
        {"demolition of one level keeps it", 1, 1, 2, 3,
         {{BuildingWorkStarted, 1, 2}, {BuildingWorkFinished, 2, 1}}, true},
        {"cancelled new construction empties", 1, 1, 2, 3,
         {{BuildingWorkStarted, 1, 0}, {BuildingWorkStopped, 1, 0}}, false},
        {"cancelled upgrade keeps it", 1, 1, 2, 3,
         {{BuildingWorkStarted, 1, 3}, {BuildingWorkStopped, 1, 3}}, true},
        {"cancelled demolition keeps it", 1, 1, 2, 3,
         {{BuildingWorkStarted, 1, 3}, {BuildingWorkStopped, 2, 3}}, true},
        {"another region is ignored", 1, 0, 2, 3, {{BuildingWorkStarted, 1, 0}}, false},
        {"an unknown kind leaves the slot empty", 25, 1, 2, 3,
         {{BuildingWorkStarted, 1, 0}, {BuildingWorkFinished, 1, 1}, {BuildingWorkStopped, 1, 0}}, false},
    };
    for (const BuildingEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSlot* slot = addSlot(2, 3, Point(300, 400));
        for (const EventStep& s : c.steps) {
            // A new record is made for each step, as the level changes from step to step while the
            // place stays the same.
            MemBuilding b = record(c.bid, c.region, c.x, c.y, s.level);
            bus()->trigger(s.event, {s.kind, &b});
        }
        BaseBuilding* building = slot->getBaseBuilding();
        // This has to be an ASSERT: going on after a mismatch would leave a building in the layer
        // and falsify the child count of the cases that follow.
        ASSERT_EQ(building != nullptr, c.building);
        if (building) {
            EXPECT_EQ(building->getType(), c.bid);
            // The building is a sibling of its slot in the depth layer, not a child of it, and
            // stands 20 units above the slot's position. Taking the slot away is therefore not
            // enough to clear the place, and the building is removed first.
            EXPECT_EQ(building->getParent(), ground->getDepthLayer());
            EXPECT_EQ(building->getPosition(), Point(300, 420));
            EXPECT_EQ(building->getLocalZOrder(), 880);
            slot->removeBaseBuilding();
        }
        // This also runs for the cases that end without a building, where it shows that no node
        // was left behind in the layer.
        EXPECT_EQ(ground->getDepthLayer()->getChildrenCount(), 1u) << "only the slot is left";
        // Empties the layer for the next case, which adds a slot for the same place and again
        // expects exactly one child.
        slot->removeFromParent();
    }
}

// The three events of kind 25 may leave one line, and the event of kind 0 must still get its own,
// so a single flag for all kinds would not do. Kind 0 also has to be remembered like any other
// number.
TEST_F(CityGroundTest, UnknownKindIsLoggedOncePerKind) {
    addSlot(2, 3, Point(300, 400));
    for (int i = 0; i < 3; ++i) {
        MemBuilding b = record(25, 1, 2, 3, 0);
        bus()->trigger(BuildingWorkStarted, {1, &b});
    }
    MemBuilding other = record(0, 1, 2, 3, 0);
    bus()->trigger(BuildingWorkStarted, {1, &other});
    int lines25 = 0, lines0 = 0;
    for (const std::string& line : logs().lines()) {
        lines25 += line.find("no building of kind 25") != std::string::npos ? 1 : 0;
        lines0 += line.find("no building of kind 0") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines25, 1);
    EXPECT_EQ(lines0, 1);
}

// The record's place (2, 1) has the key 12, while the one slot has the key 32. The next two events
// carry no record at all, once as a missing argument and once as a null pointer, and both have to
// be accepted.
TEST_F(CityGroundTest, EventsForAPlaceWithoutSlotOrWithoutRecordChangeNothing) {
    BuildSlot* slot = addSlot(2, 3, Point(300, 400));
    MemBuilding b = record(1, 1, 2, 1, 0);
    bus()->trigger(BuildingWorkStarted, {1, &b});
    bus()->trigger(BuildingWorkStarted, {1});
    bus()->trigger(BuildingWorkFinished, {2, nullptr});
    EXPECT_EQ(slot->getBaseBuilding(), nullptr);
    EXPECT_EQ(ground->getDepthLayer()->getChildrenCount(), 1u);
}

// ---- settings ----

TEST_F(CityGroundTest, TwoFingerTapTogglesLevelsAndNameSettingFollowsOptionZero) {
    // Levels are shown at the start, so the first event hides them and the second shows them
    // again. The slot is checked as well, because the ground has to pass the setting on to it.
    BuildSlot* slot = addSlot(2, 3, Point(300, 400));
    bus()->trigger(CityGroundTapped);
    EXPECT_FALSE(ground->isShowLevel());
    EXPECT_FALSE(slot->isShowLevel());
    bus()->trigger(CityGroundTapped);
    EXPECT_TRUE(slot->isShowLevel());

    struct NameCase {
        int option, value;
        bool shown;
    };
    // Value 0 shows the names, and the values 1 and 2 hide them. The last case sends value 1 for
    // option 1 while names are shown; a handler that ignored the option would hide them.
    const NameCase cases[] = {{0, 1, false}, {0, 0, true}, {0, 2, false}, {0, 0, true}, {1, 1, true}};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.value));
        bus()->trigger(BuildingTagSwitched, {c.option, c.value});
        EXPECT_EQ(ground->isShowName(), c.shown);
        EXPECT_EQ(slot->isShowName(), c.shown);
    }
}

// The badges keep the building-state switch as the tag page last set it: they never read the
// store in their poll, so the switch reaches them through the ground.
TEST_F(CityGroundTest, StateSwitchReachesTheBadgesWithinAPoll) {
    BuildSlot* slot = addSlot(2, 3, Point(300, 400));
    MemBuilding college = record(7, 1, 2, 3, 2);
    DataManager::getInstance()->addBuilding(college);
    bus()->trigger(BuildingWorkFinished, {1, &college});
    ASSERT_NE(slot->getBaseBuilding(), nullptr);
    BuildingQueueState* badge = slot->getBaseBuilding()->getQueueState();
    ASSERT_NE(badge, nullptr);
    // Gives the badge time for a poll, so that it is known to be visible before the switch is
    // tried.
    stepFor(0.22);
    ASSERT_TRUE(badge->isVisible());

    struct SwitchCase {
        int option, value;
        bool shown;
    };
    // Option 2 is the state switch, with 0 for shown. The other options are sent with the value
    // that would flip the badge if they were mistaken for it: {0, 0} while it is hidden and {1, 1}
    // while it is shown.
    const SwitchCase cases[] = {{2, 1, false}, {0, 0, false}, {2, 0, true}, {1, 1, true}, {2, 3, false}, {2, 0, true}};
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.value));
        bus()->trigger(BuildingTagSwitched, {c.option, c.value});
        stepFor(0.22);
        EXPECT_EQ(badge->isVisible(), c.shown);
    }
}

// ---- touch feedback ----

TEST_F(CityGroundTest, TouchOnEmptyInnerSlotLightsItsMarkerAndWritesTheBuildPosition) {
    BuildSlot* slot = addSlot(4, 5, Point(300, 400));
    EXPECT_TRUE(slot->getMarker()->isVisible()) << "shown until the first touch ends";
    ground->handleTouchBegin(Point(301, 401));
    EXPECT_TRUE(slot->isFocused());
    EXPECT_TRUE(slot->getMarker()->isVisible());
    EXPECT_EQ(controller()->getSelectedBuildGroundKind(), 1);
    EXPECT_EQ(controller()->getSelectedBuildX(), 4);
    EXPECT_EQ(controller()->getSelectedBuildY(), 5);
    stepFor(0.15);
    EXPECT_FLOAT_EQ(slot->getMarker()->getBrightness(), 1.3f);

    // The slot already has the focus from the first touch. One end must undo both begins, so focus
    // is a state and not a counter.
    ground->handleTouchBegin(Point(301, 401));
    ground->handleTouchEnd();
    EXPECT_FALSE(slot->isFocused());
    stepFor(0.2);
    EXPECT_EQ(slot->getMarker()->getBrightness(), 1.f) << "exactly 1, so the marker batches again";
    EXPECT_FALSE(slot->getMarker()->isVisible());
}

// An outer slot ties its marker to being constructible, whereas an inner slot hides its marker
// once a touch has ended. The same begin and end are used here to show the difference.
TEST_F(CityGroundTest, OuterMarkerShowsExactlyOnOpenPlacesAndStaysAfterTouch) {
    BuildSlot* slot = addSlot(1, 0, Point(300, 400), true);
    EXPECT_TRUE(slot->getMarker()->isVisible());
    slot->setConstructible(false);
    EXPECT_FALSE(slot->getMarker()->isVisible());
    ground->handleTouchBegin(Point(301, 401));
    EXPECT_FALSE(slot->isFocused()) << "a closed place is not hit";
    slot->setConstructible(true);
    ground->handleTouchBegin(Point(301, 401));
    ground->handleTouchEnd();
    stepFor(0.2);
    EXPECT_TRUE(slot->getMarker()->isVisible());
    EXPECT_EQ(controller()->getSelectedBuildGroundKind(), 0);
}

// The argument is y * 10 + x, so 32 means the slot at (2, 3). The first call comes while the guide
// is off and must not start an action.
TEST_F(CityGroundTest, LightUpWorksOnlyInTheTutorialAndLightOffStopsThePulse) {
    BuildSlot* slot = addSlot(2, 3, Point(300, 400));
    ground->lightUpYx(32);
    EXPECT_EQ(slot->getMarker()->getActionByTag(BuildSlot::kLightUpActionTag), nullptr);
    GuideManager::getInstance()->setGuideState(true);
    ground->lightUpYx(32);
    ground->lightUpYx(32);
    EXPECT_NE(slot->getMarker()->getActionByTag(BuildSlot::kLightUpActionTag), nullptr);
    EXPECT_EQ(slot->getMarker()->getNumberOfRunningActions(), 1u) << "a second light-up replaces the first";
    stepFor(1.0);
    EXPECT_FLOAT_EQ(slot->getMarker()->getBrightness(), 1.3f);
    ground->lightUpYx(45); // no slot there
    // The action is gone at once, but the brightness needs stepped time to come back to 1, hence
    // the wait before it is checked.
    ground->lightOffYx(32);
    EXPECT_EQ(slot->getMarker()->getActionByTag(BuildSlot::kLightUpActionTag), nullptr);
    stepFor(0.2);
    EXPECT_FLOAT_EQ(slot->getMarker()->getBrightness(), 1.f);
    EXPECT_FALSE(slot->getMarker()->isVisible());
    // GuideManager is a singleton, so the state set here would otherwise outlive this test's own
    // objects.
    GuideManager::getInstance()->setGuideState(false);
}

// For the wall the feedback is the marker's opacity, 128 while touched and 0 afterwards, in place
// of the brightness of 1.3 that ordinary slots use.
TEST_F(CityGroundTest, WallSlotDarkensItsMarkerInsteadOfGlowing) {
    WallBuildSlot* wall = addWall();
    ground->handleTouchBegin(Point(623, 100));
    stepFor(0.15);
    EXPECT_EQ(wall->getMarker()->getOpacity(), 128);
    EXPECT_EQ(controller()->getSelectedBuildX(), 9);
    EXPECT_EQ(wall->getConstructionKind(), BuildSlot::kWallConstructionKind);
    ground->handleTouchEnd();
    stepFor(0.15);
    EXPECT_EQ(wall->getMarker()->getOpacity(), 0);
}

TEST_F(CityGroundTest, SlotWithBuildingTintsTheBuildingDarkAndBack) {
    BuildSlot* slot = addSlot(2, 3, Point(300, 400));
    MemBuilding b = record(1, 1, 2, 3, 1);
    bus()->trigger(BuildingWorkFinished, {1, &b});
    BaseBuilding* building = slot->getBaseBuilding();
    ASSERT_NE(building, nullptr);
    // Sets a known position first. Had the touch written the slot's place, x would read 2 instead
    // of 0.
    controller()->setSelectedBuildPosition(0, 0, 0);
    ground->handleTouchBegin(Point(301, 401));
    stepFor(0.15);
    EXPECT_EQ(building->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(controller()->getSelectedBuildX(), 0) << "a built place is not a build position";
    ground->handleTouchEnd();
    // The building is still dark directly after the end, because the way back to white is a timed
    // tint as well.
    EXPECT_EQ(building->getColor(), engine::Color3B(128, 128, 128));
    stepFor(0.15);
    EXPECT_EQ(building->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(CityGroundTest, FirstAndLastTouchFadeOnlyTheInnerMarkers) {
    BuildSlot* inner = addSlot(2, 3, Point(300, 400));
    BuildSlot* outer = addSlot(1, 0, Point(500, 400), true);
    WallBuildSlot* wall = addWall();
    step(); // the slots subscribe when they enter
    // The touch is null here, so the handlers have to manage without looking at it.
    ground->handleLastTouchEnd(nullptr);
    stepFor(0.5);
    EXPECT_FALSE(inner->getMarker()->isVisible());
    EXPECT_EQ(inner->getMarker()->getOpacity(), 0);
    EXPECT_TRUE(outer->getMarker()->isVisible());
    EXPECT_EQ(outer->getMarker()->getOpacity(), 255);
    // The wall's marker stays visible but has opacity 0, so it takes no part in the fade in either
    // direction.
    EXPECT_TRUE(wall->getMarker()->isVisible());
    ground->handleFirstTouchBegan(nullptr);
    stepFor(0.5);
    EXPECT_TRUE(inner->getMarker()->isVisible());
    EXPECT_EQ(inner->getMarker()->getOpacity(), 255);
    EXPECT_EQ(wall->getMarker()->getOpacity(), 0);
}

// ---- picture and water ----

TEST_F(CityGroundTest, BackgroundIsStretchedToThePictureAndGivesTheVisibleAndOuterRects) {
    addFrame("test_ground.png", 1000, 800);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("test_ground.png");
    ground->setBackground(background);
    // The picture is stretched to 1300 x 1300 units: 1300 / 1000 = 1.3 across and 1300 / 800 =
    // 1.625 up.
    EXPECT_FLOAT_EQ(background->getScaleX(), 1.3f);
    EXPECT_FLOAT_EQ(background->getScaleY(), 1.625f);
    // The box is the background's own size; its scale is not applied.
    EXPECT_EQ(ground->getVisibleRect(), engine::Rect(-500, -400, 1000, 800));
    EXPECT_EQ(ground->getOuterRect(), engine::Rect(-600, -500, 1100, 1000));
}

TEST_F(CityGroundTest, WaterFlowsLoopTheirKindsFramesInTheWaterLayer) {
    const std::vector<unsigned char> pixels(64 * 64 * 4, 255);
    engine::Image* image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 64, 64, 8));
    // The texture is put into the cache under the water picture's name before initWater() runs, so
    // that the name is already known there.
    engine::Texture2D* water = engine::TextureCache::getInstance()->addImage(image, ResourceName::Image::CITY_WATER);
    ASSERT_NE(water, nullptr);
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* name : {ResourceName::Frame::CITY_WATERFLOW1_0, ResourceName::Frame::CITY_WATERFLOW1_1,
                             ResourceName::Frame::CITY_WATERFLOW3_0}) {
        // The frames are cut from the water texture itself, not from textures of their own as
        // addFrame() makes them, because a sprite batch draws its children from one texture.
        frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(water, engine::Rect(0, 0, 16, 16)), name);
    }
    ground->initWater();
    ASSERT_NE(ground->getWaterLayer(), nullptr);
    EXPECT_EQ(ground->getWaterLayer()->getParent(), ground);
    EXPECT_EQ(ground->getWaterLayer()->getCapacity(), 29u);

    ground->addWaterFlow(1, Point(10, 20), 30, 0.5f, 0.7f);
    ground->addWaterFlow(7, Point(0, 0), 0, 1, 1); // any other kind is kind 3
    ASSERT_EQ(ground->getWaterLayer()->getChildrenCount(), 2u);
    auto* flow = static_cast<engine::Sprite*>(ground->getWaterLayer()->getChildren()[0]);
    EXPECT_EQ(flow->getPosition(), Point(10, 20));
    EXPECT_FLOAT_EQ(flow->getRotation(), 30);
    EXPECT_FLOAT_EQ(flow->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(flow->getScaleY(), 0.7f);
    auto* other = static_cast<engine::Sprite*>(ground->getWaterLayer()->getChildren()[1]);
    EXPECT_TRUE(other->isFrameDisplayed(frames->getSpriteFrameByName(ResourceName::Frame::CITY_WATERFLOW3_0)));
    // A step is 1/60 s. Two steps are about 0.033 s, before the first change at 0.05 s; two more
    // make about 0.067 s, just past it.
    step(2);
    EXPECT_TRUE(flow->isFrameDisplayed(frames->getSpriteFrameByName(ResourceName::Frame::CITY_WATERFLOW1_0)));
    step(2); // 0.05 s a frame
    EXPECT_TRUE(flow->isFrameDisplayed(frames->getSpriteFrameByName(ResourceName::Frame::CITY_WATERFLOW1_1)));
}

// ---- drawing ----

TEST_F(CityGroundTest, GroundIsNotDrawnWhileAWidgetCoversTheScreenAboveTheBottomBar) {
    step();
    EXPECT_TRUE(wasDrawn(ground));
    UnvisitableWidget* cover = UnvisitableWidget::create();
    // Starting at y 220, a height of 1060 reaches up to 1280. The height of 1059 further down
    // leaves one unit open, and that is enough for the ground to be drawn again.
    cover->setSize(engine::Size(720, 1060));
    cover->setPosition(Point(0, 220));
    scene()->addChild(cover, 10);
    step();
    EXPECT_FALSE(wasDrawn(ground));
    cover->setSize(engine::Size(720, 1059));
    step();
    EXPECT_TRUE(wasDrawn(ground));
}

} // namespace
} // namespace varnhelm::test
