/*
 * Exercises notifications, which all share one type and action and are told apart only by the
 * number in notifyType. A table sends one fixture per notification through the common reply check
 * and then confirms that the object reports the code it was made from. The remaining tests cover
 * codes that have no class, a flag for an optional record, and values that are flat, wide or
 * empty. Fixtures are written inline and decoded from text, so no stored reply document is
 * involved.
 */
#include "CatalogueTestSupport.h"
#include "Protocol/NotifyMessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Protocol::Notify;

// Builds a complete message from a code and the rest of its JSON. The code is turned into text by
// the preprocessor, so it must be written as a literal number; a variable would insert its own
// name. The second argument has to close the object and, if it adds fields, begin with a comma:
// N(1901, "}") gives an object with just the three envelope keys. Commas inside the string literal
// do not split the macro arguments.
#define N(code, rest) R"({"type":"Notify","action":"Notify","notifyType":)" #code rest

TEST(NotifyMessages, NotificationsRoundTripTheirFixtures)
{
    // One row per notification: class, field list and fixture. Some classes share a list, such as
    // UserAndTarget for 1001 and 1003 and TroopReply for 2023 and 2058, so a change to a shared
    // list affects several rows. VH_NO_FIELDS marks notifications whose arrival is the whole
    // message.
    const cattest::ReplyCase cases[] = {
        CT_REPLY(WarResponse, VH_FIELDS_Notify_UserAndTarget, N(1001, R"(,"user":"Ann","targetUser":"Bob"})")),
        CT_REPLY(UseGoodResponse, VH_FIELDS_Notify_UseGoodResponse,
                 N(1002, R"(,"userName":"Ann","useGoods":{"gid":5,"count":1},
                     "getGoodsList":[{"gid":6,"count":2},{"gid":7,"count":3}]})")),
        CT_REPLY(InvadeResponse, VH_FIELDS_Notify_UserAndTarget, N(1003, R"(,"user":"Cy","targetUser":"Di"})")),
        CT_REPLY(UnionWarResponse, VH_FIELDS_Notify_UnionWarResponse,
                 N(1004, R"(,"fromUnion":"North","targetUnion":"South"})")),
        CT_REPLY(SysAnnounceResponse, VH_FIELDS_Notify_SysAnnounceResponse,
                 N(1008, R"(,"announceList":[{"content":"Hello","round":2}]})")),
        CT_REPLY(CityAttackedResponse, VH_NO_FIELDS, N(1901, "}")),
        CT_REPLY(TroopUseJiXingJunResponse, VH_NO_FIELDS, N(1902, "}")),
        CT_REPLY(TaskResponse, VH_FIELDS_Notify_TaskResponse, N(2001, R"(,"taskComplete":3})")),
        CT_REPLY(GoodsExpireResponse, VH_FIELDS_Notify_GoodsExpireResponse,
                 N(2002, R"(,"goodsList":[{"gid":117,"name":"Seal"}]})")),
        CT_REPLY(ReportResponse, VH_FIELDS_Notify_ReportResponse, N(2003, R"(,"title":4})")),
        CT_REPLY(EmailResponse, VH_NO_FIELDS, N(2004, "}")),
        CT_REPLY(QueueResponse, VH_FIELDS_Notify_QueueResponse,
                 N(2005, R"(,"queueType":1,"queue":{"qid":9,"sid":3,"stateEndTime":1700000000}})")),
        CT_REPLY(EnemyTroopResponse, VH_FIELDS_Notify_EnemyTroopResponse,
                 N(2006, R"(,"enemyTroopCount":2,"cityId":1012})")),
        CT_REPLY(HeroLevelUpResponse, VH_FIELDS_Notify_HeroLevelUpResponse,
                 N(2007, R"(,"heroName":"Eda","heroLevel":12,"heroCityId":1012,"heroId":314})")),
        CT_REPLY(TrickUsedResponse, VH_FIELDS_Notify_TrickUsedResponse,
                 N(2008, R"(,"trick":{"id":3,"cost":10},"cityId":1012,"targetUid":90001,"troop":{"id":41,"state":1}})")),
        CT_REPLY(DefenceCityInvadedResponse, VH_FIELDS_Notify_DefenceCityInvadedResponse,
                 N(2009, R"(,"invadeCity":{"cid":1013,"name":"Lost"},"remainCityCount":1})")),
        CT_REPLY(InvadeCitySuccessResponse, VH_FIELDS_Notify_InvadeCitySuccessResponse,
                 N(2010, R"(,"invadeCity":{"cid":1014,"name":"Won"}})")),
        CT_REPLY(TradeCompleteResponse, VH_NO_FIELDS, N(2011, "}")),
        CT_REPLY(War2UserResponse, VH_FIELDS_Notify_War2UserResponse, N(2022, R"(,"war":{"anotherName":"Bob"}})")),
        CT_REPLY(TroopKickBackResponse, VH_FIELDS_Notify_TroopReply, N(2023, R"(,"troop":{"id":43,"state":3}})")),
        CT_REPLY(TroopCombineResponse, VH_FIELDS_Notify_TroopCombineResponse,
                 N(2024, R"(,"combineTroop":{"id":44},"delTroopId":45})")),
        CT_REPLY(UnionApplyResponse, VH_FIELDS_Notify_UnionApplyResponse,
                 N(2025, R"(,"applyMemberCount":3,"applyUserName":"Fay"})")),
        CT_REPLY(UnionInviteResponse, VH_FIELDS_Notify_UnionInviteResponse,
                 N(2027, R"(,"unionInvitedCount":1,"unionName":"North"})")),
        CT_REPLY(BattleStartResponse, VH_FIELDS_Notify_BattleStartResponse,
                 N(2028, R"(,"targetCid":1013,"battle":{"battleId":8,"attackUid":1}})")),
        CT_REPLY(BattleNewRoundResponse, VH_FIELDS_Notify_BattleNewRoundResponse,
                 N(2029, R"(,"battleId":8,"round":3,"nextRoundTime":1700000030})")),
        CT_REPLY(BattleEndResponse, VH_FIELDS_Notify_BattleEndResponse,
                 N(2030, R"(,"reportId":99,"battleId":8,"result":{"result":1,"attackName":"Ann"}})")),
        CT_REPLY(UserStateChangeResponse, VH_FIELDS_Notify_UserStateChangeResponse, N(2040, R"(,"state":2})")),
        CT_REPLY(FieldTroopDieResponse, VH_FIELDS_Notify_FieldTroopDieResponse, N(2041, R"(,"troopIds":"12,40,7"})")),
        CT_REPLY(RankChangeResponse, VH_FIELDS_Notify_RankChangeResponse, N(2042, R"(,"rank":17})")),
        CT_REPLY(HeroCountChangeResponse, VH_FIELDS_Notify_HeroCountChangeResponse,
                 N(2043, R"(,"currentCityHeroCount":4,"currentCityCaptiveHeroCount":1,"totalHeroCount":9,
                     "currentCid":1012})")),
        CT_REPLY(ResistBattleTroopsResponse, VH_FIELDS_Notify_ResistBattleTroopsResponse,
                 N(2044, R"(,"troops":[{"id":46},{"id":47}]})")),
        CT_REPLY(MaxBuildingQueueResponse, VH_FIELDS_Notify_MaxBuildingQueueResponse,
                 N(2045, R"(,"cityId":1012,"maxBuildingQueue":2,"buildingQueueEndtime":4294967296123})")),
        CT_REPLY(TroopBackInMutinyResponse, VH_FIELDS_Notify_TroopBackInMutinyResponse,
                 N(2046, R"(,"troopList":[{"id":48,"state":3}]})")),
        CT_REPLY(HeroExpChangeResponse, VH_FIELDS_Notify_HeroExpChangeResponse,
                 N(2048, R"(,"expAdd":50,"fromName":"Drill","fromType":2,"cityName":"Tarn","heroName":"Eda"})")),
        CT_REPLY(NewDayClearResponse, VH_NO_FIELDS, N(2049, "}")),
        CT_REPLY(PrestigeChangedResponse, VH_FIELDS_Notify_PrestigeChangedResponse, N(2050, R"(,"prestige":700})")),
        CT_REPLY(MoneyChangedResponse, VH_FIELDS_Notify_MoneyChangedResponse, N(2051, R"(,"money":1234})")),
        CT_REPLY(UnionRelationApplyCountRespons, VH_FIELDS_Notify_UnionRelationApplyCountRespons,
                 N(2052, R"(,"applyRelationCount":2})")),
        CT_REPLY(UnionMemberApplyCountRespons, VH_FIELDS_Notify_UnionMemberApplyCountRespons,
                 N(2053, R"(,"applyMemberCount":5})")),
        CT_REPLY(UnionEnterResponse, VH_NO_FIELDS, N(2054, "}")),
        CT_REPLY(UnionKickedResponse, VH_NO_FIELDS, N(2055, "}")),
        CT_REPLY(BuildingLevelUpResponse, VH_FIELDS_Notify_BuildingLevelUpResponse,
                 N(2056, R"(,"prestigeAdd":20,"bid":6})")),
        CT_REPLY(TroopAfterWaitBattleResponse, VH_FIELDS_Notify_TroopReply, N(2058, R"(,"troop":{"id":49}})")),
        CT_REPLY(UnionHelpRespons, VH_FIELDS_Notify_UnionHelpRespons,
                 N(2059, R"(,"helpType":1,"whoHelp":"Gus","buildingList":[{"id":77,"level":2}],
                     "technicList":[{"id":5,"tid":31}]})")),
        CT_REPLY(UnionHelpCountAddRespons, VH_NO_FIELDS, N(2060, "}")),
        CT_REPLY(UnionHelpCountDelRespons, VH_NO_FIELDS, N(2061, "}")),
        CT_REPLY(TargetFinishRespons, VH_NO_FIELDS, N(2062, "}")),
        CT_REPLY(ReceiveNewUnionGiftRespons, VH_NO_FIELDS, N(2063, "}")),
        CT_REPLY(ForbidChatResponse, VH_NO_FIELDS, N(3001, "}")),
        CT_REPLY(WoundedChangedResponse, VH_NO_FIELDS, N(4001, "}")),
        CT_REPLY(UnionTroopChangedResponse, VH_NO_FIELDS, N(4002, "}")),
    };
    // Guards against a row being lost or added unnoticed. A new notification needs its row and
    // this number changed together. As an EXPECT, it still lets the rows below run.
    EXPECT_EQ(std::size(cases), 51u);
    for (const auto& c : cases) {
        // A fatal assertion inside this helper returns only from the helper, so the loop body goes
        // on and decodes the fixture again for the code check.
        cattest::checkReply(c);
        // The cast goes to the common base, because getNotifyType is all that is needed and the
        // rows have different classes.
        auto m = std::dynamic_pointer_cast<NotifyResponse>(cattest::receiveText(c.fixture));
        ASSERT_NE(m, nullptr) << c.name;
        // Compares the code held by the object with the one in its own fixture. For rows without
        // fields, such as 1901 and 1902, there are no field values to tell two notifications
        // apart, so the class and this code carry the check.
        EXPECT_EQ(m->getNotifyType(), JsonRead::getInt(cattest::parse(c.fixture), "notifyType")) << c.name;
    }
}

