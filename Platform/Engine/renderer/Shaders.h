#pragma once
// The standard shader sources. Nothing compiles them; a program built from them (or from a
// variant of them) keeps them as text.

namespace engine::shaders {

extern const char* const PositionTextureColor_vert;
extern const char* const PositionTextureColor_frag;
extern const char* const PositionTextureColorAlphaTest_frag;

} // namespace engine::shaders
