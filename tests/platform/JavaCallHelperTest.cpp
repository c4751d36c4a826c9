#include <gtest/gtest.h>

#include "Java/JavaCallHelper.h"
#include "Java/ModifiedUtf8.h"
#include "PlatformTest.h"

namespace {

constexpr const char* kClass = "com/example/Probe";

class JavaCallHelperTest : public PlatformTest {
protected:
    JavaEnv* env = JavaCallHelper::getEnv();
};

TEST_F(JavaCallHelperTest, LookupHitsOnlyTheExactTriple) {
    JavaCallHelper::registerStatic(kClass, "getInt", "(Ljava/lang/String;I)I", [](const JavaCall&) { return 1; });
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
        bool found;
    };
    // Each row after the first changes one part of the registered triple: the signature, the
    // letter case of the method, then the class. Two matching parts out of three must not be
    // enough.
    const Case kCases[] = {
        {kClass, "getInt", "(Ljava/lang/String;I)I", true},
        {kClass, "getInt", "(Ljava/lang/String;J)I", false}, // wrong signature
        {kClass, "getint", "(Ljava/lang/String;I)I", false},
        {"com/example/Other", "getInt", "(Ljava/lang/String;I)I", false},
    };
    for (const Case& c : kCases) {
        JavaMethodInfo info;
        EXPECT_EQ(JavaCallHelper::getStaticMethodInfo(info, c.className, c.method, c.signature), c.found)
            << c.className << "." << c.method << c.signature;
        // A hit hands out a class reference and a miss leaves classID null, so the field doubles
        // as the sign that there is something to delete below.
        EXPECT_EQ(info.classID != nullptr, c.found);
        // The instance registry is separate from the static one.
        JavaMethodInfo instanceInfo;
        EXPECT_FALSE(JavaCallHelper::getMethodInfo(instanceInfo, c.className, c.method, c.signature));
        if (info.classID) env->DeleteLocalRef(info.classID);
    }
    const auto& log = JavaCallHelper::callLog();
    ASSERT_FALSE(log.empty());
    // The last lookup logged is the instance lookup of the fourth row, so the entry is a miss and
    // its name is "getInt", not the "getint" of the third row.
    EXPECT_FALSE(log.back().found);
    EXPECT_EQ(log.back().methodName, "getInt");
}

// A device without the class: the lookup fails for every return type, makes no reference and
// leaves the info empty, so the caller keeps its neutral result.
TEST_F(JavaCallHelperTest, MissingClassFailsTheLookupForEachReturnType) {
    const char* kSignatures[] = {"()V", "()I", "()Z", "()F", "()J", "()D", "()Ljava/lang/String;", "()Ljava/lang/Object;"};
    for (const char* sig : kSignatures) {
        JavaMethodInfo t;
        // Both lookups share one JavaMethodInfo, so neither may leave a partly filled field behind
        // for the checks that follow.
        EXPECT_FALSE(JavaCallHelper::getStaticMethodInfo(t, "com/example/Missing", "query", sig)) << sig;
        EXPECT_FALSE(JavaCallHelper::getMethodInfo(t, "com/example/Missing", "query", sig)) << sig;
        EXPECT_EQ(t.env, nullptr);
        EXPECT_EQ(t.classID, nullptr);
        EXPECT_EQ(t.methodID, nullptr);
    }
    EXPECT_EQ(JavaCallHelper::localRefCount(), 0u);
    // Eight signatures with two lookups each make 16 entries: failed lookups are logged too. The
    // count relies on the log being empty when the test starts.
    EXPECT_EQ(JavaCallHelper::callLog().size(), 16u);
    EXPECT_TRUE(JavaCallHelper::callsTo("query").empty()); // misses are not calls
}

