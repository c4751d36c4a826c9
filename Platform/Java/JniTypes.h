#pragma once
// The JNI-shaped types the game's Java bridge is written against. On the desktop the "Java side"
// is a registry of C++ handlers; these types keep the call sites the same as on a device.

#include <cstdint>

using jint = int32_t;
using jlong = int64_t;
using jbyte = int8_t;
using jboolean = uint8_t;
using jchar = uint16_t;
using jshort = int16_t;
using jfloat = float;
using jdouble = double;
using jsize = jint;

constexpr jboolean JNI_FALSE = 0;
constexpr jboolean JNI_TRUE = 1;
constexpr jint JNI_VERSION_1_4 = 0x00010004;

// Reference handles. Only the facility creates and deletes them; callers pass them around.
class _jobject {
public:
    virtual ~_jobject() = default;
};
class _jclass : public _jobject {};
class _jstring : public _jobject {};
class _jarray : public _jobject {};
class _jobjectArray : public _jarray {};

using jobject = _jobject*;
using jclass = _jclass*;
using jstring = _jstring*;
using jarray = _jarray*;
using jobjectArray = _jobjectArray*;

class _jmethodID {
public:
    virtual ~_jmethodID() = default;
};
using jmethodID = _jmethodID*;

// The VM the load hook receives; the desktop facility only stores it.
class JavaVM {};
