/*
 * Draws the four-part field of a union flag, for this node and for another node that owns a
 * container and a part array. createParts makes the empty sprites once; drawParts can then run
 * again and again, setting frame, trim, place, order, tint and anchor from the style's row. That
 * row gives the shape in column 0 and the colour choice of each part in columns 1 to 4. The
 * setters store their values unclamped and redraw at once.
 */
#include "View/Widget/UnionFlagStyle.h"

#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "base/Log.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"

namespace {

// How one part of a shape is drawn. The order in the arrays below matters: a part's index there is
// also its index among the sprites, the row's colour columns and the shape's anchors.
struct PartLook {
    const char* frame;
    engine::Point position;
    int zOrder;
    // Added to the frame's rectangle: x, y, width, height.
    float trim[4];
};

// Shape 1 takes the "union_ui_flag_0_" frames, shape 0 the "union_ui_flag_1_" ones.
const PartLook kShapeOne[UnionFlagStyle::kPartCount] = {
    {"union_ui_flag_0_0.png", {1, -1}, 0, {1, 1, -2, -2}},
    {"union_ui_flag_0_1.png", {0, -1}, 1, {1, 1, -2, -2}},
    {"union_ui_flag_0_2.png", {0, 0}, 2, {1, 1, -2, -2}},
    {"union_ui_flag_0_3.png", {1, 0}, 0, {1, 1, -2, -2}},
};
const PartLook kShapeZero[UnionFlagStyle::kPartCount] = {
    {"union_ui_flag_1_0.png", {0, 0}, 1, {0, 0, -1, 0}},
    {"union_ui_flag_1_1.png", {0, -2}, 1, {0, 1, 0, -1}},
    {"union_ui_flag_1_2.png", {0, 0}, 1, {1, 0, -1, 0}},
    {"union_ui_flag_1_3.png", {0, 2}, 0, {0, 0, 0, -1}},
};
const engine::Point kShapeOneCentre(76, 70);
const engine::Point kShapeZeroCentre(76, 85);

// The sheet belongs to the city's resources; a flag drawn before them loads it itself.
engine::SpriteFrame* partFrame(const char* name) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
    if (frame) return frame;
    // The sheet is loaded only if the cache does not have it yet. When it is loaded and still
    // lacks the name, the second lookup gives null and the miss is logged.
    if (!cache->isSpriteFramesWithFileLoaded(ResourceName::Plist::UNION_FLAG))
        cache->addSpriteFramesWithFile(ResourceName::Plist::UNION_FLAG);
    frame = cache->getSpriteFrameByName(name);
    if (!frame) engine::log("union flag: no frame %s", name);
    return frame;
}

} // namespace

bool UnionFlagStyle::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Point(0, 0));
    m_container = createParts(this, m_parts);
    return m_container != nullptr;
}

engine::Sprite* UnionFlagStyle::getPart(int index) const {
    return index >= 0 && index < kPartCount ? m_parts[index] : nullptr;
}

void UnionFlagStyle::setStyle(int style) {
    m_style = style;
    refreshView();
}

void UnionFlagStyle::setColor(int firstColor, int secondColor) {
    m_firstColor = firstColor;
    m_secondColor = secondColor;
    refreshView();
}

void UnionFlagStyle::refreshView() { drawParts(m_container, m_parts, m_style, m_firstColor, m_secondColor); }

engine::Node* UnionFlagStyle::createParts(engine::Node* parent, engine::Sprite* parts[kPartCount]) {
    engine::Node* container = engine::Node::create();
    if (!container) return nullptr;
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    for (int i = 0; i < kPartCount; ++i) {
        parts[i] = engine::Sprite::create();
        if (!parts[i]) return nullptr;
        container->addChild(parts[i]);
    }
    // The parent gets the container only once all the part sprites are in it; a failed sprite
    // returns null before this point.
    parent->addChild(container, 1);
    return container;
}

void UnionFlagStyle::drawParts(engine::Node* container, engine::Sprite* const parts[kPartCount], int style,
                               int firstColor, int secondColor) {
    if (!container) return;
    UnionFlagParts wanted;
    wanted.style = style;
    wanted.firstColor = firstColor;
    wanted.secondColor = secondColor;
    // Clamping comes before the table lookups, because a style out of range would index outside
    // UNION_FLAG_STYLES.
    const UnionFlagParts drawn = UnionUtil::clampFlagPartsForDrawing(wanted);
    const int* row = UnionUtil::UNION_FLAG_STYLES[drawn.style];
    // Anything but 1 in column 0 counts as shape 0, which keeps the looks, the centre and the
    // anchor offset in step.
    const int shape = row[0] == 1 ? 1 : 0;
    const PartLook* looks = shape == 1 ? kShapeOne : kShapeZero;
    container->setPosition(shape == 1 ? kShapeOneCentre : kShapeZeroCentre);
    for (int i = 0; i < kPartCount; ++i) {
        engine::Sprite* part = parts[i];
        if (!part) continue;
        const PartLook& look = looks[i];
        // A part whose frame is not found keeps the picture it had, but is still placed, tinted
        // and anchored below.
        if (engine::SpriteFrame* frame = partFrame(look.frame)) {
            part->setSpriteFrame(frame);
            // The trim starts from the frame's own rectangle, not from the sprite's current one,
            // so repeated redraws do not cut the part smaller each time. A trim of {1, 1, -2, -2}
            // on a 40 x 30 frame leaves 38 x 28, one unit off each side.
            const engine::Rect& r = frame->getRect();
            part->setTextureRect(engine::Rect(r.origin.x + look.trim[0], r.origin.y + look.trim[1],
                                              r.size.width + look.trim[2], r.size.height + look.trim[3]));
        }
        part->setPosition(look.position);
        part->setLocalZOrder(look.zOrder);
        // Part i reads column i + 1, since column 0 holds the shape; 0 picks the first colour and
        // any other value the second.
        const int colour = row[i + 1] != 0 ? drawn.secondColor : drawn.firstColor;
        part->setColor(UnionUtil::getUnionFlagColor(colour));
        // The anchors lie in one flat table, four to a shape: part 2 of shape 1 reads entry 6.
        part->setAnchorPoint(UnionUtil::UNION_FLAG_STYLE_ANCHARS[shape * 4 + i]);
    }
}
