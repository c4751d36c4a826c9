/*
 * Checks in which game states a guide step may be shown. Each table row starts from a fresh game,
 * arranges buildings, queue entries, heroes or tasks, and compares checkStepValid with the
 * expected answer. The table covers the newcomer guide; a second test shows that another guide
 * type skips these conditions. The last test calls the static building checks directly with a list
 * taken from DataManager, to pin down which of their arguments count.
 */
#include <functional>

#include "Guide/GuideFixture.h"
#include "Model/DataManager.h"

namespace varnhelm::test {
namespace {

// Kinds and slots of the fixture script's steps.
constexpr int kFarm = 1, kLumber = 2, kQuarry = 3, kMine = 4, kHouse = 5, kBarrack = 9, kHotel = 10, kOffice = 11;
// A slot number is not unique by itself: an inner and an outer building can both stand on 22, so a
// check has to look at the side as well.
constexpr int kHouseSlot = 22, kHotelSlot = 24, kOfficeSlot = 25;

class GuideStepValidity : public GuideFixture {};

// arrange runs after the game is reset and before the step is checked. An empty one means that the
// fresh game itself is the state under test.
struct ValidityCase {
    const char* name;
    int step;
    std::function<void(GuideStepValidity&)> arrange;
    bool valid;
};

TEST_F(GuideStepValidity, NewcomerStepsFollowTheTable) {
    using F = GuideStepValidity;
    // Steps 1, 5 to 8, 10 and 11 start a building: they fail once that kind exists anywhere or the
    // slot is taken on the same side. Steps 2, 12 and 13 need a building at exactly level 1, the
    // last two also a certain hero state: none for 12, one for 13. Steps 9, 14 and 16 have no
    // condition, and numbers outside 1 to 16 are refused.
    const ValidityCase cases[] = {
        {"1 free slot, no house", 1, [](F&) {}, true},
        {"1 a house elsewhere", 1, [](F& f) { f.addBuilding(1, kHouse, kInner, 33, 1); }, false},
        {"1 another inner building on the slot", 1, [](F& f) { f.addBuilding(1, kBarrack, kInner, kHouseSlot, 1); },
         false},
        {"1 an outer building at the same yx", 1, [](F& f) { f.addBuilding(1, kFarm, kOuter, kHouseSlot, 1); }, true},
        {"2 inner house level 1", 2,
         [](F& f) {
             f.targetGround(kInner);
             f.addBuilding(1, kHouse, kInner, kHouseSlot, 1);
         },
         true},
        {"2 inner house level 2", 2,
         [](F& f) {
             f.targetGround(kInner);
             f.addBuilding(1, kHouse, kInner, kHouseSlot, 2);
         },
         false},
        {"2 inner house wins over a later outer farm", 2,
         [](F& f) {
             // When both sides have a building on the slot, the inner one decides, whichever was
             // added first. The next row swaps the order to prove it.
             f.targetGround(kInner);
             f.addBuilding(1, kHouse, kInner, kHouseSlot, 1);
             f.addBuilding(2, kFarm, kOuter, kHouseSlot, 1);
         },
         true},
        {"2 inner house wins over an earlier outer farm", 2,
         [](F& f) {
             f.targetGround(kInner);
             f.addBuilding(1, kFarm, kOuter, kHouseSlot, 1);
             f.addBuilding(2, kHouse, kInner, kHouseSlot, 1);
         },
         true},
        {"2 inner barrack wins over an outer house", 2,
         [](F& f) {
             // The inner barrack hides the outer house, which would be accepted if it stood there
             // alone, as the row after this one shows.
             f.targetGround(kInner);
             f.addBuilding(1, kHouse, kOuter, kHouseSlot, 1);
             f.addBuilding(2, kBarrack, kInner, kHouseSlot, 1);
         },
         false},
        {"2 an outer house alone is used", 2,
         [](F& f) {
             f.targetGround(kInner);
             f.addBuilding(1, kHouse, kOuter, kHouseSlot, 1);
         },
         true},
        {"2 nothing at the slot", 2, [](F& f) { f.targetGround(kInner); }, false},
        {"2 the outer ground is shown", 2,
         [](F& f) {
             f.targetGround(kOuter);
             f.addBuilding(1, kHouse, kInner, kHouseSlot, 1);
         },
         false},
        {"3 one house level 1 queued", 3, [](F& f) { f.addQueueEntry(7, kHouse, 1); }, true},
        {"3 a queued house level 2", 3, [](F& f) { f.addQueueEntry(7, kHouse, 2); }, false},
        {"3 two entries queued", 3,
         [](F& f) {
             // The first entry alone would be valid; the second one spoils it, since the queue
             // must hold exactly one.
             f.addQueueEntry(7, kHouse, 1);
             f.addQueueEntry(8, kFarm, 1);
         },
         false},
        {"3 empty queue", 3, [](F&) {}, false},
        {"4 inner ground", 4, [](F& f) { f.targetGround(kInner); }, true},
        {"4 no ground", 4, [](F&) {}, false},
        {"5 no farm", 5, [](F&) {}, true},
        {"5 a farm exists", 5, [](F& f) { f.addBuilding(1, kFarm, kOuter, 15, 1); }, false},
        {"5 outer slot taken", 5, [](F& f) { f.addBuilding(1, kLumber, kOuter, 11, 1); }, false},
        {"6 lumber mill exists", 6, [](F& f) { f.addBuilding(1, kLumber, kOuter, 31, 1); }, false},
        {"7 no quarry", 7, [](F& f) { f.addBuilding(1, kFarm, kOuter, 11, 1); }, true},
        {"8 iron mine exists", 8, [](F& f) { f.addBuilding(1, kMine, kOuter, 14, 3); }, false},
        {"8 inner building at the same yx", 8, [](F& f) { f.addBuilding(1, kBarrack, kInner, 14, 1); }, true},
        {"10 no hotel", 10, [](F&) {}, true},
        {"10 hotel exists", 10, [](F& f) { f.addBuilding(1, kHotel, kInner, 40, 1); }, false},
        {"11 office slot taken", 11, [](F& f) { f.addBuilding(1, kQuarry, kInner, kOfficeSlot, 1); }, false},
        {"12 hotel level 1, no hero", 12, [](F& f) { f.addBuilding(1, kHotel, kInner, kHotelSlot, 1); }, true},
        {"12 hotel level 1, one hero", 12,
         [](F& f) {
             f.addBuilding(1, kHotel, kInner, kHotelSlot, 1);
             f.setHeroes(1);
         },
         false},
        {"12 hotel level 2", 12, [](F& f) { f.addBuilding(1, kHotel, kInner, kHotelSlot, 2); }, false},
        {"13 office level 1, one hero", 13,
         [](F& f) {
             f.addBuilding(1, kOffice, kInner, kOfficeSlot, 1);
             f.setHeroes(1);
         },
         true},
        {"13 office level 1, no hero", 13, [](F& f) { f.addBuilding(1, kOffice, kInner, kOfficeSlot, 1); }, false},
        {"15 a task waits for its reward", 15, [](F& f) { f.completeTask(315); }, true},
        {"15 no finished task", 15, [](F&) {}, false},
        {"9 always", 9, [](F&) {}, true},
        {"14 always", 14, [](F&) {}, true},
        {"16 always", 16, [](F&) {}, true},
        {"0 never", 0, [](F&) {}, false},
        {"-1 never", -1, [](F&) {}, false},
        {"17 never", 17, [](F& f) { f.targetGround(kInner); }, false},
    };
    for (const ValidityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, buildings and heroes of earlier rows would stay and decide later
        // ones.
        freshGame();
        c.arrange(*this);
        EXPECT_EQ(guide()->checkStepValid(c.step), c.valid);
    }
}

// Steps 0 and 17 are refused in the newcomer guide, and steps 3 fails there with an empty queue.
// For this guide type all of them pass.
TEST_F(GuideStepValidity, OtherGuidesTakeEveryStep) {
    guide()->initGuideType(GuideTypeSecondCity);
    for (int step : {0, 1, 3, 17}) EXPECT_TRUE(guide()->checkStepValid(step)) << step;
}

TEST_F(GuideStepValidity, BuildChecksLookAtKindSideSlotAndLevel) {
    addBuilding(1, kHouse, kInner, kHouseSlot, 1);
    GuideManager::Buildings buildings;
    DataManager::getInstance()->getBuildings(buildings);
    // The one full match; the three calls after it change side, level and slot in turn, and each
    // change alone makes the check fail.
    EXPECT_TRUE(GuideManager::checkBuildExistByLevelPos(kHouse, kInner, buildings, kHouseSlot, 1));
    EXPECT_FALSE(GuideManager::checkBuildExistByLevelPos(kHouse, kOuter, buildings, kHouseSlot, 1));
    EXPECT_FALSE(GuideManager::checkBuildExistByLevelPos(kHouse, kInner, buildings, kHouseSlot, 2));
    EXPECT_FALSE(GuideManager::checkBuildExistByLevelPos(kHouse, kInner, buildings, 23, 1));
    // Outer slot 40 is free, but a house already exists on the inner side, and that is enough to
    // refuse another. The farm below passes: there is none yet, and slot 22 is taken on the inner
    // side only.
    EXPECT_FALSE(GuideManager::checkStartBuildValid(kHouse, kOuter, buildings, 40));
    EXPECT_TRUE(GuideManager::checkStartBuildValid(kFarm, kOuter, buildings, kHouseSlot));
}

} // namespace
} // namespace varnhelm::test
