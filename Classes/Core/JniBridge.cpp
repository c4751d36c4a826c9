/*
 * Calls static Java methods and methods of the running activity, and converts strings both ways.
 * Methods are looked up by class, name and signature; a failed lookup yields false, the caller's
 * fallback or nothing at all. The calls gather the class, strings and object results in a
 * LocalRefs on the stack, which deletes them on return, so that repeated calls do not fill the
 * local reference table. The preference calls share one pattern: query chooses between the reading
 * and the writing signature, and value is the default for the one and the data for the other.
 */
#include "Core/JniBridge.h"

#include <vector>

#include "Java/JavaCallHelper.h"
#include "Java/ModifiedUtf8.h"

namespace jni {

namespace {

// The local references one call makes, released together when it ends.
class LocalRefs {
public:
    explicit LocalRefs(JavaEnv* env) : m_env(env) {}
    ~LocalRefs() {
        for (jobject ref : m_refs) m_env->DeleteLocalRef(ref);
    }
    // A copy would delete the same references a second time.
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;

    template <class T> T keep(T ref) {
        // Null is passed through without being recorded, so a result can be wrapped in keep before
        // it is checked.
        if (ref) m_refs.push_back(ref);
        return ref;
    }
    jstring string(const std::string& utf8) {
        // NewStringUTF expects modified UTF-8, which writes a character beyond U+FFFF as two
        // three-byte surrogates: U+1F600 takes six bytes there and four in standard UTF-8.
        return keep(m_env->NewStringUTF(java::toModifiedUtf8(utf8).c_str()));
    }

private:
    JavaEnv* m_env;
    std::vector<jobject> m_refs;
};

std::string toUtf8(JavaEnv* env, jstring value) {
    if (!value) return std::string();
    const char* chars = env->GetStringUTFChars(value, nullptr);
    // The text is copied before the characters are released. If the JVM cannot provide them, the
    // result is empty, as for a null string.
    std::string text = chars ? java::fromModifiedUtf8(chars) : std::string();
    if (chars) env->ReleaseStringUTFChars(value, chars);
    return text;
}

bool findStatic(JavaMethodInfo& info, const char* className, const char* method, const char* signature) {
    return JavaCallHelper::getStaticMethodInfo(info, className, method, signature);
}

// The activity object and the instance method on it; false when either is missing.
bool findActivityMethod(JavaMethodInfo& info, LocalRefs& refs, jobject& activity, const char* method,
                        const char* signature) {
    // A static getter gives the activity, then the wanted method is looked up on its class.
    // References go into the caller's refs as they are obtained, so a failure halfway still
    // releases them, and on success activity stays valid as long as refs lives.
    JavaMethodInfo getter;
    if (!findStatic(getter, java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;")) return false;
    refs.keep(getter.classID);
    activity = refs.keep(getter.env->CallStaticObjectMethod(getter.classID, getter.methodID));
    if (!activity) return false;
    if (!JavaCallHelper::getMethodInfo(info, java::kActivityClass, method, signature)) return false;
    refs.keep(info.classID);
    return true;
}

} // namespace

bool hasStaticMethod(const char* className, const char* method, const char* signature) {
    JavaMethodInfo info;
    if (!findStatic(info, className, method, signature)) return false;
    // There is no LocalRefs here, so the class reference from the lookup is deleted by hand.
    if (info.classID) info.env->DeleteLocalRef(info.classID);
    return true;
}

void callStaticVoid(const char* className, const char* method) {
    JavaMethodInfo info;
    if (!findStatic(info, className, method, "()V")) return;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
}

void callStaticVoidDouble(const char* className, const char* method, double value) {
    JavaMethodInfo info;
    if (!findStatic(info, className, method, "(D)V")) return;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, value);
}

int64_t callStaticLong(const char* className, const char* method, int64_t fallback) {
    JavaMethodInfo info;
    if (!findStatic(info, className, method, "()J")) return fallback;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    // The fallback covers only a failed lookup; whatever Java returns, 0 included, is passed on.
    return info.env->CallStaticLongMethod(info.classID, info.methodID);
}

std::string callStaticString(const char* className, const char* method, const std::string& fallback) {
    JavaMethodInfo info;
    if (!findStatic(info, className, method, "()Ljava/lang/String;")) return fallback;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    jstring result = static_cast<jstring>(refs.keep(info.env->CallStaticObjectMethod(info.classID, info.methodID)));
    // A null from Java becomes an empty string, not the fallback. The conversion finishes before
    // refs is destroyed and deletes result.
    return toUtf8(info.env, result);
}

bool hasActivityMethod(const char* method, const char* signature) {
    JavaMethodInfo info;
    // Created before the lookup, unlike in the static calls, because findActivityMethod stores
    // references in it even when it then fails.
    LocalRefs refs(JavaCallHelper::getEnv());
    jobject activity = nullptr;
    return findActivityMethod(info, refs, activity, method, signature);
}

void callActivityVoid(const char* method) {
    JavaMethodInfo info;
    LocalRefs refs(JavaCallHelper::getEnv());
    jobject activity = nullptr;
    if (!findActivityMethod(info, refs, activity, method, "()V")) return;
    info.env->CallVoidMethod(activity, info.methodID);
}

bool callActivityBoolean(const char* method, bool fallback) {
    JavaMethodInfo info;
    LocalRefs refs(JavaCallHelper::getEnv());
    jobject activity = nullptr;
    // The fallback is also returned when there is no activity.
    if (!findActivityMethod(info, refs, activity, method, "()Z")) return fallback;
    return info.env->CallBooleanMethod(activity, info.methodID) != JNI_FALSE;
}

int32_t callPrefInt(const char* method, const std::string& key, int32_t value, bool query) {
    JavaMethodInfo info;
    const char* signature = query ? "(Ljava/lang/String;I)I" : "(Ljava/lang/String;I)V";
    if (!findStatic(info, java::kSharedPrefUtilClass, method, signature)) return value;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    jstring jkey = refs.string(key);
    if (!query) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID, jkey, value);
        return value;
    }
    return info.env->CallStaticIntMethod(info.classID, info.methodID, jkey, value);
}