TEST(NotifyMessages, CodesOutsideTheTableYieldNothing)
{
    // The values probe the holes between known codes: 1005 and 1007 lie between 1004 and 1008,
    // 2012 and 2021 are the ends of the gap from 2011 to 2022, and 2026, 2047 and 2057 are single
    // missing numbers. Accepting a whole range of codes would therefore fail. 0 and 9999 lie
    // outside the table at either end.
    for (int code : {0, 1005, 1007, 2012, 2021, 2026, 2031, 2039, 2047, 2057, 9999}) {
        // Put together at run time because the N macro would write the word code into the JSON
        // instead of its value.
        const std::string text = R"({"type":"Notify","action":"Notify","notifyType":)" + std::to_string(code) + "}";
        EXPECT_EQ(cattest::receiveText(text), nullptr) << code;
    }
    // Without notifyType there is nothing to choose a class by, and the result is null just as for
    // an unknown code.
    EXPECT_EQ(cattest::receiveText(R"({"type":"Notify","action":"Notify"})"), nullptr);
}

TEST(NotifyMessages, TrickFlagTellsWhetherATroopCame)
{
    // This fixture has a trick but no troop. The troop member can still be read and has id 0, so
    // hasTroop is the field that says whether one was sent.
    auto without = std::dynamic_pointer_cast<TrickUsedResponse>(
        cattest::receiveText(N(2008, R"(,"trick":{"id":3},"cityId":1012})")));
    ASSERT_NE(without, nullptr);
    EXPECT_FALSE(without->hasTroop);
    EXPECT_EQ(without->troop.troop.id, 0);
    EXPECT_EQ(without->trick.id, 3);

    // The reverse case: a troop with neither trick nor cityId. The message is still made, so the
    // troop does not depend on the other keys being present.
    auto with = std::dynamic_pointer_cast<TrickUsedResponse>(cattest::receiveText(N(2008, R"(,"troop":{"id":41}})")));
    ASSERT_NE(with, nullptr);
    EXPECT_TRUE(with->hasTroop);
    EXPECT_EQ(with->troop.troop.id, 41);
}

TEST(NotifyMessages, TopLevelAndWideValuesArriveIntact)
{
    // Both numbers sit at the top level of the JSON, yet round is stored inside the nested
    // newRound record while battleId stays on the message itself. The fixture also omits
    // nextRoundTime, which does not prevent decoding.
    auto round = std::dynamic_pointer_cast<BattleNewRoundResponse>(
        cattest::receiveText(N(2029, R"(,"battleId":8,"round":3})")));
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->battleId, 8);
    EXPECT_EQ(round->newRound.round, 3);

    auto queue = std::dynamic_pointer_cast<MaxBuildingQueueResponse>(
        cattest::receiveText(N(2045, R"(,"buildingQueueEndtime":4294967296123})")));
    ASSERT_NE(queue, nullptr);
    // The value is 1000 times 2^32 plus 123, so a read through 32 bits would leave just 123.
    EXPECT_EQ(queue->buildingQueueEndtime, 4294967296123LL);

    // An empty string must give no ids at all, not one id of 0. The table above covers the filled
    // form, "12,40,7".
    auto dead = std::dynamic_pointer_cast<FieldTroopDieResponse>(cattest::receiveText(N(2041, R"(,"troopIds":""})")));
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->troopIds.empty());
}

#undef N

} // namespace
