/*
 * Runs each wait as a timer on its owner, named after the wait's key. begin() records a deadline
 * and the controller's current time-out count; the timer then compares both on every tick and
 * calls giveBack once either condition is met. end() cancels by removing that timer, and
 * isWaiting() just asks whether it is scheduled, so no separate list of waits exists.
 */
#include "View/Widget/ReplyWait.h"

#include <memory>

#include "2d/Node.h"
#include "Core/GameController.h"
#include "base/Clock.h"
#include "base/Scheduler.h"

namespace ReplyWait {

namespace {

// The prefix keeps waits apart from the owner's other timers.
std::string timerKey(const std::string& key) { return "reply_wait." + key; }

uint64_t timeOutCount() {
    return GameController::hasInstance() ? GameController::getInstance()->getNetMessageController()->getTimeOutCount()
                                         : 0;
}

struct Wait {
    std::function<void()> giveBack;
    std::string type;
    std::string action;
    int64_t due = 0;
    uint64_t timeOuts = 0;
};

void start(engine::Node* owner, const std::string& key, std::shared_ptr<Wait> wait) {
    // Nothing is scheduled without an owner or a give-back, so isWaiting() does not turn true
    // through this call.
    if (!owner || !wait->giveBack) return;
    const std::string timer = timerKey(key);
    // Every frame: a clock check is all it costs, and the give-back lands on the frame it is due.
    owner->schedule(
        [owner, timer, wait](float) {
            // A count that differs from the one taken in begin() ends the wait before its
            // deadline.
            const bool dropped = timeOutCount() != wait->timeOuts;
            if (!dropped && engine::Clock::monotonicMillis() < wait->due) return;
            const std::shared_ptr<Wait> keep = wait;
            // Removed before giveBack runs, so a new wait that giveBack begins under the same key
            // is not cancelled here.
            owner->unschedule(timer);
            // Only a wait that named a listener and ran out by the clock marks that listener;
            // after a drop there is none left to mark.
            if (!dropped && !keep->type.empty() && GameController::hasInstance())
                GameController::getInstance()->getNetMessageController()->giveBackListener(
                    NetMessageController::identity(owner), keep->type, keep->action);
            keep->giveBack();
        },
        timer, 0.f);
}

} // namespace

void begin(engine::Node* owner, const std::string& key, std::function<void()> giveBack) {
    begin(owner, key, std::string(), std::string(), std::move(giveBack));
}

void begin(engine::Node* owner, const std::string& key, const std::string& type, const std::string& action,
           std::function<void()> giveBack, int64_t millis) {
    auto wait = std::make_shared<Wait>();
    wait->giveBack = std::move(giveBack);
    wait->type = type;
    wait->action = action;
    // Begun at 5000 with 20000 millis, the wait is due at 25000.
    wait->due = engine::Clock::monotonicMillis() + millis;
    wait->timeOuts = timeOutCount();
    start(owner, key, std::move(wait));
}

void end(engine::Node* owner, const std::string& key) {
    if (owner) owner->unschedule(timerKey(key));
}

bool isWaiting(const engine::Node* owner, const std::string& key) {
    return owner && owner->getScheduler()->isScheduled(timerKey(key), owner);
}

} // namespace ReplyWait
