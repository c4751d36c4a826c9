#pragma once
// A sprite that stands on a city ground. It is never drawn by the engine's walk of the scene:
// its IsometryNode brings its quad up to date and batches it. Every child added to it is an
// IsometrySprite and belongs to the same node.

#include <string>

#include "sprites/Sprite.h"

class IsometryNode;

class IsometrySprite : public engine::Sprite {
public:
    static constexpr unsigned char kKindIsometrySprite = engine::Node::kKindGameFirst;
    IsometrySprite() { m_kinds |= kKindIsometrySprite; }
    // The node as an isometry sprite, or null, without a cast.
    static IsometrySprite* from(engine::Node* node) {
        return node && node->hasKind(kKindIsometrySprite) ? static_cast<IsometrySprite*>(node) : nullptr;
    }

    static IsometrySprite* create();
    // Null when the frame is missing or initialisation fails.
    static IsometrySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static IsometrySprite* createWithSpriteFrameName(const std::string& frameName);
    static IsometrySprite* createWithTexture(engine::Texture2D* texture);

    // This sprite and every descendant (depth first) belong to the node; all are marked dirty.
    void SetIsometryNode(IsometryNode* node);
    IsometryNode* GetIsometryNode() const { return m_isometryNode; }

    using engine::Sprite::addChild;
    // The child joins this sprite's node, then is added as an ordinary child, marked dirty.
    void addChild(engine::Node* child, int localZOrder, int tag) override;

    // The plain node change, then this sprite and all its descendants are marked dirty.
    using engine::Sprite::setPosition;
    void setPosition(const engine::Point& position) override;
    void setAnchorPoint(const engine::Point& anchor) override;
    void setVertexZ(float z) override;
    using engine::Sprite::setScale;
    void setScale(float scale) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setSkewX(float degrees) override;
    void setSkewY(float degrees) override;
    void setRotation(float degrees) override;
    void setRotationX(float degrees) override;
    void setRotationY(float degrees) override;

    // A nested sprite's frame change also marks its parent sprite (alone), so the parent is
    // recomputed in the same update and the child placed from it.
    using engine::Sprite::setDisplayFrame;
    void setDisplayFrame(engine::SpriteFrame* frame) override;
    using engine::Sprite::setSpriteFrame;
    void setSpriteFrame(engine::SpriteFrame* frame) override;

    // Sets the flag and nothing else.
    void setDirty(bool dirty) override { m_dirty = dirty; }

    // The engine sprite's batch update, in the space of the sprite's IsometryNode.
    void updateTransform() override;
    // The same for this sprite alone, its children left as they are.
    void updateQuadInNode();

private:
    void markParentSpriteDirty();

    IsometryNode* m_isometryNode = nullptr;
};
