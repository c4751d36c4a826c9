#pragma once
// The brazier decoration of the union and city summary pages: a glow below a flame, both
// particle effects on the image that holds them.

namespace engine::ui {
class Widget;
}

namespace FirePair {

inline constexpr const char* kGlowParticles = "Images/Particles/huopeng1.plist";
inline constexpr const char* kFlameParticles = "Images/Particles/huopen.plist";

// The glow at (0, 32) rate 2 and the flame above it at (0, 11) rate 12, scale 2, grouped; an
// effect whose file is missing is left out with a log line naming the owner.
void addTo(engine::ui::Widget* image, const char* owner);

} // namespace FirePair
