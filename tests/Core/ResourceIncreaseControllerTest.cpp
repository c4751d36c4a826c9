/*
 * Steps the resource growth controller on a hand-driven clock and checks how stocks change each
 * second and when sync requests go out. The fixture puts one city with caps of 1000 into the
 * shared DataManager, installs a seeded random source and records the clock at each request handed
 * to the network manager. A test sets amounts and rates, calls reset to fix the starting time,
 * then steps the clock and reads the same shared record back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "Core/GameController.h"
#include "Service/ResourceIncreaseController.h"
#include "Model/DataManager.h"
#include "Net/NetSocketManager.h"
#include "Protocol/CityMessages.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

constexpr int kCity = 1012;

class ResourceGrowthTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NetSocketManager::getInstance()->setSendObserver([this](const std::shared_ptr<AppMessage>& m) {
            // A foreign message gives null here, and ASSERT_NE then leaves the lambda before sync
            // is dereferenced.
            auto* sync = dynamic_cast<Protocol::City::SynchCityResourceRequest*>(m.get());
            ASSERT_NE(sync, nullptr);
            EXPECT_EQ(sync->cityId, kCity);
            syncs.push_back(now);
        });
        growth = controller()->getResourceIncreaseController();
        growth->setRandomSource([this] { return static_cast<long>(random()); });
        DataManager::getInstance()->getCity()->cid = kCity;
        res = DataManager::getInstance()->getCityResource();
        res->foodMax = res->woodMax = res->rockMax = res->ironMax = res->goldMax = 1000;
    }
    // One growth step a second from the last reset.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            now += 1000;
            growth->checkPerFrame(now, 1000.0);
        }
    }

    std::mt19937 random{20261226};
    int64_t now = 0;
    std::vector<int64_t> syncs;
    ResourceIncreaseController* growth = nullptr;
    MemCityResource* res = nullptr;
};

TEST_F(ResourceGrowthTest, HourlyRatesGrowWholeUnits) {
    struct Case {
        float amount, rate;
        std::vector<float> perSecond;
    };
    const Case cases[] = {
        {100, 3600, {101, 102, 103}},
        {100, 1800, {100, 101, 101, 102}},
        {999, 5400, {999, 999, 999}},  // each second's total passes the cap and the fraction is dropped
        {2, -3600, {1, 0, 0}},
        {1, -7200, {0, 0}},
    };
    // A new controller for each case carries no fraction over from the last. At 1800 an hour half
    // a unit comes each second: 100.5 shows as 100, then 101, 101.5 as 101, then 102.
    for (const Case& c : cases) {
        ResourceIncreaseController fresh;
        res->food = c.amount;
        res->foodAdd = c.rate;
        fresh.reset(0);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.perSecond.size(); ++i) {
            fresh.checkPerFrame(static_cast<int64_t>(i + 1) * 1000, 1000.0);
            seen.push_back(res->food);
        }
        EXPECT_EQ(seen, c.perSecond) << "rate " << c.rate << " from " << c.amount;
    }
}

TEST_F(ResourceGrowthTest, EachResourceUsesItsOwnRate) {
    res->food = res->wood = res->rock = res->iron = res->gold = 10;
    res->foodAdd = 7200;
    res->foodArmyUse = 3600;
    res->woodAdd = 3600 * 2;
    res->rockAdd = 3600 * 3;
    res->ironAdd = 3600 * 4;
    // tax 10 % of 4,000 people at rate 100 % is 400 an hour, less 400 of hero pay: none.
    res->tax = 10;
    res->people = 4000;
    res->goldRate = 100;
    // The fee is negative, -17600, so gold nets 400 + 17600 = 18000 an hour, or 5 a second: 10
    // becomes 20 after two steps.
    res->heroFee = 400 - 3600 * 5;
    growth->reset(0);
    seconds(2);
    EXPECT_EQ(res->food, 12);
    EXPECT_EQ(res->wood, 14);
    EXPECT_EQ(res->rock, 16);
    EXPECT_EQ(res->iron, 18);
    EXPECT_EQ(res->gold, 20);
}

TEST_F(ResourceGrowthTest, SyncGapStaysWithinFifteenToFortyFiveSeconds) {
    growth->toggleNetSync(true);
    growth->reset(0);
    seconds(3600);
    // With gaps of at most 45 seconds an hour holds at least 80 requests; without this check the
    // loop below would pass on an empty list.
    ASSERT_GT(syncs.size(), 60u);
    int64_t last = 0;
    for (int64_t at : syncs) {
        EXPECT_GE(at - last, 15000);
        EXPECT_LE(at - last, 45000);
        last = at;
    }
}

TEST_F(ResourceGrowthTest, ScheduleTakesExtremesOfTheRandomSource) {
    // The modulus 30001 makes the 45 second end reachable: 30000 gives 46000, 30001 wraps to
    // 16000, and 123456 leaves 3452, so 19452.
    for (long r : {0L, 30000L, 30001L, 123456L}) {
        growth->setRandomSource([r] { return r; });
        growth->setNextResouceSyncTime(1000);
        EXPECT_EQ(growth->getNextSyncTime(), 1000 + 15000 + r % 30001) << r;
    }
}

TEST_F(ResourceGrowthTest, WithSyncOffNoRequestButTheScheduleMovesOn) {
    growth->reset(0);
    const int64_t first = growth->getNextSyncTime();
    // 46 seconds outlast the longest gap, so the first due time passes whatever the random source
    // drew.
    seconds(46);
    EXPECT_TRUE(syncs.empty());
    EXPECT_GT(growth->getNextSyncTime(), first);
}

TEST_F(ResourceGrowthTest, SyncResourceAsksNowAndRestartsTheGap) {
    // An explicit syncResource sends even with periodic syncing off. A random value of 0 pins the
    // new gap to 15000, counted from the controller's clock and not from now.
    growth->toggleNetSync(false);
    growth->setRandomSource([] { return 0L; });
    growth->syncResource();
    EXPECT_EQ(syncs.size(), 1u);
    EXPECT_EQ(growth->getNextSyncTime(),
              static_cast<int64_t>(controller()->getCurrentTimeMillis()) + 15000);
}

}  // namespace
}  // namespace varnhelm::test
