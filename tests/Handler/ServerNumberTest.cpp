// Replies whose numbers sit at the edge of their type: the clock refuses seconds it cannot
// turn into milliseconds, and money and count sums stop at the int limits instead of wrapping.

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Handler/ReplyHandlerFixture.h"
#include "base/Log.h"

namespace varnhelm::test {
namespace {

constexpr const char* kReplies = "store/login_replies.json";

class ServerNumberTest : public ReplyHandlerFixture {
public:
    // Public so that the lambdas in kCalibrations, which are not members, can feed a reply through
    // the fixture.
    void feedFields(const std::string& type, const std::string& action, const std::string& fields) {
        feed(type, action, fields);
    }
};

// A reply that calibrates, with its seconds replaced.
struct Calibration {
    const char* name;
    // Both times are passed as JSON values, so a row can hold any 64-bit number or a negative one
    // without narrowing on the way.
    std::function<void(ServerNumberTest&, const Json::Value& server, const Json::Value& game)> feed;
};

// Only the two times are replaced; everything else stays as in the fixture file, so the times are
// the only thing that can get the reply refused.
Json::Value withTimes(const char* reply, const Json::Value& server, const Json::Value& game)
{
    Json::Value value = loadReply(kReplies, reply);
    value["serverTime"] = server;
    value["gameTime"] = game;
    return value;
}

const Calibration kCalibrations[] = {
    {"login", [](ServerNumberTest&, const Json::Value& s, const Json::Value& g) { feedReply(withTimes("login", s, g)); }},
    {"resync", [](ServerNumberTest&, const Json::Value& s, const Json::Value& g) { feedReply(withTimes("resync", s, g)); }},
    {"synchCityResource", [](ServerNumberTest& t, const Json::Value& s, const Json::Value& g) {
         Json::Value fields;
         // Indexing an empty Json::Value turns it into an object, so this line creates cityRes
         // along with its cid.
         fields["cityRes"]["cid"] = 205030;
         fields["serverTime"] = s;
         fields["gameTime"] = g;
         Json::StreamWriterBuilder builder;
         t.feedFields("City", "synchCityResource", Json::writeString(builder, fields));
     }},
};

TEST_F(ServerNumberTest, SecondsOutsideTheClockRangeLeaveTheClocksAsTheyWere) {
    const Json::Value kMax = Json::Value(Json::Int64(INT64_MAX));
    const Json::Value kFine = Json::Value(Json::Int64(1700000000));
    struct Times {
        Json::Value server, game;
    };
    // Each row pairs one bad time with a good one, on either side, because a single bad value must
    // keep both clocks from moving. The last row is one second past the highest accepted value,
    // 100000000000.
    const Times kRefused[] = {
        {kMax, kFine}, {kFine, kMax}, {Json::Value(Json::Int64(INT64_MIN)), kFine}, {Json::Value(-1), kFine},
        {kFine, Json::Value(-1)}, {Json::Value(Json::Int64(100000000001LL)), kFine},
    };
    for (const Calibration& reply : kCalibrations) {
        for (const Times& times : kRefused) {
            // The clocks are read again for each row, so a row is judged by its own reply and not
            // by what an earlier one did.
            const double current = controller()->getCurrentTimeMillis();
            const double game = controller()->getGameTimeMillis();
            const int64_t offset = controller()->getTimeOffset();
            // A fresh capture for each row, so the message of an earlier refusal cannot satisfy
            // this row's check.
            engine::LogCapture logs;
            reply.feed(*this, times.server, times.game);
            const std::string row = std::string(reply.name) + " " + times.server.asString() + "/" + times.game.asString();
            EXPECT_DOUBLE_EQ(controller()->getCurrentTimeMillis(), current) << row;
            EXPECT_DOUBLE_EQ(controller()->getGameTimeMillis(), game) << row;
            EXPECT_EQ(controller()->getTimeOffset(), offset) << row;
            EXPECT_TRUE(logs.contains("calibration refused")) << row;
        }
    }
}

TEST_F(ServerNumberTest, SecondsAtTheEdgesOfTheRangeCalibrate) {
    for (const Calibration& reply : kCalibrations) {
        // The two feeds swap the values, which puts each clock at both ends of the range:
        // 100000000000 seconds become 1e14 milliseconds, and 0 is a valid time. The current time
        // is allowed 5000 milliseconds of drift, while the game time must match exactly.
        reply.feed(*this, Json::Value(Json::Int64(100000000000LL)), Json::Value(0));
        EXPECT_NEAR(controller()->getCurrentTimeMillis(), 1e14, 5000) << reply.name;
        EXPECT_DOUBLE_EQ(controller()->getGameTimeMillis(), 0.0) << reply.name;
        reply.feed(*this, Json::Value(0), Json::Value(Json::Int64(100000000000LL)));
        EXPECT_NEAR(controller()->getCurrentTimeMillis(), 0.0, 5000) << reply.name;
        EXPECT_DOUBLE_EQ(controller()->getGameTimeMillis(), 1e14) << reply.name;
    }
}

// A sum of a held server number and a reply's number that passes the int range.
struct MoneyCase {
    const char* name;
    int held;
    std::string type, action, fields;
    int expected;
};

TEST_F(ServerNumberTest, MoneySumsStopAtTheIntLimits) {
    const std::string building = R"({"id": 60, "bid": 10, "level": 2, "state": 0, "xy": 131})";
    // Costs are subtracted, so a negative one is a refund: 100 + 2147483648 = 2147483748 lies
    // above INT_MAX, and -10 - 2147483647 = -2147483657 lies below INT_MIN. The purchases pass the
    // lower limit by 150 and by 90. In the reward row the first entry already reaches the limit,
    // and the second must not push the sum past it. The merchant reply names no price, so that row
    // relies on a fee of at least 50 that does not come from the reply.
    const MoneyCase kCases[] = {
        {"immediate upgrade refund", 100, "Building", "upgradeImmediately",
         R"({"building": )" + building + R"(, "goldCost": -2147483648})", INT_MAX},
        {"immediate upgrade cost", -10, "Building", "upgradeImmediately",
         R"({"building": )" + building + R"(, "goldCost": 2147483647})", INT_MIN},
        {"goods bought", INT_MIN + 100, "Shop", "buyGoods",
         R"({"mySpinCount": 1, "moneyCost": 250, "buyCount": 1, "goods": {"gid": 13, "name": "P", "count": 1}})", INT_MIN},
        {"goods bought and used", INT_MIN + 10, "Shop", "buyGoodsAndUse",
         R"({"mySpinCount": 1, "moneyCost": 100, "goods": {"gid": 60}})", INT_MIN},
        {"gold rewards", INT_MAX - 5, "Task", "getReward",
         R"({"rewardList": [{"type": 19, "sort": 1, "count": 2147483647}, {"type": 19, "sort": 1, "count": 9}]})", INT_MAX},
        {"merchant fee", INT_MIN + 50, "Market", "buyFromMerchant", R"({"cityResource": {"cid": 205030}})", INT_MIN},
    };
    for (const MoneyCase& c : kCases) {
        // The held money is set anew for each case, so no case inherits the limit reached by the
        // one before.
        store()->getUser()->money = c.held;
        feedFields(c.type, c.action, c.fields);
        EXPECT_EQ(store()->getUser()->money, c.expected) << c.name;
    }
}

TEST_F(ServerNumberTest, HeroCountsStopAtTheIntLimits) {
    // Recruiting adds one to both the city's count and the total, so both start at the upper
    // limit.
    store()->getCity()->currentCityHeroCount = INT_MAX;
    store()->setTotalHeroCount(INT_MAX);
    feedFields("Hotel", "recruitHero", R"({"newHero": {"hid": 7, "name": "Bo"}})");
    EXPECT_EQ(store()->getCity()->currentCityHeroCount, INT_MAX);
    EXPECT_EQ(store()->getTotalHeroCount(), INT_MAX);

    // Dismissing counts down, so this half starts both counts at the lower limit.
    store()->getCity()->currentCityHeroCount = INT_MIN;
    store()->setTotalHeroCount(INT_MIN);
    feedFields("Office", "dismissHero", R"({"hero": {"hid": 7, "name": "Bo"}})");
    EXPECT_EQ(store()->getCity()->currentCityHeroCount, INT_MIN);
    EXPECT_EQ(store()->getTotalHeroCount(), INT_MIN);
}

TEST_F(ServerNumberTest, UnionCountsStopAtTheIntLimit) {
    // Both counts already stand at the limit, so a plain increment on either notification would
    // overflow.
    store()->setHelpQueueCount(INT_MAX);
    store()->setGiftCount(INT_MAX);
    notify(2060);
    notify(2063);
    EXPECT_EQ(store()->getHelpQueueCount(), INT_MAX);
    EXPECT_EQ(store()->getGiftCount(), INT_MAX);
}

TEST_F(ServerNumberTest, GiftTimeFromAClockPastThe32BitSecondsSaturates) {
    // 99999999999 seconds is still inside the accepted range, so the clock really moves there. It
    // is far above 2147483647, so the gift time that the notification takes from the clock has to
    // stop at INT_MAX.
    feedFields("City", "synchCityResource",
               R"({"cityRes": {"cid": 205030}, "serverTime": 99999999999, "gameTime": 1})");
    notify(2063);
    EXPECT_EQ(store()->getMaxGiftTime(), INT_MAX);
}

} // namespace
} // namespace varnhelm::test
