/*
 * Runs an additive light that sweeps sideways over a button and flashes a skeleton at the end of
 * each pass. The nodes carry the state: a sweep counts as running while the light has an action
 * tagged kActionTag, which is how start, stop and isRunning find it. The repeated action holds the
 * shine as a plain pointer, so the skeleton must outlive the sweep or stop must come first.
 */
#include "View/Progress/SweepLight.h"

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "spine/SkeletonAnimation.h"
#include "sprites/Sprite.h"
#include "ui/Widget.h"

namespace SweepLight {

engine::SkeletonAnimation* addSkeleton(engine::Node* parent, const char* json, const char* atlas,
                                       const engine::Point& position, int z, float scale) {
    if (!parent) return nullptr;
    engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithFile(json, atlas, scale);
    if (!skeleton) return nullptr;
    skeleton->setBlendFunc(engine::BlendFunc::ADDITIVE);
    skeleton->setPosition(position);
    skeleton->setVisible(false);
    parent->addChild(skeleton, z);
    return skeleton;
}

void playOnce(engine::SkeletonAnimation* skeleton) {
    if (!skeleton) return;
    skeleton->setVisible(true);
    skeleton->setAnimation(0, "animation", false);
}

void makeAdditive(engine::Node* image) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(image);
    // A widget's picture is drawn by its renderer, so the blend goes there; a renderer that is not
    // a Sprite is left as it is.
    engine::Node* renderer = widget ? widget->getVirtualRenderer() : image;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(renderer)) sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
}

void start(engine::Node* light, engine::SkeletonAnimation* shine, float toX, float backX) {
    if (!light) return;
    // Ends an earlier sweep first, or two would move the same light at once.
    light->stopActionByTag(kActionTag);
    light->setVisible(true);
    const float y = light->getPosition().y;
    // One round lasts 1.2 + 1.0 = 2.2 seconds. The first pass starts wherever the light stands,
    // later ones at backX.
    engine::Action* sweep = engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kSweepSeconds, engine::Point(toX, y)), engine::CallFunc::create([shine] { playOnce(shine); }),
        engine::CallFunc::create([light, backX, y] { light->setPosition(engine::Point(backX, y)); }),
        engine::DelayTime::create(kPauseSeconds)));
    sweep->setTag(kActionTag);
    light->runAction(sweep);
}

void stop(engine::Node* light, engine::SkeletonAnimation* shine) {
    if (light) {
        light->stopActionByTag(kActionTag);
        light->setVisible(false);
    }
    if (shine) {
        shine->clearTracks();
        shine->setVisible(false);
    }
}

bool isRunning(engine::Node* light) { return light && light->getActionByTag(kActionTag) != nullptr; }

} // namespace SweepLight
