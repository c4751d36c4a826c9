#pragma once
// The lit effects the reward screens share: skeletons drawn additively and hidden until played,
// and the light that sweeps over a claim button, flashing its shine at the far end, forever.

#include "math/Geometry.h"

namespace engine {
class Node;
class SkeletonAnimation;
} // namespace engine

namespace SweepLight {

constexpr int kActionTag = 1;
constexpr float kSweepSeconds = 1.2f;
constexpr float kPauseSeconds = 1.0f;

// Added to the parent at the position, z-order and scale, additive and hidden; null when the
// files are missing.
engine::SkeletonAnimation* addSkeleton(engine::Node* parent, const char* json, const char* atlas,
                                       const engine::Point& position, int z, float scale = 1.f);
// Shown, and its "animation" played once.
void playOnce(engine::SkeletonAnimation* skeleton);
// Additive drawing for an image widget's picture.
void makeAdditive(engine::Node* image);
// The light shown and swept to toX, the shine played, the light back at backX, a pause; repeated.
void start(engine::Node* light, engine::SkeletonAnimation* shine, float toX, float backX);
// The sweep stopped, the shine cleared, both hidden.
void stop(engine::Node* light, engine::SkeletonAnimation* shine);
bool isRunning(engine::Node* light);

} // namespace SweepLight
