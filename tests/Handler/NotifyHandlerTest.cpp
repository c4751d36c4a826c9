/*
 * Feeds notifications by code to the notify handler of a logged-in game and checks the store,
 * toasts, tutorial guides, lost-city scenes, events and follow-up requests that result. SetUp adds
 * recorders for the guides and scenes to those of the base fixtures, and notify takes a code with
 * the JSON fields of the message. Three tables cover wars, lost cities and follow-up requests;
 * single tests take the remaining rules. events->take() empties the recorder as it reads, so a
 * second call shows only what came since the first.
 */
#include "Handler/NotifyHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Base/BundleData.h"
#include "Handler/ReplyHandlerFixture.h"
#include "Service/ScrollNewsManager.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

// The logged-in player is "Ann", uid 501, shown city 205030 of two (the other is 310040).
class NotifyHandlerTest : public ReplyHandlerFixture {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        HandlerHooks::cityLostSceneShown.install([this](const BundleData& bundle) {
            // An empty indentation makes jsoncpp write the bundle on one line without spaces, so
            // it can be compared with a literal such as {"current_city_lost":true}.
            Json::StreamWriterBuilder builder;
            builder["indentation"] = "";
            lostScenes.push_back(Json::writeString(builder, bundle.getValue()));
        });
        HandlerHooks::guideShown.install([this](int type) { guides.push_back(type); });
        events->listen({WarDeclared, TaskCountChanged, RankChanged, UnionNoticeCountChanged, TroopQueueRemoved,
                        TroopQueueAdded, TroopQueueChanged, BuildingQueueChanged, TechnicQueueChanged,
                        TechnicQueueSpedUp, TrickUsedOnTroop, TrickUsedOnPlayer, HeroLevelUp, WorldTroopsRefresh});
    }
    static std::string troop(int id) { return R"({"id": )" + std::to_string(id) + R"(, "uid": 501, "cid": 205030})"; }
    // Puts troops into the queue straight through the store, which raises troop queue events of
    // its own. Tests that compare events must take() these away before they notify.
    void holdTroops(std::initializer_list<int> ids) {
        for (int id : ids) {
            MemReportTroop held;
            held.troop.id = id;
            store()->refreshTroopQueue(&held, true);
        }
    }
    std::vector<int> troopIds() {
        std::vector<int> ids;
        for (const auto& entry : store()->getTroopQueueTable()) ids.push_back(entry.first);
        return ids;
    }

    std::vector<std::string> lostScenes;
    std::vector<int> guides;
};

// uid is the side that declared the war and targetuid the side it is aimed at; state 0 is declared
// and 1 entered. toast leaves out the "4:" prefix, so an empty one still expects an alert, with no
// text.
struct WarCase {
    const char* name;
    int state;
    int uid;
    int targetuid;
    const char* anotherUnionTag;
    const char* toast;
};

class NotifyWarToastTest : public NotifyHandlerTest, public ::testing::WithParamInterface<WarCase> {};

