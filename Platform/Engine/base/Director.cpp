/*
 * Drives the game one frame at a time and owns the switch between scenes. replaceScene only parks
 * a retained scene in m_nextScene, and stepFrame brings it in before timers and drawing. end() is
 * deferred in the same way: its flag turns the next animated frame into a teardown. reset() tears
 * down more and leaves the director ready to run again.
 */
#include "base/Director.h"

#include "2d/Node.h"
#include "2d/Scene.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Clock.h"
#include "base/GLView.h"
#include "base/GameThreadQueue.h"
#include "base/KeypadDispatcher.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "base/Scheduler.h"
#include "base/TouchDispatcher.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes freed during static teardown still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_touchDispatcher(new TouchDispatcher()),
      m_keypadDispatcher(new KeypadDispatcher()) {
    m_scheduler->setActionManager(m_actionManager.get());
}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view == m_openGLView) return;
    // Retained before the old view is released, so the new one survives even if that release drops
    // a reference to it.
    if (view) view->retain();
    safeRelease(m_openGLView);
    m_openGLView = view;
}

Size Director::getWinSize() const {
    if (!m_openGLView) return Size::ZERO;
    const Size& design = m_openGLView->getDesignResolutionSize();
    if (design.width > 0.f && design.height > 0.f) return design;
    return m_openGLView->getFrameSize();
}

void Director::setProjection(Projection projection) {
    m_projection = projection;
    ++m_projectionSetCount;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        engine::log("Director::runWithScene: null scene");
        return;
    }
    if (m_runningScene) {
        engine::log("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before onEnter, so a replaceScene call made there is queued instead of starting a second
    // scene at once.
    m_runningScene = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        engine::log("Director::replaceScene: null scene");
        return;
    }
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    // The queue already holds its one reference to this scene; another retain would have no
    // matching release.
    if (scene == m_nextScene) return;
    scene->retain();
    safeRelease(m_nextScene);
    m_nextScene = scene;
}

void Director::setNextScene() {
    Scene* next = m_nextScene;
    m_nextScene = nullptr;
    // Queuing the running scene cancels a switch queued earlier. Only the queue's reference is
    // dropped, and the scene is neither exited nor entered again.
    if (next == m_runningScene) {
        next->release();
        return;
    }
    stopRunningScene();
    // The queue's reference passes to m_runningScene, hence no retain here.
    m_runningScene = next;
    next->onEnter();
}

void Director::stopRunningScene() {
    if (!m_runningScene) return;
    Scene* old = m_runningScene;
    // getRunningScene gives null during onExit and cleanup; the local pointer carries the
    // reference until the release.
    m_runningScene = nullptr;
    if (old->isRunning()) old->onExit();
    old->cleanup();
    old->release();
}

int Director::addResetHook(std::function<void()> hook) {
    int id = m_nextHookId++;
    m_resetHooks.push_back({id, std::move(hook)});
    return id;
}

void Director::removeResetHook(int id) {
    for (auto it = m_resetHooks.begin(); it != m_resetHooks.end(); ++it) {
        if (it->id == id) {
            m_resetHooks.erase(it);
            return;
        }
    }
}

void Director::purgeCaches() {
    // A copy: a hook may register or remove hooks.
    std::vector<ResetHook> hooks = m_resetHooks;
    // A hook removed by an earlier one in this pass still runs, and one added now waits for the
    // next purge.
    for (auto& hook : hooks)
        if (hook.hook) hook.hook();
}

bool Director::stepFrame(float dt) {
    if (m_ended || !m_animating) return false;
    // Moved before the switch and the timers, so they see this frame's time. A stopped or ended
    // director leaves the manual clock still.
    ManualClock::onFrame(dt);
    ++m_totalFrames;
    m_drawCalls = 0;

    // Takes the place of a normal frame, without timers or a visit. It returns true once; later
    // calls return false until reset().
    if (m_endRequested) {
        m_endRequested = false;
        stopRunningScene();
        safeRelease(m_nextScene);
        m_scheduler->unscheduleAll();
        m_actionManager->removeAllActions();
        purgeCaches();
        AutoreleasePool::getInstance().clear();
        m_ended = true;
        return true;
    }

    if (m_nextScene) setNextScene();
    m_scheduler->update(dt);
    if (m_runningScene) {
        Scene* scene = m_runningScene;
        // This extra reference keeps the scene alive through its visit even if the director's own
        // is dropped meanwhile.
        scene->retain();
        scene->visit();
        scene->release();
    }
    AutoreleasePool::getInstance().clear();
    return true;
}

void Director::reset() {
    stopRunningScene();
    safeRelease(m_nextScene);
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_touchDispatcher->reset();
    m_keypadDispatcher->reset();
    clearGameThreadDeliveries();
    purgeCaches();
    safeRelease(m_openGLView);
    GLView::purgeSharedOpenGLView();
    AutoreleasePool::getInstance().clear();
    // Freeing objects may have scheduled or run more; clear once again.
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();

    // Restored after the teardown, so changes made by hooks or destructors do not carry over. The
    // reset hooks stay registered and their ids go on counting.
    m_projection = Projection::DEFAULT;
    m_projectionSetCount = 0;
    m_animationInterval = 1.0 / 60.0;
    m_animating = true;
    m_endRequested = false;
    m_ended = false;
    m_totalFrames = 0;
    m_drawCalls = 0;
    Node::resetOrderOfArrivalCounter();
}

} // namespace engine
