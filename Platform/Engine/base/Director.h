#pragma once
// The main loop, stepped frame by frame: stepFrame(dt) runs (1) a pending scene switch,
// (2) the scheduler update, (3) the visit of the running scene, (4) the pool drain.

#include <functional>
#include <memory>
#include <vector>

#include "math/Geometry.h"

namespace engine {

class ActionManager;
class GLView;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection {
    _2D = 0,
    _3D = 1,
    CUSTOM = 2,
    DEFAULT = _3D,
};

class Director {
public:
    static Director* getInstance();

    // Retained; null before the first surface.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_openGLView; }
    // The design size (the frame size while no design resolution is set).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Point getVisibleOrigin() const { return Point::ZERO; }

    // Recorded only.
    void setProjection(Projection projection);
    Projection getProjection() const { return m_projection; }
    int getProjectionSetCount() const { return m_projectionSetCount; }

    void setAnimationInterval(double interval) { m_animationInterval = interval; }
    double getAnimationInterval() const { return m_animationInterval; }
    // While stopped, stepFrame runs nothing.
    void startAnimation() { m_animating = true; }
    void stopAnimation() { m_animating = false; }
    bool isAnimating() const { return m_animating; }

    void runWithScene(Scene* scene);
    // Switches at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }
    Scene* getNextScene() const { return m_nextScene; }

    // The next frame exits the scene and empties the caches; frames then do nothing.
    void end() { m_endRequested = true; }
    bool isEnded() const { return m_ended; }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher.get(); }

    // Frames run so far; a frame's draws record its number.
    unsigned int getTotalFrames() const { return m_totalFrames; }
    // Draw calls of the current (or last) frame.
    unsigned int getDrawCalls() const { return m_drawCalls; }
    void incrementDrawCalls(unsigned int count = 1) { m_drawCalls += count; }

    // One frame of dt seconds; false when nothing ran (stopped or ended).
    bool stepFrame(float dt);
    // One frame at the animation interval.
    bool mainLoop() { return stepFrame(static_cast<float>(m_animationInterval)); }

    // Caches and singletons of the layer register their own reset here; every hook runs on
    // reset() and when an ended director empties the caches. The id removes the hook.
    int addResetHook(std::function<void()> hook);
    void removeResetHook(int id);

    // Tears everything down for the next test: the scene stopped, timers, actions, touch and
    // keypad handlers and deliveries cleared, the hooks run, the pool drained, settings back
    // to their defaults.
    void reset();

private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void setNextScene();
    void stopRunningScene();
    void purgeCaches();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<KeypadDispatcher> m_keypadDispatcher;

    GLView* m_openGLView = nullptr;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    Projection m_projection = Projection::DEFAULT;
    int m_projectionSetCount = 0;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
    unsigned int m_totalFrames = 0;
    unsigned int m_drawCalls = 0;

    struct ResetHook {
        int id;
        std::function<void()> hook;
    };
    std::vector<ResetHook> m_resetHooks;
    int m_nextHookId = 1;
};

} // namespace engine
