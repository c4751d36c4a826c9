/*
 * Builds numbered frame names, so prefix a from 1 to 3 gives a_1.png to a_3.png, and makes an
 * animation of them.
 */
#include "View/City/Building/FrameAnimation.h"

#include <vector>

engine::Animation* createFrameAnimation(const std::string& prefix, int first, int last, float delay,
                                        const std::string& extension) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back(prefix + "_" + std::to_string(i) + extension);
    // Pointers are taken only once names is complete, since its growth could invalidate earlier
    // ones.
    std::vector<const char*> pointers;
    for (const std::string& name : names) pointers.push_back(name.c_str());
    return GraphicsUtil::createAnimation(static_cast<int>(pointers.size()), pointers.data(), delay);
}