float callPrefFloat(const char* method, const std::string& key, float value, bool query) {
    JavaMethodInfo info;
    const char* signature = query ? "(Ljava/lang/String;F)F" : "(Ljava/lang/String;F)V";
    if (!findStatic(info, java::kSharedPrefUtilClass, method, signature)) return value;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    jstring jkey = refs.string(key);
    // Floats travel through varargs as doubles.
    if (!query) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID, jkey, static_cast<double>(value));
        return value;
    }
    return info.env->CallStaticFloatMethod(info.classID, info.methodID, jkey, static_cast<double>(value));
}

bool callPrefBoolean(const char* method, const std::string& key, bool value, bool query) {
    JavaMethodInfo info;
    const char* signature = query ? "(Ljava/lang/String;Z)Z" : "(Ljava/lang/String;Z)V";
    if (!findStatic(info, java::kSharedPrefUtilClass, method, signature)) return value;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    jstring jkey = refs.string(key);
    // A jboolean is promoted to int when passed through varargs, so the flag is an int from the
    // start.
    const int flag = value ? JNI_TRUE : JNI_FALSE;
    if (!query) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID, jkey, flag);
        return value;
    }
    return info.env->CallStaticBooleanMethod(info.classID, info.methodID, jkey, flag) != JNI_FALSE;
}

std::string callPrefString(const char* method, const std::string& key, const std::string& value, bool query) {
    JavaMethodInfo info;
    const char* signature = query ? "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"
                                  : "(Ljava/lang/String;Ljava/lang/String;)V";
    if (!findStatic(info, java::kSharedPrefUtilClass, method, signature)) return value;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    jstring jkey = refs.string(key);
    jstring jvalue = refs.string(value);
    if (!query) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID, jkey, jvalue);
        return value;
    }
    jstring result =
        static_cast<jstring>(refs.keep(info.env->CallStaticObjectMethod(info.classID, info.methodID, jkey, jvalue)));
    // Here null falls back to value, unlike in callStaticString, while an empty string from Java
    // is returned as empty.
    return result ? toUtf8(info.env, result) : value;
}

std::string callPrefSecureString(const char* method, const std::string& storeKey, const std::string& key,
                                 const std::string& value, bool query) {
    JavaMethodInfo info;
    const char* signature = query ? "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"
                                  : "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    if (!findStatic(info, java::kSharedPrefUtilClass, method, signature)) return value;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    jstring jstore = refs.string(storeKey);
    jstring jkey = refs.string(key);
    jstring jvalue = refs.string(value);
    if (!query) {
        // All three arguments are strings, so the signature would not catch a swap: the order must
        // stay store, key, value.
        info.env->CallStaticVoidMethod(info.classID, info.methodID, jstore, jkey, jvalue);
        return value;
    }
    jstring result = static_cast<jstring>(
        refs.keep(info.env->CallStaticObjectMethod(info.classID, info.methodID, jstore, jkey, jvalue)));
    return result ? toUtf8(info.env, result) : value;
}

} // namespace jni
