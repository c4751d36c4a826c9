/*
 * Creates the animated guide skeleton and adds it to a panel, returning the node so that the
 * caller can show or hide it; callers have to cope with null, which leaves the panel unchanged.
 */
#include "View/Guide/GuideFigure.h"

#include "base/Log.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Widget.h"

namespace GuideFigure {

engine::Node* attach(engine::ui::Widget* panel) {
    if (!panel) return nullptr;
    engine::SkeletonAnimation* figure = engine::SkeletonAnimation::createWithFile(kSkeletonFile, kAtlasFile);
    if (!figure) {
        engine::log("GuideFigure: cannot make %s", kSkeletonFile);
        return nullptr;
    }
    figure->setAnimation(0, kAnimation, true);
    figure->setPosition(engine::Point(-90.f, 0.f));
    figure->setScale(1.1f);
    panel->addNode(figure);
    return figure;
}

} // namespace GuideFigure
