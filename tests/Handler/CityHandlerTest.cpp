/*
 * Feeds city replies to the handler and checks the names, resources, soldier counts and city list
 * it leaves in the store, along with events and toasts. After login the fixture installs two hooks
 * that record ended gatherings and shown gains, then starts listening for events. Several tests
 * send the same action for the held city 205030 and for the other listed city 310040, since the
 * handler treats them differently.
 */
#include "Handler/CityHandler.h"

#include <gtest/gtest.h>

#include "Handler/HandlerFixture.h"

namespace varnhelm::test {
namespace {

class CityHandlerTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        login();
        HandlerHooks::gatherEnded.install([this](int wid) { ended.push_back(wid); });
        // Only the number of resources, the number of goods and the experience are kept, so {1, 0,
        // 9} reads as one resource, no goods and 9 experience.
        HandlerHooks::goodsGot.install([this](const HandlerHooks::ResourceList& r, const HandlerHooks::GoodsList& g,
                                              int exp) { gains.push_back({static_cast<int>(r.size()), static_cast<int>(g.size()), exp}); });
        events->listen({CityNameChanged, GatherEnded, CityDiscarded, FieldDiscarded, FieldTroopKickedBack});
    }
    std::vector<int> ended;
    std::vector<std::vector<int>> gains;
};

// The event argument tells whether the city had been renamed before: clearing the flag gives 0,
// and the first rename sets it, so the second gives 1. The new name goes to the city and its own
// list entry, not to 310040.
TEST_F(CityHandlerTest, FirstRenameRaisesFalseAndLaterOnesTrue) {
    store()->setCityRenamed(false);
    feed("City", "changeCityName", R"({"newName": "Haven"})");
    feed("City", "changeCityName", R"({"newName": "Havenest"})");
    EXPECT_EQ(events->take(), (std::vector<std::string>{"CityNameChanged(0)", "CityNameChanged(1)"}));
    EXPECT_EQ(store()->getCity()->name, "Havenest");
    EXPECT_EQ(store()->getCityListInfo(205030)->name, "Havenest");
    EXPECT_EQ(store()->getCityListInfo(310040)->name, "Keep");
    EXPECT_EQ(toasts.size(), 2u);
}

// Without a list entry for 205030 the rename is not applied to the city either.
TEST_F(CityHandlerTest, RenameWithoutAMatchingListEntryKeepsBothNames) {
    store()->removeCityListInfo(205030);
    feed("City", "changeCityName", R"({"newName": "Haven"})");
    EXPECT_EQ(store()->getCity()->name, "Harbour");
}

// The ids arrive as one comma-separated string. Each id runs the hook and raises its own event,
// but the gains belong to the whole reply and are shown once.
TEST_F(CityHandlerTest, GatheringEndedOnThreeFieldsRaisesThreeEventsAndShowsTheGainsOnce) {
    feed("City", "gatherAllFieldsEnd",
         R"({"wids": "11,22,33", "resList": [{"resourceType": 1, "count": 5}], "goodsList": [], "exp": 9})");
    EXPECT_EQ(ended, (std::vector<int>{11, 22, 33}));
    EXPECT_EQ(events->take(), (std::vector<std::string>{"GatherEnded(11)", "GatherEnded(22)", "GatherEnded(33)"}));
    EXPECT_EQ(gains, (std::vector<std::vector<int>>{{1, 0, 9}}));
}

TEST_F(CityHandlerTest, SynchronisationForAnotherCityOnlyRecalibrates) {
    const float wood = store()->getCityResource()->wood;
    feed("City", "synchCityResource", R"({"cityRes": {"cid": 310040, "wood": 1}, "serverTime": 1700100000, "gameTime": 1})");
    EXPECT_FLOAT_EQ(store()->getCityResource()->wood, wood);
    // The server time is in seconds and the clock in milliseconds; the 5000 leaves room for time
    // passing during the test.
    EXPECT_NEAR(controller()->getCurrentTimeMillis(), 1700100000.0 * 1000, 5000);
    feed("City", "synchCityResource", R"({"cityRes": {"cid": 205030, "wood": 1}, "serverTime": 1700100000, "gameTime": 1})");
    EXPECT_FLOAT_EQ(store()->getCityResource()->wood, 1.f);
}

// An empty list sets held soldiers to 0 and keeps their entry, so the pointer stays valid to read.
TEST_F(CityHandlerTest, EmptySoldierListZeroesTheHeldCounts) {
    feed("City", "getCitySoldierInfo", R"({"soldierList": [], "defenceList": [{"did": 2, "count": 0}]})");
    ASSERT_NE(store()->getSoldierOwned(1), nullptr);
    EXPECT_EQ(store()->getSoldierOwned(1)->count, 0);
    EXPECT_EQ(store()->getDefenceOwned(2)->count, 40) << "the defence list is not applied";
    // This reply spells its key differently from the one above, and the handler must read it as
    // spelled here to reach 12.
    feed("City", "getCitySoldier", R"({"soliderList": [{"sid": 1, "count": 12}]})");
    EXPECT_EQ(store()->getSoldierOwned(1)->count, 12);
}

TEST_F(CityHandlerTest, DiscardingACityMissingFromTheListStillToastsAndRaises) {
    feed("City", "discardCity", R"({"discardCity": {"cid": 999, "name": "Ghost"}})");
    EXPECT_EQ(store()->getCityCount(), 2);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"CityDiscarded(ptr)"}));
    feed("City", "discardCity", R"({"discardCity": {"cid": 310040, "name": "Keep"}})");
    EXPECT_EQ(store()->getCityListInfo(310040), nullptr);
}

// Unlike synchronisation, a levy does not compare city ids, so gold becomes 999 although the reply
// names 310040.
TEST_F(CityHandlerTest, LevyRefreshesTheShownResourcesWhateverCityItNames) {
    feed("City", "levyResource", R"({"value": 5, "cityResource": {"cid": 310040, "gold": 999}})");
    EXPECT_FLOAT_EQ(store()->getCityResource()->gold, 999.f);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].substr(0, 2), "1:");
}

} // namespace
} // namespace varnhelm::test
