/*
 * Defines the shared blend presets that blended nodes can use and compare against by value.
 */
#include "sprites/BlendFunc.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE_FACTOR, GL_ONE_MINUS_SRC_ALPHA_FACTOR};
const BlendFunc BlendFunc::ADDITIVE{GL_ONE_FACTOR, GL_ONE_FACTOR};
const BlendFunc BlendFunc::DISABLE{GL_ONE_FACTOR, GL_ZERO_FACTOR};

} // namespace engine
