#pragma once
// The root of a running tree: window-sized, anchored at its centre but positioned by its origin.

#include "2d/Node.h"

namespace engine {

class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    Scene();
    bool init() override;
};

} // namespace engine
