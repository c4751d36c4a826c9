/*
 * Replays account replies and checks the state they build: clock, login state, configuration,
 * user, cities, queues, nobility and account bindings. A login is a fixed sequence in which later
 * steps rely on earlier ones, and the tests read both its results and the order of its Java calls.
 * Role creation, resynchronisation and city change reuse parts of that sequence, so their tests
 * mostly check which parts run and which must not. The large replies come from a JSON fixture
 * file, the small ones are written inline.
 */
#include "Handler/UserHandler.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Base/LocalStoreManager.h"
#include "Handler/HandlerFixture.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Model/ConfigManager.h"
#include "Service/AccountManager.h"

namespace varnhelm::test {
namespace {

constexpr const char* kReplies = "store/login_replies.json";
// Must equal the passport in the fixture's login reply, since the tests compare it with what the
// login saved.
constexpr const char* kPassport = "11111111-2222-4333-8444-555555555555";

class UserHandlerTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        // A login calls into Java for push messaging and attribution. These stubs do nothing, but
        // their calls appear in the call log, which is how the tests see them.
        JavaCallHelper::registerSingleton(java::kGcmManagerClass);
        JavaCallHelper::registerInstance(java::kGcmManagerClass, "checkCloudMessaging", "()V",
                                         [](const JavaCall&) { return JavaValue(); });
        JavaCallHelper::registerStatic(java::kAppsFlyerUtilClass, "onSaveNativeUUID", "(Ljava/lang/String;)V",
                                       [](const JavaCall&) { return JavaValue(); });
        // Cleared last, so the log holds only calls made by the test itself.
        JavaCallHelper::clearCallLog();
    }
    // Positions in the Java call log of the first call to each method, -1 when absent.
    static int firstCall(const std::string& method) {
        const auto& log = JavaCallHelper::callLog();
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i].methodName == method) return static_cast<int>(i);
        // Real positions start at 0, so -1 cannot be mistaken for a call.
        return -1;
    }
    std::string cachedPassport() {
        return LocalStoreManager::getInstance()->getSecureString(StoreKey::CACHED_PASSPORT, "");
    }
};

TEST_F(UserHandlerTest, LoginRunsItsStepsInOrder) {
    login();
    // 1, 2: the clock reads the server's time, and resource growth starts from that reading.
    const double now = controller()->getCurrentTimeMillis();
    // The server's time is in seconds and the clock reads milliseconds. The tolerance of 5000 ms
    // allows for time passing between the login and this reading.
    EXPECT_NEAR(now, 1700000000.0 * 1000, 5000);
    EXPECT_EQ(controller()->getResourceIncreaseController()->getLastTime(), static_cast<int64_t>(now));
    // 3, 4, 5
    EXPECT_EQ(controller()->getLoginState(), LoginStateLoggedIn);
    EXPECT_TRUE(ConfigManager::getInstance()->hasCfgBuilding(9));
    EXPECT_EQ(ConfigManager::getInstance()->getReportUrl(), "http://report.example.test:8080/report.php");
    EXPECT_EQ(store()->getUser()->uid, 501);
    // 6 after 5: the passport saved is the one the store now holds; 7 after 6.
    EXPECT_EQ(cachedPassport(), kPassport);
    const int attribution = firstCall("onSaveNativeUUID");
    const int push = firstCall("checkCloudMessaging");
    // These two checks have to come first: a missing attribution call gives -1, which would
    // satisfy the order check below.
    ASSERT_GE(attribution, 0);
    ASSERT_GE(push, 0) << "a server id unknown to the device registers again";
    EXPECT_LT(attribution, push);
}

TEST_F(UserHandlerTest, EveryLoginKindRunsTheLoginSequence) {
    // The same reply is fed under each action name, so a difference in the result can only come
    // from how the action is dispatched.
    for (const char* action : {"doLogin", "loginByEmail", "loginByFacebook"}) {
        // Undoes the previous round. Without this the second and third action would pass on the
        // state left by the first.
        controller()->setLoginState(LoginStateNotLoggedIn);
        LocalStoreManager::getInstance()->setSecureString(StoreKey::CACHED_PASSPORT, "");
        store()->clearLogin();
        Json::Value reply = loadReply(kReplies, "login");
        reply["action"] = action;
        feedReply(reply);
        EXPECT_EQ(controller()->getLoginState(), LoginStateLoggedIn) << action;
        EXPECT_EQ(cachedPassport(), kPassport) << action;
        EXPECT_EQ(store()->getCityCount(), 2) << action;
    }
}

