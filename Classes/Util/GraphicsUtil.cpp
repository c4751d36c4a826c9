#include "Util/GraphicsUtil.h"

#include <cmath>
#include <vector>

#include "2d/Node.h"
#include "Util/WidgetQuad.h"
#include "base/Log.h"
#include "platform/Image.h"
#include "sprites/Animation.h"
#include "sprites/SpriteFrameCache.h"

namespace {
constexpr const char* kDefaultProgramKey = "ShaderPositionTextureColor";
constexpr float kDegreesPerRadian = 57.29578f;
} // namespace

engine::Animation* GraphicsUtil::createAnimation(int count, const char* const* frameNames, float delay) {
    std::vector<engine::SpriteFrame*> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 0; frameNames && i < count; ++i) {
        if (!frameNames[i]) continue;
        if (engine::SpriteFrame* frame = cache->getSpriteFrameByName(frameNames[i])) {
            frames.push_back(frame);
        } else {
            engine::log("animation frame %s is not loaded", frameNames[i]);
        }
    }
    return engine::Animation::createWithSpriteFrames(frames, delay);
}

void GraphicsUtil::grayScale(engine::Node* node) {
    if (node) node->setShaderProgramName(kGrayProgramKey);
}

void GraphicsUtil::setDefaultShader(engine::Node* node) {
    if (node) node->setShaderProgramName(kDefaultProgramKey);
}

engine::Color4F GraphicsUtil::grayColor(const engine::Color4F& c) {
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return engine::Color4F(grey, grey, grey, c.a);
}

bool GraphicsUtil::isTransparentPixel(const engine::Image* image, const engine::Rect& rect,
                                      const engine::Point& point) {
    if (!image || !image->getData()) return true;
    const int width = image->getWidth();
    const int height = image->getHeight();
    if (width <= 0 || height <= 0 || rect.size.width <= 0 || rect.size.height <= 0) return true;
    const double fx = point.x / rect.size.width * width;
    const double fy = (height - point.y) / rect.size.height * height;
    // Outside the pixel range (or not a number) before any conversion to unsigned.
    if (!(fx >= 0 && fx < width && fy >= 0 && fy < height)) return true;
    const auto x = static_cast<std::size_t>(fx) % static_cast<std::size_t>(width);
    const auto y = static_cast<std::size_t>(fy) % static_cast<std::size_t>(height);
    const std::size_t index = x + y * static_cast<std::size_t>(width);
    if (index >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return true;
    const std::size_t alpha = index * 4 + 3;
    if (alpha >= image->getDataLen()) return true;
    return image->getData()[alpha] == 0;
}

bool GraphicsUtil::isWidgetContain(const engine::Node* widget, const engine::Node* coveringWidget) {
    if (!widget || !coveringWidget) return false;
    const WidgetQuad::Quad corners = WidgetQuad::worldQuadOf(widget);
    return WidgetQuad::isNodeContain(coveringWidget, corners[0], corners[1], corners[2], corners[3]);
}

float GraphicsUtil::calculateAngle(const engine::Point& from, const engine::Point& to) {
    const float a = std::atan2(to.y - from.y, to.x - from.x);
    return a > 0 ? a * kDegreesPerRadian : 360.0f + a * kDegreesPerRadian;
}
