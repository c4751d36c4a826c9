/*
 * Checks what AccountManager remembers between starts and between logins: the last server, the
 * passport and the login details. The fixture runs the game set-up and then init(), and the tests
 * work on the shared instance through its getters and setters. A stored server is read back as
 * saved even when it is too incomplete to count. Creating a passport and saving it are separate
 * steps, and the save also triggers a Java call whose argument is read from the recorded call log.
 */
#include "Service/AccountManager.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "Base/AppsFlyerJni.h"
#include "Base/LocalStoreManager.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

class AccountStoreTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Comes after the base set-up. The first-start test relies on init() finding nothing
        // stored.
        accounts()->init();
    }
    AccountManager* accounts() { return AccountManager::getInstance(); }
    LocalStoreManager* prefs() { return LocalStoreManager::getInstance(); }
};

TEST_F(AccountStoreTest, FirstStartHasNoServerNoPassportAndChecksTheVersion) {
    EXPECT_FALSE(accounts()->isLastServerLogined());
    EXPECT_FALSE(accounts()->isPassportExists());
    EXPECT_FALSE(accounts()->isLoginInfoSet());
    EXPECT_TRUE(accounts()->isCheckVersion());
    // The outputs start with values that differ from the expected ones, so the test shows they are
    // overwritten and not just left alone.
    std::string host = "x", id = "y";
    int port = 9;
    accounts()->getLastServerLogined(host, port, id);
    EXPECT_EQ(host, "");
    EXPECT_EQ(port, 0);
    EXPECT_EQ(id, "");
}

// counts is the expected answer of isLastServerLogined(); the other values are stored and must
// read back unchanged.
struct ServerCase {
    const char* name;
    const char* host;
    int port;
    const char* id;
    bool counts;
};

class AccountLastServerTest : public AccountStoreTest, public ::testing::WithParamInterface<ServerCase> {};

TEST_P(AccountLastServerTest, StoredServerCountsOnlyWhenComplete) {
    const ServerCase& c = GetParam();
    LoginInfo info;
    info.host = c.host;
    info.port = c.port;
    info.serverId = c.id;
    accounts()->saveSuccessLoginServer(info);
    EXPECT_EQ(accounts()->isLastServerLogined(), c.counts);
    std::string host, id;
    int port = -1;
    // Runs for the incomplete cases too: "PortZero" does not count as a login, yet its host, port
    // 0 and id come back as saved.
    accounts()->getLastServerLogined(host, port, id);
    EXPECT_EQ(host, c.host);
    EXPECT_EQ(port, c.port);
    EXPECT_EQ(id, c.id);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccountLastServerTest,
                         ::testing::Values(ServerCase{"Complete", "10.0.0.5", 7001, "s3", true},
                                           ServerCase{"PortZero", "10.0.0.5", 0, "s3", false},
                                           ServerCase{"EmptyId", "10.0.0.5", 7001, "", false},
                                           ServerCase{"EmptyHost", "", 7001, "s3", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountStoreTest, PassportIsAVersion4UuidAndUniquePerCall) {
    // The fixed 4 opening the third group is the UUID version, and 8, 9, a or b opening the fourth
    // is the variant. Upper-case digits do not match.
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string passport = accounts()->createPassport();
        EXPECT_TRUE(std::regex_match(passport, form)) << passport;
        seen.insert(passport);
    }
    // A set drops duplicates, so one repeated passport would leave fewer than 64 entries.
    EXPECT_EQ(seen.size(), 64u);
    EXPECT_FALSE(accounts()->isPassportExists()) << "creating stores nothing";
}

TEST_F(AccountStoreTest, SavedPassportIsProtectedAndNeverHandedToAttribution) {
    const std::string passport = "11111111-2222-4333-8444-555555555555";
    // Stands in for the static Java method, which takes one string and returns nothing, so that
    // the call can be made and recorded.
    JavaCallHelper::registerStatic(java::kAppsFlyerUtilClass, "onSaveNativeUUID", "(Ljava/lang/String;)V",
                                   [](const JavaCall&) { return JavaValue(); });
    // Emptied just before the save, so the single call expected below must come from the save
    // itself.
    JavaCallHelper::clearCallLog();
    accounts()->savePassportToFile(passport);

    EXPECT_EQ(accounts()->getPassportFromFile(), passport);
    EXPECT_TRUE(accounts()->isPassportExists());
    EXPECT_EQ(prefs()->getString(StoreKey::CACHED_PASSPORT, ""), "") << "not in the plain preferences";
    const auto handed = JavaCallHelper::callsTo("onSaveNativeUUID");
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].args.size(), 1u);
    EXPECT_EQ(handed[0].args[0].asString(), AppsFlyerJni::getInstallId());
    EXPECT_NE(handed[0].args[0].asString(), passport);
}

TEST_F(AccountStoreTest, LoginKindsKeepTheOtherKindsCredentials) {
    accounts()->setEmailLoginInfo("h1", 7001, "s1", "", "ann@example.test", "pw");
    // Moves the login to another server while the login kind, email and password stay.
    accounts()->changeLoginInfoServer("h2", 7002, "s2");
    // A reference to the manager's own record, so the checks after later setters see their changes
    // without fetching it again.
    const LoginInfo& info = accounts()->getLoginInfo();
    EXPECT_EQ(info.loginType, LoginTypeEmail);
    EXPECT_EQ(info.email, "ann@example.test");
    EXPECT_EQ(info.password, "pw");
    EXPECT_EQ(info.host, "h2");
    EXPECT_EQ(info.port, 7002);
    EXPECT_EQ(info.serverId, "s2");

    accounts()->setPassportLoginInfo("h3", 7003, "s3", "pp");
    EXPECT_EQ(info.loginType, LoginTypePassport);
    EXPECT_EQ(info.passport, "pp");
    // The email outlives a change to the passport kind.
    EXPECT_EQ(info.email, "ann@example.test");
    EXPECT_TRUE(accounts()->isLoginInfoSet());

    accounts()->setFacebookLoginInfo("h4", 7004, "s4", "", "fb-user");
    EXPECT_EQ(info.loginType, LoginTypeFacebook);
    EXPECT_EQ(info.facebookUserName, "fb-user");
    // The passport does not outlive this login: "pp" from the step before is gone.
    EXPECT_EQ(info.passport, "");
}

} // namespace
} // namespace varnhelm::test
