#pragma once
// The level badge of a wild tile (blue) or a barbarian city (red), its digits from the world's
// digit strip, scaled to 29 x 36.

#include "sprites/Sprite.h"

class MultipleSingleCharSprite;

class WildLevelLabel : public engine::Sprite {
public:
    static constexpr float kWidth = 29.f;
    static constexpr float kHeight = 36.f;

    // Null when the badge picture is missing.
    static WildLevelLabel* createWithLevelAndOwnerCid(int type, int ownerCid, int level);
    bool initWithLevelAndOwnerCid(int type, int ownerCid, int level);

    int getLevel() const { return m_level; }
    int getOwnerCid() const { return m_ownerCid; }
    MultipleSingleCharSprite* getDigits() const { return m_digits; }

private:
    int m_level = 0;
    int m_ownerCid = 0;
    MultipleSingleCharSprite* m_digits = nullptr;
};
