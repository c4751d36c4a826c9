#pragma once
// Instance calls on a Java class's singleton (the object its static getInstance returns),
// as the Facebook and push-service classes are reached.

#include <string>

#include "Base/JniBridge.h"
#include "base/Log.h"

namespace jni {

// Calls the void method on ClassName.getInstance(); false, with a log line, when the class,
// its instance or the method is missing (then nothing was called).
template <class... Args>
bool callSingletonVoidWith(const char* className, const char* method, const char* signature, const Args&... args) {
    LocalRefs refs(JavaCallHelper::getEnv());
    JavaMethodInfo getter;
    const std::string getterSignature = std::string("()L") + className + ";";
    jobject instance = nullptr;
    if (findStatic(getter, refs, className, "getInstance", getterSignature.c_str()))
        instance = refs.keep(getter.env->CallStaticObjectMethod(getter.classID, getter.methodID));
    JavaMethodInfo info;
    if (!instance || !JavaCallHelper::getMethodInfo(info, className, method, signature)) {
        engine::log("jni:%s 函数不存在", method);
        return false;
    }
    refs.keep(info.classID);
    info.env->CallVoidMethod(instance, info.methodID, toJava(refs, args)...);
    return true;
}

} // namespace jni
