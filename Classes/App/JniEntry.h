#pragma once
// The library's entry points. The Java renderer calls nativeRendererInit when its first GL
// surface exists; on the desktop the host calls it the same way.

#include "Java/JniTypes.h"

class GameApplication;

#ifdef __ANDROID__
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);
#endif

// With no GL view yet: sets the surface size (pixels), creates the application and runs it.
// A later surface, while the view exists, changes nothing.
void nativeRendererInit(int width, int height);

namespace engine {
class GLView;
}

// The surface the renderer made, attached to the director by the launch; null before the first
// nativeRendererInit.
engine::GLView* getSharedGLView();

// The one application object, or null before nativeRendererInit.
GameApplication* getGameApplication();
// Destroys the application object (its exit order runs) and lets go of the GL view; for the
// host's shutdown and for tests.
void destroyGameApplication();
