#pragma once
// A control a screen dims while it waits for a reply that no requesting overlay covers. The
// dispatcher times out only overlay listeners, so such a wait gives its control back itself when
// no reply has come in time; the listener, if any, stays, and a later reply is handled as any
// other. The wait runs on the owner's scheduler: it stands still while the owner is out of the
// scene and goes with the owner's cleanup, so a give-back never reaches a screen that is gone.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace ReplyWait {

constexpr int64_t kGiveBackMillis = 20000;

// Starts the wait named key on owner, or starts it again from now: giveBack runs once when
// kGiveBackMillis of the device's monotonic clock have passed without end().
void begin(engine::Node* owner, const std::string& key, std::function<void()> giveBack);
// A reply came, or the screen has moved on: no give-back.
void end(engine::Node* owner, const std::string& key);
bool isWaiting(const engine::Node* owner, const std::string& key);

} // namespace ReplyWait
