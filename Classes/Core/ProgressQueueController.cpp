/*
 * All three methods have empty bodies, so calling them changes nothing.
 */
#include "Core/ProgressQueueController.h"

void ProgressQueueController::init() {}

void ProgressQueueController::reset() {}

void ProgressQueueController::checkPerFrame(int64_t, float) {}
