/*
 * Builds one action out of others by passing time down to them. A composite retains its children,
 * starts them itself, feeds them progress and stops them as they finish. Sequence and Spawn work
 * from update(), so they nest in one another; Repeat also overrides step() for an inner action of
 * no duration, and RepeatForever advances through step() alone. A child's update may stop the
 * composite running it, so the running code holds a reference to itself until it is through.
 */
#include "actions/ActionComposite.h"

#include <algorithm>

#include "base/Log.h"
#include "base/SchedulerTypes.h"

namespace engine {

namespace {

// The actions up to the first null, retained.
bool takeActions(const std::vector<FiniteTimeAction*>& in, std::vector<FiniteTimeAction*>& out) {
    for (FiniteTimeAction* action : in) {
        if (!action) break;
        action->retain();
        out.push_back(action);
    }
    return true;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) action->release();
    actions.clear();
}

// The clones are not retained here: they are autoreleased, and the composite built from them takes
// its own references.
std::vector<FiniteTimeAction*> clonesOf(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> clones;
    for (FiniteTimeAction* action : actions) clones.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    return clones;
}

// Null when any part has no reverse.
bool reversesOf(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>& out) {
    for (FiniteTimeAction* action : actions) {
        // The cast passes null through, so one test covers both a missing reverse and one that is
        // not a finite action.
        auto* reversed = dynamic_cast<FiniteTimeAction*>(action->reverse());
        if (!reversed) return false;
        out.push_back(reversed);
    }
    return true;
}

// Turns progress back into time, so children can be run by their own durations: 0.25 of 4 is 1.
// From t = 1 on it gives exactly the duration.
double timeAt(float t, float duration) { return t >= 1.f ? duration : static_cast<double>(t) * duration; }

} // namespace

// ---- Sequence ----

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWithInit<Sequence>([&](Sequence* s) { return s->initWithActions(actions); });
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence::~Sequence() { releaseAll(m_actions); }

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    releaseAll(m_actions);
    takeActions(actions, m_actions);
    if (m_actions.empty()) {
        engine::log("Sequence: no actions");
        return false;
    }
    // m_ends holds the time each phase ends, counted from the start of the sequence: durations 1,
    // 0 and 2 give 1, 1 and 3. A negative duration counts as 0, so the ends never decrease.
    double sum = 0.0;
    m_ends.clear();
    for (FiniteTimeAction* action : m_actions) {
        sum += std::max(0.f, action->getDuration());
        m_ends.push_back(sum);
    }
    return ActionInterval::initWithDuration(static_cast<float>(sum));
}

Sequence* Sequence::clone() const { return create(clonesOf(m_actions)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!reversesOf(m_actions, reversed)) return nullptr;
    // The order turns round along with the parts: A then B becomes reversed B, then reversed A.
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

// No phase is started here. update() starts each when its turn comes, so it reads its start values
// after the earlier phases have run.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Phases before m_current were stopped as they finished and later ones have not started, so at
    // most one needs stopping.
    if (m_current < m_actions.size() && m_currentStarted) m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double time = timeAt(t, m_duration);
    // The phase's own step may stop this sequence (its target removed); keep it alive.
    retain();
    // Finishes every phase whose end is reached, then updates the one in progress. With durations
    // 1 and 2 and t = 0.5, time is 1.5: the first gets update(1) and stop, the second is started
    // and gets (1.5 - 1) / 2 = 0.25.
    while (m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        const double start = m_current == 0 ? 0.0 : m_ends[m_current - 1];
        const double end = m_ends[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        if (t >= 1.f || time >= end - kTimeEpsilon) {
            action->update(1.f);
            action->stop();
            m_currentStarted = false;
            ++m_current;
            continue;
        }
        const double span = end - start;
        // A phase may finish up to kTimeEpsilon early, leaving time just short of the next one's
        // start; the clamp keeps that progress from going negative.
        action->update(static_cast<float>(std::max(0.0, (time - start) / span)));
        break;
    }
    release();
}

// ---- Spawn ----

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWithInit<Spawn>([&](Spawn* s) { return s->initWithActions(actions); });
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn::~Spawn() { releaseAll(m_actions); }

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    releaseAll(m_actions);
    takeActions(actions, m_actions);
    if (m_actions.empty()) {
        engine::log("Spawn: no actions");
        return false;
    }
    float longest = 0.f;
    for (FiniteTimeAction* action : m_actions) longest = std::max(longest, action->getDuration());
    m_finished.assign(m_actions.size(), false);
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const { return create(clonesOf(m_actions)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!reversesOf(m_actions, reversed)) return nullptr;
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop();
    // With all marked finished, a second stop() does not reach the children again, and an update()
    // loop still running skips the rest.
    m_finished.assign(m_actions.size(), true);
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double time = timeAt(t, m_duration);
    retain();
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* action = m_actions[i];
        const double d = action->getDuration();
        // With durations 1 and 4 at t = 0.5, time is 2: the first child finishes and the second
        // gets 2 / 4 = 0.5. A child of no duration finishes on the first update, before any
        // division.
        if (t >= 1.f || d <= kTimeEpsilon || time >= d - kTimeEpsilon) {
            // Set before the update, which may stop this spawn: stop() then passes over this
            // child, and it is stopped once, below.
            m_finished[i] = true;
            action->update(1.f);
            action->stop();
        } else {
            action->update(static_cast<float>(std::min(1.0, time / d)));
        }
    }
    release();
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createWithInit<Repeat>([&](Repeat* r) { return r->initWithAction(action, times); });
}

