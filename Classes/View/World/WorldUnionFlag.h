#pragma once
// A union's flag over a city label: four back parts and an icon on the union-flag sheet, drawn
// from the packed flag id through the shared decode, the back parts waving when animated.

#include "Util/UnionUtil.h"
#include "sprites/SpriteBatchNode.h"

namespace engine {
class Sprite;
}

class WorldUnionFlag : public engine::SpriteBatchNode {
public:
    static constexpr int kBackPartCount = 4;
    static constexpr int kAnimatedFrameCount = 8;
    static constexpr float kFrameDelay = 1.f / 12.f;

    // Null when the union-flag sheet's texture is missing.
    static WorldUnionFlag* create();
    bool init() override;

    void prepareShow(int flagId, bool animated);
    void refreshView();

    int getFlagId() const { return m_flagId; }
    const UnionFlagParts& getParts() const { return m_parts; }
    // 1 the rectangle, any other the triangle.
    int getShape() const { return m_shape; }
    bool isAnimated() const { return m_animated; }
    engine::Sprite* getBackPart(int index) const { return index >= 0 && index < kBackPartCount ? m_backs[index] : nullptr; }
    engine::Sprite* getIcon() const { return m_icon; }

private:
    engine::Sprite* addPart(const char* frameName);

    engine::Sprite* m_backs[kBackPartCount] = {nullptr, nullptr, nullptr, nullptr};
    engine::Sprite* m_icon = nullptr;
    int m_flagId = 0;
    UnionFlagParts m_parts;
    int m_shape = 0;
    bool m_animated = true;
};
