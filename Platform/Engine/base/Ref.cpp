/*
 * Counts references and defers releases: an object starts with one reference, deletes itself when
 * the last one goes, and can leave one with a pool that gives it up in clear(). A separate atomic
 * tally follows construction and destruction.
 */
#include "base/Ref.h"

#include <atomic>
#include <cassert>

#include "base/AutoreleasePool.h"

namespace engine {

namespace {
std::atomic<std::size_t> g_liveRefs{0};
}

Ref::Ref() { ++g_liveRefs; }

Ref::~Ref() { --g_liveRefs; }

void Ref::retain() {
    assert(m_referenceCount > 0);
    ++m_referenceCount;
}

void Ref::release() {
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

std::size_t Ref::liveCount() { return g_liveRefs.load(); }

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    std::vector<Ref*> draining;
    draining.swap(m_objects);
    // Objects autoreleased by a destructor below land in this fresh list and wait for the next
    // clear(), so the loop never walks a growing vector.
    m_objects.swap(m_drained);
    for (Ref* object : draining) object->release();
    draining.clear();
    if (draining.capacity() > m_drained.capacity()) m_drained.swap(draining);
}

bool AutoreleasePool::contains(const Ref* object) const {
    for (const Ref* o : m_objects)
        if (o == object) return true;
    return false;
}

} // namespace engine
