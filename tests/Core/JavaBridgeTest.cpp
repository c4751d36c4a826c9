/*
 * Checks the native wrappers around the Java side by putting C++ handlers in the place of the Java
 * methods. A test registers answers for a class, method and signature, calls the wrapper, then
 * reads the call log to see what was asked and with which arguments. Static methods are registered
 * directly, while activity methods also need the activity lookup to be answered. Two tests go the
 * other way and call the exported JNI functions as Java would.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Base/AppsFlyerJni.h"
#include "Base/CountlyJni.h"
#include "Base/DeviceJni.h"
#include "App/EngineHelperJni.h"
#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Base/QuitConfirmJni.h"
#include "Base/RenderJni.h"
#include "Service/SupportUtil.h"
#include "Base/TimeJni.h"
#include "Base/WebView.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Util/LocalizationManager.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

const char* const kActivity = java::kActivityClass;

class JavaBridge : public GameFixture {
protected:
    // Every static and activity method answers with the given value and is recorded in the log.
    void answerStatic(const char* className, const char* method, const char* signature, JavaValue result = {}) {
        // The answer is captured by value, because the handler is called long after this function
        // has returned.
        JavaCallHelper::registerStatic(className, method, signature, [result](const JavaCall&) { return result; });
    }
    void answerActivity(const char* method, const char* signature, JavaValue result = {}) {
        // The activity lookup is registered once, on first use, and later activity answers in the
        // same test build on it.
        if (!m_activity) m_activity = JavaCallHelper::registerSingleton(kActivity, "getJavaActivity", "()Ljava/lang/Object;");
        JavaCallHelper::registerInstance(kActivity, method, signature, [result](const JavaCall&) { return result; });
    }
    // The found calls of the log other than the activity lookups and the preference store, as
    // "Class.method signature".
    static std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const JavaCallRecord& record : JavaCallHelper::callLog()) {
            if (!record.found || record.methodName == "getJavaActivity") continue;
            if (record.className == java::kSharedPrefUtilClass) continue; // the install id's storage
            out.push_back(record.className + "." + record.methodName + " " + record.signature);
        }
        return out;
    }
    // Gives the arguments of the newest call of that name, or an empty list if there was none, so
    // checking the size also tells whether the call was made.
    static JavaArgs lastArgs(const std::string& method) {
        const auto records = JavaCallHelper::callsTo(method);
        return records.empty() ? JavaArgs() : records.back().args;
    }

private:
    // Null until the first activity answer is registered, which is how the helper above knows that
    // the lookup is still missing.
    jobject m_activity = nullptr;
};

TEST_F(JavaBridge, EveryCallWithoutAHandlerGivesItsNeutralResult) {
    // Drops the handlers registered so far, so that the wrappers below find nobody to answer and
    // must fall back to their own defaults.
    JavaCallHelper::reset();
    EXPECT_EQ(SupportUtil::getVersionName(), "Error Get VersionName");
    EXPECT_EQ(DeviceJni::getDpi(), 0);
    EXPECT_FALSE(DeviceJni::isNetworkAvailable());
    EXPECT_FALSE(WebView::isShown());
    EXPECT_FALSE(QuitConfirmJni::isQuitConfitmDialogShown());
    EXPECT_EQ(TimeJni::getTimeZoneRawOffset(), 0);
    // With no preference store to ask, the caller's default of 4 has to come back.
    EXPECT_EQ(LocalStoreManager::getInstance()->getInt(StoreKey::SAVE_GUIDE_STEP, 4), 4);
    // Calls without a result are skipped without harm.
    SupportUtil::openMarketLink();
    SupportUtil::openForum();
    SupportUtil::openLinkInBrowser("https://example.org/");
    SupportUtil::sendReportEMail("report");
    WebView::showUrl("https://example.org/", 0, 0, 720, 1280, true);
    WebView::showData("<p>x</p>", 0, 0, 10, 10, false);
    WebView::remove();
    WebView::hide();
    WebView::resume();
    QuitConfirmJni::showQuitConfirmDialog();
    QuitConfirmJni::hideQuitConfirmDialog();
    AppsFlyerJni::saveNativeUUID();
    CountlyJni::sendEventClickHelp();
    RenderJni::setAnimationInterval(1.0 / 30.0);
    EXPECT_TRUE(calls().empty());
    // The director takes the new interval even though no renderer answered the call.
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    // These log lines show that the wrappers did run up to their Java call and did not return
    // early.
    EXPECT_TRUE(logs().contains("jni:displayWebView"));
    EXPECT_TRUE(logs().contains("jni:removeWebView"));
}

TEST_F(JavaBridge, EachCallNamesItsClassMethodAndSignature) {
    struct Case {
        std::function<void()> call;
        const char* className;
        const char* method;
        const char* signature;
        bool activity;
    };
    // The two recordEvent rows have the same class and method name and differ only in signature,
    // so the name alone could not tell which overload was called. The last column says whether the
    // method belongs to the activity or is static.
    const Case cases[] = {
        {[] { SupportUtil::openMarketLink(); }, java::kSupportUtilClass, "openMarketLink", "()V", false},
        {[] { SupportUtil::openLinkInBrowser("https://a.b/"); }, java::kSupportUtilClass, "openLinkInBrowser",
         "(Ljava/lang/String;)V", false},
        {[] { SupportUtil::getVersionName(); }, java::kSupportUtilClass, "getVersionName", "()Ljava/lang/String;",
         false},
        {[] { SupportUtil::sendReportEMail("r"); }, java::kSupportUtilClass, "sendEmail",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", false},
        {[] { DeviceJni::getDpi(); }, java::kDeviceUtilClass, "getDpi", "()I", false},
        {[] { DeviceJni::isNetworkAvailable(); }, java::kDeviceUtilClass, "isNetworkAvailable", "()Z", false},
        {[] { TimeJni::getTimeZoneRawOffset(); }, java::kTimeUtilClass, "getTimeZoneRawOffset", "()J", false},
        {[] { AppsFlyerJni::saveNativeUUID(); }, java::kAppsFlyerUtilClass, "onSaveNativeUUID",
         "(Ljava/lang/String;)V", false},
        {[] { CountlyJni::recordEvent("E", 2); }, java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V",
         false},
        {[] { CountlyJni::recordEvent("E", "K", "V", 1, 2.f); }, java::kCountlyUtilClass, "recordEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V", false},
        {[] { RenderJni::setAnimationInterval(0.5); }, java::kEngineRendererClass, "setAnimationInterval", "(D)V",
         false},
        {[] { WebView::remove(); }, kActivity, "removeWebView", "()V", true},
        {[] { WebView::hide(); }, kActivity, "hideWebView", "()V", true},
        {[] { WebView::resume(); }, kActivity, "resumeWebView", "()V", true},
        {[] { WebView::isShown(); }, kActivity, "isWebViewShown", "()Z", true},
        {[] { QuitConfirmJni::showQuitConfirmDialog(); }, kActivity, "showQuitConfirmDialog", "()V", true},
        {[] { QuitConfirmJni::hideQuitConfirmDialog(); }, kActivity, "hideQuitConfirmDialog", "()V", true},
        {[] { QuitConfirmJni::isQuitConfitmDialogShown(); }, kActivity, "isQuitConfirmDialogShown", "()Z", true},
    };
    for (const Case& c : cases) {
        const std::string signature = c.signature;
        // The return type is the character after the closing bracket of a JNI signature: "()Z"
        // gives Z for a boolean, and "(Ljava/lang/String;)V" gives V for no result.
        const char ret = signature[signature.find(')') + 1];
        // The handler must answer with a value of the type the wrapper reads, so it is chosen from
        // the signature. A void method gets an empty value.
        const JavaValue result = ret == 'Z' ? JavaValue(true)
                                 : ret == 'I' ? JavaValue(1)
                                 : ret == 'J' ? JavaValue::ofLong(1)
                                 : ret == 'L' ? JavaValue("1")
                                              : JavaValue();
        if (c.activity) answerActivity(c.method, c.signature, result);
        else answerStatic(c.className, c.method, c.signature, result);
        // Clearing the log leaves only this row's call in it. The comparison below is with a list
        // of exactly one entry, so a wrapper that made a second call to Java would fail as well.
        JavaCallHelper::clearCallLog();
        c.call();
        const std::string expected = std::string(c.className) + "." + c.method + " " + c.signature;
        EXPECT_EQ(calls(), std::vector<std::string>{expected}) << expected;
    }
}

TEST_F(JavaBridge, QueriesReturnWhatTheJavaSideAnswers) {
    answerStatic(java::kSupportUtilClass, "getVersionName", "()Ljava/lang/String;", JavaValue("1.2.3"));
    answerStatic(java::kDeviceUtilClass, "getDpi", "()I", JavaValue(480));
    answerStatic(java::kDeviceUtilClass, "isNetworkAvailable", "()Z", JavaValue(true));
    // Minus five hours in milliseconds, to show that an offset west of Greenwich keeps its sign on
    // the way through.
    answerStatic(java::kTimeUtilClass, "getTimeZoneRawOffset", "()J", JavaValue::ofLong(-18000000));
    answerActivity("isWebViewShown", "()Z", JavaValue(true));
    // The Java side answers with the bare number, and the wrapper puts the "v" in front.
    EXPECT_EQ(SupportUtil::getVersionName(), "v1.2.3");
    EXPECT_EQ(DeviceJni::getDpi(), 480);
    EXPECT_TRUE(DeviceJni::isNetworkAvailable());
    EXPECT_EQ(TimeJni::getTimeZoneRawOffset(), -18000000);
    EXPECT_TRUE(WebView::isShown());
}

TEST_F(JavaBridge, WebViewRectangleConvertsDesignUnitsToViewPixels) {
    // A 1080 by 1920 frame over the 720 by 1280 design gives a scale of 1.5 both ways, so the view
    // port fills the frame without borders.
    setFrameSize(1080, 1920);
    struct Case {
        engine::Rect design;
        engine::Rect pixels;
    };
    // Design coordinates count y from the bottom, view pixels from the top, so y is flipped as
    // well as scaled. In the second row the top edge lies 1280 - 200 - 400 = 680 units below the
    // top of the screen, which is 1020 pixels. The other values are only multiplied by 1.5, such
    // as x from 100 to 150.
    const Case cases[] = {
        {{0, 0, 720, 1280}, {0, 0, 1080, 1920}},
        {{100, 200, 300, 400}, {150, 1020, 450, 600}},
    };
    for (const Case& c : cases) {
        const engine::Rect r = WebView::convertCocoCoordinatesToAndroid(c.design);
        EXPECT_FLOAT_EQ(r.origin.x, c.pixels.origin.x);
        EXPECT_FLOAT_EQ(r.origin.y, c.pixels.origin.y);
        EXPECT_FLOAT_EQ(r.size.width, c.pixels.size.width);
        EXPECT_FLOAT_EQ(r.size.height, c.pixels.size.height);
    }
    EXPECT_TRUE(logs().contains("GLViewSize:(1080.000000,1920.000000)"));
    EXPECT_TRUE(logs().contains("DesignSize:(720.000000,1280.000000)"));
    EXPECT_TRUE(logs().contains("ViewPortRect:(0.000000,0.000000,1080.000000,1920.000000)"));
}

TEST_F(JavaBridge, ShowUrlDisplaysTheConvertedRectangleThenLoadsTheUrl) {
    setFrameSize(1080, 1920);
    answerActivity("displayWebView", "(IIIIZ)V");
    answerActivity("updateURL", "(Ljava/lang/String;)V");
    answerActivity("updateHtml", "(Ljava/lang/String;Ljava/lang/String;)V");
    // The height of 400.7 is chosen to give fractions after scaling: 601.05 for the height and
    // 1018.95 for the top. Rounding would turn the latter into 1019, so the test can tell it from
    // truncation.
    WebView::showUrl("https://help.example.org/page", 100, 200, 300, 400.7f, true);
    // The order matters here: the view is displayed first, and the address is loaded into it
    // afterwards.
    EXPECT_EQ(calls(), (std::vector<std::string>{std::string(kActivity) + ".displayWebView (IIIIZ)V",
                                                 std::string(kActivity) + ".updateURL (Ljava/lang/String;)V"}));
    const JavaArgs display = lastArgs("displayWebView");
    // The size is asserted before the arguments are indexed, so a missing call stops the test here
    // and does not read past the end of an empty list.
    ASSERT_EQ(display.size(), 5u);
    EXPECT_EQ(display[0].asInt(), 150);
    EXPECT_EQ(display[1].asInt(), 1018); // 1920 - 300 - 601.05, truncated
    EXPECT_EQ(display[2].asInt(), 450);
    EXPECT_EQ(display[3].asInt(), 601); // 601.05 truncated
    EXPECT_TRUE(display[4].asBool());
    EXPECT_EQ(lastArgs("updateURL")[0].asString(), "https://help.example.org/page");
    // The remembered rectangle stays in design units, with 100 and 400.7 as passed in, and not the
    // converted 150 and 601.
    const engine::Rect shown = WebView::getShowRect();
    EXPECT_FLOAT_EQ(shown.origin.x, 100);
    EXPECT_FLOAT_EQ(shown.size.height, 400.7f);

    JavaCallHelper::clearCallLog();
    // Page text takes the same path through the display call but is loaded with updateHtml, which
    // carries the text as its second argument. The last display argument follows the flag given
    // here, false this time and true above.
    WebView::showData("<b>hi</b>", 0, 0, 720, 1280, false);
    const JavaArgs html = lastArgs("updateHtml");
    ASSERT_EQ(html.size(), 2u);
    EXPECT_EQ(html[0].asString(), "");
    EXPECT_EQ(html[1].asString(), "<b>hi</b>");
    EXPECT_FALSE(lastArgs("displayWebView")[4].asBool());
}

TEST_F(JavaBridge, AnalyticsStepsBeyondTheirLastSendNothing) {
    answerStatic(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V");
    // 26 and 17 are the first values past the ends. The last steps that are still sent are 25 for
    // goals and 16 for the guide, as the calls further down show.
    CountlyJni::sendEventGoalStep(26);
    CountlyJni::sendEventGuideStep(17);
    EXPECT_TRUE(JavaCallHelper::callsTo("recordEvent").empty());
    CountlyJni::sendEventGuideStep(16);
    CountlyJni::sendEventGoalStep(25);
    const auto records = JavaCallHelper::callsTo("recordEvent");
    ASSERT_EQ(records.size(), 2u);
    // The step number becomes part of the event name, and the event is sent with a count of 1.
    EXPECT_EQ(records[0].args[0].asString(), "TUTORIAL_STEP_16");
    EXPECT_EQ(records[0].args[1].asInt(), 1);
    EXPECT_EQ(records[1].args[0].asString(), "GOAL_STEP_25");
}

TEST_F(JavaBridge, AnalyticsEventsCarryTheirNamesAndSegments) {
    answerStatic(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V");
    // The purchase event uses this longer overload. Without an answer for it the call would not
    // count as found, and the list of names below would lack its last entry.
    answerStatic(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V");
    answerStatic(java::kSupportUtilClass, "openForum", "()V");
    CountlyJni::sendEventPlayCasino();
    CountlyJni::sendEventRecruitStartHero();
    CountlyJni::sendEventAskHero();
    CountlyJni::sendEventClickHelp();
    SupportUtil::openForum(); // records the click first
    CountlyJni::sendEventBuyGoods(123, 2, 450);
    std::vector<std::string> names;
    for (const JavaCallRecord& record : JavaCallHelper::callLog()) {
        // Each entry joins the method name to its first argument. A call without arguments leaves
        // nothing after the colon, as with "openForum:".
        if (record.found) names.push_back(record.methodName + ":" + (record.args.empty() ? "" : record.args[0].asString()));
    }
    // The names sent differ in places from the C++ names: sendEventRecruitStartHero sends
    // RECRUIT_STARHERO, and sendEventAskHero sends INQUIRE_LEGENDHERO. Renaming a function must
    // therefore not change the text it sends.
    EXPECT_EQ(names, (std::vector<std::string>{"recordEvent:PLAY_CASINO", "recordEvent:RECRUIT_STARHERO",
                                               "recordEvent:INQUIRE_LEGENDHERO", "recordEvent:CLICK_HELP",
                                               "recordEvent:CLICK_FORUM", "openForum:", "recordEvent:BUY_ITEM"}));
    // The purchase was the last call made, so its record is at the end of the log. The goods id
    // 123 travels as text under the key NAME, the 2 as an integer and the 450 as a float.
    const JavaArgs buy = JavaCallHelper::callLog().back().args;
    ASSERT_EQ(buy.size(), 5u);
    EXPECT_EQ(buy[1].asString(), "NAME");
    EXPECT_EQ(buy[2].asString(), "123");
    EXPECT_EQ(buy[3].asInt(), 2);
    EXPECT_FLOAT_EQ(buy[4].asFloat(), 450.f);
}

TEST_F(JavaBridge, ReportMailSendsServerLocaleVersionAndText) {
    answerStatic(java::kSupportUtilClass, "sendEmail",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    // The mail's first argument is the server id kept in the preferences, so one is stored before
    // the mail is sent.
    prefs->setString("last_server_id", "s12");
    LocalizationManager::getInstance()->setLocale(LanguageZoneGerman);
    // The four escaped bytes are one UTF-8 character outside the basic plane. JNI's modified UTF-8
    // writes such characters in another form, so this checks that the text comes through the
    // bridge byte for byte.
    SupportUtil::sendReportEMail("it broke \xF0\x9F\x98\x80");
    const JavaArgs args = lastArgs("sendEmail");
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0].asString(), "s12");
    EXPECT_EQ(args[2].asString(), "de");
    EXPECT_EQ(args[3].asString(), std::to_string(controller()->getGameVersion()));
    EXPECT_EQ(args[4].asString(), "it broke \xF0\x9F\x98\x80");
}

TEST_F(JavaBridge, AttributionGetsTheInstallIdNeverThePassport) {
    answerStatic(java::kAppsFlyerUtilClass, "onSaveNativeUUID", "(Ljava/lang/String;)V");
    // A passport is stored first, so that a wrapper which sent it in place of the install id would
    // be caught.
    LocalStoreManager::getInstance()->setSecureString(StoreKey::CACHED_PASSPORT, "secret-passport");
    AppsFlyerJni::saveNativeUUID();
    AppsFlyerJni::saveNativeUUID();
    const auto records = JavaCallHelper::callsTo("onSaveNativeUUID");
    ASSERT_EQ(records.size(), 2u);
    const std::string id = records[0].args[0].asString();
    EXPECT_NE(id, "secret-passport");
    // The pattern is that of a random UUID, version 4: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(records[1].args[0].asString(), id); // made once, then kept
    // The id is read back from the secure store, which shows where the second call found it.
    EXPECT_EQ(prefs->getSecureString(LocalStoreManager::getStoreKey(), "cached_install_id", ""), id);

    JavaEnv* env = JavaCallHelper::getEnv();
    // Java asks for the id through this exported function, and it must get the same one that was
    // sent to the attribution service.
    jstring uuid = Java_com_hollowmere_varnhelm_AppsFlyerUtil_getUUID(env, nullptr);
    EXPECT_EQ(JavaCallHelper::jstring2string(uuid), id);
    // The string is a local reference returned to this test, so the test releases it once its text
    // has been copied out.
    env->DeleteLocalRef(uuid);
    // The generator gives a new id on each call, so the equal ids above come from storage and not
    // from a fixed result.
    EXPECT_NE(AppsFlyerJni::makeRandomUuid(), AppsFlyerJni::makeRandomUuid());
}

TEST_F(JavaBridge, EditTextDialogClosingRaisesItsEvent) {
    EventRecorder recorder(bus());
    recorder.listen({NativeEditTextHidden});
    // The exported function is called directly, as Java does when the dialog closes, and the event
    // must reach the bus without arguments.
    Java_engine_lib_EngineHelper_nativeEditTextDialogDidHide(JavaCallHelper::getEnv(), nullptr);
    EXPECT_EQ(recorder.events(), std::vector<std::string>{"NativeEditTextHidden()"});
}

TEST_F(JavaBridge, FrameIntervalGoesToTheRendererAndTheDirector) {
    answerStatic(java::kEngineRendererClass, "setAnimationInterval", "(D)V");
    RenderJni::setAnimationInterval(1.0 / 30.0);
    // The value is passed as a double, as the signature (D)V demands, so one thirtieth of a second
    // arrives without loss in both places.
    EXPECT_DOUBLE_EQ(lastArgs("setAnimationInterval")[0].asDouble(), 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
}

} // namespace
} // namespace varnhelm::test
