#pragma once
// An isometry node on the running scene, square sprites on small textures, and the GL
// recorder's draws of the last frame.

#include <vector>

#include "View/City/Ground/IsometryNode.h"
#include "View/City/Ground/IsometrySprite.h"
#include "renderer/GL.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"

namespace varnhelm::test {

class IsometryFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        node = IsometryNode::create();
        scene()->addChild(node);
        for (engine::Texture2D*& texture : textures) texture = engine::retained(engine::Texture2D::createWithSize(64, 64));
    }
    void TearDown() override {
        for (engine::Texture2D*& texture : textures) engine::safeRelease(texture);
        EngineFixture::TearDown();
    }

    // A side × side sprite centred at (x, y) in the node's space.
    IsometrySprite* square(int texture, float x, float y, float side = 20.f) {
        IsometrySprite* sprite = IsometrySprite::createWithTexture(textures[texture]);
        sprite->setTextureRect(engine::Rect(0, 0, side, side));
        sprite->setPosition(engine::Point(x, y));
        return sprite;
    }
    IsometrySprite* place(int texture, float x, float y, float side = 20.f) {
        IsometrySprite* sprite = square(texture, x, y, side);
        node->addChild(sprite);
        return sprite;
    }

    // One frame, with only its GL calls kept.
    void frame() {
        engine::gl::recorder().clear();
        step();
    }
    const std::vector<engine::gl::DrawCall>& draws() const { return engine::gl::recorder().draws(); }
    unsigned int name(int texture) const { return textures[texture]->getName(); }

    IsometryNode* node = nullptr;
    engine::Texture2D* textures[3] = {};
};

} // namespace varnhelm::test
