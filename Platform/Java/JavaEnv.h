#pragma once
// The JNI environment, desktop form: the same call names and shapes as JNIEnv, served by the
// handler registry of JavaCallHelper. Varargs are read by the method's JNI signature:
// I/B/C/S/Z as int, F and D as double, J as jlong, and references as jobject.

#include "Java/JniTypes.h"

class JavaEnv {
public:
    // Takes modified UTF-8 only; a 4-byte or malformed sequence is recorded as a JNI error.
    jstring NewStringUTF(const char* modifiedUtf8);
    const char* GetStringUTFChars(jstring string, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring string, const char* chars);
    jsize GetStringLength(jstring string);

    jclass FindClass(const char* className);
    jobjectArray NewObjectArray(jsize length, jclass elementClass, jobject initialElement);
    jsize GetArrayLength(jarray array);
    jobject GetObjectArrayElement(jobjectArray array, jsize index);
    void SetObjectArrayElement(jobjectArray array, jsize index, jobject value);

    void DeleteLocalRef(jobject ref);
    // Handlers never throw Java exceptions here.
    jboolean ExceptionCheck() { return JNI_FALSE; }
    void ExceptionClear() {}

    void CallStaticVoidMethod(jclass clazz, jmethodID method, ...);
    jint CallStaticIntMethod(jclass clazz, jmethodID method, ...);
    jboolean CallStaticBooleanMethod(jclass clazz, jmethodID method, ...);
    jfloat CallStaticFloatMethod(jclass clazz, jmethodID method, ...);
    jlong CallStaticLongMethod(jclass clazz, jmethodID method, ...);
    jdouble CallStaticDoubleMethod(jclass clazz, jmethodID method, ...);
    jobject CallStaticObjectMethod(jclass clazz, jmethodID method, ...);

    void CallVoidMethod(jobject object, jmethodID method, ...);
    jint CallIntMethod(jobject object, jmethodID method, ...);
    jboolean CallBooleanMethod(jobject object, jmethodID method, ...);
    jfloat CallFloatMethod(jobject object, jmethodID method, ...);
    jlong CallLongMethod(jobject object, jmethodID method, ...);
    jdouble CallDoubleMethod(jobject object, jmethodID method, ...);
    jobject CallObjectMethod(jobject object, jmethodID method, ...);
};
