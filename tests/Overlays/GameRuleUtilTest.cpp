/*
 * Pins down the rules of the game's helper classes for heroes, angles and pixels, troop errors,
 * tasks, gathering and college upgrades. Pure rules are checked from tables of cases, while rules
 * that read game state first load JSON into ConfigManager or DataManager through a fixture and
 * then query the helper. Those managers and some helper settings are reached through static calls,
 * so the fixtures set their starting state before each test. Where order matters, a recorder
 * collects guide requests or troop events and the test compares the whole sequence.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Service/HandlerHooks.h"
#include "Model/MemArmyOffer.h"
#include "Model/MemCity.h"
#include "Model/MemHero.h"
#include "Model/MemTroop.h"
#include "Model/MemWorld.h"
#include "Service/CollegeUtil.h"
#include "Util/GraphicsUtil.h"
#include "Service/RecruitUtil.h"
#include "Util/ResourceName.h"
#include "Util/StartTroopUtil.h"
#include "Service/TaskUtil.h"
#include "Service/TroopUtil.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/WorldIds.h"
#include "Overlays/OverlayFixture.h"
#include "common/GameFixture.h"
#include "platform/Image.h"

namespace varnhelm::test {
namespace {

// A parse failure is reported with the reader's message but does not stop the test, because
// EXPECT_TRUE is not fatal. The caller then goes on with whatever value was left.
Json::Value parse(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << errors;
    return value;
}

// ---- RecruitUtil ----

struct SalaryCase {
    int level, a, b, c, salary;
};

TEST(RecruitUtilSalary, CountsOnlyAttributePointsAbove90) {
    // The rows fit 20 per level plus 50 for each point above 90, counted per attribute. In the
    // first row 80 takes nothing away from the other two, and in the third 3 * 20 + 50 * 1 gives
    // 110 although two attributes are 0.
    const SalaryCase cases[] = {
        {10, 95, 80, 100, 950}, // 200 + 50 * (5 + 0 + 10)
        {1, 90, 90, 90, 20},    // 90 itself is free
        {3, 91, 0, 0, 110},
        {0, 0, 0, 0, 0},
    };
    for (const SalaryCase& c : cases)
        EXPECT_EQ(RecruitUtil::getSalary(c.level, c.a, c.b, c.c), c.salary) << c.level << " " << c.a;
}

// State 3 stands for the states that have no colour of their own.
TEST(RecruitUtilState, ColoursIdleGreenCapturedRedOthersWhite) {
    EXPECT_EQ(RecruitUtil::getHeroStateColor(0), engine::Color3B(0, 255, 40));
    EXPECT_EQ(RecruitUtil::getHeroStateColor(5), engine::Color3B(255, 0, 0));
    EXPECT_EQ(RecruitUtil::getHeroStateColor(3), engine::Color3B(255, 255, 255));
}

TEST(RecruitUtilFreePoints, LevelLessTheAssignedPointsIsOneWideDifference) {
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int constant.
    constexpr int kMin = -2147483647 - 1;
    constexpr int kMax = 2147483647;
    struct Case {
        int level, affairs, bravery, wisdom, free;
    };
    // The exact difference is cut to the int range once, at the end. In the last row 0 -
    // 2147483647 + 2147483648 - 1 comes to 0, while the fifth would be 2^32 and is held at the
    // largest int.
    const Case cases[] = {
        {10, 3, 4, 2, 1},
        {10, 3, 4, 3, 0},
        {kMax, kMin, kMax, 0, kMax}, // 2^31 left: a saturating chain would come back to 0
        {kMin, kMax, kMax, kMax, kMin},
        {kMin, kMin, kMin, kMin, kMax},
        {0, kMax, kMin, 1, 0},
    };
    for (const Case& c : cases) {
        MemHero hero;
        hero.level = c.level;
        hero.affairsAdd = c.affairs;
        hero.braveryAdd = c.bravery;
        hero.wisdomAdd = c.wisdom;
        EXPECT_EQ(RecruitUtil::getMaxFreePoints(hero), c.free)
            << c.level << " - " << c.affairs << " - " << c.bravery << " - " << c.wisdom;
    }
}

// The percentage applies to base and added points together: (40 + 2) * 1.25 is 52.5 and gives 52.
// The halves in wisdom and leadership tell cutting from rounding up, which would give 11 and 53.
TEST(RecruitUtilActual, RaisesBasePlusAddedByTheGoodsPercentCutTowardZero) {
    MemHero hero;
    hero.affairsBase = 33;
    hero.affairsAdd = 0;
    hero.affairsGoodsAddPercent = 10; // 36.3
    hero.braveryBase = 10;
    hero.braveryAdd = 5;
    hero.braveryGoodsAddPercent = 0;
    hero.wisdomBase = 7;
    hero.wisdomAdd = 0;
    hero.wisdomGoodsAddPercent = 50; // 10.5
    hero.commandBase = 40;
    hero.commandAdd = 2;
    hero.leadGoodsAddPercent = 25; // 52.5
    EXPECT_EQ(RecruitUtil::getActualAffairs(&hero), 36);
    EXPECT_EQ(RecruitUtil::getActualBravery(&hero), 15);
    EXPECT_EQ(RecruitUtil::getActualWisdom(&hero), 10);
    EXPECT_EQ(RecruitUtil::getActualLeadership(&hero), 52);
    // A missing hero counts as 0 leadership instead of being dereferenced.
    EXPECT_EQ(RecruitUtil::getActualLeadership(nullptr), 0);
}

// Supplies a hero level table whose starts follow 50 * L * (L - 1), so that level 2 starts at 100,
// level 3 at 300 and level 4 at 600. A test that does not call loadLevels runs on the state
// GameFixture leaves.
class HeroLevelTable : public GameFixture {
protected:
    // Levels 1 to last with totalExp 0, 100, 300, ... (upgradeExp 100 * level), minus `missing`.
    void loadLevels(int last, int missing = 0, int zeroUpgradeLevel = 0) {
        Json::Value data(Json::objectValue);
        data["cfgBuilding"] = Json::Value(Json::arrayValue);
        data["cfgTrick"] = Json::Value(Json::arrayValue);
        // A reference into data, so the rows appended below are part of what refresh receives.
        Json::Value& levels = data["cfgHeroLevel"] = Json::Value(Json::arrayValue);
        int total = 0;
        for (int level = 1; level <= last; ++level) {
            const int upgrade = level == zeroUpgradeLevel ? 0 : 100 * level;
            if (level != missing) {
                Json::Value row;
                row["level"] = level;
                row["totalExp"] = total;
                row["upgradeExp"] = upgrade;
                levels.append(row);
            }
            // Runs for the missing level too, so the levels above a gap keep their usual starts:
            // without level 4, level 5 still starts at 1000.
            total += upgrade;
        }
        ConfigManager::getInstance()->refresh(data);
    }
};

TEST_F(HeroLevelTable, LevelIsTheLastWhoseTotalIsNotAbove) {
    loadLevels(99);
    // 150 lies between the starts of level 2 (100) and level 3 (300). It is 50 into the 200 that
    // level 2 needs, hence a fraction of 0.25.
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(150), 2);
    EXPECT_DOUBLE_EQ(RecruitUtil::getCorrespondingLevelExpPercent(150), 50.0 / 200.0);
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(0), 1);
    // Experience below the first start reaches no level at all, so the answer is 0, not 1, and the
    // fraction is 0 as well.
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(-1), 0);
    EXPECT_DOUBLE_EQ(RecruitUtil::getCorrespondingLevelExpPercent(-1), 0.0);
    // Past the end of the table the last level holds, here 99, which starts at 485100.
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(2000000000), 99);
}

TEST_F(HeroLevelTable, MissingLevelEndsTheWalkBelowIt) {
    loadLevels(99, 4);
    // Level 4 would start at 600; without it the walk stops at 3, whatever the experience.
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(5000), 3);
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(150), 2);
}

TEST_F(HeroLevelTable, EmptyTableGivesLevelZeroAndNoFraction) {
    // loadLevels is not called here, and both queries must cope with finding no row.
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(150), 0);
    EXPECT_DOUBLE_EQ(RecruitUtil::getCorrespondingLevelExpPercent(150), 0.0);
}

TEST_F(HeroLevelTable, LevelWithoutUpgradeExperienceIsFull) {
    // Level 3 starts at 300 and needs 0 to upgrade, so 400 would mean dividing 100 by 0. The
    // expected answer is a full bar, 1.0.
    loadLevels(3, 0, 3);
    EXPECT_EQ(RecruitUtil::getTotalExpCorrespondingLevel(400), 3);
    EXPECT_DOUBLE_EQ(RecruitUtil::getCorrespondingLevelExpPercent(400), 1.0);
}

// ---- GraphicsUtil ----

TEST(GraphicsUtilAngle, QuadrantsRunFromAboveZeroUpTo360) {
    struct Case {
        engine::Point to;
        float degrees;
    };
    // Angles grow anticlockwise with y pointing up. Straight right is 360 and not 0, so a caller
    // that compares angles must not expect 0 for that direction.
    const Case cases[] = {
        {{0, 10}, 90.f}, {{-10, 0}, 180.f}, {{0, -10}, 270.f}, {{10, 0}, 360.f}, {{10, 10}, 45.f}, {{10, -10}, 315.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GraphicsUtil::calculateAngle(engine::Point(0, 0), c.to), c.degrees, 1e-3) << c.to.x << "," << c.to.y;
    // Both points are shifted by 5, which shows that the direction between them counts and not
    // their position.
    EXPECT_NEAR(GraphicsUtil::calculateAngle(engine::Point(5, 5), engine::Point(5, 15)), 90.f, 1e-3);
}

// Holds a tiny image in which one pixel is fully transparent and another nearly so, to find the
// exact limit of the alpha test and the direction of the rows.
class TransparentPixel : public ::testing::Test {
protected:
    // 4 x 2 pixels, all opaque but (1, 0) with alpha 0 and (2, 1) with alpha 1 (rows from the top).
    void SetUp() override {
        std::vector<unsigned char> pixels(4 * 2 * 4, 255);
        // Four bytes per pixel with alpha last: (row * width + column) * 4 + 3. Pixel (1, 0) has
        // its alpha at byte 7 and pixel (2, 1) at byte 27.
        pixels[(0 * 4 + 1) * 4 + 3] = 0;
        pixels[(1 * 4 + 2) * 4 + 3] = 1;
        image = new engine::Image();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 4, 2, 8, false));
    }
    // Drops the reference that new gave the fixture. GoogleTest runs this even when the assertion
    // in SetUp fails.
    void TearDown() override { image->release(); }
    engine::Image* image = nullptr;
    // The same size as the image, so one unit of a point is one pixel.
    const engine::Rect rect{0, 0, 4, 2};
};

TEST_F(TransparentPixel, ReadsAlphaUnderThePointWithRowsFromTheTop) {
    struct Case {
        engine::Point point;
        bool transparent;
    };
    // Points have y pointing up while the rows run down: y 1.5 falls in row 0 and y 0.5 in row 1.
    // Without that flip the first two answers would be swapped. Points outside the rectangle count
    // as transparent.
    const Case cases[] = {
        {{1.5f, 1.5f}, true},   // top row, x 1: alpha 0
        {{1.5f, 0.5f}, false},  // bottom row, x 1
        {{2.5f, 0.5f}, false},  // alpha 1 is not transparent
        {{0.2f, 1.9f}, false},
        {{-0.5f, 1.0f}, true},  // left of the image
        {{4.5f, 1.0f}, true},   // right of it
        {{1.0f, 2.5f}, true},   // above it
        {{1.0f, -3.0f}, true},  // below it
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphicsUtil::isTransparentPixel(image, rect, c.point), c.transparent) << c.point.x << "," << c.point.y;
    // With no image or no area there is no pixel to read, and the answer is the same as for a
    // point outside.
    EXPECT_TRUE(GraphicsUtil::isTransparentPixel(nullptr, rect, engine::Point(1, 1)));
    EXPECT_TRUE(GraphicsUtil::isTransparentPixel(image, engine::Rect(0, 0, 0, 0), engine::Point(1, 1)));
}

TEST(GraphicsUtilGray, WeightsTheChannelsAndKeepsAlpha) {
    const engine::Color4F grey = GraphicsUtil::grayColor(engine::Color4F(1.f, 0.5f, 0.f, 0.25f));
    // 0.299 * 1 + 0.587 * 0.5 is 0.5925. Blue is 0 in this colour, so its weight is not covered
    // here.
    EXPECT_NEAR(grey.r, 0.299f + 0.5f * 0.587f, 1e-6);
    EXPECT_FLOAT_EQ(grey.r, grey.g);
    EXPECT_FLOAT_EQ(grey.g, grey.b);
    EXPECT_FLOAT_EQ(grey.a, 0.25f);
}

// ---- StartTroopUtil ----

TEST(StartTroopUtilErrors, KnowsTheKeysOfOneTo22Only) {
    EXPECT_STREQ(StartTroopUtil::getErrorKeyByType(1), "start_troop_error_magtargetisstarterror");
    EXPECT_STREQ(StartTroopUtil::getErrorKeyByType(22), "start_troop_error_magdetecttoofarerror");
    // Just outside the range on either side the key is a null pointer, so a caller has to check it
    // before making a string of it. The message lookup returns an empty string instead.
    EXPECT_EQ(StartTroopUtil::getErrorKeyByType(0), nullptr);
    EXPECT_EQ(StartTroopUtil::getErrorKeyByType(23), nullptr);
    EXPECT_EQ(StartTroopUtil::getErrorMsgByType(23), "");
}

// ---- TaskUtil ----

TEST(TaskUtilIcons, FollowTheIconTypeAndResourceNumberTables) {
    // The first argument picks the table and the second the entry. Types 2, 3 and 5 build a path
    // from the number, with a different extension for 3 than for 5, and type 1 reads the number as
    // a resource.
    EXPECT_EQ(TaskUtil::getTaskSmallIcon(2, 17), "TarnholtUI/goods_ui/goodicon/good_icon_17.jpg");
    EXPECT_EQ(TaskUtil::getTaskSmallIcon(3, 4), "Images/Icons/taskicon/task_reward_icon_3_4.png");
    EXPECT_EQ(TaskUtil::getTaskSmallIcon(5, 4), "Images/Icons/taskicon/task_reward_icon_5_4.jpg");
    EXPECT_EQ(TaskUtil::getTaskSmallIcon(10, 0), ResourceName::Image::COMMON_RESOURCE_NEED_BUILDING);
    EXPECT_EQ(TaskUtil::getTaskSmallIcon(1, 16), ResourceName::Image::COMMON_RESOURCE_GOLD);
    // A type without an icon gives an empty path, and so does resource number 20 below.
    EXPECT_EQ(TaskUtil::getTaskSmallIcon(8, 1), "");
    EXPECT_EQ(TaskUtil::getTaskSmallIconResource(18), ResourceName::Image::COMMON_RESOURCE_PEOPLE);
    EXPECT_EQ(TaskUtil::getTaskSmallIconResource(19), ResourceName::Image::COMMON_ICON_BUY_NOW);
    EXPECT_EQ(TaskUtil::getTaskSmallIconResource(20), "");
}

// Feeds task groups and queues to DataManager separately, so a test can change one and keep the
// other, and records the guides that TaskUtil asks for.
class TaskStore : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::getInstance()->init();
        // Puts a recorder in place of the real guide display. It writes into this fixture, so it
        // may be called only while the fixture lives.
        TaskUtil::guideShower.install([this](int type) { guides.push_back(type); });
    }
    void loadTasks(const std::string& groupsJson) {
        DataManager::getInstance()->refresh(parse("{\"userTaskList\":" + groupsJson + "}"));
    }
    void loadQueues(const std::string& json) { DataManager::getInstance()->refreshQueues(parse(json)); }
    std::vector<int> guides;
};

// A group of one task: {"taskGroup":{"id":G},"taskDetailList":[{...}]}.
std::string group(int id, const std::string& tasks) {
    // The tasks text goes between the brackets unchanged: several tasks must already be joined by
    // commas, and an empty string makes a group without tasks.
    return "{\"taskGroup\":{\"id\":" + std::to_string(id) + "},\"taskDetailList\":[" + tasks + "]}";
}

// Score ranks the tasks, while sort and param describe the goal that is looked up in the queues.
// The key "sepcailParam" must stay spelled like this, as it is the name the loaded data uses.
std::string task(int tid, int score, int state, int sort = 0, int param = 0, int recommendTid = 0) {
    return "{\"tid\":" + std::to_string(tid) + ",\"score\":" + std::to_string(score) +
           ",\"state\":" + std::to_string(state) + ",\"sort\":" + std::to_string(sort) +
           ",\"sepcailParam\":" + std::to_string(param) + ",\"recommendTid\":" + std::to_string(recommendTid) + "}";
}

TEST_F(TaskStore, CountsStopAtGroupFourWhileTheRecommendationSkipsIt) {
    loadTasks("[" + group(1, task(11, 5, 1)) + "," + group(4, task(41, 99, 1)) + "," + group(2, task(21, 7, 1)) + "]");
    // State 1 is a finished task. Task 21 is finished too but stands behind group 4, where
    // counting ends, so the count is 1 and not 2.
    EXPECT_EQ(TaskUtil::getTaskCompleteCount(), 1);
    EXPECT_EQ(TaskUtil::getFirstTaskCompleteTid(), 11);
    // Group 4 holds the best score, but only the first tasks of groups 1 and 2 are candidates.
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 21);
}

TEST_F(TaskStore, NoGroupsOrOnlyGroupFourGiveAnEmptyRecord) {
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 0);
    // Group 3 has no first task to offer and group 4 is passed over, so nothing is recommended.
    // The finished task 41 is not reported either.
    loadTasks("[" + group(4, task(41, 9, 1)) + "," + group(3, "") + "]");
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 0);
    EXPECT_EQ(TaskUtil::getFirstTaskCompleteTid(), 0);
}

TEST_F(TaskStore, GoalAlreadyInAQueueRecommendsItsFollowUpTask) {
    // Building kind 6 of type 3 is being built; the top task asks for it and points to task 55.
    loadTasks("[" + group(1, task(12, 9, 0, 6, 3, 55)) + "," + group(4, task(55, 1, 0)) + "]");
    loadQueues(R"({"buildingQueue":[{"id":1,"bid":3}]})");
    // Task 12 has sort 6 and param 3, which matches bid 3 in the building queue. Its follow-up 55
    // is found although it sits in group 4, whose own tasks are never candidates.
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 55);

    // Another building type in the queue: the top task stays.
    loadQueues(R"({"buildingQueue":[{"id":1,"bid":8}]})");
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 12);
}

TEST_F(TaskStore, FollowUpThatIsMissingOrUnsetKeepsTheTopTask) {
    loadQueues(R"({"technichQueue":[{"id":2,"tid":4}]})");
    // 0 and -1 stand for no follow-up, and 777 names a task that is not loaded. In each case the
    // top task has to come back, not an empty record.
    for (int recommendTid : {0, -1, 777}) {
        loadTasks("[" + group(1, task(13, 9, 0, 7, 4, recommendTid)) + "]");
        EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 13) << recommendTid;
    }
}

TEST_F(TaskStore, RecommendingTask89ShowsGuideThreeEachTime) {
    loadTasks("[" + group(1, task(89, 9, 0)) + "," + group(2, task(90, 1, 0)) + "]");
    // Asking for the recommendation has a side effect when the answer is 89, so the number of
    // calls here decides the number of guides expected below.
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 89);
    EXPECT_EQ(TaskUtil::getRecommendTaskItem().tid, 89);
    EXPECT_EQ(guides, (std::vector<int>{3, 3}));

    loadTasks("[" + group(1, task(90, 9, 0)) + "]");
    TaskUtil::getRecommendTaskItem();
    // Still the two guides from before: recommending task 90 adds none.
    EXPECT_EQ(guides.size(), 2u);
}

TEST(TaskUtilSort, PutsHigherScoresFirst) {
    // Tids 1 to 4 follow the list's order, so the two scores of 9 belong to tids 2 and 4.
    std::list<MemTaskItemInfo> tasks(4);
    int score[] = {3, 9, 1, 9};
    int tid = 1;
    auto it = tasks.begin();
    for (int s : score) {
        it->score = s;
        it->tid = tid++;
        ++it;
    }
    TaskUtil::sortMemTaskInfoItemList(tasks);
    std::vector<int> order;
    for (const MemTaskItemInfo& t : tasks) order.push_back(t.score);
    EXPECT_EQ(order, (std::vector<int>{9, 9, 3, 1}));
    EXPECT_EQ(tasks.front().tid, 2); // of equal scores the earlier stays ahead
}

TEST(TaskUtilSort, HigherScoresComeFirstAndEqualScoresKeepTheirOrder) {
    struct Case {
        std::vector<int> scores;
        std::vector<int> order; // tids, numbered 1.. in the given order
    };
    // The row with the smallest and largest int would go wrong if scores were compared by
    // subtracting them, since that difference does not fit an int.
    const Case cases[] = {
        {{2, 2, 3}, {3, 1, 2}},
        {{5, 1, 5, 1}, {1, 3, 2, 4}},
        {{-2147483647 - 1, 2147483647, 0}, {2, 3, 1}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::list<MemTaskItemInfo> tasks;
        for (int score : c.scores) {
            tasks.emplace_back();
            // Taken after the element is added, so the numbering starts at 1.
            tasks.back().tid = static_cast<int>(tasks.size());
            tasks.back().score = score;
        }
        TaskUtil::sortMemTaskInfoItemList(tasks);
        std::vector<int> order;
        for (const MemTaskItemInfo& t : tasks) order.push_back(t.tid);
        EXPECT_EQ(order, c.order);
    }
}

// ---- TroopUtil ----

class TroopGather : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::getInstance()->init();
    }
    // Troop 7 gathers on the tile, troop 8 elsewhere.
    void loadQueuesJson(int tile) {
        // Both troops start out gathering, so a test can see that ending one gather leaves the
        // other alone.
        DataManager::getInstance()->refreshQueues(parse(
            "{\"troopQueue\":[{\"id\":7,\"targetcid\":" + std::to_string(tile) +
            ",\"starttime\":500,\"isGather\":1},{\"id\":8,\"targetcid\":1001,\"starttime\":600,\"isGather\":1}]}"));
    }
};

TEST(TroopUtilGrid, TileIdBecomesTheRawGridId) {
    // Tile (x 123, y 456) is 456123.
    EXPECT_EQ(TroopUtil::tileIdToGridId(456123), 450000 + 1200 + 60 + 3);
    EXPECT_EQ(TroopUtil::tileIdToGridId(0), 0);
}

TEST_F(TroopGather, EndingAGatherHandsTheQueueOverWithGatheringOff) {
    const int tile = 456123;
    // Queue entries hold the tile id, while endTroopGather expects the grid id, so it has to be
    // converted first.
    const int wid = TroopUtil::tileIdToGridId(tile);
    loadQueuesJson(tile);
    TroopUtil::endTroopGather(wid);
    const MemReportTroop* gathered = DataManager::getInstance()->getTroopQueue(7);
    ASSERT_NE(gathered, nullptr);
    EXPECT_EQ(gathered->isGather, 0);
    // Ending the gather also clears the start time of 500 that was loaded.
    EXPECT_EQ(gathered->troop.starttime, 0);
    const MemReportTroop* other = DataManager::getInstance()->getTroopQueue(8);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->isGather, 1);
}

TEST_F(TroopGather, StartingAGatherMarksTheQueuedTroopOnly) {
    loadQueuesJson(456123);
    MemGatherInfo info;
    info.troopid = 8;
    info.starttime = 1234;
    TroopUtil::refreshTroopQueueWithGatherInfo(&info);
    const MemReportTroop* troop = DataManager::getInstance()->getTroopQueue(8);
    ASSERT_NE(troop, nullptr);
    EXPECT_EQ(troop->gatherStartTime, 1234);

    // Checks that an unknown troop id does not add a record to the queue.
    info.troopid = 99; // not queued: nothing happens
    TroopUtil::refreshTroopQueueWithGatherInfo(&info);
    EXPECT_EQ(DataManager::getInstance()->getTroopQueue(99), nullptr);
}

TEST_F(TroopGather, HandlerNoticesReachTheTroopRules) {
    // Connects HandlerHooks to TroopUtil and has to come before the hook calls below, which are
    // expected to have the same effect as calling TroopUtil directly.
    TroopUtil::installAsHandlerHooks();
    loadQueuesJson(456123);
    HandlerHooks::endTroopGather(TroopUtil::tileIdToGridId(456123));
    EXPECT_EQ(DataManager::getInstance()->getTroopQueue(7)->isGather, 0);
    MemGatherInfo info;
    info.troopid = 7;
    info.starttime = 99;
    HandlerHooks::refreshTroopQueueWithGatherInfo(info);
    // The gather ended just above, so this shows that a new notice turns the flag on again as well
    // as setting the time.
    EXPECT_EQ(DataManager::getInstance()->getTroopQueue(7)->isGather, 1);
    EXPECT_EQ(DataManager::getInstance()->getTroopQueue(7)->gatherStartTime, 99);
}

// What ending gathers on many fields does, in order: "troop <id>" for each troop handed over,
// "ended <wid>" for each callback.
class GatherTrace {
public:
    explicit GatherTrace(LogicMessageController* bus) : m_bus(bus) {
        // The bus now holds a pointer to this object, which is why the destructor takes the
        // triggers off again. The bus must therefore outlive the trace.
        bus->regTrigger(TroopQueueChanged, this, &GatherTrace::onTriggerEvent);
    }
    ~GatherTrace() { m_bus->removeTriggers(this); }
    void onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs& args) {
        const MemReportTroop* troop = args.getPointer<MemReportTroop>(0);
        // An event without a troop is recorded as -1, so it shows up in the comparison and does
        // not crash the test.
        lines.push_back("troop " + std::to_string(troop ? troop->troop.id : -1));
    }
    std::function<void(int)> ended() {
        // Writes to the same list as the trigger, which keeps the relative order of hand-overs and
        // callbacks. The callback captures this object and must not be used after it is gone.
        return [this](int wid) { lines.push_back("ended " + std::to_string(wid)); };
    }
    std::vector<std::string> lines;

private:
    LogicMessageController* m_bus;
};

std::string troopJson(int id, int tile) {
    return "{\"id\":" + std::to_string(id) + ",\"targetcid\":" + std::to_string(tile) +
           ",\"starttime\":500,\"isGather\":1}";
}

TEST_F(TroopGather, EndingGathersOnManyFieldsHandsEachFieldOverBeforeItsCallback) {
    // Troops 7 and 9 stand on this field, troop 8 on the next one and none on the third.
    const int a = TroopUtil::tileIdToGridId(456123);
    const int b = TroopUtil::tileIdToGridId(1001);
    const int empty = TroopUtil::tileIdToGridId(2002);
    const std::string sa = std::to_string(a), sb = std::to_string(b), se = std::to_string(empty);
    struct Case {
        const char* name;
        std::vector<int> wids;
        std::vector<std::string> trace;
    };
    const Case cases[] = {
        {"fields in the list's order, troops in the table's", {b, a},
         {"troop 8", "ended " + sb, "troop 7", "troop 9", "ended " + sa}},
        {"a field listed again hands nothing more over", {a, a}, {"troop 7", "troop 9", "ended " + sa, "ended " + sa}},
        {"a field without troops or off the map only calls back", {empty, -1}, {"ended " + se, "ended -1"}},
        {"no fields", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded anew for each case, because the case before has switched gathering off for some
        // troops. Troop 10 has a tile off the map.
        DataManager::getInstance()->refreshQueues(parse("{\"troopQueue\":[" + troopJson(7, 456123) + "," +
                                                        troopJson(8, 1001) + "," + troopJson(9, 456123) + "," +
                                                        troopJson(10, -5) + "]}"));
        // Created after the load, so the trace holds what happens from the call below onwards.
        GatherTrace trace(bus());
        TroopUtil::endTroopGathers(c.wids, trace.ended());
        EXPECT_EQ(trace.lines, c.trace);
        for (int id : {7, 8, 9}) {
            // Troop 8 belongs to field b and the other two to field a, so a troop should have
            // stopped gathering exactly when its field is in the list.
            const bool listed = std::count(c.wids.begin(), c.wids.end(), id == 8 ? b : a) > 0;
            EXPECT_EQ(DataManager::getInstance()->getTroopQueue(id)->isGather, listed ? 0 : 1) << id;
        }
        // The wid -1 in the third case must not be matched with this troop's tile of -5.
        EXPECT_EQ(DataManager::getInstance()->getTroopQueue(10)->isGather, 1);
    }
}

// A long reply (every field twice, each with its own troop) hands every troop over once, each
// just before its field's first callback.
TEST_F(TroopGather, EndingGathersOnALongListHandsEachTroopOverOnce) {
    constexpr int kFields = 2000;
    std::string queue = "{\"troopQueue\":[";
    std::vector<int> wids;
    for (int i = 0; i < kFields; ++i) {
        // The first argument runs from 1 to 400 and the second from 1 to 5, which gives 2000
        // different tiles with one troop on each.
        const int tile = WorldIds::tileId(i % 400 + 1, i / 400 + 1);
        queue += (i ? "," : "") + troopJson(i + 1, tile);
        wids.push_back(TroopUtil::tileIdToGridId(tile));
    }
    DataManager::getInstance()->refreshQueues(parse(queue + "]}"));
    // The fields now run against the order of the queue, so the trace shows whether the list or
    // the queue decides. The first field listed belongs to troop 2000.
    std::reverse(wids.begin(), wids.end());
    std::vector<std::string> expected;
    for (int i = 0; i < kFields; ++i) {
        expected.push_back("troop " + std::to_string(kFields - i));
        expected.push_back("ended " + std::to_string(wids[static_cast<std::size_t>(i)]));
    }
    // The second round of the list brings callbacks alone, as every troop was handed over in the
    // first. That makes 6000 lines in total.
    for (int wid : wids) expected.push_back("ended " + std::to_string(wid));
    // A copy is needed because inserting a vector's own range into itself is not allowed: growing
    // it would invalidate the iterators being read.
    const std::vector<int> once = wids;
    wids.insert(wids.end(), once.begin(), once.end());
    GatherTrace trace(bus());
    TroopUtil::endTroopGathers(wids, trace.ended());
    EXPECT_EQ(trace.lines, expected);
}

// ---- CollegeUtil ----

class CollegeRules : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        DataManager::getInstance()->init();
        MemCityResource* city = DataManager::getInstance()->getCityResource();
        ASSERT_NE(city, nullptr);
        city->food = 100;
        city->wood = 100;
        city->rock = 100;
        city->iron = 100;
        city->gold = 100;
        // This value is kept by CollegeUtil and not by the fixture, and a test below sets it to
        // 12, so it is put back to 0 each time.
        CollegeUtil::setUpgradeNowTid(0);
    }
};

TEST_F(CollegeRules, ResourcesMustCoverEveryNeed) {
    MemCollegeTech tech;
    // Exactly what the city owns, so this checks that an equal amount is enough.
    tech.foodNeed = tech.woodNeed = tech.rockNeed = tech.ironNeed = tech.goldNeed = 100;
    EXPECT_TRUE(CollegeUtil::dealMatchResourceCondition(&tech));
    // Pointers to members let the loop raise one need at a time to 101 while the other four stay
    // at 100, so a resource left out of the check is noticed.
    int MemCollegeTech::*needs[] = {&MemCollegeTech::foodNeed, &MemCollegeTech::woodNeed, &MemCollegeTech::rockNeed,
                                    &MemCollegeTech::ironNeed, &MemCollegeTech::goldNeed};
    for (auto need : needs) {
        MemCollegeTech short1 = tech;
        short1.*need = 101;
        EXPECT_FALSE(CollegeUtil::dealMatchResourceCondition(&short1));
    }
    EXPECT_FALSE(CollegeUtil::dealMatchResourceCondition(nullptr));
}

TEST_F(CollegeRules, EveryConditionMustBeMet) {
    MemCollegeTech tech;
    // A technology without conditions passes.
    EXPECT_TRUE(CollegeUtil::dealMatchOtherCondition(&tech));
    tech.conditions.resize(2);
    tech.conditions.front().canUpgrade = true;
    tech.conditions.back().canUpgrade = true;
    EXPECT_TRUE(CollegeUtil::dealMatchOtherCondition(&tech));
    // One unmet condition out of two is enough to refuse, and as it is the last one, the check has
    // to go through the whole list.
    tech.conditions.back().canUpgrade = false;
    EXPECT_FALSE(CollegeUtil::dealMatchOtherCondition(&tech));
    EXPECT_EQ(CollegeUtil::getTechIcon(12), "TarnholtUI/college_ui/college_ui_icon_12.jpg");
    EXPECT_EQ(CollegeUtil::getTechName(12), "");
    CollegeUtil::setUpgradeNowTid(12);
    EXPECT_EQ(CollegeUtil::getUpgradeNowTid(), 12);
}

// ---- covered widgets ----

class CoveredWidgets : public EngineFixture {};

TEST_F(CoveredWidgets, AllFourCornersMustLieInsideTheCover) {
    // The cover spans x 100 to 300 and y 100 to 200.
    engine::Node* cover = engine::Node::create();
    cover->setContentSize(engine::Size(200, 100));
    cover->setPosition(engine::Point(100, 100));
    struct Case {
        engine::Point position;
        engine::Size size;
        bool contained;
    };
    // In the third case the widget reaches from x 250 to 310, past the cover's right edge at 300,
    // while its left corners are inside.
    const Case cases[] = {
        {{120, 120}, {50, 50}, true},
        {{100, 100}, {200, 100}, true}, // corners on the edges count as inside
        {{250, 120}, {60, 50}, false},  // one side sticks out
        {{0, 0}, {50, 50}, false},
    };
    for (const Case& c : cases) {
        engine::Node* widget = engine::Node::create();
        widget->setContentSize(c.size);
        widget->setPosition(c.position);
        EXPECT_EQ(GraphicsUtil::isWidgetContain(widget, cover), c.contained) << c.position.x << "," << c.position.y;
    }
    EXPECT_FALSE(GraphicsUtil::isWidgetContain(nullptr, cover));
}

} // namespace
} // namespace varnhelm::test
