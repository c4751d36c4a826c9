#pragma once
// Reference counting shared by every engine object.

#include <cstddef>

namespace engine {

class Ref {
public:
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the current pool, released when the frame ends.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return m_referenceCount; }

    // Objects alive right now, for leak checks in tests.
    static std::size_t liveCount();

protected:
    Ref();

private:
    unsigned int m_referenceCount = 1;
};

// Typed helpers so call sites need no casts.
template <class T> T* retained(T* p) { if (p) p->retain(); return p; }
template <class T> void safeRelease(T*& p) { if (p) { p->release(); p = nullptr; } }

} // namespace engine
