#pragma once
// The guide figure that the guide overlay and the rating prompt show in their figure panel.

namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

namespace GuideFigure {

constexpr const char* kSkeletonFile = "Animation/guide_small.json";
constexpr const char* kAtlasFile = "Animation/guide_small.atlas";
constexpr const char* kAnimation = "animation";

// Adds the figure to the panel at (-90, 0), scale 1.1, looping its animation; null without a
// panel or the animation files.
engine::Node* attach(engine::ui::Widget* panel);

} // namespace GuideFigure
