/*
 * Checks the Goods messages: the JSON that requests send, the class the registry picks for a
 * reply, and what the decoded replies hold. The first two tests need no samples; the rest share a
 * fixture that loads them and turns a named sample into its reply object. Many expected values are
 * taken from the sample itself, so changing the sample changes both sides of the comparison. Some
 * members keep a part of the reply as raw JSON, and those are compared as whole values.
 */
#include "CatalogueCases.h"
#include "Protocol/GoodsMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace Protocol::Goods;
using catalogue::request;

// Shared by the plain tests and the fixture alike; it is ready before the first of them runs and
// holds only the Goods messages.
const std::unique_ptr<MessageRegistry> g_registry = catalogue::registryOf({&registerMessages});

// The rows fix the argument order, which is not the same for similar requests:
// UseTrainerRequest(70, 7, 1) starts with the gid, while UseRapidMarchRequest(31, 80) has the tid
// first and the gid second.
TEST(GoodsMessages, RequestsTravelWithTheirFields)
{
    // UseMojiaGoodsRequest(1002, 1, 3, 4, 0, 60) goes out as cityId 1002, inner 1, x 3, y 4,
    // useType 0 and gid 60. A list of ids is joined with commas into one string, and an empty list
    // still sends its key with an empty string. A speedType of 0 is sent too.
    cattest::checkRequests({
        {request<UseGoodsRequest>(12, 1002), R"({"action":"useGoods","cityId":1002,"gid":12,"type":"Goods"})"},
        {request<GetSingleGoodsRequest>(24), R"({"action":"getSingleGoods","gid":24,"type":"Goods"})"},
        {request<GetGoodsByGidsRequest>(std::vector<int>{12, 24, 82}),
         R"({"action":"getGoodsByGids","gids":"12,24,82","type":"Goods"})"},
        {request<GetGoodsByGidsRequest>(std::vector<int>{}), R"({"action":"getGoodsByGids","gids":"","type":"Goods"})"},
        {request<GetMojiaGoodsRequest>(), R"({"action":"getMojiaGoods","type":"Goods"})"},
        {request<UseMojiaGoodsRequest>(1002, 1, 3, 4, 0, 60),
         R"({"action":"useMojiaGoods","cityId":1002,"gid":60,"inner":1,"type":"Goods","useType":0,"x":3,"y":4})"},
        {request<GetTrainersRequest>(), R"({"action":"getXunlianshiGoods","type":"Goods"})"},
        {request<UseTrainerRequest>(70, 7, 1), R"({"action":"useXunlianshi","gid":70,"qid":7,"type":"Goods",
            "useType":1})"},
        {request<GetRapidMarchRequest>(), R"({"action":"getJiXingjunGoods","type":"Goods"})"},
        {request<UseRapidMarchRequest>(31, 80), R"({"action":"useJiXingjun","gid":80,"tid":31,"type":"Goods"})"},
        {request<GetProductSpeedGoodsRequest>(5), R"({"action":"getProductSpeedGoods","speedType":5,"type":"Goods"})"},
        {request<GetProductSpeedGoodsRequest>(0), R"({"action":"getProductSpeedGoods","speedType":0,"type":"Goods"})"},
        {request<GetHeroExpGoodsListRequest>(), R"({"action":"getHeroExpGoodsList","type":"Goods"})"},
        {request<UseAddHeroExpBookRequest>(501, 100),
         R"({"action":"useAddHeroExpBook","gid":100,"hid":501,"type":"Goods"})"},
        {request<UseHeroBufferGoodsRequest>(1002, 501, 90),
         R"({"action":"useHeroBufferGoods","cityId":1002,"gid":90,"hid":501,"type":"Goods"})"},
        {request<ChangeCityPositionRequest>(3), R"({"action":"changeCityPosition","province":3,"type":"Goods"})"},
        {request<ChangeCityPositionPointingRequest>(400, 250),
         R"({"action":"changeCityPositionPointing","type":"Goods","xpos":400,"ypos":250})"},
        {request<UseFireBarrelRequest>(15), R"({"action":"useFireBarrel","buildingId":15,"type":"Goods"})"},
    });
}

