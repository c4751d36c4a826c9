#include <gtest/gtest.h>

#include "renderer/GL.h"
#include "renderer/GLProgram.h"
#include "renderer/ShaderCache.h"
#include "renderer/Shaders.h"
#include "sprites/Sprite.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"

namespace gl = engine::gl;
using engine::GLProgram;
using engine::ShaderCache;

namespace {

class ShaderCacheTest : public varnhelm::test::EngineFixture {};

TEST_F(ShaderCacheTest, StandardProgramsArePreloadedWithTheirAttributes) {
    for (const char* key : {"ShaderPositionTextureColor", "ShaderPositionTextureColorAlphaTest"}) {
        GLProgram* program = ShaderCache::getInstance()->getProgram(key);
        ASSERT_NE(program, nullptr) << key;
        EXPECT_TRUE(program->isLinked());
        EXPECT_EQ(program->getAttributes().at("a_position"), 0u);
        EXPECT_EQ(program->getAttributes().at("a_color"), 1u);
        EXPECT_EQ(program->getAttributes().at("a_texCoord"), 2u);
    }
    EXPECT_EQ(ShaderCache::getInstance()->getProgram("ShaderPositionTextureColorBrightnessChange"), nullptr);
}

TEST_F(ShaderCacheTest, SystemProgramRegistersUnderItsOwnKeyUntilTheReset) {
    auto* program = new GLProgram();
    ASSERT_TRUE(program->initWithVertexShaderByteArray(engine::shaders::PositionTextureColor_vert, "void main() {}"));
    ASSERT_TRUE(program->link());
    ShaderCache::getInstance()->addProgram(program, "ShaderPositionTextureColorBrightnessChange");
    program->release();
    EXPECT_EQ(ShaderCache::getInstance()->getProgram("ShaderPositionTextureColorBrightnessChange"), program);
    const int location = program->getUniformLocationForName("u_brightness");
    program->setUniformLocationWith1f(location, 1.5f);
    EXPECT_FLOAT_EQ(program->getUniform1f("u_brightness"), 1.5f);
    ShaderCache::getInstance()->reset();
    EXPECT_EQ(ShaderCache::getInstance()->getProgram("ShaderPositionTextureColorBrightnessChange"), nullptr);
}

TEST_F(ShaderCacheTest, MissingSourceFailsInit) {
    GLProgram program;
    EXPECT_FALSE(program.initWithVertexShaderByteArray(nullptr, "x"));
    EXPECT_FALSE(program.link());
}

TEST_F(ShaderCacheTest, SpriteDrawUsesItsProgramWithItsBrightness) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(engine::Texture2D::createWithSize(8, 8));
    sprite->setBrightness(1.5f);
    sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
    scene()->addChild(sprite);
    gl::recorder().clear();
    step();
    ASSERT_EQ(gl::recorder().draws().size(), 1u);
    const gl::DrawCall& draw = gl::recorder().draws()[0];
    EXPECT_EQ(draw.kind, gl::CallKind::DrawArrays);
    EXPECT_EQ(draw.source, sprite);
    EXPECT_EQ(draw.program, ShaderCache::getInstance()->getProgram("ShaderPositionTextureColor")->getProgram());
    EXPECT_FLOAT_EQ(draw.brightness, 1.5f);
    EXPECT_EQ(draw.texture, sprite->getTexture()->getName());
    EXPECT_EQ(draw.blend, engine::BlendFunc::ADDITIVE);
}

TEST_F(ShaderCacheTest, RecorderCopiesUploadsAndNamesBuffersFromOne) {
    gl::GLuint buffers[2] = {};
    gl::genBuffers(2, buffers);
    EXPECT_EQ(buffers[0], 1u);
    EXPECT_EQ(buffers[1], 2u);
    unsigned char bytes[3] = {1, 2, 3};
    gl::bindBuffer(gl::ARRAY_BUFFER, buffers[1]);
    gl::bufferData(gl::ARRAY_BUFFER, 3, bytes, gl::DYNAMIC_DRAW);
    bytes[0] = 9;
    EXPECT_EQ(gl::recorder().bufferContents(buffers[1]), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(gl::recorder().uploads(gl::ELEMENT_ARRAY_BUFFER).size(), 0u);
    gl::popMatrix(); // on an empty stack: logged, harmless
    EXPECT_EQ(gl::recorder().matrixDepth(), 0);
}

} // namespace
