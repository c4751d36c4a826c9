/*
 * Feeds an eased factor to a level label's digit layout on each step, in place of the node scale
 * that a plain scale-to would change.
 */
#include "View/City/Building/BuildingLevelScaleAction.h"

#include "base/Macros.h"
#include "View/City/Building/BuildingLevelLabel.h"

BuildingLevelScaleAction* BuildingLevelScaleAction::create(float duration, float endFactor) {
    return engine::createWithInit<BuildingLevelScaleAction>(
        [&](BuildingLevelScaleAction* action) { return action->initWithDuration(duration, endFactor, endFactor); });
}

BuildingLevelScaleAction* BuildingLevelScaleAction::clone() const {
    // One factor is enough, because create uses it for both axes.
    return create(getDuration(), m_endScaleX);
}

void BuildingLevelScaleAction::update(float t) {
    if (auto* label = dynamic_cast<BuildingLevelLabel*>(getTarget())) {
        // At t = 1 the start value cancels out, so each step ends on its end factor.
        label->setLevelScale(m_startScaleX + t * (m_endScaleX - m_startScaleX));
    }
}
