#pragma once
// Native callbacks of the engine's helper class on the Java side.

#include "Java/JniTypes.h"

class JavaEnv;

// The platform's own text-input dialog closed: raises the native-edit-text-hidden event.
extern "C" void Java_engine_lib_EngineHelper_nativeEditTextDialogDidHide(JavaEnv* env, jclass clazz);