// The toast names Bob when the player is the target and Cid when the player declared. The target
// side wins, so 501 on both sides reads as "they declare". An empty anotherUnionTag drops the
// bracketed tag in either case, also before Bob, whose own tag is BB. The war flag and the event
// are expected in all cases, even for strangers' wars and the unknown state 2.
TEST_P(NotifyWarToastTest, ShowsTheAlertOfStateAndSideThenRaisesTheWarEvent) {
    const WarCase& c = GetParam();
    notify(2022, std::string(R"({"war": {"myName": "Bob", "myUnionTag": "BB", "anotherName": "Cid", "anotherUnionTag": ")") +
                     c.anotherUnionTag + R"(", "state": )" + std::to_string(c.state) + R"(, "uid": )" +
                     std::to_string(c.uid) + R"(, "targetuid": )" + std::to_string(c.targetuid) + "}}");
    EXPECT_TRUE(store()->getIsWar());
    EXPECT_EQ(toasts, std::vector<std::string>{std::string("4:") + c.toast});
    EXPECT_EQ(events->take(), std::vector<std::string>{"WarDeclared(" + std::to_string(c.uid) + ", " +
                                                       std::to_string(c.targetuid) + ", " + std::to_string(c.state) + ")"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotifyWarToastTest,
    ::testing::Values(WarCase{"DeclaredOnMe", 0, 9, 501, "CC", "they declare [BB] Bob"},
                      WarCase{"DeclaredOnMeNoUnion", 0, 9, 501, "", "they declare Bob"},
                      WarCase{"IDeclared", 0, 501, 9, "CC", "you declare [CC] Cid"},
                      WarCase{"IDeclaredNoUnion", 0, 501, 9, "", "you declare Cid"},
                      WarCase{"EnteredOnMe", 1, 9, 501, "CC", "war entered [BB] Bob"},
                      WarCase{"EnteredByMe", 1, 501, 9, "CC", "war entered [CC] Cid"},
                      WarCase{"EnteredByMeNoUnion", 1, 501, 9, "", "war entered Cid"},
                      WarCase{"BothSidesMeCountsAsTarget", 0, 501, 501, "CC", "they declare [BB] Bob"},
                      WarCase{"NotMine", 0, 8, 9, "CC", ""},
                      WarCase{"UnknownState", 2, 9, 501, "CC", ""}),
    [](const ::testing::TestParamInfo<WarCase>& info) { return info.param.name; });

// remain is the number of cities left after the loss, and it decides before cid does: with 0 left
// the last-city scene comes even for a city not shown.
struct CityLostCase {
    const char* name;
    int cid;
    int remain;
    const char* scene; // null: the scene stays
    bool listedAfter;
    std::vector<int> guides;
};

class NotifyCityLostTest : public NotifyHandlerTest, public ::testing::WithParamInterface<CityLostCase> {};

// When a scene is shown, the lost city stays in the city list and no guide appears. Only the loss
// of the other city, with one left, removes it from the list and shows guide 4.
TEST_P(NotifyCityLostTest, LeavesTheSceneOnlyForTheShownOrLastCity) {
    const CityLostCase& c = GetParam();
    notify(2009, R"({"invadeCity": {"cid": )" + std::to_string(c.cid) + R"(, "name": "Keep"}, "remainCityCount": )" +
                     std::to_string(c.remain) + "}");
    EXPECT_EQ(toasts, std::vector<std::string>{"4:lost Keep"});
    EXPECT_EQ(lostScenes, c.scene ? std::vector<std::string>{c.scene} : std::vector<std::string>{});
    EXPECT_EQ(store()->getCityListInfo(c.cid) != nullptr, c.listedAfter);
    EXPECT_EQ(guides, c.guides);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NotifyCityLostTest,
    ::testing::Values(CityLostCase{"ShownCityWithOthersLeft", 205030, 1, R"({"current_city_lost":true})", true, {}},
                      CityLostCase{"OtherCityWithOthersLeft", 310040, 1, nullptr, false, {4}},
                      CityLostCase{"LastCityEvenWhenNotShown", 310040, 0, R"({"last_city_lost":true})", true, {}}),
    [](const ::testing::TestParamInfo<CityLostCase>& info) { return info.param.name; });

// The message replaces the whole queue: with {1, 2, 3} held and 2 and 7 listed, troop 2 is
// updated, 7 added, and 1 and 3 removed. Changes and additions are raised before removals.
TEST_F(NotifyHandlerTest, DefendingTroopsLeaveExactlyTheListedTroopsQueued) {
    holdTroops({1, 2, 3});
    events->take();
    notify(2044, R"({"troops": [)" + troop(2) + "," + troop(7) + "]}");
    EXPECT_EQ(troopIds(), (std::vector<int>{2, 7}));
    EXPECT_EQ(events->take(), (std::vector<std::string>{"TroopQueueChanged(ptr)", "TroopQueueAdded(ptr)",
                                                        "TroopQueueRemoved(1)", "TroopQueueRemoved(3)"}));
}

TEST_F(NotifyHandlerTest, EmptyDefendingTroopsEmptyTheTroopQueue) {
    holdTroops({4, 5});
    notify(2044, R"({"troops": []})");
    EXPECT_TRUE(troopIds().empty());
}

// The count received is compared with the stored 3; an equal one raises no event and sends no
// request, which spares a task list load for repeats.
TEST_F(NotifyHandlerTest, TaskCountAsksTheTaskListOnlyWhenItChanged) {
    store()->setTaskCompleteCount(3);
    notify(2001, R"({"taskComplete": 3})");
    EXPECT_TRUE(events->take().empty());
    EXPECT_TRUE(requests().empty());
    notify(2001, R"({"taskComplete": 4})");
    EXPECT_EQ(store()->getTaskCompleteCount(), 4);
    EXPECT_EQ(events->take(), std::vector<std::string>{"TaskCountChanged()"});
    EXPECT_EQ(requests(), std::vector<std::string>{"Task.getTaskInfoList"});
}

TEST_F(NotifyHandlerTest, RankChangeIsShownOnlyForANewRank) {
    store()->getUser()->rank = 7;
    notify(2042, R"({"rank": 7})");
    EXPECT_TRUE(toasts.empty());
    notify(2042, R"({"rank": 5})");
    EXPECT_EQ(store()->getUser()->rank, 5);
    EXPECT_EQ(toasts, std::vector<std::string>{"3:rank 5"});
    EXPECT_EQ(events->take(), std::vector<std::string>{"RankChanged(5)"});
}

struct FollowUpCase {
    int code;
    const char* fields;
    std::vector<std::string> requests;
};

class NotifyFollowUpTest : public NotifyHandlerTest, public ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(NotifyFollowUpTest, SendsItsFollowUpRequests) {
    notify(GetParam().code, GetParam().fields);
    EXPECT_EQ(requests(), GetParam().requests);
}

const std::string kBuildingState = R"(Building.getBuildingState {"cityId":205030})";

// Code 2043 names city 310040, yet the building state is asked for the shown city 205030. 2054
// asks nothing here because the player already has a union.
INSTANTIATE_TEST_SUITE_P(
    Table, NotifyFollowUpTest,
    ::testing::Values(FollowUpCase{2011, "{}", {kBuildingState}}, FollowUpCase{4001, "{}", {kBuildingState}},
                      FollowUpCase{4002, "{}", {kBuildingState}},
                      FollowUpCase{2043, R"({"currentCid": 310040})", {kBuildingState}},
                      FollowUpCase{2003, R"({"title": 0})", {"Mail.getUnreadCount"}},
                      FollowUpCase{2004, "{}", {"Mail.getUnreadCount"}},
                      FollowUpCase{2028, R"({"targetCid": 1})", {"User.getAllTroopQueue"}},
                      FollowUpCase{2030, R"({"battleId": 1})", {"User.getAllTroopQueue"}},
                      FollowUpCase{2054, "{}", {}}, FollowUpCase{1901, "{}", {}}, FollowUpCase{3001, "{}", {}}),
    CaseNameFrom([](const FollowUpCase& c) { return caseName("Code", c.code); }));

// The logged-in player has a union, so the first 2054 is ignored. Only after unionId is set to 0
// does the same code load the union and show the toast.
TEST_F(NotifyHandlerTest, UnionEnterLoadsTheUnionOnlyForAPlayerWithoutOne) {
    notify(2054);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(toasts.empty());
    store()->getUser()->unionId = 0;
    notify(2054);
    EXPECT_EQ(requests(), std::vector<std::string>{"Union.loadUnionInfo"});
    EXPECT_EQ(toasts, std::vector<std::string>{"1:joined"});
}

// The total is taken even from a message about another city; the two city counts only when
// currentCid is the shown city, so the 6 for 310040 does not replace the 2.
TEST_F(NotifyHandlerTest, HeroCountsOfAnotherCityLeaveTheShownCity) {
    store()->getCity()->currentCityHeroCount = 2;
    notify(2043, R"({"currentCityHeroCount": 6, "currentCityCaptiveHeroCount": 1, "totalHeroCount": 9, "currentCid": 310040})");
    EXPECT_EQ(store()->getTotalHeroCount(), 9);
    EXPECT_EQ(store()->getCity()->currentCityHeroCount, 2);
    notify(2043, R"({"currentCityHeroCount": 6, "currentCityCaptiveHeroCount": 1, "totalHeroCount": 9, "currentCid": 205030})");
    EXPECT_EQ(store()->getCity()->currentCityHeroCount, 6);
    EXPECT_EQ(store()->getCity()->currentCityCaptiveHeroCount, 1);
}

// title is an index into an array of report names: 1 finds Scout, while 2 lies past the end and -1
// before the start. An unknown title is still announced and still syncs, which makes 3 syncs.
TEST_F(NotifyHandlerTest, ReportTitleOutsideTheArrayIsUnknown) {
    notify(2003, R"({"title": 1})");
    notify(2003, R"({"title": 2})");
    notify(2003, R"({"title": -1})");
    EXPECT_EQ(toasts, (std::vector<std::string>{"5:report Scout", "5:report Unknown", "5:report Unknown"}));
    EXPECT_EQ(syncs(), 3);
}

// Six reasons are sent and five toasts come back, so one reason is silent. The order toast leaves
// out fromName, which is why Mill is missing there.
TEST_F(NotifyHandlerTest, HeroExperienceToastByReason) {
    const std::string common = R"("expAdd": 40, "fromName": "Mill", "cityName": "Harbour", "heroName": "Ed")";
    for (int type = 1; type <= 6; ++type) notify(2048, "{" + common + R"(, "fromType": )" + std::to_string(type) + "}");
    EXPECT_EQ(toasts, (std::vector<std::string>{"1:build Harbour Mill Ed 40", "1:defence Harbour Mill Ed 40",
                                                "1:train Harbour Mill Ed 40", "1:order Harbour Ed 40",
                                                "1:technic Harbour Mill Ed 40"}));
}

TEST_F(NotifyHandlerTest, HelpCountNeverFallsBelowZero) {
    notify(2060);
    notify(2061);
    notify(2061);
    EXPECT_EQ(store()->getHelpQueueCount(), 0);
}

// The gift time is the current game time plus 86400 seconds, not the previous gift time plus a
// day: 1700000500 + 86400 = 1700086900. Calibrating the clock before each message fixes the
// current time for the sum.
TEST_F(NotifyHandlerTest, EachNewGiftCountsAndMovesTheGiftTimeADayAhead) {
    controller()->calibrateTimeOffset(1700000000, 0);
    notify(2063);
    EXPECT_EQ(store()->getMaxGiftTime(), 1700086400);
    controller()->calibrateTimeOffset(1700000500, 0);
    notify(2063);
    EXPECT_EQ(store()->getGiftCount(), 2);
    EXPECT_EQ(store()->getMaxGiftTime(), 1700086900);
}

// The event belongs to the new entry in the point list, so a repeat for hero 77 shows its toast
// again but raises no second event. A hero of a city not shown leaves no toast.
TEST_F(NotifyHandlerTest, HeroLevelUpListsTheHeroOnceAndIgnoresOtherCities) {
    const std::string hero = R"("heroName": "Ed", "heroLevel": 3, "heroId": 77, "heroCityId": )";
    notify(2007, "{" + hero + "310040}");
    EXPECT_TRUE(toasts.empty());
    notify(2007, "{" + hero + "205030}");
    notify(2007, "{" + hero + "205030}");
    EXPECT_EQ(std::count(store()->getPointHeroIdList().begin(), store()->getPointHeroIdList().end(), 77), 1);
    EXPECT_EQ(events->take(), std::vector<std::string>{"HeroLevelUp(205030)"});
    EXPECT_EQ(toasts, (std::vector<std::string>{"1:Ed level 3", "1:Ed level 3"}));
}

// Troop 6 is already queued, so the handler updates it and the recorder shows Changed, not Added.
// The queue event comes before the trick events; the last one carries trick id, city and target
// uid.
TEST_F(NotifyHandlerTest, TrickOnTheTroopOfThePlayerAlertsAndReportsTheTrick) {
    holdTroops({6});
    events->take();
    notify(2008, R"({"trick": {"id": 12, "name": "Fog", "usetype": 3}, "troop": )" + troop(6) +
                     R"(, "cityId": 205030, "targetUid": 501})");
    EXPECT_EQ(toasts, std::vector<std::string>{"4:trick Fog"});
    EXPECT_EQ(events->take(), (std::vector<std::string>{"TroopQueueChanged(ptr)", "TrickUsedOnTroop(ptr)",
                                                        "TrickUsedOnPlayer(12, 205030, 501)"}));
}

TEST_F(NotifyHandlerTest, TrickWithoutTroopOnAnotherPlayerOnlyReportsTheTrick) {
    notify(2008, R"({"trick": {"id": 12, "name": "Fog", "usetype": 1}, "cityId": 9, "targetUid": 8})");
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(events->take(), std::vector<std::string>{"TrickUsedOnPlayer(12, 9, 8)"});
}

// The notification gives the research by id without a name, so the name has to come from the
// stored queue. The probe reads it during the event because the recorder keeps only ptr.
TEST_F(NotifyHandlerTest, UnionHelpShortensBuildingAndCarriesTheResearchName) {
    MemTechnicQueue research;
    research.id = 30;
    research.name = "Archery";
    store()->refreshTechnicQueue(&research, true);
    events->take();
    std::string seenName;
    EventProbe probe(bus(), TechnicQueueSpedUp,
                     [&seenName](const TriggerArgs& args) { seenName = args.getPointer<MemTechnicQueue>(0)->name; });
    notify(2059, R"({"whoHelp": "Bob", "buildingList": [{"id": 1, "bid": 6, "level": 3, "state": 1}],
                    "technicList": [{"id": 30, "tid": 4, "level": 2}]})");
    EXPECT_EQ(toasts, std::vector<std::string>{"1:helped by Bob"});
    EXPECT_EQ(seenName, "Archery");
    // The building and the research each raise their Changed event twice, and the speed-up comes
    // last.
    EXPECT_EQ(events->take(), (std::vector<std::string>{"BuildingQueueChanged(ptr)", "BuildingQueueChanged(ptr)",
                                                        "TechnicQueueChanged(ptr)", "TechnicQueueChanged(ptr)",
                                                        "TechnicQueueSpedUp(ptr)"}));
}

