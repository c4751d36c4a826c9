#pragma once
// Sprites of one texture drawn in one call: the children are sprites on the batch's texture,
// their quads kept in the batch's space. The batch has its own program and blend function.

#include <string>
#include <vector>

#include "2d/Node.h"
#include "sprites/BlendFunc.h"
#include "sprites/Quad.h"

namespace engine {

class Sprite;
class Texture2D;

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned int kDefaultCapacity = 29;

    // Null when the file is missing.
    static SpriteBatchNode* create(const std::string& file, unsigned int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = kDefaultCapacity);

    SpriteBatchNode();
    ~SpriteBatchNode() override;
    bool initWithFile(const std::string& file, unsigned int capacity);
    bool initWithTexture(Texture2D* texture, unsigned int capacity);

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    unsigned int getCapacity() const { return m_capacity; }

    // Only sprites on the batch's texture are taken; anything else is logged and refused.
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void reorderChild(Node* child, int localZOrder) override;

    // Updates the quads of the sprites below and records one draw of them all.
    void visit() override;
    void draw() override;

    // The quads of the last visit, in draw order (hidden sprites left out).
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return m_quads; }

private:
    void collect(Sprite* sprite);

    Texture2D* m_texture = nullptr;
    BlendFunc m_blendFunc;
    unsigned int m_capacity = kDefaultCapacity;
    std::vector<V3F_C4B_T2F_Quad> m_quads;
};

} // namespace engine
