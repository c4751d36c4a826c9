/*
 * Checks how the texture cache finds, keys, counts and drops textures, and how its asynchronous
 * requests are delivered. The cache is a singleton, and several tests expect an exact key list or
 * the first texture name, so each test has to start with an empty cache. Synchronous loads return
 * their texture at once, while asynchronous ones queue up and call back when step() runs a frame.
 * The asynchronous tests therefore alternate between requesting, stepping and looking at what has
 * arrived.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/Scheduler.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "sprites/Sprite.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

using engine::Texture2D;
using engine::TextureCache;

namespace {

class TextureCacheTest : public varnhelm::test::EngineFixture {
protected:
    TextureCache* cache() { return TextureCache::getInstance(); }

    // A file in the writable directory with the given bytes; its absolute path.
    std::string writeFile(const std::string& name, const std::string& bytes) {
        // The name is appended without a separator, so writableDir() has to end with one.
        const std::string path = writableDir() + name;
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// Records which request called back, with what, in which frame.
struct AsyncLog {
    // The texture is a plain pointer and is not retained, so it is only good for use while
    // something else holds the texture.
    struct Entry {
        std::string tag;
        Texture2D* texture;
        unsigned int frame;
    };
    std::vector<Entry> entries;
    // The returned callback captures the log by address, so the log must stay alive and in place
    // until each request made with it has called back or been dropped.
    TextureCache::AsyncCallback callback(const std::string& tag) {
        return [this, tag](Texture2D* texture) {
            entries.push_back({tag, texture, engine::Director::getInstance()->getTotalFrames()});
        };
    }
    // Tags in the order the callbacks ran, which need not be the order of the requests; the tests
    // compare the two.
    std::vector<std::string> tags() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.tag);
        return out;
    }
};

// Derives from Ref so that a pending request can hold a reference to it, which the tests read
// through its reference count.
struct AsyncTarget : engine::Ref {
    // Adds an element on every call, a null one if the argument is no Texture2D, so the length of
    // the list counts the calls.
    void onLoaded(engine::Ref* texture) { loaded.push_back(dynamic_cast<Texture2D*>(texture)); }
    std::vector<Texture2D*> loaded;
};

} // namespace

TEST_F(TextureCacheTest, SizeComesFromTheHeaderThenARegisteredSizeThenTheDefault) {
    // Neither file has an image header to read, so only the registration tells them apart: one
    // comes out as 40x24, the other as the default 100x100.
    writeFile("plain.png", "not really an image");
    writeFile("registered.png", "not really an image");
    cache()->registerTextureSize(writableDir() + "registered.png", 40, 24);
    struct Case {
        std::string file;
        int width, height;
    } cases[] = {
        {"sheets/units.png", 64, 32},
        {"sheets/tiny.jpg", 16, 8},
        {writableDir() + "registered.png", 40, 24},
        {writableDir() + "plain.png", 100, 100},
    };
    for (const auto& c : cases) {
        Texture2D* texture = cache()->addImage(c.file);
        ASSERT_NE(texture, nullptr) << c.file;
        EXPECT_EQ(texture->getPixelsWide(), c.width) << c.file;
        EXPECT_EQ(texture->getPixelsHigh(), c.height) << c.file;
        EXPECT_EQ(texture->getContentSize(), engine::Size(c.width, c.height)) << c.file;
    }
}

TEST_F(TextureCacheTest, CachesByFullPathAndHoldsOneReference) {
    Texture2D* first = cache()->addImage("sheets/units.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache()->addImage("sheets/units.png"), first);
    // The second addImage returns the same object without adding a reference. The single one
    // belongs to the cache, so a caller who wants to keep the texture must retain it.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename("sheets/units.png");
    // The key is the resolved path although the load used a relative name; the lookups below show
    // that both spellings find the texture.
    EXPECT_EQ(cache()->getAllKeys(), std::vector<std::string>{fullPath});
    EXPECT_EQ(cache()->textureForKey(fullPath), first);
    EXPECT_EQ(cache()->textureForKey("sheets/units.png"), first);
    EXPECT_EQ(first->getPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    // Four components of 8 bits each make 32.
    EXPECT_EQ(first->getBitsPerPixelForFormat(), 32u);
}

TEST_F(TextureCacheTest, GlNamesAreUniqueFromOne) {
    Texture2D* a = cache()->addImage("sheets/units.png");
    Texture2D* b = cache()->addImage("sheets/tiny.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Names count up in load order, starting at 1.
    EXPECT_EQ(a->getName(), 1u);
    EXPECT_EQ(b->getName(), 2u);
}

TEST_F(TextureCacheTest, MissingFileGivesNullAndALogLine) {
    EXPECT_EQ(cache()->addImage("sheets/nothing_here.png"), nullptr);
    EXPECT_TRUE(logs().contains("sheets/nothing_here.png"));
    EXPECT_EQ(cache()->addImage(""), nullptr);
    // Neither failed load may leave a key behind, or a later lookup would find an entry without a
    // texture.
    EXPECT_TRUE(cache()->getAllKeys().empty());
}

TEST_F(TextureCacheTest, RemoveUnusedTexturesKeepsAHeldTexture) {
    Texture2D* held = cache()->addImage("sheets/units.png");
    Texture2D* loose = cache()->addImage("sheets/tiny.png");
    ASSERT_NE(held, nullptr);
    ASSERT_NE(loose, nullptr);
    // The sprite takes its own reference to the texture, which is what makes it count as used.
    engine::Sprite* sprite = engine::Sprite::createWithTexture(held);
    scene()->addChild(sprite);
    step();
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureForKey("sheets/units.png"), held);
    EXPECT_EQ(cache()->textureForKey("sheets/tiny.png"), nullptr);
    // One reference is held by the cache and one by the sprite.
    EXPECT_EQ(held->getReferenceCount(), 2u);
    // A removed texture stays alive while the sprite holds it.
    cache()->removeTexture(held);
    EXPECT_EQ(cache()->textureForKey("sheets/units.png"), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 64);
}

TEST_F(TextureCacheTest, RemoveByKeyAndRemoveAll) {
    cache()->addImage("sheets/units.png");
    cache()->addImage("sheets/tiny.png");
    cache()->removeTextureForKey("sheets/units.png");
    EXPECT_EQ(cache()->getAllKeys().size(), 1u);
    // Removing a key that is not cached is allowed and leaves the other entries alone.
    cache()->removeTextureForKey("sheets/unknown.png");
    EXPECT_EQ(cache()->getAllKeys().size(), 1u);
    cache()->removeAllTextures();
    EXPECT_TRUE(cache()->getAllKeys().empty());
}

TEST_F(TextureCacheTest, ImageGivesTheSizeAndPixels) {
    // 2 by 3 pixels of 4 bytes are 24 bytes, of which those after the first four are zero. Width
    // and height differ, so swapping them would show.
    const unsigned char pixels[2 * 3 * 4] = {1, 2, 3, 4};
    engine::Image* image = engine::Image::create();
    ASSERT_TRUE(image->initWithRawData(pixels, sizeof pixels, 2, 3));
    Texture2D* texture = cache()->addImage(image, "generated/pixels");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getPixelsHigh(), 3);
    EXPECT_EQ(texture->getImage(), image);
    // The bytes 1, 2, 3, 4 are packed with red in the highest byte and alpha in the lowest, giving
    // 0x01020304.
    EXPECT_EQ(texture->getImage()->getPixelRGBA(0, 0), 0x01020304u);
    EXPECT_EQ(cache()->textureForKey("generated/pixels"), texture);
}

TEST_F(TextureCacheTest, AsyncCallbacksComeOnALaterFrameInRequestOrder) {
    cache()->addImage("sheets/tiny.png"); // already cached: still called back later
    AsyncLog log;
    const unsigned int requestFrame = director()->getTotalFrames();
    cache()->addImageAsync("sheets/units.png", log.callback("units"));
    cache()->addImageAsync("sheets/missing.png", log.callback("missing"));
    cache()->addImageAsync("sheets/tiny.png", log.callback("tiny"));
    // Not even the cached texture calls back from inside addImageAsync, so callers can rely on the
    // callback running after the request has returned.
    EXPECT_TRUE(log.entries.empty());
    step();
    ASSERT_EQ(log.tags(), (std::vector<std::string>{"units", "missing", "tiny"}));
    for (const auto& e : log.entries) EXPECT_GT(e.frame, requestFrame);
    EXPECT_EQ(log.entries[0].texture, cache()->textureForKey("sheets/units.png"));
    EXPECT_EQ(log.entries[0].texture->getPixelsWide(), 64);
    // A missing file keeps its turn in the queue and reports null instead of being skipped.
    EXPECT_EQ(log.entries[1].texture, nullptr);
    EXPECT_EQ(log.entries[2].texture, cache()->textureForKey("sheets/tiny.png"));
    // More frames bring no further calls: each request is answered once.
    step(3);
    EXPECT_EQ(log.entries.size(), 3u);
}

TEST_F(TextureCacheTest, AsyncRequestFromACallbackWaitsForTheNextFrame) {
    AsyncLog log;
    cache()->addImageAsync("sheets/units.png", [&](Texture2D* t) {
        log.callback("first")(t);
        // This request is made while the callbacks of the frame are being delivered. It must not
        // join that round, or a callback that keeps requesting could keep the frame from ending.
        cache()->addImageAsync("sheets/tiny.png", log.callback("second"));
    });
    step();
    ASSERT_EQ(log.tags(), std::vector<std::string>{"first"});
    step();
    ASSERT_EQ(log.tags(), (std::vector<std::string>{"first", "second"}));
    // The second callback comes exactly one frame after the first.
    EXPECT_EQ(log.entries[1].frame, log.entries[0].frame + 1);
}

TEST_F(TextureCacheTest, HoldAsyncWithholdsCallbacksUntilReleased) {
    AsyncLog log;
    cache()->holdAsync(true);
    cache()->addImageAsync("sheets/units.png", log.callback("a"));
    cache()->addImageAsync("sheets/tiny.png", log.callback("b"));
    step(5);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(cache()->getPendingAsyncCount(), 2u);
    cache()->holdAsync(false);
    // Lifting the hold delivers nothing by itself; the withheld callbacks wait for the next frame
    // and then come in request order.
    EXPECT_TRUE(log.entries.empty());
    step();
    EXPECT_EQ(log.tags(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextureCacheTest, HoldingFromACallbackWithholdsTheRest) {
    AsyncLog log;
    cache()->addImageAsync("sheets/units.png", [&](Texture2D* t) {
        log.callback("a")(t);
        // The hold is set between two callbacks due in the same frame, so it has to be looked at
        // before each callback and not just once per frame.
        cache()->holdAsync(true);
    });
    cache()->addImageAsync("sheets/tiny.png", log.callback("b"));
    step(2);
    EXPECT_EQ(log.tags(), std::vector<std::string>{"a"});
    cache()->holdAsync(false);
    step();
    EXPECT_EQ(log.tags(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextureCacheTest, AsyncTargetIsHeldUntilItsCallback) {
    auto* target = new AsyncTarget();
    cache()->addImageAsync("sheets/units.png", target, callfuncO_selector(AsyncTarget::onLoaded));
    // One reference is the test's own from new, the other belongs to the pending request. It goes
    // once the callback has run, which is why the count is back at 1 below.
    EXPECT_EQ(target->getReferenceCount(), 2u);
    step();
    ASSERT_EQ(target->loaded.size(), 1u);
    EXPECT_EQ(target->loaded[0]->getPixelsHigh(), 32);
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

TEST_F(TextureCacheTest, ResetDropsPendingLoadsAndReleasesTheirTargets) {
    auto* target = new AsyncTarget();
    // The hold guarantees that the request is still pending when reset() runs.
    cache()->holdAsync(true);
    cache()->addImageAsync("sheets/units.png", target, callfuncO_selector(AsyncTarget::onLoaded));
    cache()->reset();
    EXPECT_EQ(target->getReferenceCount(), 1u);
    // Since reset() lifts the hold as well, the step below would deliver the request if it were
    // still queued.
    EXPECT_FALSE(cache()->isHoldingAsync());
    step();
    EXPECT_TRUE(target->loaded.empty());
    target->release();
}