TEST_F(JavaCallHelperTest, HandlerReceivesArgumentsDecodedBySignature) {
    JavaArgs seen;
    JavaCallHelper::registerStatic(kClass, "all", "(IZFDJLjava/lang/String;[Ljava/lang/String;)V",
                                   [&](const JavaCall& call) {
                                       // The arguments are copied out because the checks run after
                                       // the call has returned.
                                       seen = call.args;
                                       return JavaValue();
                                   });
    JavaMethodInfo t;
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(t, kClass, "all", "(IZFDJLjava/lang/String;[Ljava/lang/String;)V"));
    // The emoji goes in as a surrogate pair of two 3-byte sequences, and the handler must see the
    // 4-byte standard form again in seen[5].
    jstring text = t.env->NewStringUTF(java::toModifiedUtf8("h\xC3\xA9 \xF0\x9F\x98\x80").c_str());
    jobjectArray names = JavaCallHelper::newStringArray({"a.png", "b.png"});
    // JNI's call methods are variadic, so bool is promoted to int and float to double, and the
    // signature says how to read each argument back. 1 << 40 does not fit in 32 bits, so a long
    // read too narrowly would fail the check.
    t.env->CallStaticVoidMethod(t.classID, t.methodID, -7, true, 1.5f, 2.25, jlong(1) << 40, text, names);
    // The references go before the checks on purpose of order: seen[5] and seen[6] must hold
    // decoded values of their own, not handles that end here.
    t.env->DeleteLocalRef(text);
    t.env->DeleteLocalRef(names);
    t.env->DeleteLocalRef(t.classID);

    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].asInt(), -7);
    EXPECT_TRUE(seen[1].asBool());
    EXPECT_FLOAT_EQ(seen[2].asFloat(), 1.5f);
    EXPECT_DOUBLE_EQ(seen[3].asDouble(), 2.25);
    EXPECT_EQ(seen[4].asLong(), jlong(1) << 40);
    EXPECT_EQ(seen[5].asString(), "h\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(seen[6].asStringArray(), (std::vector<std::string>{"a.png", "b.png"}));
    ASSERT_EQ(JavaCallHelper::callsTo("all").size(), 1u);
}

TEST_F(JavaCallHelperTest, ResultsComeBackAsTheSignaturesType) {
    JavaCallHelper::registerStatic(kClass, "i", "()I", [](const JavaCall&) { return 42; });
    JavaCallHelper::registerStatic(kClass, "z", "()Z", [](const JavaCall&) { return true; });
    JavaCallHelper::registerStatic(kClass, "f", "()F", [](const JavaCall&) { return 0.25f; });
    // The literal -3600000 is an int, so the long result is built by name instead of by implicit
    // conversion.
    JavaCallHelper::registerStatic(kClass, "j", "()J", [](const JavaCall&) { return JavaValue::ofLong(-3600000); });
    JavaCallHelper::registerStatic(kClass, "d", "()D", [](const JavaCall&) { return 0.5; });
    JavaCallHelper::registerStatic(kClass, "s", "()Ljava/lang/String;", [](const JavaCall&) { return "v1.2\xF0\x9F\x98\x80"; });

    // Gives back the class reference at once and keeps just the method id. The calls below pass a
    // null class, so the id alone has to lead to the handler.
    auto id = [&](const char* name, const char* sig) {
        JavaMethodInfo t;
        EXPECT_TRUE(JavaCallHelper::getStaticMethodInfo(t, kClass, name, sig)) << name;
        env->DeleteLocalRef(t.classID);
        return t.methodID;
    };
    EXPECT_EQ(env->CallStaticIntMethod(nullptr, id("i", "()I")), 42);
    EXPECT_EQ(env->CallStaticBooleanMethod(nullptr, id("z", "()Z")), JNI_TRUE);
    EXPECT_FLOAT_EQ(env->CallStaticFloatMethod(nullptr, id("f", "()F")), 0.25f);
    EXPECT_EQ(env->CallStaticLongMethod(nullptr, id("j", "()J")), -3600000);
    EXPECT_DOUBLE_EQ(env->CallStaticDoubleMethod(nullptr, id("d", "()D")), 0.5);

    auto s = static_cast<jstring>(env->CallStaticObjectMethod(nullptr, id("s", "()Ljava/lang/String;")));
    ASSERT_NE(s, nullptr);
    const char* chars = env->GetStringUTFChars(s, nullptr);
    EXPECT_EQ(std::string(chars), java::toModifiedUtf8("v1.2\xF0\x9F\x98\x80")); // JNI hands out modified UTF-8
    // Characters obtained from GetStringUTFChars must be released; the fixture's teardown counts
    // those still pending.
    env->ReleaseStringUTFChars(s, chars);
    // The same reference read through the helper gives standard UTF-8, with the emoji in four
    // bytes, where the JNI characters above used six.
    EXPECT_EQ(JavaCallHelper::jstring2string(s), "v1.2\xF0\x9F\x98\x80");
    env->DeleteLocalRef(s);
}

