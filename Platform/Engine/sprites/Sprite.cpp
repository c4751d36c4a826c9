/*
 * Keeps a textured quad in step with a texture, a rectangle of it, trim offset, flips and colour,
 * and draws it alone or leaves it to a batch owner. The init overloads and frame setters end in
 * setTextureRect(), which derives content size, texture coordinates and offset. Unbatched, the
 * vertices stay in the sprite's own space and draw() submits them. Batched, transform changes only
 * mark the sprite and its child sprites dirty, and updateTransform() later recomputes vertices
 * from parent to child. Texture and frame are both retained.
 */
#include "sprites/Sprite.h"

#include <utility>

#include "base/Log.h"
#include "renderer/GL.h"
#include "renderer/GLProgram.h"
#include "renderer/RenderTexture.h"
#include "renderer/ShaderCache.h"
#include "sprites/DrawRecorder.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return createWithInit<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return createWithInit<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWithInit<Sprite>([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithInit<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return createWithInit<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWithInit<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithInit<Sprite>([&](Sprite* s) { return s->initWithSpriteFrameName(frameName); });
}

Sprite::Sprite() {
    m_kinds |= kKindSprite;
    m_anchorPoint = Point(0.5f, 0.5f);
    m_cascadeOpacityEnabled = true;
    m_cascadeColorEnabled = true;
    m_shaderProgramName = kDefaultProgram;
    updateColor();
}

Sprite::~Sprite() {
    safeRelease(m_spriteFrame);
    safeRelease(m_texture);
}

