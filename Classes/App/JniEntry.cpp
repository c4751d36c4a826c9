/*
 * Owns the application object and the GL view: the first init creates both and runs the
 * application, later inits return early once the director holds a view, and the destroy call lets
 * both go.
 */
#include "App/JniEntry.h"

#include "App/GameApplication.h"
#include "Java/JavaCallHelper.h"
#include "base/Director.h"
#include "base/GLView.h"

namespace {
GameApplication* g_application = nullptr;
engine::GLView* g_sharedView = nullptr;
} // namespace

#ifdef __ANDROID__
extern "C" jint JNI_OnLoad(JavaVM* vm, void*) {
    JavaCallHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}
#endif

void nativeRendererInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getOpenGLView()) return;
    if (!g_sharedView) {
        g_sharedView = engine::GLView::create();
        if (!g_sharedView) return;
        // This reference keeps the view alive between calls and is paired with the release in
        // destroyGameApplication.
        g_sharedView->retain();
    }
    g_sharedView->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    if (!g_application) g_application = new GameApplication();
    g_application->run();
}

engine::GLView* getSharedGLView() {
    return g_sharedView;
}

GameApplication* getGameApplication() {
    return g_application;
}

void destroyGameApplication() {
    // Deleting null does nothing, so calling this before any init is fine.
    delete g_application;
    g_application = nullptr;
    if (g_sharedView) {
        g_sharedView->release();
        g_sharedView = nullptr;
    }
}