// Some class names differ from the action they answer to, as GetTrainersResponse does from
// getXunlianshiGoods, so the table is the place to see which belongs to which. The last three
// actions have no request in the test above.
TEST(GoodsMessages, FactoryKnowsEveryReply)
{
    catalogue::expectPairs(*g_registry, {
        {"Goods", "useGoods", typeid(UseGoodsResponse)},
        {"Goods", "getSingleGoods", typeid(GetSingleGoodsResponse)},
        {"Goods", "getGoodsByGids", typeid(GetGoodsByGidsRespons)},
        {"Goods", "getMojiaGoods", typeid(GetMojiaGoodsResponse)},
        {"Goods", "useMojiaGoods", typeid(UseMojiaGoodsResponse)},
        {"Goods", "getXunlianshiGoods", typeid(GetTrainersResponse)},
        {"Goods", "useXunlianshi", typeid(UseTrainerResponse)},
        {"Goods", "getJiXingjunGoods", typeid(GetRapidMarchResponse)},
        {"Goods", "useJiXingjun", typeid(UseRapidMarchResponse)},
        {"Goods", "getProductSpeedGoods", typeid(GetProductSpeedGoodsResponse)},
        {"Goods", "getHeroExpGoodsList", typeid(GetHeroExpGoodsListResponse)},
        {"Goods", "useAddHeroExpBook", typeid(UseAddHeroExpBookResponse)},
        {"Goods", "useHeroBufferGoods", typeid(UseHeroBufferGoodsResponse)},
        {"Goods", "changeCityPosition", typeid(ChangeCityPositionResponse)},
        {"Goods", "changeCityPositionPointing", typeid(ChangeCityPositionPointingResponse)},
        {"Goods", "useFireBarrel", typeid(UseFireBarrelResponse)},
        {"Goods", "getTuiEnLingGoods", typeid(GetTuiEnLingGoodsResponse)},
        {"Goods", "useTuiEnLing", typeid(UseTuiEnLingGoodsResponse)},
        {"Goods", "changeUserFlagchar", typeid(ChangeUserFlagCharResponse)},
    });
    catalogue::expectEmptyRepliesDecode(*g_registry);
}

// A fixture of its own, so the two tests above run without loading the sample file.
class GoodsReplies : public ::testing::Test {
protected:
    // Decodes the sample anew on each call, so two calls with the same name give separate objects.
    // T must be the class registered for the action in that sample.
    template <class T>
    std::shared_ptr<T> reply(const char* name)
    {
        return catalogue::responseOf<T>(*g_registry, replies[name]);
    }

    const Json::Value replies = catalogue::loadReplies("goods_replies.json");
};

// The value of a used item can be an object, an array or a number, so it is kept as JSON and
// compared with the sample as it stands. The whole reply is kept in data as well. A message or
// goods record that was not sent leaves "" and gid 0.
TEST_F(GoodsReplies, UseGoodsHoldsValueAsItCameAndMessageOnlyWhenSent)
{
    const char* const names[] = {"useGoodsObject", "useGoodsArray", "useGoodsNumber"};
    for (const char* name : names) {
        auto r = reply<UseGoodsResponse>(name);
        ASSERT_NE(r, nullptr) << name;
        EXPECT_EQ(r->value, replies[name]["value"]) << name;
        EXPECT_EQ(r->data, replies[name]) << name;
        EXPECT_EQ(r->itemType, replies[name]["itemType"].asInt()) << name;
    }
    EXPECT_EQ(reply<UseGoodsResponse>("useGoodsObject")->msg, "Morale restored");
    EXPECT_EQ(reply<UseGoodsResponse>("useGoodsObject")->goods.count, 4);
    EXPECT_EQ(reply<UseGoodsResponse>("useGoodsArray")->msg, "");
    EXPECT_EQ(reply<UseGoodsResponse>("useGoodsNumber")->goods.gid, 0);
}

TEST_F(GoodsReplies, GoodsListsKeepArrayOrder)
{
    // The ids come from a function, so a reply is decoded when its case runs and not while the
    // table is being built.
    struct Case {
        const char* name;
        std::function<std::vector<int>()> gids;
    };
    // Some replies hold their goods through unique_ptr and others by value. These two helpers
    // reduce both to a list of ids, so that one loop can compare them all.
    auto owned = [](const std::vector<std::unique_ptr<MemGood>>& list) {
        std::vector<int> gids;
        for (const auto& g : list)
            gids.push_back(g->gid);
        return gids;
    };
    auto byValue = [](const std::vector<MemGood>& list) {
        std::vector<int> gids;
        for (const MemGood& g : list)
            gids.push_back(g.gid);
        return gids;
    };
    // The lambdas capture by reference, which holds because the table is used only inside this
    // test. The temporary reply lives until the helper has copied the ids out.
    const Case cases[] = {
        {"getGoodsByGids", [&] { return byValue(reply<GetGoodsByGidsRespons>("getGoodsByGids")->goodsList); }},
        {"getMojiaGoods", [&] { return owned(reply<GetMojiaGoodsResponse>("getMojiaGoods")->goodsList); }},
        {"getXunlianshiGoods", [&] { return owned(reply<GetTrainersResponse>("getXunlianshiGoods")->goodsList); }},
        {"getJiXingjunGoods", [&] { return owned(reply<GetRapidMarchResponse>("getJiXingjunGoods")->goodsList); }},
        {"getProductSpeedGoods",
         [&] { return owned(reply<GetProductSpeedGoodsResponse>("getProductSpeedGoods")->goodsList); }},
        {"getHeroExpGoodsList",
         [&] { return byValue(reply<GetHeroExpGoodsListResponse>("getHeroExpGoodsList")->goodsList); }},
        {"getTuiEnLingGoods", [&] { return owned(reply<GetTuiEnLingGoodsResponse>("getTuiEnLingGoods")->goodsList); }},
    };
    for (const Case& c : cases) {
        // The expected ids are read from the sample in array order. Comparing whole vectors
        // catches a missing, extra or moved entry.
        std::vector<int> expected;
        for (const Json::Value& g : replies[c.name]["goodsList"])
            expected.push_back(g["gid"].asInt());
        EXPECT_EQ(c.gids(), expected) << c.name;
    }
}

