/*
 * Supplies the singleton accessors for the audio manager; init() reports success to its caller.
 */
#include "Core/AudioManager.h"

VARNHELM_DEFINE_SINGLETON(AudioManager)

bool AudioManager::init() {
    return true;
}

void AudioManager::updateFModSystem(float) {}

void AudioManager::onEnterBackground() {}

void AudioManager::onEnterForegound() {}

void AudioManager::destroy() {}