// A handler with nothing to say leaves every query at its neutral result.
TEST_F(JavaCallHelperTest, SilentHandlerGivesNeutralResultForEachReturnType) {
    const char* kSignatures[] = {"()I", "()Z", "()F", "()J", "()D", "()Ljava/lang/String;"};
    // One method name is registered under six signatures. They have to coexist, since each query
    // below needs the entry with its own return type.
    for (const char* sig : kSignatures) JavaCallHelper::registerStatic(kClass, "q", sig, [](const JavaCall&) { return JavaValue(); });
    JavaMethodInfo t;
    // Every lookup overwrites the shared t, so the id is returned by value and used before the
    // next lookup.
    auto id = [&](const char* sig) {
        EXPECT_TRUE(JavaCallHelper::getStaticMethodInfo(t, kClass, "q", sig));
        env->DeleteLocalRef(t.classID);
        return t.methodID;
    };
    EXPECT_EQ(env->CallStaticIntMethod(nullptr, id("()I")), 0);
    EXPECT_EQ(env->CallStaticBooleanMethod(nullptr, id("()Z")), JNI_FALSE);
    EXPECT_EQ(env->CallStaticFloatMethod(nullptr, id("()F")), 0.0f);
    EXPECT_EQ(env->CallStaticLongMethod(nullptr, id("()J")), 0);
    EXPECT_EQ(env->CallStaticDoubleMethod(nullptr, id("()D")), 0.0);
    // The neutral object result is a null reference, so there is nothing to delete after this
    // call.
    EXPECT_EQ(env->CallStaticObjectMethod(nullptr, id("()Ljava/lang/String;")), nullptr);
}

TEST_F(JavaCallHelperTest, ActivityInstanceMethodsRunOnTheReturnedObject) {
    const char* kActivity = "com/example/Activity";
    // Registers a static accessor and returns the registry's own reference to the object, which is
    // used below just for comparison.
    jobject activity = JavaCallHelper::registerSingleton(kActivity, "getJavaActivity", "()Ljava/lang/Object;");
    jobject seenSelf = nullptr;
    JavaCallHelper::registerInstance(kActivity, "isWebViewShown", "()Z", [&](const JavaCall& call) {
        seenSelf = call.self;
        return true;
    });

    JavaMethodInfo t;
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(t, kActivity, "getJavaActivity", "()Ljava/lang/Object;"));
    jobject local = env->CallStaticObjectMethod(t.classID, t.methodID);
    // The class reference can go before the returned object is used; the two are separate
    // references.
    env->DeleteLocalRef(t.classID);
    ASSERT_NE(local, nullptr);
    EXPECT_NE(local, activity); // a fresh local reference to the same object

    JavaMethodInfo m;
    ASSERT_TRUE(JavaCallHelper::getMethodInfo(m, kActivity, "isWebViewShown", "()Z"));
    EXPECT_EQ(m.env->CallBooleanMethod(local, m.methodID), JNI_TRUE);
    // The handler is given the very reference the call was made on, not the registry's reference
    // to the same object.
    EXPECT_EQ(seenSelf, local);
    m.env->DeleteLocalRef(m.classID);
    m.env->DeleteLocalRef(local);
}

TEST_F(JavaCallHelperTest, SingletonAccessorReturnsTheInstanceForItsMethods) {
    const char* kManager = "com/example/facebook/Manager";
    // With no accessor named, the object is reached through getInstance, whose return type is the
    // class itself, as the lookup below spells out.
    JavaCallHelper::registerSingleton(kManager);
    std::vector<int> types;
    JavaCallHelper::registerInstance(kManager, "connectFacebook", "(I)V", [&](const JavaCall& call) {
        types.push_back(call.getInt(0));
        return JavaValue();
    });
    JavaMethodInfo get;
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(get, kManager, "getInstance", "()Lcom/example/facebook/Manager;"));
    jobject manager = get.env->CallStaticObjectMethod(get.classID, get.methodID);
    JavaMethodInfo connect;
    ASSERT_TRUE(JavaCallHelper::getMethodInfo(connect, kManager, "connectFacebook", "(I)V"));
    connect.env->CallVoidMethod(manager, connect.methodID, 1);
    connect.env->CallVoidMethod(manager, connect.methodID, 0);
    // Handlers run during the call, so both values are already here, in call order.
    EXPECT_EQ(types, (std::vector<int>{1, 0}));
    for (jobject ref : {static_cast<jobject>(get.classID), static_cast<jobject>(connect.classID), manager})
        get.env->DeleteLocalRef(ref);
}

