#pragma once
// The one pool of the engine: every autoreleased object loses that reference when the frame ends.

#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added so far; objects autoreleased while draining go into the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    // The last drain's list, emptied: its room takes the next frame's objects.
    std::vector<Ref*> m_drained;
};

} // namespace engine
