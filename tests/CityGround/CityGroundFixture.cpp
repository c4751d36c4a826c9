/*
 * Supports the ground tests with a recorder of protocol calls, a ground node made for a chosen
 * region, and marker frames put into the sprite cache. Recorded calls keep their order and frame
 * number, so tests can ask how often, in what sequence and when something was called. The fixture
 * brings the game up before its own parts and takes it down after them.
 */
#include "CityGround/CityGroundFixture.h"

#include "Util/ResourceName.h"
#include "base/Director.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/Texture2D.h"

namespace varnhelm::test {

void RecordingProtocol::record(const char* what, const engine::Point& location) {
    calls.push_back({what, location, engine::Director::getInstance()->getTotalFrames()});
}

int RecordingProtocol::count(const std::string& what) const {
    int n = 0;
    for (const Call& call : calls) n += call.what == what ? 1 : 0;
    return n;
}

std::string RecordingProtocol::sequence() const {
    std::string out;
    for (const Call& call : calls) {
        if (!out.empty()) out += ",";
        out += call.what;
    }
    return out;
}

// Returns null if nothing by that name was recorded; the pointer aims into calls and must not
// outlive the entry.
const RecordingProtocol::Call* RecordingProtocol::first(const std::string& what) const {
    for (const Call& call : calls) {
        if (call.what == what) return &call;
    }
    return nullptr;
}

// The region is set before init() so that it is already in place while the ground is built. The
// result is autoreleased: a caller that keeps it must retain it or add it to a parent.
TestGround* TestGround::create(int region) {
    auto* ground = new TestGround();
    ground->m_region = region;
    if (!ground->init()) {
        delete ground;
        return nullptr;
    }
    ground->autorelease();
    return ground;
}

void CityGroundFixture::SetUp() {
    GameFixture::SetUp();
    layoutPaths.start();
    addMarkerFrames();
}

void CityGroundFixture::TearDown() {
    layoutPaths.finish();
    GameFixture::TearDown();
}

void addMarkerFrames() {
    addFrame(ResourceName::Frame::BLOCK_GROUND, 128, 64);
    addFrame(ResourceName::Frame::BLOCK_GROUND_OUT, 128, 64);
    addFrame(ResourceName::Frame::WALL_GROUND, 325, 122);
}

void addFrame(const std::string& name, float width, float height) {
    engine::Texture2D* texture =
        engine::Texture2D::createWithSize(static_cast<int>(width), static_cast<int>(height));
    // A failure ends this function alone, leaving the frame uncached while the caller goes on.
    ASSERT_NE(texture, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
}

} // namespace varnhelm::test
