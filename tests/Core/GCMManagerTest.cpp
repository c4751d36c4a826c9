/*
 * Checks when the game asks Java for a push registration id and when it sends that id to the
 * server. The two steps are separate: checkRegisterGCM compares the server's id with the stored id
 * and player and may start a registration, while checkNeedRegister sends the stored id after Java
 * has given notice through the JNI callback. The fixture fakes the Java class, the request sender
 * and the logged-in player, and counts or records what reaches them.
 */
#include "Service/GCMManager.h"

#include <gtest/gtest.h>

#include "Base/LocalStoreManager.h"
#include "Service/ServiceHooks.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Model/MemUser.h"
#include "Protocol/EventMessages.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

class GCMManagerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        JavaCallHelper::registerSingleton(java::kGcmManagerClass);
        JavaCallHelper::registerInstance(java::kGcmManagerClass, "checkCloudMessaging", "()V", [this](const JavaCall&) {
            ++registrations;
            return JavaValue();
        });
        JavaCallHelper::registerInstance(java::kGcmManagerClass, "saveGcmSetting", "(IIIIII)V",
                                         [this](const JavaCall& call) {
                                             for (std::size_t i = 0; i < call.size(); ++i)
                                                 switches.push_back(call.getInt(i));
                                             return JavaValue();
                                         });
        ServiceHooks::requestSender.install([this](std::shared_ptr<AppMessage> request) { sent.push_back(request); });
        user.uid = 501;
        // The lambda reads loggedIn and user whenever it is called, so a test can log the player
        // out or change the uid midway without installing the source again.
        gcm()->setUserSource([this]() -> const MemUser* { return loggedIn ? &user : nullptr; });
    }

    GCMManager* gcm() { return GCMManager::getInstance(); }
    // Puts an id and its player in place without raising the notice flag, as if both were left
    // over from an earlier run.
    void stored(const std::string& regId, int uid) {
        LocalStoreManager::getInstance()->setSecureString(StoreKey::KEY_REG_ID, regId);
        gcm()->saveLastRegisterUserId(uid);
    }
    // The Java side has stored a new id and tells the game.
    void javaRegistered(const std::string& regId) {
        LocalStoreManager::getInstance()->setSecureString(StoreKey::KEY_REG_ID, regId);
        Java_com_hollowmere_varnhelm_gcm_GcmManager_notifyGameRegister(JavaCallHelper::getEnv(), nullptr);
    }
    std::vector<std::string> sentIds() const {
        std::vector<std::string> ids;
        for (const auto& m : sent) {
            // A request of another type shows up as "?" and not as a gap, so an unexpected message
            // makes the comparison fail.
            auto save = std::dynamic_pointer_cast<Protocol::Event::SaveGcmRegRequest>(m);
            ids.push_back(save ? save->regId : "?");
        }
        return ids;
    }

    MemUser user;
    bool loggedIn = true;
    int registrations = 0;
    std::vector<int> switches;
    std::vector<std::shared_ptr<AppMessage>> sent;
};

TEST_F(GCMManagerTest, LoginReplyDecidesWhetherToRegister) {
    struct Case {
        const char* name;
        const char* serverId;
        const char* storedId;
        int storedUid;
        bool loggedIn;
        int registrations;
    };
    const Case cases[] = {
        {"server holds no id", "", "reg-1", 501, true, 1},
        {"same id for the same player", "reg-1", "reg-1", 501, true, 0},
        {"server holds another id", "reg-2", "reg-1", 501, true, 1},
        {"id was sent for another player", "reg-1", "reg-1", 502, true, 1},
        {"nothing stored yet", "reg-1", "", 0, true, 1},
        {"nobody logged in", "", "", 0, false, 0},
    };
    for (const Case& c : cases) {
        registrations = 0;
        loggedIn = c.loggedIn;
        stored(c.storedId, c.storedUid);
        // Registration is skipped only if server id, stored id and stored player all agree. With
        // "reg-1" on both sides, stored uid 501 gives 0 registrations for player 501, but stored
        // uid 502 gives 1. With nobody logged in, even an empty server id starts nothing.
        gcm()->checkRegisterGCM(c.serverId);
        EXPECT_EQ(registrations, c.registrations) << c.name;
    }
}

TEST_F(GCMManagerTest, NewIdIsSentOnceForTheLoggedInPlayer) {
    stored("reg-1", 501);
    gcm()->checkNeedRegister();
    EXPECT_TRUE(sent.empty()); // no notice from the Java side yet

    javaRegistered("reg-9");
    EXPECT_TRUE(gcm()->isNeedCheckRegister());
    gcm()->checkNeedRegister();
    // The first call cleared the flag, so this second one must send nothing; otherwise "reg-9"
    // would be listed twice.
    gcm()->checkNeedRegister();
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"reg-9"}));
    EXPECT_FALSE(gcm()->isNeedCheckRegister());
    EXPECT_EQ(gcm()->getLastRegisterUserId(), 501);
}

TEST_F(GCMManagerTest, AnotherPlayerOnTheDeviceRegistersAgainAndIsSentTheStoredId) {
    stored("reg-1", 501);
    user.uid = 777;
    gcm()->checkRegisterGCM("reg-1");
    EXPECT_EQ(registrations, 1);
    // Java reports the same id as before. It still has to be sent, because the stored player is
    // 501 while 777 is logged in.
    javaRegistered("reg-1");
    gcm()->checkNeedRegister();
    EXPECT_EQ(sentIds(), (std::vector<std::string>{"reg-1"}));
    EXPECT_EQ(gcm()->getLastRegisterUserId(), 777);
    // The next login as that player finds everything in step.
    registrations = 0;
    gcm()->checkRegisterGCM("reg-1");
    EXPECT_EQ(registrations, 0);
}

TEST_F(GCMManagerTest, NoticeWithoutPlayerOrIdClearsTheFlagWithoutSending) {
    loggedIn = false;
    javaRegistered("reg-3");
    gcm()->checkNeedRegister();
    // The flag is cleared even though nothing could be sent, so the notice is used up and is not
    // kept for a later login.
    EXPECT_FALSE(gcm()->isNeedCheckRegister());

    loggedIn = true;
    javaRegistered("");
    gcm()->checkNeedRegister();
    EXPECT_FALSE(gcm()->isNeedCheckRegister());
    EXPECT_TRUE(sent.empty());
    // Still 0: a notice that led to no request must not record a player, or a later login could
    // wrongly look up to date.
    EXPECT_EQ(gcm()->getLastRegisterUserId(), 0);
}

TEST_F(GCMManagerTest, PushSwitchesGoToTheJavaSideInRowOrder) {
    gcm()->callPlatformSaveGcmSetting(1, 0, 1, 1, 0, 1);
    // The six values all travel as ints in one call, so only their order tells the switches apart.
    // The mixed pattern 1, 0, 1, 1, 0, 1 makes most swaps of neighbours visible.
    EXPECT_EQ(switches, (std::vector<int>{1, 0, 1, 1, 0, 1}));
}

TEST_F(GCMManagerTest, StoredValuesDefaultToEmptyAndZero) {
    EXPECT_EQ(gcm()->getRegisterId(), "");
    EXPECT_EQ(gcm()->getLastRegisterUserId(), 0);
}

} // namespace
} // namespace varnhelm::test
