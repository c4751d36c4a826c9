/*
 * Creates four back sprites and an icon once as children of a sprite batch, then restyles those
 * same sprites for whatever flag id comes in. prepareShow decodes the id into members, and
 * refreshView works from those members alone to pick frames, places and tints, so it can be
 * repeated without the id. A part that could not join the batch stays null and is passed over when
 * restyling.
 */
#include "View/World/WorldUnionFlag.h"

#include <string>

#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "actions/ActionComposite.h"
#include "base/Log.h"
#include "base/Macros.h"
#include "sprites/Animate.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

namespace {

namespace F = ResourceName::Frames;

const char* const* const kRectangleParts[WorldUnionFlag::kBackPartCount] = {
    F::WORLD_UNION_FLAG_BACK_RECTANGLE_1, F::WORLD_UNION_FLAG_BACK_RECTANGLE_2, F::WORLD_UNION_FLAG_BACK_RECTANGLE_3,
    F::WORLD_UNION_FLAG_BACK_RECTANGLE_4};
const char* const* const kTriangleParts[WorldUnionFlag::kBackPartCount] = {
    F::WORLD_UNION_FLAG_BACK_TRIANGLE_1, F::WORLD_UNION_FLAG_BACK_TRIANGLE_2, F::WORLD_UNION_FLAG_BACK_TRIANGLE_3,
    F::WORLD_UNION_FLAG_BACK_TRIANGLE_4};
// Indexed like the frame families above. The back parts are anchored at their bottom left, so
// these are one-unit nudges from a shared origin: rectangle part 2 goes to (-1, 1), while triangle
// part 2 stays at (0, 0).
const engine::Point kRectanglePlaces[WorldUnionFlag::kBackPartCount] = {{0, 0}, {-1, 0}, {-1, 1}, {0, 1}};
const engine::Point kTrianglePlaces[WorldUnionFlag::kBackPartCount] = {{0, 0}, {0, -1}, {0, 0}, {0, 1}};
const engine::Point kIconPlace(34.f - 5.f, 23.f - 2.f);

} // namespace

WorldUnionFlag* WorldUnionFlag::create() { return engine::createAutoreleased<WorldUnionFlag>(); }

bool WorldUnionFlag::init() {
    if (!initWithFile(ResourceName::Image::WORLD_UNION_FLAG, kDefaultCapacity)) return false;
    // The sprites start on rectangle frames just to exist on the right sheet; refreshView replaces
    // these frames once the real shape is known.
    const char* firstFrames[kBackPartCount] = {
        ResourceName::Frame::WORLD_UNION_FLAG_BACK_RECTANGLE_1_0, ResourceName::Frame::WORLD_UNION_FLAG_BACK_RECTANGLE_2_0,
        ResourceName::Frame::WORLD_UNION_FLAG_BACK_RECTANGLE_3_0, ResourceName::Frame::WORLD_UNION_FLAG_BACK_RECTANGLE_4_0};
    for (int i = 0; i < kBackPartCount; ++i) {
        m_backs[i] = addPart(firstFrames[i]);
        if (m_backs[i]) m_backs[i]->setAnchorPoint(engine::Point(0, 0));
    }
    m_icon = addPart(ResourceName::Frame::WORLD_UNION_FLAG_ICON_1);
    if (m_icon) m_icon->setPosition(kIconPlace);
    return true;
}

engine::Sprite* WorldUnionFlag::addPart(const char* frameName) {
    engine::Sprite* part = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!part) return nullptr;
    addChild(part);
    // The batch refuses a sprite of another sheet; such a part is left out.
    return part->getParent() == this ? part : nullptr;
}

void WorldUnionFlag::prepareShow(int flagId, bool animated) {
    m_flagId = flagId;
    m_animated = animated;
    m_parts = UnionUtil::decodeFlagIdForDrawing(flagId);
    // Column 0 of a style row is the shape; the columns after it choose a colour for each back
    // part.
    m_shape = UnionUtil::UNION_FLAG_STYLES[m_parts.style][0];
    refreshView();
}

void WorldUnionFlag::refreshView() {
    const bool rectangle = m_shape == 1;
    const char* const* const* families = rectangle ? kRectangleParts : kTriangleParts;
    const engine::Point* places = rectangle ? kRectanglePlaces : kTrianglePlaces;
    // A still flag gets a one-frame animation. A waving one runs 8 frames at 1/12 s, so a cycle
    // lasts about 0.67 s.
    const int frames = m_animated ? kAnimatedFrameCount : 1;
    for (int i = 0; i < kBackPartCount; ++i) {
        engine::Sprite* part = m_backs[i];
        if (!part) continue;
        part->setPosition(places[i]);
        // The previous animation repeats forever, so without this stop a restyled part would have
        // two animations setting its frame in turn.
        part->stopAllActions();
        part->setSpriteFrame(families[i][0]);
        if (engine::Animate* animate = engine::Animate::create(GraphicsUtil::createAnimation(frames, families[i], kFrameDelay)))
            part->runAction(engine::RepeatForever::create(animate));
        // i + 1 steps over the shape column: back part 0 reads column 1, back part 3 reads column
        // 4.
        const bool second = UnionUtil::UNION_FLAG_STYLES[m_parts.style][i + 1] != 0;
        part->setColor(UnionUtil::getUnionFlagColor(second ? m_parts.secondColor : m_parts.firstColor));
    }
    if (!m_icon) return;
    // A negative icon number means a flag without an icon. The sprite is hidden rather than
    // removed, so a later flag can show it again.
    if (m_parts.icon < 0) {
        m_icon->setVisible(false);
        return;
    }
    const std::string frame = "world_union_flag_icon_" + std::to_string(m_parts.icon) + ".png";
    // Icon 7 asks for "world_union_flag_icon_7.png". If no such frame is loaded, the icon keeps
    // the picture it had and is still shown and tinted.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)) m_icon->setSpriteFrame(frame);
    m_icon->setVisible(true);
    m_icon->setColor(UnionUtil::getUnionFlagColor(m_parts.iconColor));
}