// Shares the loading of user and configuration with a login but none of its other steps: the time
// offset, login state, cached passport and push registration must all stay untouched.
TEST_F(UserHandlerTest, RoleCreationLoadsTheStoreWithoutCalibratingOrLoggingIn) {
    feedFixture(kReplies, "createRole");
    EXPECT_EQ(store()->getUser()->name, "New");
    EXPECT_TRUE(ConfigManager::getInstance()->hasCfgBuilding(6));
    EXPECT_EQ(controller()->getTimeOffset(), 0);
    EXPECT_EQ(controller()->getLoginState(), LoginStateNotLoggedIn);
    EXPECT_EQ(cachedPassport(), "");
    EXPECT_EQ(firstCall("checkCloudMessaging"), -1);
}

TEST_F(UserHandlerTest, ResyncCalibratesAndReloadsTheCityButKeepsTheLogin) {
    login();
    // Emptied after the login, so a resynchronisation that saved the passport again would be
    // noticed.
    LocalStoreManager::getInstance()->setSecureString(StoreKey::CACHED_PASSPORT, "");
    feedFixture(kReplies, "resync");
    // This is 5000 seconds after the login's time, far beyond the tolerance of 5 seconds, so a
    // clock still running on the login's calibration fails.
    EXPECT_NEAR(controller()->getCurrentTimeMillis(), 1700005000.0 * 1000, 5000);
    EXPECT_EQ(store()->getBuilding(1)->level, 4);
    // The login had loaded building 2. Its absence shows that the city's buildings are replaced
    // and not merged.
    EXPECT_EQ(store()->getBuilding(2), nullptr);
    EXPECT_EQ(store()->getUser()->name, "Ann");
    EXPECT_EQ(store()->getGlobalChatList().size(), 2u) << "the chat stays on a resynchronisation";
    EXPECT_NE(store()->getNobilityInfo(), nullptr);
    EXPECT_EQ(cachedPassport(), "") << "only a login caches the passport";
    EXPECT_FALSE(ConfigManager::getInstance()->hasCfgBuilding(9)) << "configuration is refilled";
}

TEST_F(UserHandlerTest, CityChangeEmptiesTheQueuesBeforeLoading) {
    login();
    // Puts one entry into each of the five kinds of queue, so a kind that the city change forgets
    // to empty is found. Defence and soldier entries are identified by "qid", the others by "id".
    store()->refreshQueues(parseJson(R"({"buildingQueue": [{"id": 2}], "troopQueue": [{"id": 3}],
                                        "defenceQueue": [{"qid": 4}], "soldierQueue": [{"qid": 5}],
                                        "technichQueue": [{"id": 6}]})"));
    feedFixture(kReplies, "changeCity");
    EXPECT_EQ(store()->getBuildingQueueSise(), 0);
    EXPECT_TRUE(store()->getTroopQueueTable().empty());
    EXPECT_TRUE(store()->getDefenceQueueTable().empty());
    EXPECT_TRUE(store()->getBarrackQueueTable().empty());
    EXPECT_TRUE(store()->getTechnicQueueTable().empty());
    EXPECT_EQ(store()->getCurrentCityId(), 310040);
}

// The reply's building queue is empty, yet building 2 is under work and must get a queue entry
// from its own state. Building 1 must not get one.
TEST_F(UserHandlerTest, QueueReloadKeepsEveryBuildingUnderWorkInTheBuildingQueue) {
    login();
    events->listen({AllQueuesRefreshed});
    feed("User", "getAllQueue", R"({"buildingQueue": [], "troopQueue": [{"id": 3}]})");
    ASSERT_NE(store()->getBuildingQueue(2), nullptr) << "building 2 is in state 1";
    EXPECT_EQ(store()->getBuildingQueue(1), nullptr);
    EXPECT_NE(store()->getTroopQueue(3), nullptr);
    EXPECT_EQ(events->take(), (std::vector<std::string>{"AllQueuesRefreshed()"}));
}