TEST_F(JavaCallHelperTest, MisuseIsRecordedAsJniErrorWithoutCrashing) {
    // This also switches off the reference check in the teardown, so the test checks localRefCount
    // itself after the cases.
    expectCleanJni = false;
    JavaCallHelper::registerStatic(kClass, "v", "()V", [](const JavaCall&) { return JavaValue(); });
    JavaCallHelper::registerInstance(kClass, "m", "()I", [](const JavaCall&) { return 5; });
    JavaMethodInfo t;
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(t, kClass, "v", "()V"));
    jmethodID staticId = t.methodID;
    env->DeleteLocalRef(t.classID);

    struct Case {
        const char* what;
        std::function<void()> misuse;
    };
    // The handle is kept after its deletion so that two of the cases can use a reference that is
    // no longer alive.
    jstring dead = env->NewStringUTF("x");
    env->DeleteLocalRef(dead);
    // Each case must cause exactly one error. In the first, creating the string is the misuse, and
    // deleting what it returned must not add a second.
    const Case kCases[] = {
        {"standard UTF-8 emoji", [&] { env->DeleteLocalRef(env->NewStringUTF("\xF0\x9F\x98\x80")); }},
        {"wrong return kind", [&] { env->CallStaticIntMethod(nullptr, staticId); }},
        {"instance call on a non-instance", [&] {
             JavaMethodInfo i;
             JavaCallHelper::getMethodInfo(i, kClass, "m", "()I");
             // The class reference stands where an object is expected. The lookup before it is
             // valid, so the single error comes from this call.
             env->CallIntMethod(i.classID, i.methodID);
             env->DeleteLocalRef(i.classID);
         }},
        {"dead reference", [&] { env->GetStringLength(dead); }},
        {"double delete", [&] { env->DeleteLocalRef(dead); }},
        {"bad array index", [&] {
             jobjectArray a = JavaCallHelper::newStringArray({"one"});
             EXPECT_EQ(env->GetObjectArrayElement(a, 1), nullptr);
             env->DeleteLocalRef(a);
         }},
    };
    for (const Case& c : kCases) {
        // Clearing first makes the size below count this case alone.
        JavaCallHelper::clearJniErrors();
        c.misuse();
        EXPECT_EQ(JavaCallHelper::jniErrors().size(), 1u) << c.what;
    }
    EXPECT_EQ(JavaCallHelper::localRefCount(), 0u);
    JavaCallHelper::reset();
    // Cleared after the reset so that the one error counted at the end belongs to the stale id.
    JavaCallHelper::clearJniErrors();
    env->CallStaticVoidMethod(nullptr, staticId); // stale after a reset
    EXPECT_EQ(JavaCallHelper::jniErrors().size(), 1u);
}

TEST_F(JavaCallHelperTest, LocalReferencesAreCounted) {
    jstring a = env->NewStringUTF("a");
    jobjectArray arr = JavaCallHelper::newStringArray({"x", "y"});
    jobject element = env->GetObjectArrayElement(arr, 1);
    // The three are the string, the array and the fetched element. The strings inside the array
    // add nothing to the count until one is fetched.
    EXPECT_EQ(JavaCallHelper::localRefCount(), 3u);
    EXPECT_EQ(JavaCallHelper::jstring2string(static_cast<jstring>(element)), "y");
    EXPECT_EQ(env->GetArrayLength(arr), 2);
    env->DeleteLocalRef(element);
    env->DeleteLocalRef(arr);
    env->DeleteLocalRef(a);
    EXPECT_EQ(JavaCallHelper::localRefCount(), 0u);
    // Objects made by the registry are global and not counted.
    JavaCallHelper::newObject("com/example/Thing");
    EXPECT_EQ(JavaCallHelper::localRefCount(), 0u);
}

TEST_F(JavaCallHelperTest, ReRegisteringReplacesTheHandlerAndKeepsTheMethodId) {
    JavaCallHelper::registerStatic(kClass, "n", "()I", [](const JavaCall&) { return 1; });
    JavaMethodInfo t;
    ASSERT_TRUE(JavaCallHelper::getStaticMethodInfo(t, kClass, "n", "()I"));
    // The handler is replaced between lookup and call, so the id obtained earlier must reach the
    // new one and give 2, not 1.
    JavaCallHelper::registerStatic(kClass, "n", "()I", [](const JavaCall&) { return 2; });
    EXPECT_EQ(env->CallStaticIntMethod(t.classID, t.methodID), 2);
    env->DeleteLocalRef(t.classID);
}

TEST(JavaSignature, InvalidSignaturesAreNotRegistered) {
    // This is a plain TEST without the fixture, so it does its own reset before and after.
    varnhelm::test::resetPlatformStandIns();
    // In order: empty, no parentheses, unclosed, unknown type letter, class name without its
    // semicolon, no return type, and text left over after the return type.
    for (const char* bad : {"", "I", "(I", "(Q)V", "(Ljava/lang/String)V", "()", "()VV"}) {
        JavaCallHelper::registerStatic(kClass, "x", bad, [](const JavaCall&) { return JavaValue(); });
        JavaMethodInfo t;
        EXPECT_FALSE(JavaCallHelper::getStaticMethodInfo(t, kClass, "x", bad)) << bad;
    }
    varnhelm::test::resetPlatformStandIns();
}

} // namespace
