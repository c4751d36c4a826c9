// The queue badges read the store's building-state summary every 0.2 s.

#include "CityBuilding/CityBuildingFixture.h"
#include "label/LabelAtlas.h"
#include "Model/DataManager.h"
#include "Model/MemBuildingState.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingQueueBadges.h"

namespace varnhelm::test {
namespace {

class QueueBadges : public CityBuildingFixture {
protected:
    // Makes a building with a fresh id, so one test can hold several of a kind, and returns its
    // badge, or null if no building was made. Through recordOut the caller gets the stored record
    // to change later.
    BuildingQueueState* badgeOf(int type, int level, MemBuilding** recordOut = nullptr) {
        MemBuilding* record = addRecord(++m_id, type, level);
        if (recordOut) *recordOut = record;
        BaseBuilding* building = makeBuilding(record);
        return building ? building->getQueueState() : nullptr;
    }
    void setSummary(const MemBuildingState& summary) { DataManager::getInstance()->setBuildingStateInfo(summary); }
    // One poll period and a frame.
    void poll() { stepSeconds(0.22); }
    int m_id = 0;
};

TEST_F(QueueBadges, MarketShowsItsTradesOfTheLevel) {
    MemBuildingState summary;
    summary.market.myCount = 0;
    setSummary(summary);
    BuildingQueueState* badge = badgeOf(13, 5);
    ASSERT_NE(dynamic_cast<MarketQueueState*>(badge), nullptr);
    poll();
    EXPECT_FALSE(badge->isVisible());

    // The local summary is only a draft: a change reaches the badge through setSummary and the
    // next poll. The text is the trade count over the building's level, 2 of 5.
    summary.market.myCount = 2;
    setSummary(summary);
    poll();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getCountLabel()->getString(), "2/5");
}

TEST_F(QueueBadges, EmbassyComesBackWithItsTroops) {
    MemBuildingState summary;
    setSummary(summary);
    BuildingQueueState* badge = badgeOf(12, 4);
    ASSERT_NE(dynamic_cast<EmbassyQueueState*>(badge), nullptr);
    poll();
    EXPECT_FALSE(badge->isVisible());
    // The count label is hidden along with the badge, so both must be shown again when troops
    // arrive; 3 troops at level 4 read 3/4.
    EXPECT_FALSE(badge->getCountLabel()->isVisible());

    summary.unionTroop.troopNum = 3;
    setSummary(summary);
    poll();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(badge->getCountLabel()->isVisible());
    EXPECT_EQ(badge->getCountLabel()->getString(), "3/4");
}

TEST_F(QueueBadges, BarrackShowsItsOwnRunningQueueElseTheIdleFace) {
    MemBuilding* record = nullptr;
    BuildingQueueState* badge = badgeOf(9, 3, &record);
    ASSERT_NE(dynamic_cast<BarrackQueueState*>(badge), nullptr);
    ASSERT_NE(badge->getIdleAnimation(), nullptr);

    struct Case {
        int xy;
        long long end;
        bool working;
    };
    // A queue belongs to the barrack whose place it names: x = 1 and y = 2 give 112, while 113 is
    // some other building.
    const int own = 100 + record->x * 10 + record->y;
    // Only a queue of its own that ends in the future counts as work; one that ended a second ago,
    // or one at another place, gives the idle face. The same badge goes through all three cases,
    // so it must also switch back from working to idle.
    for (const Case& c : {Case{own, kNow + 30, true}, Case{own, kNow - 1, false}, Case{own + 1, kNow + 30, false}}) {
        SCOPED_TRACE(testing::Message() << c.xy << " " << c.end);
        MemBuildingState summary;
        MemBuilingStateBarrack queue;
        queue.xy = c.xy;
        queue.sid = 4;
        queue.queueCount = 7;
        queue.queueLimit = 9;
        queue.state_endtime = c.end;
        summary.soldierQueue.push_back(queue);
        setSummary(summary);
        DataManager::getInstance()->getBuildingStateInfo()->soldierQueue = summary.soldierQueue;
        poll();
        EXPECT_TRUE(badge->isVisible());
        EXPECT_EQ(badge->getContent()->isVisible(), c.working);
        EXPECT_EQ(badge->getIdleAnimation()->isVisible(), !c.working);
        if (c.working) {
            // The barrack takes its limit from the queue, not from its level: 7/9 at level 3.
            EXPECT_EQ(badge->getCountLabel()->getString(), "7/9");
        }
    }
}

TEST_F(QueueBadges, CollegeWithoutSummaryShowsTheIdleFace) {
    BuildingQueueState* badge = badgeOf(7, 2);
    ASSERT_NE(dynamic_cast<CollegeQueueState*>(badge), nullptr);
    // This test sets no summary, so the poll has to manage without one and fall back to the idle
    // face.
    poll();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FALSE(badge->getContent()->isVisible());
}

// The switch is read when the badge is made; later changes come through the ground.
TEST_F(QueueBadges, StoredSwitchAndStartedUpgradeHideWithinAPoll) {
    MemBuildingState summary;
    summary.market.myCount = 1;
    summary.woundedNum = 2;
    setSummary(summary);
    // Despite the key's name, a stored true closes the badges: this one stays hidden although
    // there are wounded to show.
    prefs->setBoolean("is_show_buildingstate", true);
    BuildingQueueState* switchedOff = badgeOf(8, 2);
    poll();
    EXPECT_TRUE(switchedOff->isSettingClose());
    EXPECT_FALSE(switchedOff->isVisible());

    // The first badge keeps the value it was made with; only the two made after this line read
    // false.
    prefs->setBoolean("is_show_buildingstate", false);
    MemBuilding* marketRecord = nullptr;
    BuildingQueueState* market = badgeOf(13, 2, &marketRecord);
    BuildingQueueState* school = badgeOf(8, 2);
    poll();
    ASSERT_TRUE(market->isVisible());
    ASSERT_TRUE(school->isVisible());

    // Only the market's record is changed, and its badge reads the state from there at the next
    // poll. The other badge must stay, as its own building is not being upgraded.
    marketRecord->state = 1;
    poll();
    EXPECT_FALSE(market->isVisible());
    EXPECT_TRUE(school->isVisible());
}

TEST_F(QueueBadges, BadgeFollowsItsBuildingAndLeavesWithIt) {
    MemBuilding* record = addRecord(1, 13, 2);
    BaseBuilding* building = makeBuilding(record, engine::Point(100, 200));
    BuildingQueueState* badge = building->getQueueState();
    ASSERT_NE(badge, nullptr);
    // The badge stands 38 above its building: 200 gives 238, and 60 gives 98 after the move. It
    // follows within setPosition, as no frame runs in between.
    EXPECT_EQ(badge->getPosition(), engine::Point(100, 238));
    building->setPosition(engine::Point(50, 60));
    EXPECT_EQ(badge->getPosition(), engine::Point(50, 98));
    // The badge is a child of the label layer, not of the building, so removing the building does
    // not take it along by itself; the building has to remove it.
    EXPECT_EQ(badge->getParent(), labels);
    building->removeFromParent();
    EXPECT_EQ(countLabelChildren<BuildingQueueState>(), 0);
    // Runs one more poll period after the removal, so a timer still working for the removed pair
    // would show itself here.
    poll();
}

} // namespace
} // namespace varnhelm::test
