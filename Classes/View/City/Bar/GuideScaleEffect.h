#pragma once
// The light laid over a button the tutorial reveals: one skeletal animation, hidden when built.

#include "ui/Layout.h"

namespace engine {
class SkeletonAnimation;
}

class GuideScaleEffect : public engine::ui::Layout {
public:
    static constexpr const char* kSkeletonFile = "Animation/light_effect.json";
    static constexpr const char* kAtlasFile = "Animation/light_effect.atlas";

    ENGINE_CREATE_FUNC(GuideScaleEffect)
    bool init() override;
    // Shows the light, plays it once and takes it off its parent after the seconds.
    void playOnce(float removeAfter);
    engine::SkeletonAnimation* getSkeleton() const { return m_skeleton; }

private:
    engine::SkeletonAnimation* m_skeleton = nullptr;
};
