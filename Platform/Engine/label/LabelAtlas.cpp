/*
 * Sizes and records a label made of equal glyph cells from one texture. initWithString loads the
 * texture, stores the cell size and then calls setString, which computes the content size without
 * any wrapping. draw records one entry carrying the texture and the glyph count.
 */
#include "label/LabelAtlas.h"

#include "base/Log.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap) {
    return createWithInit<LabelAtlas>([&](LabelAtlas* l) {
        return l->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap);
    });
}

// Anchored at (0, 0), unlike Label and LabelBMFont, which use their centre.
LabelAtlas::LabelAtlas() {
    m_anchorPoint = Point(0.f, 0.f);
    m_cascadeOpacityEnabled = true;
    m_cascadeColorEnabled = true;
    m_shaderProgramName = Sprite::kDefaultProgram;
}

// Gives back the reference that initWithString takes on the texture.
LabelAtlas::~LabelAtlas() { safeRelease(m_texture); }

bool LabelAtlas::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap) {
    if (!Node::init()) return false;
    // Checked before loading, so a bad size fails without touching the texture cache.
    if (itemWidth <= 0 || itemHeight <= 0) {
        log("LabelAtlas: bad glyph size %dx%d", itemWidth, itemHeight);
        return false;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    if (texture == nullptr) return false;
    m_texture = retained(texture);
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_startCharMap = startCharMap;
    // Must follow the item sizes, which setString multiplies by.
    setString(text);
    return true;
}

// Counts bytes, not code points: "123" with 16 x 24 cells is 48 x 24, and a two-byte UTF-8
// character takes two cells. Empty text has width 0 but keeps the cell height.
void LabelAtlas::setString(const std::string& text) {
    m_string = text;
    setContentSize(Size(static_cast<float>(m_string.size()) * static_cast<float>(m_itemWidth),
                        static_cast<float>(m_itemHeight)));
}

void LabelAtlas::draw() {
    Node::draw();
    // A label set up through plain init has no texture and records nothing.
    if (m_texture == nullptr || m_string.empty()) return;
    DrawRecorder::getInstance()->recordNode(this, m_texture->getName(), m_blendFunc,
                                            static_cast<unsigned int>(m_string.size()));
}

} // namespace engine
