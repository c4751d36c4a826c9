#pragma once
// One place for the Java calls of the bridge classes: look the method up, convert the strings,
// call, convert the result back, release the local references. A method that cannot be found
// makes the call do nothing and a query return the caller's neutral value.

#include <cstdint>
#include <string>
#include <vector>

#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"

namespace jni {

// The local references one call makes, released together when it ends.
class LocalRefs {
public:
    explicit LocalRefs(JavaEnv* env) : m_env(env) {}
    ~LocalRefs();
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;

    template <class T> T keep(T ref) {
        if (ref) m_refs.push_back(ref);
        return ref;
    }
    // A Java string made from standard UTF-8 (converted to modified UTF-8 first).
    jstring string(const std::string& utf8);
    JavaEnv* env() const { return m_env; }

private:
    JavaEnv* m_env;
    std::vector<jobject> m_refs;
};

// A returned Java string as standard UTF-8; null gives "".
std::string toUtf8(JavaEnv* env, jstring value);

// Arguments as the varargs of the JNI calls take them.
inline jstring toJava(LocalRefs& refs, const std::string& value) { return refs.string(value); }
inline jstring toJava(LocalRefs& refs, const char* value) { return refs.string(value ? value : ""); }
inline jint toJava(LocalRefs&, int value) { return value; }
inline jint toJava(LocalRefs&, bool value) { return value ? JNI_TRUE : JNI_FALSE; }
inline jlong toJava(LocalRefs&, long value) { return value; }
inline jlong toJava(LocalRefs&, long long value) { return value; }
// Floats travel through varargs as doubles.
inline double toJava(LocalRefs&, float value) { return static_cast<double>(value); }
inline double toJava(LocalRefs&, double value) { return value; }

// A static method, its class reference kept in refs; false when it is missing.
bool findStatic(JavaMethodInfo& info, LocalRefs& refs, const char* className, const char* method,
                const char* signature);
// The activity object (through its static getJavaActivity) and an instance method on it.
bool findActivityMethod(JavaMethodInfo& info, LocalRefs& refs, jobject& activity, const char* method,
                        const char* signature);

// Static void call with arguments; false when the method is missing (nothing was called).
template <class... Args>
bool callStaticVoidWith(const char* className, const char* method, const char* signature, const Args&... args) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    if (!findStatic(info, refs, className, method, signature)) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, toJava(refs, args)...);
    return true;
}

// Activity void call with arguments; false when the activity or the method is missing.
template <class... Args> bool callActivityVoidWith(const char* method, const char* signature, const Args&... args) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo info;
    jobject activity = nullptr;
    if (!findActivityMethod(info, refs, activity, method, signature)) return false;
    info.env->CallVoidMethod(activity, info.methodID, toJava(refs, args)...);
    return true;
}

bool hasStaticMethod(const char* className, const char* method, const char* signature);

void callStaticVoid(const char* className, const char* method);
void callStaticVoidDouble(const char* className, const char* method, double value);
int32_t callStaticInt(const char* className, const char* method, int32_t fallback);
bool callStaticBoolean(const char* className, const char* method, bool fallback);
int64_t callStaticLong(const char* className, const char* method, int64_t fallback);
std::string callStaticString(const char* className, const char* method, const std::string& fallback);

// Instance calls on the activity object (found through its static getJavaActivity).
bool hasActivityMethod(const char* method, const char* signature);
void callActivityVoid(const char* method);
bool callActivityBoolean(const char* method, bool fallback);

// The preference store's calls: (key[, value]) and the protected (store key, key, value) forms.
int32_t callPrefInt(const char* method, const std::string& key, int32_t value, bool query);
float callPrefFloat(const char* method, const std::string& key, float value, bool query);
bool callPrefBoolean(const char* method, const std::string& key, bool value, bool query);
std::string callPrefString(const char* method, const std::string& key, const std::string& value, bool query);
std::string callPrefSecureString(const char* method, const std::string& storeKey, const std::string& key,
                                 const std::string& value, bool query);

} // namespace jni
