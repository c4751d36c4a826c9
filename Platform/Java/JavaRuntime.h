#pragma once
// Internal state of the desktop JNI facility: Java objects, the references that point at them,
// the handler registry and the recorders. Only JavaEnv and JavaCallHelper use it.

#include <cstdarg>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Java/JavaCallHelper.h"

namespace java::detail {

enum class JType { Void, Int, Boolean, Float, Double, Long, String, StringArray, Object };

struct Signature {
    bool valid = false;
    std::vector<JType> args;
    JType ret = JType::Void;
};
Signature parseSignature(const std::string& signature);

struct JavaObject {
    enum class Kind { String, Array, Class, Instance };
    Kind kind = Kind::Instance;
    std::string className; // class path; for arrays the element class
    std::u16string chars;
    std::vector<std::shared_ptr<JavaObject>> elements;
};
using ObjectPtr = std::shared_ptr<JavaObject>;

struct MethodEntry : _jmethodID {
    std::string className;
    std::string methodName;
    std::string signature;
    Signature parsed;
    JavaHandler handler;
    bool isStatic = true;
};

class JavaRuntime {
public:
    static JavaRuntime& get();

    void error(const std::string& message);

    jobject makeRef(ObjectPtr object, bool global);
    ObjectPtr resolve(jobject ref, const char* context);
    void deleteLocal(jobject ref);

    ObjectPtr makeString(const std::u16string& chars);
    ObjectPtr makeClass(const std::string& className);

    MethodEntry* findMethod(const std::string& className, const std::string& methodName,
                            const std::string& signature, bool isStatic);
    void addMethod(std::unique_ptr<MethodEntry> entry);
    bool lookup(JavaMethodInfo& info, const char* className, const char* methodName, const char* signature,
                bool isStatic);

    // Decodes the varargs, records the call, runs the handler and checks its result's type.
    JavaValue invoke(jobject self, jclass clazz, jmethodID method, bool isStatic, JType callKind, va_list args);
    // A result of an object-returning call as a new local reference.
    jobject toLocalRef(const JavaValue& value);

    const char* utfChars(jstring string);
    void releaseUtfChars(const char* chars);

    void record(JavaCallRecord record);
    void reset();

    JavaEnv env;
    JavaVM* vm = nullptr;
    std::deque<JavaCallRecord> log;
    std::vector<std::string> errors;
    std::size_t localCount = 0;
    std::unordered_map<const char*, std::unique_ptr<char[]>> pendingChars;

private:
    struct RefEntry {
        ObjectPtr object;
        bool global = false;
    };
    static std::string methodKey(const std::string& className, const std::string& methodName,
                                 const std::string& signature, bool isStatic);

    std::map<std::string, std::unique_ptr<MethodEntry>> m_methods;
    std::unordered_set<const _jmethodID*> m_liveMethods;
    std::unordered_map<const _jobject*, RefEntry> m_refs;
};

} // namespace java::detail