TEST_F(GoodsReplies, SecondGoodsByGidsReplyReplacesTheList)
{
    // One object decodes two replies in turn, which reply() never does. The second list must take
    // the place of the first: one entry with gid 5 remains, where appending would leave the old
    // ones in front of it.
    GetGoodsByGidsRespons r;
    Json::Value first(replies["getGoodsByGids"]);
    Json::Value second(replies["getGoodsByGidsOne"]);
    ASSERT_TRUE(r.decode(first));
    ASSERT_TRUE(r.decode(second));
    ASSERT_EQ(r.goodsList.size(), 1u);
    EXPECT_EQ(r.goodsList[0].gid, 5);
}

// The queue is held as raw JSON, so its fields are read by key, as with qid 7, while the goods
// beside it become a typed record.
TEST_F(GoodsReplies, SpeedUpsKeepTheQueueAsItCame)
{
    auto mojia = reply<UseMojiaGoodsResponse>("useMojiaGoods");
    auto trainer = reply<UseTrainerResponse>("useXunlianshi");
    ASSERT_TRUE(mojia && trainer);
    EXPECT_EQ(mojia->useType, 1);
    EXPECT_EQ(mojia->queue, replies["useMojiaGoods"]["queue"]);
    EXPECT_EQ(mojia->goods.gid, 60);
    EXPECT_EQ(trainer->useType, 0);
    EXPECT_EQ(trainer->queue["qid"].asInt(), 7);
    EXPECT_EQ(trainer->goods.gid, 70);
}

// The troop data is nested twice: the outer record adds the city name to an inner troop that holds
// the id and end time. The queue of the same reply stays raw JSON.
TEST_F(GoodsReplies, RapidMarchFillsTroopRecordAndKeepsQueue)
{
    auto r = reply<UseRapidMarchResponse>("useJiXingjun");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->troop.troop.id, 31);
    EXPECT_EQ(r->troop.troop.endtime, 1700000500);
    EXPECT_EQ(r->troop.fromcity, "Tarn");
    EXPECT_EQ(r->queue, replies["useJiXingjun"]["queue"]);

    // An object that decoded nothing starts with id 0 and a null queue, so the values above can
    // only have come from the reply.
    UseRapidMarchResponse fresh;
    EXPECT_EQ(fresh.troop.troop.id, 0);
    EXPECT_TRUE(fresh.queue.isNull());
}

// Each of these replies has few fields, so one check per reply does, except for useTuiEnLing,
// whose three values are read from one decoded object.
TEST_F(GoodsReplies, HeroCityAndFlagRepliesReadTheirFields)
{
    EXPECT_EQ(reply<UseAddHeroExpBookResponse>("useAddHeroExpBook")->hero.exp, 1200);
    EXPECT_EQ(reply<UseHeroBufferGoodsResponse>("useHeroBufferGoods")->hero.hid, 502);
    EXPECT_EQ(reply<ChangeCityPositionResponse>("changeCityPosition")->targetCid, 250400);
    EXPECT_EQ(reply<ChangeCityPositionPointingResponse>("changeCityPositionPointing")->targetCid, 7007);
    EXPECT_EQ(reply<UseFireBarrelResponse>("useFireBarrel")->buildingId, 15);
    auto token = reply<UseTuiEnLingGoodsResponse>("useTuiEnLing");
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->nobility, 4);
    EXPECT_EQ(token->gid, 117);
    // This end time does not fit in 32 bits, unlike the troop's 1700000500 above, so it needs a
    // 64-bit member.
    EXPECT_EQ(token->userBufer.endtime, 1700003600000LL);
    // The two bytes are one character in UTF-8; the member has to hold text, as a single char
    // would cut it in half.
    EXPECT_EQ(reply<ChangeUserFlagCharResponse>("changeUserFlagchar")->newchar, "\xC3\x98");
}

} // namespace
