/*
 * Checks that programs come out of the shared ShaderCache by string key and that drawing and
 * buffer calls can be read back from gl::recorder(). Both are reached through global accessors, so
 * the tests that count draws or logged calls clear the recorder before they act. EngineFixture
 * supplies the scene and the step() that draws a frame. The last two tests drive the recorder
 * directly, without a sprite or program.
 */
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
    // This key is not preloaded, which leaves it free for the next test to register.
    EXPECT_EQ(ShaderCache::getInstance()->getProgram("ShaderPositionTextureColorBrightnessChange"), nullptr);
}

TEST_F(ShaderCacheTest, SystemProgramRegistersUnderItsOwnKeyUntilTheReset) {
    auto* program = new GLProgram();
    ASSERT_TRUE(program->initWithVertexShaderByteArray(engine::shaders::PositionTextureColor_vert, "void main() {}"));
    ASSERT_TRUE(program->link());
    ShaderCache::getInstance()->addProgram(program, "ShaderPositionTextureColorBrightnessChange");
    // The cache holds a reference of its own: the creating one is dropped here, yet the program is
    // still found and used below.
    program->release();
    EXPECT_EQ(ShaderCache::getInstance()->getProgram("ShaderPositionTextureColorBrightnessChange"), program);
    const int location = program->getUniformLocationForName("u_brightness");
    program->setUniformLocationWith1f(location, 1.5f);
    EXPECT_FLOAT_EQ(program->getUniform1f("u_brightness"), 1.5f);
    // The reset may drop the last reference, so program is not touched afterwards.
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
    // Forgets calls made while the sprite and its texture were set up, so the single draw counted
    // below belongs to this frame.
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
    // Changing the source after the upload shows that the recorder copied the bytes: it must still
    // answer 1, 2, 3.
    bytes[0] = 9;
    EXPECT_EQ(gl::recorder().bufferContents(buffers[1]), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(gl::recorder().uploads(gl::ELEMENT_ARRAY_BUFFER).size(), 0u);
    gl::popMatrix(); // on an empty stack: logged, harmless
    EXPECT_EQ(gl::recorder().matrixDepth(), 0);
}

// The log keeps fixed records: long name lists take several calls, and the bytes of the
// uploads kept stay right when the older half goes.
TEST_F(ShaderCacheTest, RecorderSplitsLongNameListsAndKeepsUploadBytesWhenItDropsOld) {
    gl::recorder().clear();
    gl::GLuint buffers[8] = {};
    gl::genBuffers(8, buffers);
    ASSERT_EQ(gl::recorder().calls().size(), 2u);
    // One record takes six names, so eight names become a call with 1 to 6 and a second with 7 and
    // 8.
    EXPECT_EQ(std::vector<long long>(gl::recorder().calls()[0].args), (std::vector<long long>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::vector<long long>(gl::recorder().calls()[1].args), (std::vector<long long>{7, 8}));

    const std::size_t big = 6u << 20; // three of these pass the log's byte bound
    for (unsigned char fill = 1; fill <= 4; ++fill) {
        std::vector<unsigned char> bytes(big, fill);
        // The last byte differs from the rest, so both ends of a kept upload can be checked: fill
        // 4 starts with 4 and ends with 104.
        bytes.back() = static_cast<unsigned char>(fill + 100);
        gl::bindBuffer(gl::ARRAY_BUFFER, buffers[fill]);
        gl::bufferData(gl::ARRAY_BUFFER, static_cast<gl::GLsizeiptr>(big), bytes.data(), gl::DYNAMIC_DRAW);
    }
    const auto& uploads = gl::recorder().uploads();
    ASSERT_LT(uploads.size(), 4u);
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        // The kept uploads are the newest, still in order, so the fill counts back from 4: with
        // two left, i = 0 gives 4 - 1 = 3 and i = 1 gives 4.
        const unsigned char fill = static_cast<unsigned char>(4 - (uploads.size() - 1 - i));
        EXPECT_EQ(uploads[i].buffer, buffers[fill]);
        ASSERT_EQ(uploads[i].bytes.size(), big);
        EXPECT_EQ(uploads[i].bytes[0], fill);
        EXPECT_EQ(uploads[i].bytes[big - 1], fill + 100);
    }
    EXPECT_EQ(gl::recorder().bufferContents(buffers[4]).back(), 104);
    // Contents are answered from the kept uploads, so the oldest buffer reads as empty once its
    // upload is dropped.
    EXPECT_TRUE(gl::recorder().bufferContents(buffers[1]).empty());
}

} // namespace
