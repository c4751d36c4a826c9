#include "Base/JniBridge.h"

#include "Java/ModifiedUtf8.h"

namespace jni {

LocalRefs::~LocalRefs() {
    for (jobject ref : m_refs) m_env->DeleteLocalRef(ref);
}

jstring LocalRefs::string(const std::string& utf8) {
    return keep(m_env->NewStringUTF(java::toModifiedUtf8(utf8).c_str()));
}

std::string toUtf8(JavaEnv* env, jstring value) {
    if (!value) return std::string();
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string text = chars ? java::fromModifiedUtf8(chars) : std::string();
    if (chars) env->ReleaseStringUTFChars(value, chars);
    return text;
}

bool findStatic(JavaMethodInfo& info, LocalRefs& refs, const char* className, const char* method,
                const char* signature) {
    if (!JavaCallHelper::getStaticMethodInfo(info, className, method, signature)) return false;
    refs.keep(info.classID);
    return true;
}

bool findActivityMethod(JavaMethodInfo& info, LocalRefs& refs, jobject& activity, const char* method,
                        const char* signature) {
    JavaMethodInfo getter;
    if (!findStatic(getter, refs, java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;")) return false;
    activity = refs.keep(getter.env->CallStaticObjectMethod(getter.classID, getter.methodID));
    if (!activity) return false;
    if (!JavaCallHelper::getMethodInfo(info, java::kActivityClass, method, signature)) return false;
    refs.keep(info.classID);
    return true;
}

bool hasStaticMethod(const char* className, const char* method, const char* signature) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    return findStatic(info, refs, className, method, signature);
}

void callStaticVoid(const char* className, const char* method) {
    callStaticVoidWith(className, method, "()V");
}

void callStaticVoidDouble(const char* className, const char* method, double value) {
    callStaticVoidWith(className, method, "(D)V", value);
}

int32_t callStaticInt(const char* className, const char* method, int32_t fallback) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, className, method, "()I")) return fallback;
    return info.env->CallStaticIntMethod(info.classID, info.methodID);
}

bool callStaticBoolean(const char* className, const char* method, bool fallback) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, className, method, "()Z")) return fallback;
    return info.env->CallStaticBooleanMethod(info.classID, info.methodID) != JNI_FALSE;
}

int64_t callStaticLong(const char* className, const char* method, int64_t fallback) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, className, method, "()J")) return fallback;
    return info.env->CallStaticLongMethod(info.classID, info.methodID);
}

std::string callStaticString(const char* className, const char* method, const std::string& fallback) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, className, method, "()Ljava/lang/String;")) return fallback;
    jstring result = static_cast<jstring>(refs.keep(info.env->CallStaticObjectMethod(info.classID, info.methodID)));
    return toUtf8(info.env, result);
}

bool hasActivityMethod(const char* method, const char* signature) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    jobject activity = nullptr;
    return findActivityMethod(info, refs, activity, method, signature);
}

void callActivityVoid(const char* method) {
    callActivityVoidWith(method, "()V");
}

bool callActivityBoolean(const char* method, bool fallback) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    jobject activity = nullptr;
    if (!findActivityMethod(info, refs, activity, method, "()Z")) return fallback;
    return info.env->CallBooleanMethod(activity, info.methodID) != JNI_FALSE;
}

int32_t callPrefInt(const char* method, const std::string& key, int32_t value, bool query) {
    if (!query) {
        callStaticVoidWith(java::kSharedPrefUtilClass, method, "(Ljava/lang/String;I)V", key, static_cast<int>(value));
        return value;
    }
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, java::kSharedPrefUtilClass, method, "(Ljava/lang/String;I)I")) return value;
    return info.env->CallStaticIntMethod(info.classID, info.methodID, refs.string(key), value);
}

float callPrefFloat(const char* method, const std::string& key, float value, bool query) {
    if (!query) {
        callStaticVoidWith(java::kSharedPrefUtilClass, method, "(Ljava/lang/String;F)V", key, value);
        return value;
    }
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, java::kSharedPrefUtilClass, method, "(Ljava/lang/String;F)F")) return value;
    return info.env->CallStaticFloatMethod(info.classID, info.methodID, refs.string(key), static_cast<double>(value));
}

bool callPrefBoolean(const char* method, const std::string& key, bool value, bool query) {
    if (!query) {
        callStaticVoidWith(java::kSharedPrefUtilClass, method, "(Ljava/lang/String;Z)V", key, value);
        return value;
    }
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, java::kSharedPrefUtilClass, method, "(Ljava/lang/String;Z)Z")) return value;
    const int flag = value ? JNI_TRUE : JNI_FALSE;
    return info.env->CallStaticBooleanMethod(info.classID, info.methodID, refs.string(key), flag) != JNI_FALSE;
}

std::string callPrefString(const char* method, const std::string& key, const std::string& value, bool query) {
    if (!query) {
        callStaticVoidWith(java::kSharedPrefUtilClass, method, "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
        return value;
    }
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, java::kSharedPrefUtilClass, method,
                    "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")) {
        return value;
    }
    jstring jkey = refs.string(key);
    jstring jvalue = refs.string(value);
    jstring result =
        static_cast<jstring>(refs.keep(info.env->CallStaticObjectMethod(info.classID, info.methodID, jkey, jvalue)));
    return result ? toUtf8(info.env, result) : value;
}

std::string callPrefSecureString(const char* method, const std::string& storeKey, const std::string& key,
                                 const std::string& value, bool query) {
    if (!query) {
        callStaticVoidWith(java::kSharedPrefUtilClass, method,
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", storeKey, key, value);
        return value;
    }
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, java::kSharedPrefUtilClass, method,
                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;")) {
        return value;
    }
    jstring jstore = refs.string(storeKey);
    jstring jkey = refs.string(key);
    jstring jvalue = refs.string(value);
    jstring result = static_cast<jstring>(
        refs.keep(info.env->CallStaticObjectMethod(info.classID, info.methodID, jstore, jkey, jvalue)));
    return result ? toUtf8(info.env, result) : value;
}

} // namespace jni
