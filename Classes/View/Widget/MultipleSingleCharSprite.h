#pragma once
// Short texts drawn from a strip of equally wide character pictures in one sprite frame: the
// strip itself is invisible and each character becomes a child sprite cut from it, centred on
// this sprite.

#include <string>
#include <vector>

#include "sprites/Sprite.h"

class MultipleSingleCharSprite : public engine::Sprite {
public:
    // Null when the frame is null or the sprite cannot take it.
    static MultipleSingleCharSprite* create(engine::SpriteFrame* spriteFrame, unsigned charWidth,
                                            unsigned charHeight, unsigned firstCharCode);
    ~MultipleSingleCharSprite() override;
    bool initWithString(engine::SpriteFrame* spriteFrame, unsigned charWidth, unsigned charHeight,
                        unsigned firstCharCode);

    // One sprite per byte; bytes pictured outside the strip are skipped with a log line.
    void setText(const std::string& text);
    void clearText();
    void layoutSprites();

    const std::vector<engine::Sprite*>& getCharSprites() const { return m_charSprites; }

private:
    engine::SpriteFrame* m_stripFrame = nullptr;
    unsigned m_charWidth = 0;
    unsigned m_charHeight = 0;
    unsigned m_firstCharCode = 0;
    std::vector<engine::Sprite*> m_charSprites;
};
