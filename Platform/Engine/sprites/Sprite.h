#pragma once
// A textured rectangle: a texture, the rectangle of it shown (possibly rotated in its sheet),
// the trim offset, flips and a blend function. Drawn on its own it records one draw; under a
// batch owner its quad is kept up to date by updateTransform() instead.

#include <string>

#include "2d/Node.h"
#include "sprites/BlendFunc.h"
#include "sprites/Quad.h"

namespace engine {

class SpriteBatchNode;
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static constexpr const char* kDefaultProgram = "ShaderPositionTextureColor";

    // An empty sprite: no texture, an empty rectangle.
    static Sprite* create();
    // Null when the file, texture or frame is missing.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // The node as a sprite, or null: a flag test instead of a cast.
    static Sprite* from(Node* node) { return node && node->isSprite() ? static_cast<Sprite*>(node) : nullptr; }

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);

    // ---- texture and frame ----
    // Keeps the rectangle; null leaves the sprite without texture.
    virtual void setTexture(Texture2D* texture);
    // Loads the file and shows all of it; false (nothing changed) when it is missing.
    bool setTexture(const std::string& file);
    Texture2D* getTexture() const { return m_texture; }
    // The content size becomes the untrimmed size (the rectangle's size when not given).
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Where the trimmed rectangle sits inside the content: frame offset + (original − rect) / 2.
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    // Texture, rectangle, rotation, offset and original size of the frame; null is ignored.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Logs and changes nothing when the cache has no frame of that name.
    void setSpriteFrame(const std::string& frameName);
    virtual void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    void setDisplayFrame(const std::string& frameName) { setSpriteFrame(frameName); }
    // The frame shown: the one last set, or one made from the current texture and rectangle.
    SpriteFrame* getSpriteFrame() const;
    SpriteFrame* getDisplayFrame() const { return getSpriteFrame(); }
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;

    // ---- look ----
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setFlipX(bool flipped) { setFlippedX(flipped); }
    void setFlipY(bool flipped) { setFlippedY(flipped); }
    bool isFlipX() const { return m_flippedX; }
    bool isFlipY() const { return m_flippedY; }

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

    // ---- transform setters mark the quad dirty ----
    void setPosition(const Point& position) override;
    using Node::setPosition;
    void setAnchorPoint(const Point& anchor) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setRotation(float degrees) override;
    void setRotationX(float degrees) override;
    void setRotationY(float degrees) override;
    void setSkewX(float degrees) override;
    void setSkewY(float degrees) override;
    void setVertexZ(float z) override;
    void setVisible(bool visible) override;
    void ignoreAnchorPointForPosition(bool ignore) override;

    // ---- batch path ----
    // A sprite under a batch node (directly or through batched sprites) takes it as owner.
    void setParent(Node* parent) override;
    // The node whose space the quad is computed in; null when drawn on its own.
    void setBatchOwner(Node* owner) { m_batchOwner = owner; }
    Node* getBatchOwner() const { return m_batchOwner; }
    SpriteBatchNode* getBatchNode() const;
    void setTransformToBatch(const AffineTransform& transform) { m_transformToBatch = transform; }
    const AffineTransform& getTransformToBatch() const { return m_transformToBatch; }
    virtual void setDirty(bool dirty) { m_dirty = dirty; }
    bool isDirty() const { return m_dirty; }
    // This sprite and every sprite below it.
    virtual void setDirtyRecursively(bool dirty);
    // Rebuilds the quad of a dirty sprite in its batch owner's space, then goes on into the
    // child sprites. A hidden sprite (or one under a hidden sprite) gets zero vertices.
    virtual void updateTransform();
    // updateTransform() for this sprite alone: its child sprites are left as they are.
    void updateQuad();
    bool isHiddenInBatch() const { return m_shouldBeHidden; }
    const V3F_C4B_T2F_Quad& getQuad() const { return m_quad; }
    // A batch drew this sprite's quad this frame.
    void markDrawnInBatch();

    // Unbatched: records one draw (program, brightness, texture, blend) when there is
    // something to show.
    void draw() override;

protected:
    void setTextureCoords(const Rect& rect);
    void updateColor();
    void rebuildUntransformedVertices();
    void markDirtyAfterTransform();
    void setBatchOwnerRecursively(Node* owner);

    Texture2D* m_texture = nullptr;
    SpriteFrame* m_spriteFrame = nullptr; // the frame last set, retained
    Rect m_rect;
    bool m_rectRotated = false;
    Point m_unflippedOffsetPositionFromCenter;
    Point m_offsetPosition;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blendFunc;
    V3F_C4B_T2F_Quad m_quad;

    Node* m_batchOwner = nullptr;
    AffineTransform m_transformToBatch;
    bool m_dirty = false;
    bool m_shouldBeHidden = false;
};

} // namespace engine