Repeat::~Repeat() { safeRelease(m_inner); }

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        engine::log("Repeat: null action");
        return false;
    }
    // Retained before the old one is released, so passing the action already held cannot destroy
    // it.
    action->retain();
    safeRelease(m_inner);
    m_inner = action;
    m_times = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

bool Repeat::innerIsInstant() const { return m_inner->getDuration() <= kTimeEpsilon; }

Repeat* Repeat::clone() const { return create(static_cast<FiniteTimeAction*>(m_inner->clone()), m_times); }

Repeat* Repeat::reverse() const {
    auto* reversed = dynamic_cast<FiniteTimeAction*>(m_inner->reverse());
    return reversed ? create(reversed, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_total = 0;
    m_innerRunning = false;
    if (m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
    }
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

bool Repeat::isDone() const {
    // Loops are counted here because a total duration of about zero would count as done after one
    // step, with loops still left.
    if (innerIsInstant()) return m_total >= m_times;
    return ActionInterval::isDone();
}

void Repeat::step(float dt) {
    if (!innerIsInstant()) {
        ActionInterval::step(dt);
        return;
    }
    // One loop of an instant inner action per step.
    m_elapsed += dt;
    if (m_total >= m_times) return;
    retain();
    m_inner->update(1.f);
    m_inner->stop();
    m_innerRunning = false;
    ++m_total;
    // m_target is null if the inner update stopped this action; no new loop is started then.
    if (m_total < m_times && m_target) {
        m_inner->startWithTarget(m_target);
        m_innerRunning = true;
    }
    release();
}

void Repeat::update(float t) {
    if (m_total >= m_times) return;
    retain();
    const double d = m_inner->getDuration();
    const double time = timeAt(t, m_duration);
    // Closes each loop whose end has passed. With an inner duration of 0.5, 4 times and t = 0.65,
    // time is 1.3: the loops ending at 0.5 and 1.0 finish, and the third gets 0.3 / 0.5 = 0.6
    // below. An inner action of zero duration runs all its loops in this one call, unlike in
    // step().
    while (m_total < m_times && (t >= 1.f || time >= (m_total + 1) * d - kTimeEpsilon)) {
        m_inner->update(1.f);
        m_inner->stop();
        m_innerRunning = false;
        ++m_total;
        if (m_total < m_times && m_target) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
    }
    if (m_total < m_times && m_innerRunning && d > kTimeEpsilon) {
        const double local = time - m_total * d;
        if (local > kTimeEpsilon) m_inner->update(static_cast<float>(std::min(1.0, local / d)));
    }
    release();
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createWithInit<RepeatForever>([&](RepeatForever* r) { return r->initWithAction(action); });
}

RepeatForever::~RepeatForever() { safeRelease(m_inner); }

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        engine::log("RepeatForever: null action");
        return false;
    }
    action->retain();
    safeRelease(m_inner);
    m_inner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const { return create(static_cast<ActionInterval*>(m_inner->clone())); }

RepeatForever* RepeatForever::reverse() const {
    auto* reversed = dynamic_cast<ActionInterval*>(m_inner->reverse());
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    m_elapsed += dt;
    retain();
    m_inner->step(dt);
    if (m_inner->isDone() && m_target) {
        // Read before the restart, which zeroes the inner clock. With a duration of 1, 0.9 elapsed
        // and a dt of 2.3, the surplus is 2.2: two more whole loops run below and the next begins
        // with 0.2.
        double surplus = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // Carry the time past the end into the next loop; an inner action of no
        // duration waits for the next step instead.
        while (m_inner->getDuration() > kTimeEpsilon && surplus > kTimeEpsilon && m_target) {
            m_inner->step(static_cast<float>(surplus));
            if (!m_inner->isDone()) break;
            surplus = m_inner->getElapsed() - m_inner->getDuration();
            m_inner->stop();
            m_inner->startWithTarget(m_target);
        }
    }
    release();
}

} // namespace engine
