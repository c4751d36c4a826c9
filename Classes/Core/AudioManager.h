#pragma once
// Music and sound effects through the vendor audio library.

#include "Core/Singleton.h"

class AudioManager {
    VARNHELM_DECLARE_SINGLETON(AudioManager)

public:
    virtual ~AudioManager() = default;
    virtual bool init();
    // Once every frame, from the game controller.
    void updateFModSystem(float dt);
    void onEnterBackground();
    void onEnterForegound();
    // Releases the audio system when the application object goes.
    void destroy();

private:
    AudioManager() = default;
};
