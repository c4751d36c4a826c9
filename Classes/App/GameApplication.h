#pragma once
// The application object the engine drives: launch, background, foreground, and the exit
// order when it is destroyed. Exactly one exists, made by nativeRendererInit.

#include "Base/Hook.h"
#include "base/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Told the name of each start-up step ("ConfigManager::init") just before it runs, so the
    // order can be followed in logs and tests. Not installed by default.
    static Hook<void(const char* step)> launchObserver;

private:
    void connectServiceHooks();
    void initSingletons();
    // The language from the stored choice, else the device's; returns whether the strings loaded.
    bool initLocalization();
};
