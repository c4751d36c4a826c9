/*
 * Builds and places the one picture node that a widget shows, as a Sprite or a Scale9Sprite. The
 * mode, file and flags are kept apart from the node, so rebuild() can make a new node from them at
 * any time. load() and a change of mode go through rebuild(), which does not size or place the new
 * node, so the owner calls layout() or layoutPartial() afterwards. attach() must come first,
 * because the node is added to the owner as a child.
 */
#include "ui/ImageRenderer.h"

#include <utility>

#include "base/Log.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"
#include "ui/KindCast.h"
#include "ui/Widget.h"

namespace engine::ui {

TextureResType ImageRenderer::getType() const { return static_cast<TextureResType>(m_type); }

bool ImageRenderer::load(const std::string& file, TextureResType type) {
    if (file.empty() || !m_owner) return false;
    // The old name and type are put aside because rebuild() reads the members; on failure they go
    // back, so they still describe the node that stays.
    std::string oldFile = std::move(m_file);
    const int oldType = m_type;
    m_file = file;
    m_type = static_cast<int>(type);
    if (!rebuild()) {
        engine::log("%s: cannot load texture \"%s\"", m_owner->getDescription().c_str(), file.c_str());
        m_file = std::move(oldFile);
        m_type = oldType;
        return false;
    }
    return true;
}

bool ImageRenderer::rebuild() {
    Node* fresh = nullptr;
    Size textureSize;
    const bool local = m_type == static_cast<int>(TextureResType::LOCAL);
    if (m_scale9) {
        Scale9Sprite* nine = local ? Scale9Sprite::create(m_file, m_capInsets)
                                   : Scale9Sprite::createWithSpriteFrameName(m_file, m_capInsets);
        if (nine) {
            textureSize = nine->getOriginalSize();
            fresh = nine;
        }
    } else if (Sprite* sprite = local ? Sprite::create(m_file) : Sprite::createWithSpriteFrameName(m_file)) {
        textureSize = sprite->getContentSize();
        sprite->setFlippedX(m_flipX);
        sprite->setFlippedY(m_flipY);
        fresh = sprite;
    }
    if (!fresh) return false;
    // The old node goes only once its replacement exists, so a failed build leaves the picture
    // untouched. The Node:: call bypasses any override in the owner's class.
    if (m_node) m_owner->Node::removeChild(m_node, true);
    m_node = fresh;
    m_textureSize = textureSize;
    m_node->setVisible(m_visible);
    m_owner->Node::addChild(m_node, m_z, m_node->getTag());
    return true;
}

// Mode, cap insets, flips and visibility outlive the picture and apply to the next one loaded.
void ImageRenderer::clear() {
    if (m_node && m_owner) m_owner->Node::removeChild(m_node, true);
    m_node = nullptr;
    m_file.clear();
    m_textureSize = Size();
}

void ImageRenderer::setScale9Enabled(bool enabled) {
    if (m_scale9 == enabled) return;
    m_scale9 = enabled;
    if (m_node) rebuild();
}

void ImageRenderer::setCapInsets(const Rect& capInsets) {
    m_capInsets = capInsets;
    if (auto* nine = kindCast<Scale9Sprite>(m_node)) nine->setCapInsets(capInsets);
}

void ImageRenderer::setFlip(bool flipX, bool flipY) {
    m_flipX = flipX;
    m_flipY = flipY;
    if (auto* sprite = kindCast<Sprite>(m_node)) {
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
    }
}

void ImageRenderer::setVisible(bool visible) {
    m_visible = visible;
    if (m_node) m_node->setVisible(visible);
}

void ImageRenderer::layout(const Size& size, bool adapt, const Size& box) {
    if (!m_node) return;
    m_node->setAnchorPoint(Point(0.5f, 0.5f));
    m_node->setPosition(Point(box.width / 2, box.height / 2));
    m_baseScaleX = m_baseScaleY = 1.0f;
    // The node's real kind decides, not m_scale9: the two differ when a rebuild fails after a
    // change of mode.
    if (auto* nine = kindCast<Scale9Sprite>(m_node)) {
        nine->setScale(1.0f);
        nine->setPreferredSize(adapt ? m_textureSize : size);
        return;
    }
    // A plain sprite is stretched by scale: a 100x100 texture shown at 200x50 gets scales 2 and
    // 0.5. An empty texture keeps scale 1, which avoids a division by zero.
    if (!adapt && m_textureSize.width > 0 && m_textureSize.height > 0) {
        m_baseScaleX = size.width / m_textureSize.width;
        m_baseScaleY = size.height / m_textureSize.height;
    }
    m_node->setScaleX(m_baseScaleX);
    m_node->setScaleY(m_baseScaleY);
}

void ImageRenderer::layoutPartial(const Size& size, bool adapt, float fraction, bool fromRight) {
    if (!m_node) return;
    const Size full = adapt ? m_textureSize : size;
    m_node->setAnchorPoint(Point(fromRight ? 1.0f : 0.0f, 0.5f));
    m_node->setPosition(Point(fromRight ? full.width : 0.0f, full.height / 2));
    if (m_textureSize.width <= 0 || m_textureSize.height <= 0) return;
    if (auto* sprite = kindCast<Sprite>(m_node)) {
        Rect rect = sprite->getTextureRect();
        // Measured from the full texture width, so repeated calls do not compound: for a width of
        // 100, fraction 0.25 gives 25 whatever the last call set. The scale below uses the full
        // width too, so at a size of 200 those 25 show as 50.
        rect.size.width = m_textureSize.width * fraction;
        if (fromRight) rect.origin.x = m_textureSize.width - rect.size.width;
        sprite->setTextureRect(rect);
        m_node->setScaleX(full.width / m_textureSize.width);
        m_node->setScaleY(full.height / m_textureSize.height);
    } else if (auto* nine = kindCast<Scale9Sprite>(m_node)) {
        nine->setPreferredSize(Size(full.width * fraction, full.height));
    }
}

} // namespace engine::ui
