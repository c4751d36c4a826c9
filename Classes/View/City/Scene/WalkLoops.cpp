/*
 * Builds repeating frame animations and runs them on a node, holding a reference to each loop so
 * that it outlives being stopped and can be run again.
 */
#include "View/City/Scene/WalkLoops.h"

#include "2d/Node.h"
#include "View/City/Building/FrameAnimation.h"
#include "actions/ActionComposite.h"
#include "sprites/Animate.h"

WalkLoops::~WalkLoops() {
    for (engine::Action* loop : m_loops) {
        if (loop) loop->release();
    }
}

engine::Action* WalkLoops::buildLoop(const std::string& prefix, int frameCount, float delay) {
    engine::Animation* animation = createFrameAnimation(prefix, 1, frameCount, delay);
    if (!animation) return nullptr;
    engine::Action* loop = engine::RepeatForever::create(engine::Animate::create(animation));
    // Balanced by the release in the destructor; without it a stopped loop could be freed while
    // m_loops still points at it.
    if (loop) loop->retain();
    return loop;
}

bool WalkLoops::run(engine::Node* walker, engine::Action* loop, int tag) {
    if (!loop) return false;
    loop->setTag(tag);
    walker->runAction(loop);
    return true;
}
