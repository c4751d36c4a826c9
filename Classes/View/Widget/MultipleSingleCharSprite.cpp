/*
 * Cuts character pictures out of one strip frame and lines them up as child sprites.
 * initWithString must succeed first, since it stores the frame and the cell size that setText
 * relies on. setText drops the old sprites, adds one for each byte that has a picture, and lets
 * layoutSprites centre the row.
 */
#include "View/Widget/MultipleSingleCharSprite.h"

#include "base/Log.h"
#include "sprites/SpriteFrame.h"

MultipleSingleCharSprite* MultipleSingleCharSprite::create(engine::SpriteFrame* spriteFrame, unsigned charWidth,
                                                           unsigned charHeight, unsigned firstCharCode) {
    if (!spriteFrame) return nullptr;
    return engine::createWithInit<MultipleSingleCharSprite>([&](MultipleSingleCharSprite* s) {
        return s->initWithString(spriteFrame, charWidth, charHeight, firstCharCode);
    });
}

MultipleSingleCharSprite::~MultipleSingleCharSprite() { ENGINE_SAFE_RELEASE(m_stripFrame); }

bool MultipleSingleCharSprite::initWithString(engine::SpriteFrame* spriteFrame, unsigned charWidth,
                                              unsigned charHeight, unsigned firstCharCode) {
    if (!spriteFrame || !initWithSpriteFrame(spriteFrame)) return false;
    // Retained before the old frame is released, so passing the same frame again cannot free it in
    // between.
    spriteFrame->retain();
    ENGINE_SAFE_RELEASE(m_stripFrame);
    m_stripFrame = spriteFrame;
    m_charWidth = charWidth;
    m_charHeight = charHeight;
    m_firstCharCode = firstCharCode;
    // The strip is not drawn; the character sprites are.
    setCascadeOpacityEnabled(false);
    // Cascading is switched off first; otherwise opacity 0 would hide the character sprites too.
    setOpacity(0);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    return true;
}

void MultipleSingleCharSprite::setText(const std::string& text) {
    clearText();
    const engine::Rect& strip = m_stripFrame->getRect();
    const bool rotated = m_stripFrame->isRotated();
    for (unsigned char c : text) {
        // Computed in float, as an unsigned difference would wrap for codes below the first. With
        // first code 48 and width 20, code 51 starts at 60; a strip 200 wide ends with code 57, at
        // 180 + 20.
        const float offset = (static_cast<float>(c) - static_cast<float>(m_firstCharCode)) * m_charWidth;
        if (c < m_firstCharCode || offset + m_charWidth > strip.size.width) {
            engine::log("MultipleSingleCharSprite: no picture for character %u", static_cast<unsigned>(c));
            continue;
        }
        // A rotated frame lies turned in the texture, so characters advance along y there, while
        // width and height stay those of the upright picture.
        const engine::Rect rect = rotated
            ? engine::Rect(strip.origin.x, strip.origin.y + offset, m_charWidth, m_charHeight)
            : engine::Rect(strip.origin.x + offset, strip.origin.y, m_charWidth, m_charHeight);
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
            m_stripFrame->getTexture(), rect, rotated, engine::Point(0, 0), engine::Size(0, 0));
        engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
        if (!sprite) continue;
        sprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(sprite);
        m_charSprites.push_back(sprite);
    }
    layoutSprites();
}

void MultipleSingleCharSprite::clearText() {
    // The list holds plain pointers, so it is emptied together with the children.
    for (engine::Sprite* sprite : m_charSprites) removeChild(sprite, true);
    m_charSprites.clear();
}

void MultipleSingleCharSprite::layoutSprites() {
    const float n = static_cast<float>(m_charSprites.size());
    const engine::Size& size = getContentSize();
    for (std::size_t i = 0; i < m_charSprites.size(); ++i) {
        // Three sprites of width 20 on a content width of 100 stand at 30, 50 and 70. Skipped
        // characters leave no gap, as only created sprites count.
        const float x = size.width / 2 + m_charWidth * (static_cast<float>(i) - (n - 1) / 2);
        m_charSprites[i]->setPosition(x, size.height / 2);
    }
}