// An event is raised when a record is new or its id changes. The first reply finds nothing stored
// and raises both; the second moves nobility from 3 to 4 but repeats 2 for the real one, so only
// the first event follows.
TEST_F(UserHandlerTest, NobilityWithoutHeldRecordsRaisesBothEvents) {
    events->listen({NobilityChanged, RealNobilityChanged});
    feed("User", "getNobilityInfo", R"({"nobilityInfo": {"id": 3}, "realNobilityInfo": {"id": 2}})");
    EXPECT_EQ(events->take(), (std::vector<std::string>{"NobilityChanged()", "RealNobilityChanged()"}));
    feed("User", "levelUpNobility", R"({"nobilityInfo": {"id": 4}, "realNobilityInfo": {"id": 2}})");
    EXPECT_EQ(events->take(), (std::vector<std::string>{"NobilityChanged()"}));
    EXPECT_EQ(store()->getNobilityInfo()->id, 4);
}

TEST_F(UserHandlerTest, ProfileRepliesUpdateTheUserAndToast) {
    login();
    std::vector<std::string> renamedTo;
    HandlerHooks::userRenamed.install([&renamedTo](const std::string& n) { renamedTo.push_back(n); });
    events->listen({UserNameChanged, UserFaceChanged});
    feed("User", "changeUserName", R"({"newName": "Annika"})");
    // The reply carries the new balance together with the face, so one reply updates two members
    // of the user.
    feed("User", "changeUserFace", R"({"money": 850, "face": 6})");
    EXPECT_EQ(store()->getUser()->name, "Annika");
    EXPECT_EQ(store()->getUser()->face, 6);
    EXPECT_EQ(store()->getUser()->money, 850);
    EXPECT_TRUE(store()->getUserRenamed());
    EXPECT_EQ(events->take(), (std::vector<std::string>{"UserNameChanged(1)", "UserFaceChanged(6)"}));
    EXPECT_EQ(renamedTo, (std::vector<std::string>{"Annika"}));
    // The size must be asserted before toasts[0] is read, because a vector does not check its
    // index.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].substr(0, 2), "1:");
}

TEST_F(UserHandlerTest, BindingRepliesUpdateTheStoresBinding) {
    login();
    events->listen({EmailBound, SocialAccountBound});
    feed("User", "bindFacebook", R"({"username": "ann.fb"})");
    EXPECT_TRUE(store()->getAccountBinding()->facebookBound);
    EXPECT_EQ(store()->getAccountBinding()->facebook, "ann.fb");
    feed("User", "bindEmail", R"({"mailBinding": {"email": "new@example.test", "password": "secret"}})");
    EXPECT_EQ(store()->getAccountBinding()->email, "new@example.test");
    // The events carry pointers, which are recorded just as "ptr", so the bound values are checked
    // through the store above.
    EXPECT_EQ(events->take(), (std::vector<std::string>{"SocialAccountBound(ptr)", "EmailBound(ptr)"}));
}

TEST_F(UserHandlerTest, UnionTroopCountAndNobilityRewardSetTheirMembers) {
    // Set to true beforehand, so that the false expected after taking the reward is a visible
    // change.
    store()->setCouldGetNobilityReward(true);
    events->listen({UnionTroopCountChanged, NobilityRewardTaken});
    feed("User", "getUnionTroopCountWithMe", R"({"totalUnionTroopCount": 6})");
    feed("User", "getNobilityReward");
    EXPECT_EQ(store()->getTotalUnionTroopCount(), 6);
    EXPECT_FALSE(store()->getCouldGetNobilityReward());
    EXPECT_EQ(events->take(), (std::vector<std::string>{"UnionTroopCountChanged()", "NobilityRewardTaken()"}));
}

} // namespace
} // namespace varnhelm::test