TEST_F(NotifyHandlerTest, KickedFromTheUnionClearsMembershipAndUnionChat) {
    notify(2055);
    EXPECT_EQ(store()->getUser()->unionId, 0);
    EXPECT_EQ(store()->getUnionInfo()->id, 0);
    EXPECT_TRUE(store()->getUnionInfo()->name.empty());
    EXPECT_TRUE(store()->getUnionChatList().empty());
    EXPECT_EQ(toasts, std::vector<std::string>{"2:kicked"});
}

TEST_F(NotifyHandlerTest, NewsGoesToTheTickerAsOwnAnnouncementsRunOnce) {
    ScrollNewsManager* news = ScrollNewsManager::getInstance();
    // The news manager is a shared singleton, so announcements from earlier tests may still be
    // queued. Their number is noted first, and that many are popped from the front before the two
    // new ones are read.
    const int before = news->getMyAnnounceCount();
    notify(1001, R"({"user": "Bob", "targetUser": "Cid"})");
    notify(1002, R"({"userName": "Bob", "useGoods": {"name": "Chest"}, "getGoodsList": [{"name": "Gem", "count": 2}]})");
    ASSERT_EQ(news->getMyAnnounceCount(), before + 2);
    for (int i = 0; i < before; ++i) news->popMyAnnounce();
    AnnounceData war = news->popMyAnnounce();
    EXPECT_EQ(war.content, "war Bob on Cid");
    EXPECT_EQ(war.round, 1);
    EXPECT_EQ(news->popMyAnnounce().content, "Bob used Chest got Gem x2");
}

} // namespace
} // namespace varnhelm::test
