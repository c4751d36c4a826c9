/*
 * Builds a flag from layered children and repaints them from five stored components. The back lies
 * at z-order 0, the field's parts at 1, the icon at 2 and the shadow at 3. A change by packed id
 * is unpacked into setColor, which stores the components and calls refresh. Values are stored as
 * handed in and clamped only for drawing, so a getter can return a number other than the one
 * drawn.
 */
#include "View/Widget/UnionFlagNode.h"

#include "Util/UnionUtil.h"
#include "View/Widget/FaceBase.h"
#include "sprites/Sprite.h"
#include "ui/ImageView.h"

namespace {

constexpr float kIconWidth = 90.f;
constexpr float kIconHeight = 100.f;
constexpr unsigned char kShadowOpacity = 100;

} // namespace

bool UnionFlagNode::init() {
    if (!Layout::init()) return false;
    setSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Point(0, 0));

    m_back = engine::ui::ImageView::create();
    if (!m_back) return false;
    m_back->loadTexture(kBackImage);
    m_back->setPosition(engine::Point(76, 72));
    addChild(m_back, 0);

    // createParts adds the container to this node itself, so no addChild follows here.
    m_container = UnionFlagStyle::createParts(this, m_parts);
    if (!m_container) return false;

    m_iconFace = FlagFace::create();
    if (!m_iconFace) return false;
    m_iconFace->setFaceSize(engine::Size(kIconWidth, kIconHeight));
    m_iconFace->setPosition(engine::Point(31, 32));
    addChild(m_iconFace, 2);

    m_shadow = engine::ui::ImageView::create();
    if (!m_shadow) return false;
    m_shadow->loadTexture(kShadowImage);
    m_shadow->setPosition(engine::Point(76, 68));
    m_shadow->setOpacity(kShadowOpacity);
    addChild(m_shadow, 3);

    refresh();
    return true;
}

engine::Sprite* UnionFlagNode::getPart(int index) const {
    return index >= 0 && index < UnionFlagStyle::kPartCount ? m_parts[index] : nullptr;
}

void UnionFlagNode::setFlagId(int flagId) {
    const UnionFlagParts parts = UnionUtil::unpackFlagId(flagId);
    setColor(parts.firstColor, parts.secondColor, parts.style, parts.icon, parts.iconColor);
}

// Packs the stored components, not the clamped ones that refresh draws.
int UnionFlagNode::getFlagId() const {
    UnionFlagParts parts;
    parts.style = m_style;
    parts.firstColor = m_firstColor;
    parts.secondColor = m_secondColor;
    parts.icon = m_icon;
    parts.iconColor = m_iconColor;
    return UnionUtil::packFlagId(parts);
}

void UnionFlagNode::setColor(int firstColor, int secondColor, int style, int icon, int iconColor) {
    m_firstColor = firstColor;
    m_secondColor = secondColor;
    m_style = style;
    // The style is not clamped at this point, so the range test must come before the table lookup:
    // -1 would index in front of the table.
    const bool known = style >= 0 && style < UnionUtil::kFlagStyleCount;
    m_shape = known ? UnionUtil::UNION_FLAG_STYLES[style][0] : 0;
    m_icon = icon;
    m_iconColor = iconColor;
    refresh();
}

void UnionFlagNode::refresh() {
    UnionFlagStyle::drawParts(m_container, m_parts, m_style, m_firstColor, m_secondColor);
    // Only the icon fields are filled in and read back; drawParts has already clamped the style
    // and the field's colours on its own.
    UnionFlagParts wanted;
    wanted.icon = m_icon;
    wanted.iconColor = m_iconColor;
    const UnionFlagParts drawn = UnionUtil::clampFlagPartsForDrawing(wanted);
    // An icon without an image keeps the one shown before.
    m_iconFace->refresh(drawn.icon);
    m_iconFace->refreshColor(drawn.iconColor);
}
