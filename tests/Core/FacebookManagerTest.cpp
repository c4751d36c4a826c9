/*
 * Checks both directions of the Facebook link: the calls the game makes to the Java class and the
 * callbacks that Java makes into native code. Outgoing calls land in a fake Java method that
 * records the type number. Incoming ones go through the exported JNI functions, which raise events
 * on the bus, and the last test follows such an event into a login request and its JSON text.
 */
#include "Service/FacebookManager.h"

#include <gtest/gtest.h>

#include "Core/GameController.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Net/AppMessageFactory.h"
#include "Protocol/UserMessages.h"
#include "base/Log.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

class FacebookManagerTest : public GameFixture {
protected:
    // The Java side's call, with the two texts as Java strings that it releases afterwards.
    void connectSucceeded(int type, const std::string& first, const std::string& second) {
        // The strings are local references owned by this helper, so they are deleted only after
        // the callback has returned. The callback has to take its own copy of any text it keeps.
        JavaEnv* env = JavaCallHelper::getEnv();
        jstring jfirst = JavaCallHelper::newString(first);
        jstring jsecond = JavaCallHelper::newString(second);
        Java_com_hollowmere_varnhelm_facebook_FacebookManager_nativeConnectFacebookSuccessCallback(env, nullptr, type,
                                                                                                 jfirst, jsecond);
        env->DeleteLocalRef(jfirst);
        env->DeleteLocalRef(jsecond);
    }

    void SetUp() override {
        GameFixture::SetUp();
        // Drops the instance an earlier test may have left, so each test starts with one built
        // after this setup.
        FacebookManager::destroyInstance();
        JavaCallHelper::registerSingleton(java::kFacebookManagerClass);
        JavaCallHelper::registerInstance(java::kFacebookManagerClass, "connectFacebook", "(I)V",
                                         [this](const JavaCall& call) {
                                             connectTypes.push_back(call.getInt(0));
                                             return JavaValue();
                                         });
    }

    std::vector<int> connectTypes;
};

TEST_F(FacebookManagerTest, LoginPassesOneAndBindingZeroWithoutReloadOnReturn) {
    FacebookManager::getInstance()->loginFacebook();
    FacebookManager::getInstance()->bindFacebook();
    EXPECT_EQ(connectTypes, (std::vector<int>{FacebookManager::FACEBOOK_CONNECT_TYPE_LOGIN,
                                              FacebookManager::FACEBOOK_CONNECT_TYPE_BIND}));
    // Pins the plain numbers as well as the constants: they cross to Java as an int, so changing
    // the constants' values must fail here even though the check above would still pass.
    EXPECT_EQ(connectTypes, (std::vector<int>{1, 0}));
    // The Facebook screens put the app in the background; the return must not reload it.
    EXPECT_FALSE(controller()->getAndSetReleadWhenResumeNextTimeToTrue());
}

TEST_F(FacebookManagerTest, MissingJavaClassLogsAndCallsNothing) {
    // Removes the class registered in SetUp, so the call finds no Java side. It must then leave a
    // log line and return without reaching the recorder.
    JavaCallHelper::reset();
    engine::LogCapture log;
    FacebookManager::getInstance()->loginFacebook();
    EXPECT_TRUE(log.contains("jni:connectFacebook"));
    EXPECT_TRUE(connectTypes.empty());
}

TEST_F(FacebookManagerTest, CallbacksRaiseTheSuccessAndFailureEvents) {
    EventRecorder events(bus());
    events.listen({SocialConnectSucceeded, SocialConnectFailed});
    connectSucceeded(1, "fb-1001", "tok-xyz");
    Java_com_hollowmere_varnhelm_facebook_FacebookManager_nativeConnectFacebookFailCallback(JavaCallHelper::getEnv(),
                                                                                          nullptr, 0);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"SocialConnectSucceeded(1, fb-1001, tok-xyz)",
                                                       "SocialConnectFailed(0)"}));
}

// What the log-on scene does with event 75: the second text is the access token, and it
// travels with the social login.
class SocialLoginScene {
public:
    void onConnected(LogicTriggerEvent, int, const TriggerArgs& args) {
        // Argument 0 is the connect type, so the user id is argument 1 and the token argument 2.
        request = std::make_shared<Protocol::User::LoginByFacebookRequest>(args.getString(1), "passport-1", "en_us",
                                                                           1100, args.getString(2));
    }
    std::shared_ptr<Protocol::User::LoginByFacebookRequest> request;
};

TEST_F(FacebookManagerTest, AccessTokenOfTheCallbackReachesTheSocialLogin) {
    SocialLoginScene scene;
    bus()->regTrigger(SocialConnectSucceeded, &scene, &SocialLoginScene::onConnected);
    engine::LogCapture log;
    connectSucceeded(FacebookManager::FACEBOOK_CONNECT_TYPE_LOGIN, "fb-1001", "tok-xyz");
    // The scene lives on the stack and the bus was given its address, so it is taken off the bus
    // before it goes out of scope.
    bus()->removeTriggers(&scene);
    ASSERT_NE(scene.request, nullptr);
    Json::Value sent;
    ASSERT_TRUE(Json::Reader().parse(AppMessageFactory::envelopeText(*scene.request), sent));
    EXPECT_EQ(sent["username"].asString(), "fb-1001");
    EXPECT_EQ(sent["accessToken"].asString(), "tok-xyz");
    // The capture began before the callback, so this covers the event as well as the building of
    // the envelope: the token must not be logged in either.
    EXPECT_FALSE(log.contains("tok-xyz"));
}

} // namespace
} // namespace varnhelm::test
