/*
 * Implements the JNI environment calls on top of the runtime's table of references. Handles passed
 * in are resolved to objects, the work is done on those objects, and results go back out as new
 * local references that the caller deletes. Bad input is recorded as an error and answered with
 * null, zero or no action, so the program keeps running where checked JNI would abort. Method
 * calls go through one invoke function, whatever their return type.
 */
#include "Java/JavaEnv.h"

#include <cstdarg>

#include "Java/JavaRuntime.h"
#include "Java/ModifiedUtf8.h"

using java::detail::JavaObject;
using java::detail::JavaRuntime;
using java::detail::JType;

namespace {

// 1,048,576 elements, a length that is itself still accepted.
constexpr jsize kMaxArrayLength = 1 << 20;

JavaRuntime& rt() { return JavaRuntime::get(); }

} // namespace

jstring JavaEnv::NewStringUTF(const char* modifiedUtf8) {
    if (!modifiedUtf8) return nullptr;
    std::string problem;
    std::u16string chars = java::modifiedUtf8ToUtf16(modifiedUtf8, &problem);
    // The error is only recorded: a string is still made from whatever the decoder returned, so
    // callers get a reference even for bad input.
    if (!problem.empty()) rt().error("NewStringUTF: input is not modified UTF-8 (" + problem + ")");
    return static_cast<jstring>(rt().makeRef(rt().makeString(chars), false));
}

const char* JavaEnv::GetStringUTFChars(jstring string, jboolean* isCopy) {
    // Reports a copy each time, so callers must hand the pointer back through
    // ReleaseStringUTFChars, which goes by the pointer alone and ignores the string. Until then it
    // counts in pendingUtfChars().
    if (isCopy) *isCopy = JNI_TRUE;
    return rt().utfChars(string);
}

void JavaEnv::ReleaseStringUTFChars(jstring, const char* chars) { rt().releaseUtfChars(chars); }

jsize JavaEnv::GetStringLength(jstring string) {
    auto s = rt().resolve(string, "GetStringLength");
    // Counts UTF-16 units, not characters or bytes: a character outside the basic plane, such as
    // an emoji, counts as 2.
    return s && s->kind == JavaObject::Kind::String ? static_cast<jsize>(s->chars.size()) : 0;
}

jclass JavaEnv::FindClass(const char* className) {
    if (!className) return nullptr;
    // No check is made here that the class has handlers, so a non-null result does not show that
    // it exists; the method lookup decides that.
    return static_cast<jclass>(rt().makeRef(rt().makeClass(className), false));
}

jobjectArray JavaEnv::NewObjectArray(jsize length, jclass elementClass, jobject initialElement) {
    if (length < 0 || length > kMaxArrayLength) {
        rt().error("NewObjectArray: bad length " + std::to_string(length));
        return nullptr;
    }
    auto cls = rt().resolve(elementClass, "NewObjectArray");
    auto initial = rt().resolve(initialElement, "NewObjectArray");
    auto array = std::make_shared<JavaObject>();
    array->kind = JavaObject::Kind::Array;
    array->className = cls ? cls->className : "java/lang/Object";
    // Each slot gets the same initial object, not a copy of it, so a change made through one
    // element is seen through the others. A length of 0 gives an empty array.
    array->elements.assign(static_cast<std::size_t>(length), initial);
    return static_cast<jobjectArray>(rt().makeRef(array, false));
}

jsize JavaEnv::GetArrayLength(jarray array) {
    auto a = rt().resolve(array, "GetArrayLength");
    return a && a->kind == JavaObject::Kind::Array ? static_cast<jsize>(a->elements.size()) : 0;
}

jobject JavaEnv::GetObjectArrayElement(jobjectArray array, jsize index) {
    auto a = rt().resolve(array, "GetObjectArrayElement");
    if (!a || a->kind != JavaObject::Kind::Array) return nullptr;
    // For an array of 3 the indexes 0 to 2 pass. The negative test guards the cast to an unsigned
    // type.
    if (index < 0 || static_cast<std::size_t>(index) >= a->elements.size()) {
        rt().error("GetObjectArrayElement: index " + std::to_string(index) + " out of bounds");
        return nullptr;
    }
    // Each read makes a new local reference, even for the same index, so a loop over a long array
    // should delete them as it goes.
    return rt().makeRef(a->elements[static_cast<std::size_t>(index)], false);
}

void JavaEnv::SetObjectArrayElement(jobjectArray array, jsize index, jobject value) {
    auto a = rt().resolve(array, "SetObjectArrayElement");
    if (!a || a->kind != JavaObject::Kind::Array) return;
    if (index < 0 || static_cast<std::size_t>(index) >= a->elements.size()) {
        rt().error("SetObjectArrayElement: index " + std::to_string(index) + " out of bounds");
        return;
    }
    // The slot holds the object the handle resolves to, not the handle, so the caller may delete
    // its local reference afterwards.
    a->elements[static_cast<std::size_t>(index)] = rt().resolve(value, "SetObjectArrayElement");
}

void JavaEnv::DeleteLocalRef(jobject ref) { rt().deleteLocal(ref); }

// One body per return kind; the instance form passes the object instead of the class.
#define VARNHELM_JNI_CALLS(Name, Type, Kind, Convert)                                               \
    Type JavaEnv::CallStatic##Name##Method(jclass clazz, jmethodID method, ...) {                   \
        va_list args;                                                                               \
        va_start(args, method);                                                                     \
        JavaValue v = rt().invoke(nullptr, clazz, method, true, JType::Kind, args);                 \
        va_end(args);                                                                               \
        return Convert;                                                                             \
    }                                                                                               \
    Type JavaEnv::Call##Name##Method(jobject object, jmethodID method, ...) {                       \
        va_list args;                                                                               \
        va_start(args, method);                                                                     \
        JavaValue v = rt().invoke(object, nullptr, method, false, JType::Kind, args);               \
        va_end(args);                                                                               \
        return Convert;                                                                             \
    }

// Each line makes a static and an instance method. The body is repeated because C++ cannot pass
// "..." on to another function, so each entry point has to start its own va_list. Variadic
// arguments are promoted: a jfloat arrives as a double and a jboolean as an int, and must be read
// as such. The result is held in v before va_end and converted after it; the Object form makes a
// local reference that the caller deletes.
VARNHELM_JNI_CALLS(Void, void, Void, (void)v)
VARNHELM_JNI_CALLS(Int, jint, Int, v.asInt())
VARNHELM_JNI_CALLS(Boolean, jboolean, Boolean, v.asBool() ? JNI_TRUE : JNI_FALSE)
VARNHELM_JNI_CALLS(Float, jfloat, Float, v.asFloat())
VARNHELM_JNI_CALLS(Long, jlong, Long, v.asLong())
VARNHELM_JNI_CALLS(Double, jdouble, Double, v.asDouble())
VARNHELM_JNI_CALLS(Object, jobject, Object, rt().toLocalRef(v))

#undef VARNHELM_JNI_CALLS
