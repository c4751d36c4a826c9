/*
 * Checks how the scroll news manager queues announcements until they are taken. System and own
 * entries wait in separate queues but draw their ids from one counter, and each queue has its own
 * limit. The manager is a singleton, so the fixture destroys it around each test to start with
 * empty queues and ids from 0. The last test covers the separate manager for gain announcements.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Model/SocialRecords.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "Service/ScrollNewsManager.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

class ScrollNews : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ScrollNewsManager::destroyInstance();
    }
    void TearDown() override {
        // Goes before the base fixture, in the reverse order of SetUp.
        ScrollNewsManager::destroyInstance();
        GameFixture::TearDown();
    }
    static MemAnnounceContent record(const std::string& content, int round) {
        MemAnnounceContent r;
        r.content = content;
        r.round = round;
        return r;
    }
    // What the ticker takes next: system entries first, then own ones.
    static std::vector<std::string> drain() {
        ScrollNewsManager* news = ScrollNewsManager::getInstance();
        std::vector<std::string> order;
        // The counts are read again on each round because every pop changes them. The order
        // between the queues is decided here; the manager supplies the order within each.
        while (news->getSysAnnounceCount() > 0 || news->getMyAnnounceCount() > 0)
            order.push_back(news->getSysAnnounceCount() > 0 ? news->popSysAnnounce().content
                                                            : news->popMyAnnounce().content);
        return order;
    }
};

TEST_F(ScrollNews, OwnAnnouncementWaitsBehindEverySystemOne) {
    ScrollNewsManager* news = ScrollNewsManager::getInstance();
    news->pushSysAnnounce(record("s1", 1));
    news->pushSysAnnounce(record("s2", 1));
    news->pushMyAnnounce(record("mine", 1));
    // Pushed after the own entry, yet expected before it.
    news->pushSysAnnounce(record("s3", 2));
    EXPECT_EQ(news->getSysAnnounceCount(), 3);
    EXPECT_EQ(news->getMyAnnounceCount(), 1);
    EXPECT_EQ(drain(), (std::vector<std::string>{"s1", "s2", "s3", "mine"}));
}

TEST_F(ScrollNews, EntriesCarryConsecutiveIdsOverBothQueuesAndTheirOrigin) {
    ScrollNewsManager* news = ScrollNewsManager::getInstance();
    // Read before the pushes with no step in between, so the entry's time can be compared exactly.
    const int64_t now = static_cast<int64_t>(controller()->getCurrentTimeSeconds());
    news->pushSysAnnounce(record("a", 3));
    news->pushMyAnnounce(record("b", 1));
    news->pushSysAnnounce(record("c", 0));
    const AnnounceData a = news->popSysAnnounce();
    // Popped before b although it was pushed after it. The ids 0, 1 and 2 must follow the order of
    // pushing, not of popping.
    const AnnounceData c = news->popSysAnnounce();
    const AnnounceData b = news->popMyAnnounce();
    EXPECT_EQ(a.id, 0);
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(c.id, 2);
    EXPECT_EQ(a.round, 3);
    EXPECT_EQ(c.round, 0);
    EXPECT_EQ(a.shown, 0);
    EXPECT_EQ(a.own, 0);
    EXPECT_EQ(b.own, 1);
    EXPECT_EQ(a.time, now);
    // Three pushes used 0 to 2, so the shared counter continues at 3.
    EXPECT_EQ(news->genNextId(), 3);
}

TEST_F(ScrollNews, TakingFromAnEmptyQueueGivesAnEmptyEntry) {
    const AnnounceData entry = ScrollNewsManager::getInstance()->popMyAnnounce();
    EXPECT_EQ(entry.content, "");
    EXPECT_EQ(entry.round, 0);
    // A pop from an empty queue must not take the count below 0.
    EXPECT_EQ(ScrollNewsManager::getInstance()->getMyAnnounceCount(), 0);
}

// News wait for the idle ticker: each queue keeps only its newest 20, with a line for each
// dropped one, and system news still come first.
TEST_F(ScrollNews, EachQueueKeepsItsTwentyNewestAndSystemOnesStillComeFirst) {
    ScrollNewsManager* news = ScrollNewsManager::getInstance();
    // Of 40 own entries the first 20 are dropped, leaving 21 to 40. Of 22 system entries the first
    // 2 go, leaving 3 to 22. The limits are separate, so neither queue pushes out entries of the
    // other.
    for (int i = 1; i <= 40; ++i) news->pushMyAnnounce(record("own " + std::to_string(i), 1));
    for (int i = 1; i <= 22; ++i) news->pushSysAnnounce(record("sys " + std::to_string(i), 1));
    EXPECT_EQ(news->getMyAnnounceCount(), 20);
    EXPECT_EQ(news->getSysAnnounceCount(), 20);
    int dropLines = 0;
    // Adds 1 for each matching line. The text searched for fits the lines of both queues, hence
    // the sum of 20 and 2 below.
    for (const std::string& line : logs().lines()) dropLines += line.find(" news: 20 waiting") != std::string::npos;
    EXPECT_EQ(dropLines, 20 + 2);
    std::vector<std::string> expected;
    for (int i = 3; i <= 22; ++i) expected.push_back("sys " + std::to_string(i));
    for (int i = 21; i <= 40; ++i) expected.push_back("own " + std::to_string(i));
    EXPECT_EQ(drain(), expected);

    // One entry in each queue shows that a single clear empties both.
    news->pushMyAnnounce(record("late", 1));
    news->pushSysAnnounce(record("late", 1));
    news->clearAnnounces();
    EXPECT_EQ(news->getMyAnnounceCount(), 0);
    EXPECT_EQ(news->getSysAnnounceCount(), 0);
}

TEST_F(ScrollNews, GainAnnouncementsChangeNothingOnScreen) {
    const std::size_t children = scene()->getChildrenCount();
    AcquireScrollEffectManager::getInstance()->addScrollElement("Gold", 500);
    // The other overload, which takes a number in place of the name, has to leave the scene alone
    // as well.
    AcquireScrollEffectManager::getInstance()->addScrollElement(2, 1000);
    step();
    EXPECT_EQ(scene()->getChildrenCount(), children);
    // Done here because this fixture's TearDown destroys just the news manager.
    AcquireScrollEffectManager::destroyInstance();
}

} // namespace
} // namespace varnhelm::test
