#pragma once
// A control a screen dims while it waits for a reply that no requesting overlay covers. The
// dispatcher times out only overlay listeners, so such a wait gives its control back itself when
// no reply has come in time; the listener, if any, stays, and a later reply is handled as any
// other until a newer request of the same pair goes out, which then takes it. A time-out that
// drops every listener (event 39) gives every wait back on the next frame, whatever it named.
// The wait runs on the owner's scheduler: it stands still while the owner is out of the scene
// and goes with the owner's cleanup, so a give-back never reaches a screen that is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Core/GameController.h"

namespace engine {
class Node;
}

namespace ReplyWait {

constexpr int64_t kGiveBackMillis = 20000;

// Starts the wait named key on owner, or starts it again from now: giveBack runs once when
// kGiveBackMillis of the device's monotonic clock have passed without end(), or after event 39.
void begin(engine::Node* owner, const std::string& key, std::function<void()> giveBack);
// The same for a wait on owner's own listener of (type, action), which is marked given back
// when the time runs out; millis replaces the usual time.
void begin(engine::Node* owner, const std::string& key, const std::string& type, const std::string& action,
           std::function<void()> giveBack, int64_t millis = kGiveBackMillis);
// A reply came, or the screen has moved on: no give-back.
void end(engine::Node* owner, const std::string& key);
bool isWaiting(const engine::Node* owner, const std::string& key);

// The owner's member hears the next (type, action) reply, with no overlay and no time-out of
// the dispatcher's; the wait named key gives the control back when none has come in time.
template <class T>
void listen(T* owner, const std::string& key, const std::string& type, const std::string& action,
            void (T::*member)(bool, std::shared_ptr<AppMessage>), std::function<void()> giveBack) {
    GameController::getInstance()->addResponseEventListener(type, action, owner, member, false, 0);
    begin(owner, key, type, action, std::move(giveBack));
}

} // namespace ReplyWait
