#include "View/City/Bar/GuideScaleEffect.h"

#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "spine/SkeletonAnimation.h"

bool GuideScaleEffect::init() {
    if (!Layout::init()) return false;
    m_skeleton = engine::SkeletonAnimation::createWithFile(kSkeletonFile, kAtlasFile, 1.f);
    if (m_skeleton) addNode(m_skeleton, 1);
    setVisible(false);
    return true;
}

void GuideScaleEffect::playOnce(float removeAfter) {
    setVisible(true);
    if (m_skeleton) m_skeleton->setAnimation(0, "animation", false);
    runAction(engine::Sequence::create(engine::DelayTime::create(removeAfter), engine::RemoveSelf::create()));
}
