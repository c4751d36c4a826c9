#include "View/Widget/ReplyWait.h"

#include <memory>

#include "2d/Node.h"
#include "base/Clock.h"
#include "base/Scheduler.h"

namespace ReplyWait {

namespace {

std::string timerKey(const std::string& key) { return "reply_wait." + key; }

} // namespace

void begin(engine::Node* owner, const std::string& key, std::function<void()> giveBack) {
    if (!owner || !giveBack) return;
    const int64_t due = engine::Clock::monotonicMillis() + kGiveBackMillis;
    const std::string timer = timerKey(key);
    auto call = std::make_shared<std::function<void()>>(std::move(giveBack));
    // Every frame: a clock check is all it costs, and the give-back lands on the frame it is due.
    owner->schedule(
        [owner, timer, due, call](float) {
            if (engine::Clock::monotonicMillis() < due) return;
            const std::shared_ptr<std::function<void()>> keep = call;
            owner->unschedule(timer);
            (*keep)();
        },
        timer, 0.f);
}

void end(engine::Node* owner, const std::string& key) {
    if (owner) owner->unschedule(timerKey(key));
}

bool isWaiting(const engine::Node* owner, const std::string& key) {
    return owner && owner->getScheduler()->isScheduled(timerKey(key), owner);
}

} // namespace ReplyWait
