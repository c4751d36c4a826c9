#pragma once
// Frame animations of the building art: from the named frame tables, or from frames named
// prefix_first.ext … prefix_last.ext.

#include <string>

#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"

namespace engine {
class Animation;
}

// Frames missing from the cache are skipped (with the helper's log line).
template <int N> engine::Animation* frameAnimation(const char* const (&frames)[N], float delay) {
    return GraphicsUtil::createAnimation(N, frames, delay);
}

engine::Animation* createFrameAnimation(const std::string& prefix, int first, int last, float delay,
                                        const std::string& extension = ".png");
