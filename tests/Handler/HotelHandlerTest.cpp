#include "Handler/HotelHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyTable.h"

namespace varnhelm::test {
namespace {

class HotelHandlerTest : public ReplyTableTest {
protected:
    const char* file() const override { return "hotel_replies.json"; }
    void prepare() override {
        store()->getCity()->currentCityHeroCount = 3;
        store()->getCity()->currentCityCaptiveHeroCount = 1;
        store()->setTotalHeroCount(7);
        store()->getUser()->money = 900;
        store()->getUser()->prestige = 40;
    }
    // "heroes <in the city>/<captives> of <total>, user <name> <uid> <gold> <prestige>".
    std::string probe() override {
        const MemCity* city = store()->getCity();
        const MemUser* user = store()->getUser();
        return "heroes " + std::to_string(city->currentCityHeroCount) + "/" +
               std::to_string(city->currentCityCaptiveHeroCount) + " of " + std::to_string(store()->getTotalHeroCount()) +
               ", user " + user->name + " " + std::to_string(user->uid) + " " + std::to_string(user->money) + " " +
               std::to_string(user->prestige);
    }
};

TEST_P(HotelHandlerTest, ReplyLeavesItsEffects) {
    runCase();
}

const std::string kBefore = "heroes 3/1 of 7, user Ann 501 900 40";
const std::string kOneMore = "heroes 4/1 of 8, user Ann 501 900 40";

INSTANTIATE_TEST_SUITE_P(
    Table, HotelHandlerTest,
    ::testing::Values(
        ReplyCase{"resetRecruitHero", kBefore, {}, {}, {"1:recruits reset"}},
        ReplyCase{"recruitHero", kOneMore, {}, {kSync}, {"1:recruited Sten"}, {"recruit_a_hero"}},
        // A refused recruit counts no hero and tells the tutorial nothing.
        ReplyCase{"recruitRefused", kBefore, {}, {}, {"2:hall full"}},
        ReplyCase{"getStarHero", kBefore, {}, {}, {}},
        // The star hero's reply carries the player too, but only the hero counts change.
        ReplyCase{"recruitStarHero", kOneMore, {}, {}, {"1:recruited Hild"}, {}, {}, {"RECRUIT_STARHERO"}},
        ReplyCase{"getRumorList", kBefore, {}, {}, {}},
        ReplyCase{"getRumor", kBefore, {}, {}, {}},
        // An inquiry is paid for: the player's record is the server's afterwards.
        ReplyCase{"askDetail", "heroes 3/1 of 7, user Ann 501 250 90", {}, {kSync}, {"1:asked"}, {}, {},
                  {"INQUIRE_LEGENDHERO"}}),
    replyCaseName);

TEST_F(HotelHandlerTest, RecruitsCountWithoutACapOrFloor) {
    store()->getCity()->currentCityHeroCount = -1;
    store()->setTotalHeroCount(0);
    feedFixture("handlers/hotel_replies.json", "recruitHero");
    feedFixture("handlers/hotel_replies.json", "recruitStarHero");
    EXPECT_EQ(store()->getCity()->currentCityHeroCount, 1);
    EXPECT_EQ(store()->getTotalHeroCount(), 2);
}

} // namespace
} // namespace varnhelm::test
