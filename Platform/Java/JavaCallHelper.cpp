/*
 * Forwards the static JNI facade to the one runtime object that holds handlers, references, the
 * call log and errors. Registration parses a signature and stores a handler under its class,
 * method and signature; a lookup then fills a JavaMethodInfo, whose env makes the call. Nothing is
 * kept in this class itself, so state lasts until it is cleared through the runtime.
 */
#include "Java/JavaCallHelper.h"

#include "Java/JavaRuntime.h"
#include "Java/ModifiedUtf8.h"
#include "base/Log.h"

using java::detail::JavaObject;
using java::detail::JavaRuntime;
using java::detail::MethodEntry;

namespace {

JavaRuntime& rt() { return JavaRuntime::get(); }

void addHandler(const std::string& className, const std::string& methodName, const std::string& signature,
                JavaHandler handler, bool isStatic) {
    auto entry = std::make_unique<MethodEntry>();
    entry->parsed = java::detail::parseSignature(signature);
    // A malformed signature is only logged and nothing is stored, so the mistake shows up later as
    // a lookup that misses.
    if (!entry->parsed.valid) {
        engine::log("JavaCallHelper: not a JNI method signature: %s", signature.c_str());
        return;
    }
    entry->className = className;
    entry->methodName = methodName;
    entry->signature = signature;
    entry->handler = std::move(handler);
    entry->isStatic = isStatic;
    rt().addMethod(std::move(entry));
}

} // namespace

void JavaCallHelper::setJavaVM(JavaVM* vm) { rt().vm = vm; }
JavaVM* JavaCallHelper::getJavaVM() { return rt().vm; }
JavaEnv* JavaCallHelper::getEnv() { return &rt().env; }

bool JavaCallHelper::getStaticMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                         const char* signature) {
    // The last argument asks for a static method; getMethodInfo passes false for an instance one.
    return rt().lookup(info, className, methodName, signature, true);
}

bool JavaCallHelper::getMethodInfo(JavaMethodInfo& info, const char* className, const char* methodName,
                                   const char* signature) {
    return rt().lookup(info, className, methodName, signature, false);
}

void JavaCallHelper::registerStatic(const std::string& className, const std::string& methodName,
                                    const std::string& signature, JavaHandler handler) {
    addHandler(className, methodName, signature, std::move(handler), true);
}

void JavaCallHelper::registerInstance(const std::string& className, const std::string& methodName,
                                      const std::string& signature, JavaHandler handler) {
    addHandler(className, methodName, signature, std::move(handler), false);
}

jobject JavaCallHelper::newObject(const std::string& className) {
    auto object = std::make_shared<JavaObject>();
    object->kind = JavaObject::Kind::Instance;
    object->className = className;
    // True asks for a global reference, which outlives the local ones a caller deletes; newString
    // passes false.
    return rt().makeRef(object, true);
}

jobject JavaCallHelper::registerSingleton(const std::string& className, const std::string& accessorName,
                                          const std::string& accessorSignature) {
    jobject instance = newObject(className);
    // For the class "a/B" the default signature is "()La/B;". A lookup must use this exact text.
    const std::string signature = accessorSignature.empty() ? "()L" + className + ";" : accessorSignature;
    // The handler captures the bare handle. That holds because the object stays registered until
    // reset(), which drops the handler as well.
    registerStatic(className, accessorName, signature, [instance](const JavaCall&) { return JavaValue(instance); });
    return instance;
}

std::string JavaCallHelper::jstring2string(jstring string) {
    if (!string) return std::string();
    auto s = rt().resolve(string, "jstring2string");
    // A reference to something other than a string gives "", the same as null does.
    if (!s || s->kind != JavaObject::Kind::String) return std::string();
    return java::utf16ToUtf8(s->chars);
}

jstring JavaCallHelper::newString(const std::string& utf8) {
    // The text is held as UTF-16, as in Java, so it is converted on the way in and back again in
    // jstring2string. The caller owns the local reference.
    return static_cast<jstring>(rt().makeRef(rt().makeString(java::utf8ToUtf16(utf8)), false));
}

jobjectArray JavaCallHelper::newStringArray(const std::vector<std::string>& utf8) {
    return static_cast<jobjectArray>(rt().toLocalRef(JavaValue(utf8)));
}

// This is the live log, not a copy: further calls and clearCallLog() change what the reference
// shows. callsTo() returns copies that can be kept.
const std::deque<JavaCallRecord>& JavaCallHelper::callLog() { return rt().log; }

std::vector<JavaCallRecord> JavaCallHelper::callsTo(const std::string& methodName) {
    std::vector<JavaCallRecord> out;
    for (const JavaCallRecord& r : rt().log)
        if (r.found && r.methodName == methodName) out.push_back(r);
    return out;
}

void JavaCallHelper::clearCallLog() { rt().log.clear(); }
std::size_t JavaCallHelper::localRefCount() { return rt().localCount; }
std::size_t JavaCallHelper::pendingUtfChars() { return rt().pendingChars.size(); }
const std::vector<std::string>& JavaCallHelper::jniErrors() { return rt().errors; }
void JavaCallHelper::clearJniErrors() { rt().errors.clear(); }
void JavaCallHelper::reset() {
    rt().reset();
}
