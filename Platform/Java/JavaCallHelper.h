#pragma once
// The JNI call facility. A Java method is found by class path, method name and JNI signature in a
// registry of C++ handlers; with nothing registered for exactly that triple the lookup fails, the
// caller skips the call and a query keeps its neutral result, as on a device without the class.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Java/JavaEnv.h"
#include "Java/JavaValue.h"
#include "Java/JniTypes.h"

struct JavaMethodInfo {
    JavaEnv* env = nullptr;
    jclass classID = nullptr; // a local reference: the caller deletes it
    jmethodID methodID = nullptr;
};

using JavaHandler = std::function<JavaValue(const JavaCall&)>;

struct JavaCallRecord {
    std::string className;
    std::string methodName;
    std::string signature;
    JavaArgs args;
    bool isStatic = true;
    bool found = true; // false: a lookup that found no handler, so the call was skipped
};

class JavaCallHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    static JavaEnv* getEnv();

    static bool getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // A later registration of the same triple replaces the earlier one.
    static void registerStatic(const std::string& className, const std::string& methodName,
                               const std::string& signature, JavaHandler handler);
    static void registerInstance(const std::string& className, const std::string& methodName,
                                 const std::string& signature, JavaHandler handler);
    // A Java object of the class, held by the registry (a global reference) until reset.
    static jobject newObject(const std::string& className);
    // newObject plus a static accessor returning it: "getInstance" with "()L<class>;" by default,
    // or the activity's "getJavaActivity" "()Ljava/lang/Object;".
    static jobject registerSingleton(const std::string& className, const std::string& accessorName = "getInstance",
                                     const std::string& accessorSignature = "");

    // A Java string as standard UTF-8; null gives "".
    static std::string jstring2string(jstring string);
    // Local references made from standard UTF-8, for hosts and tests calling native callbacks.
    static jstring newString(const std::string& utf8);
    static jobjectArray newStringArray(const std::vector<std::string>& utf8);

    // Every call made and every lookup that missed, oldest first (the oldest go beyond 10000).
    static const std::deque<JavaCallRecord>& callLog();
    static std::vector<JavaCallRecord> callsTo(const std::string& methodName);
    static void clearCallLog();

    static std::size_t localRefCount();
    static std::size_t pendingUtfChars();
    // What checked JNI would abort on: bad modified UTF-8, dead references, wrong call kinds.
    static const std::vector<std::string>& jniErrors();
    static void clearJniErrors();

    // Drops handlers, objects, references, logs and errors.
    static void reset();
};
