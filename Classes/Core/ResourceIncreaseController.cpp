/*
 * Stores the latest time in whole milliseconds, from reset or the per-frame step, and a separate
 * sync flag.
 */
#include "Core/ResourceIncreaseController.h"

void ResourceIncreaseController::init() {}

void ResourceIncreaseController::reset(double nowMillis) {
    m_lastTime = static_cast<int64_t>(nowMillis);
}

void ResourceIncreaseController::checkPerFrame(int64_t nowMillis, double) {
    m_lastTime = nowMillis;
}

void ResourceIncreaseController::toggleNetSync(bool enabled) {
    m_netSync = enabled;
}
