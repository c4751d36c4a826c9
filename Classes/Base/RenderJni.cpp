/*
 * Passes one value in seconds first to the Java renderer, then to the engine's director.
 */
#include "Base/RenderJni.h"

#include "Base/JniBridge.h"
#include "base/Director.h"

void RenderJni::setAnimationInterval(double seconds) {
    jni::callStaticVoidDouble(java::kEngineRendererClass, "setAnimationInterval", seconds);
    engine::Director::getInstance()->setAnimationInterval(seconds);
}
