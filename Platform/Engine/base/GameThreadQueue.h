#pragma once
// Work handed to the game thread from any thread (HTTP worker, asynchronous texture loads).
// The scheduler runs it in the delivery stage of its next update, in the order it was posted.

#include <functional>

namespace engine {

void postToGameThread(std::function<void()> work);
// Runs everything posted before the call; work posted meanwhile waits for the next one.
void runGameThreadDeliveries();
// Drops undelivered work (engine reset, HTTP client destroyed).
void clearGameThreadDeliveries();

} // namespace engine