// Goes straight to the three-argument overload, which accepts a null texture; the one-argument
// overload refuses null because it takes the rectangle from the texture's size.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithTexture(Texture2D* texture) {
    if (texture == nullptr) return false;
    return initWithTexture(texture, Rect(Point(), texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    m_anchorPoint = Point(0.5f, 0.5f);
    m_flippedX = m_flippedY = false;
    m_unflippedOffsetPositionFromCenter = Point();
    m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    m_quad = V3F_C4B_T2F_Quad();
    // The fresh quad above has lost its vertex colours, so they are written again from the
    // displayed colour and opacity.
    updateColor();
    // The coordinates computed here still use the previous rectangle; setTextureRect() on the next
    // line replaces them.
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || frame->getTexture() == nullptr) return false;
    // This first pass takes the trimmed rectangle's size as content size and a zero offset;
    // setSpriteFrame() below then brings in the frame's trim offset and original size.
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        log("Sprite: no sprite frame '%s'", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithFile(const std::string& file) {
    // A file that cannot be loaded fails here, before any state of the sprite changes.
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture != nullptr && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture != nullptr && initWithTexture(texture, rect, false);
}

// ---- texture and frame ----

void Sprite::setTexture(Texture2D* texture) {
    // The same texture needs no new coordinates, and returning here also avoids touching its
    // reference count.
    if (texture == m_texture) return;
    if (texture) texture->retain();
    safeRelease(m_texture);
    m_texture = texture;
    // Texture coordinates are fractions of the texture's size, so the unchanged rectangle has to
    // be converted again for the new texture.
    setTextureCoords(m_rect);
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return false;
    safeRelease(m_spriteFrame);
    // The trim offset belonged to the old frame. It is cleared before setTextureRect() reads it,
    // so the full image sits at offset zero.
    m_unflippedOffsetPositionFromCenter = Point();
    setTexture(texture);
    setTextureRect(Rect(Point(), texture->getContentSize()));
    return true;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // Set before setTextureCoords(), which picks its corner layout by this flag. The content size
    // on the next line must likewise be in place before the offset is worked out from it.
    m_rectRotated = rotated;
    setContentSize(untrimmedSize);
    m_rect = rect;
    setTextureCoords(rect);
    // The frame's offset is measured from the centre, so a flip only negates it. Original 100x80,
    // rectangle 60x40 and offset (5,-10) give (5+20, -10+20) = (25,10); flipped in x the result is
    // (-5+20, 10) = (15,10).
    Point relative = m_unflippedOffsetPositionFromCenter;
    if (m_flippedX) relative.x = -relative.x;
    if (m_flippedY) relative.y = -relative.y;
    m_offsetPosition.x = relative.x + (m_contentSize.width - rect.size.width) / 2.f;
    m_offsetPosition.y = relative.y + (m_contentSize.height - rect.size.height) / 2.f;
    rebuildUntransformedVertices();
    markDirtyAfterTransform();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    // Retaining first keeps the frame alive when it is the one already held.
    frame->retain();
    safeRelease(m_spriteFrame);
    m_spriteFrame = frame;
    // The offset goes in before setTextureRect() uses it, and the texture before the rectangle, so
    // that the final coordinates are divided by the new texture's size.
    m_unflippedOffsetPositionFromCenter = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        log("Sprite: no sprite frame '%s'", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // The held frame can be out of date after a direct texture or rectangle change, so it is
    // returned only while it still matches what is shown. Otherwise a frame is built from the
    // current state, with the content size as original size.
    if (m_spriteFrame && isFrameDisplayed(m_spriteFrame)) return m_spriteFrame;
    return SpriteFrame::createWithTexture(m_texture, m_rect, m_rectRotated, m_unflippedOffsetPositionFromCenter,
                                          m_contentSize);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // The original size is not part of the comparison.
    return frame != nullptr && frame->getTexture() == m_texture && frame->getRect() == m_rect &&
           frame->isRotated() == m_rectRotated && frame->getOffset() == m_unflippedOffsetPositionFromCenter;
}

// ---- look ----

void Sprite::setFlippedX(bool flipped) {
    if (m_flippedX == flipped) return;
    m_flippedX = flipped;
    // Runs the whole rectangle update because a flip changes both the texture coordinates and the
    // trim offset. Passing the current content size keeps the untrimmed size.
    setTextureRect(m_rect, m_rectRotated, m_contentSize);
}

void Sprite::setFlippedY(bool flipped) {
    if (m_flippedY == flipped) return;
    m_flippedY = flipped;
    setTextureRect(m_rect, m_rectRotated, m_contentSize);
}

void Sprite::updateDisplayedOpacity(GLubyte parentOpacity) {
    // Node's part comes first: updateColor() copies the displayed values into the four vertices.
    Node::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void Sprite::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    updateColor();
}

void Sprite::updateColor() {
    const Color4B color(m_displayedColor, m_displayedOpacity);
    m_quad.tl.colors = m_quad.bl.colors = m_quad.tr.colors = m_quad.br.colors = color;
}

// uv = rectangle ÷ texture size, v downwards; a rotated rectangle is stored turned a quarter.
void Sprite::setTextureCoords(const Rect& rect) {
    // There is no size to divide by without a texture; the coordinates are filled in once
    // setTexture() supplies one.
    if (m_texture == nullptr) return;
    const float atlasWidth = static_cast<float>(m_texture->getPixelsWide());
    const float atlasHeight = static_cast<float>(m_texture->getPixelsHigh());
    if (m_rectRotated) {
        float left = rect.origin.x / atlasWidth;
        // Width and height trade places, as the sheet holds the image on its side. A 64x32
        // rectangle at (0,0) of a 256x256 texture spans u 0 to 32/256 = 0.125 and v 0 to 64/256 =
        // 0.25.
        float right = (rect.origin.x + rect.size.height) / atlasWidth;
        float top = rect.origin.y / atlasHeight;
        float bottom = (rect.origin.y + rect.size.width) / atlasHeight;
        // The sprite's horizontal axis runs along v here, so a horizontal flip swaps top and
        // bottom, the reverse of the unrotated case.
        if (m_flippedX) std::swap(top, bottom);
        if (m_flippedY) std::swap(left, right);
        // Undoes the quarter turn: going from the sprite's left to its right moves down the sheet,
        // and from its bottom to its top moves right in the sheet.
        m_quad.bl.texCoords = {left, top};
        m_quad.br.texCoords = {left, bottom};
        m_quad.tl.texCoords = {right, top};
        m_quad.tr.texCoords = {right, bottom};
    } else {
        float left = rect.origin.x / atlasWidth;
        float right = (rect.origin.x + rect.size.width) / atlasWidth;
        float top = rect.origin.y / atlasHeight;
        float bottom = (rect.origin.y + rect.size.height) / atlasHeight;
        if (m_flippedX) std::swap(left, right);
        if (m_flippedY) std::swap(top, bottom);
        // Vertex y grows upwards while v grows downwards, so the bottom corners take the larger v
        // when not flipped.
        m_quad.bl.texCoords = {left, bottom};
        m_quad.br.texCoords = {right, bottom};
        m_quad.tl.texCoords = {left, top};
        m_quad.tr.texCoords = {right, top};
    }
}

// The quad in the sprite's own space, for drawing on its own.
void Sprite::rebuildUntransformedVertices() {
    // A batched quad holds vertices in the owner's space, which updateQuad() writes; local ones
    // must not overwrite them.
    if (m_batchOwner) return;
    const float x1 = m_offsetPosition.x;
    const float y1 = m_offsetPosition.y;
    const float x2 = x1 + m_rect.size.width;
    const float y2 = y1 + m_rect.size.height;
    m_quad.bl.vertices = {x1, y1, 0.f};
    m_quad.br.vertices = {x2, y1, 0.f};
    m_quad.tl.vertices = {x1, y2, 0.f};
    m_quad.tr.vertices = {x2, y2, 0.f};
}

// ---- transform setters ----

void Sprite::markDirtyAfterTransform() {
    // Child sprites combine their transform with this one's, so they go stale together with it.
    // Without children the flag alone is enough.
    if (m_children.empty()) m_dirty = true;
    else setDirtyRecursively(true);
}

void Sprite::setPosition(const Point& position) {
    // As in the setters below, Node stores the value and the quad is only marked, so several
    // changes before the next updateTransform() cost one rebuild.
    Node::setPosition(position);
    markDirtyAfterTransform();
}

void Sprite::setAnchorPoint(const Point& anchor) {
    Node::setAnchorPoint(anchor);
    markDirtyAfterTransform();
}

void Sprite::setScale(float scale) {
    Node::setScale(scale);
    markDirtyAfterTransform();
}

void Sprite::setScale(float scaleX, float scaleY) {
    Node::setScale(scaleX, scaleY);
    markDirtyAfterTransform();
}

void Sprite::setScaleX(float scaleX) {
    Node::setScaleX(scaleX);
    markDirtyAfterTransform();
}

void Sprite::setScaleY(float scaleY) {
    Node::setScaleY(scaleY);
    markDirtyAfterTransform();
}

void Sprite::setRotation(float degrees) {
    Node::setRotation(degrees);
    markDirtyAfterTransform();
}

void Sprite::setRotationX(float degrees) {
    Node::setRotationX(degrees);
    markDirtyAfterTransform();
}

void Sprite::setRotationY(float degrees) {
    Node::setRotationY(degrees);
    markDirtyAfterTransform();
}

void Sprite::setSkewX(float degrees) {
    Node::setSkewX(degrees);
    markDirtyAfterTransform();
}

void Sprite::setSkewY(float degrees) {
    Node::setSkewY(degrees);
    markDirtyAfterTransform();
}

void Sprite::setVertexZ(float z) {
    // Only the batched path puts this z into the vertices; the local quad keeps z at 0.
    Node::setVertexZ(z);
    markDirtyAfterTransform();
}

void Sprite::setVisible(bool visible) {
    // Visibility counts as a transform change because updateQuad() collapses the quads of hidden
    // sprites and of the sprites nested under them.
    Node::setVisible(visible);
    markDirtyAfterTransform();
}

void Sprite::ignoreAnchorPointForPosition(bool ignore) {
    Node::ignoreAnchorPointForPosition(ignore);
    markDirtyAfterTransform();
}

// ---- batch path ----

void Sprite::setParent(Node* parent) {
    Node::setParent(parent);
    // The batch is the parent itself or, failing that, the one its parent sprite belongs to.
    // Leaving a batch gives null here, which clears the old owner through the whole sprite
    // subtree.
    Node* batch = parent && parent->hasKind(kKindSpriteBatchNode) ? parent : nullptr;
    if (batch == nullptr)
        if (Sprite* parentSprite = from(parent)) batch = parentSprite->getBatchNode();
    // Owners that are not batch nodes belong to the caller and are left alone.
    if (batch != nullptr || getBatchNode() != nullptr) setBatchOwnerRecursively(batch);
}

void Sprite::setBatchOwnerRecursively(Node* owner) {
    // Assigned before the rebuild below, which returns early while an owner is set. With no owner
    // the vertices must go back to local space, since draw() will use them again.
    m_batchOwner = owner;
    m_dirty = true;
    if (owner == nullptr) rebuildUntransformedVertices();
    for (Node* child : m_children)
        if (Sprite* sprite = from(child)) sprite->setBatchOwnerRecursively(owner);
}

SpriteBatchNode* Sprite::getBatchNode() const {
    // The kind flag guards the cast, because setBatchOwner() accepts any node as owner.
    return m_batchOwner && m_batchOwner->hasKind(kKindSpriteBatchNode) ? static_cast<SpriteBatchNode*>(m_batchOwner)
                                                                         : nullptr;
}

void Sprite::setDirtyRecursively(bool dirty) {
    setDirty(dirty);
    for (Node* child : m_children)
        if (Sprite* sprite = from(child)) sprite->setDirtyRecursively(dirty);
}

void Sprite::updateTransform() {
    // The parent's quad comes first: the children read its m_transformToBatch and
    // m_shouldBeHidden.
    updateQuad();
    for (Node* child : m_children)
        if (Sprite* sprite = from(child)) sprite->updateTransform();
}

void Sprite::updateQuad() {
    if (m_dirty) {
        Sprite* parentSprite = from(m_parent);
        // A sprite directly under the owner is already in the owner's space. A deeper one has to
        // add its parent sprite's transform.
        const bool nested = parentSprite != nullptr && m_parent != m_batchOwner;
        if (!m_visible || (nested && parentSprite->m_shouldBeHidden)) {
            // All corners at one point give a quad without area, so nothing shows. The flag is
            // what carries the hiding on to nested sprites, even those visible themselves.
            m_quad.br.vertices = m_quad.tl.vertices = m_quad.tr.vertices = m_quad.bl.vertices = Vertex3F();
            m_shouldBeHidden = true;
        } else {
            m_shouldBeHidden = false;
            // The child's own transform applies first, then the parent's accumulated one. With
            // plain translations, (10,0) under a parent at (100,50) puts the local origin at
            // (110,50).
            m_transformToBatch = nested ? AffineTransformConcat(nodeToParentTransform(), parentSprite->m_transformToBatch)
                                        : nodeToParentTransform();
            const float x1 = m_offsetPosition.x;
            const float y1 = m_offsetPosition.y;
            const float x2 = x1 + m_rect.size.width;
            const float y2 = y1 + m_rect.size.height;
            // Corners are transformed one by one, so rotation and skew carry over into the quad.
            auto corner = [&](float x, float y) {
                const Point p = PointApplyAffineTransform(Point(x, y), m_transformToBatch);
                return Vertex3F{p.x, p.y, m_vertexZ};
            };
            m_quad.bl.vertices = corner(x1, y1);
            m_quad.br.vertices = corner(x2, y1);
            m_quad.tl.vertices = corner(x1, y2);
            m_quad.tr.vertices = corner(x2, y2);
        }
        m_dirty = false;
    }
}

// Calls Node's version directly, as Sprite::draw() would submit or skip the quad by its own rules.
void Sprite::markDrawnInBatch() { Node::draw(); }

void Sprite::draw() {
    Node::draw();
    // A batched sprite's quad is left to its owner, so submitting it here would draw it twice.
    if (m_batchOwner) return;
    // Into an off-screen target the sprite writes pixels, with or without a texture.
    if (RenderTexture* target = RenderTexture::activeTarget()) {
        target->drawSprite(this, gl::currentMatrix());
        return;
    }
    // This test comes after the off-screen branch, which also takes sprites without a texture.
    if (m_texture == nullptr || m_rect.size.width <= 0.f || m_rect.size.height <= 0.f) return;
    DrawRecorder::getInstance()->recordNode(this, m_texture->getName(), m_blendFunc);
    // When no program is found the draw call still goes out, with whichever program is current.
    if (GLProgram* program = ShaderCache::getInstance()->getProgram(m_shaderProgramName)) {
        program->use();
        program->setUniformsForBuiltins(m_brightness);
    }
    gl::blendFunc(m_blendFunc.src, m_blendFunc.dst);
    gl::bindTexture2D(m_texture->getName());
    // Four vertices as a strip make two triangles that share an edge, which covers the rectangle.
    gl::drawArrays(gl::TRIANGLE_STRIP, 0, 4, this);
}

} // namespace engine
