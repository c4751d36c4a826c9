/*
 * Loads sprite sheets into the shared SpriteFrameCache and checks the frames, the texture each
 * sheet picks and what happens to sheets that cannot be used. Sheets come from the fixtures or are
 * written to the writable directory, with a copied image beside them where a texture must be
 * found. A load passes through the plist, then the texture, and only then adds frames, so a
 * failure at either point leaves the cache without them. Textures live in TextureCache, a second
 * shared store that can be emptied separately.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "support/EngineFixture.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

using engine::SpriteFrame;
using engine::SpriteFrameCache;

namespace {

class SpriteFrameCacheTest : public varnhelm::test::EngineFixture {
protected:
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }

    // A one-frame format-2 sheet in the writable directory; its absolute path.
    std::string writeSheet(const std::string& name, const std::string& frameName, const std::string& textureName) {
        // The texture key goes into the metadata only when a name is given; otherwise the sheet
        // relies on the default texture name.
        std::string metadata = "<key>format</key><integer>2</integer>";
        if (!textureName.empty()) metadata += "<key>textureFileName</key><string>" + textureName + "</string>";
        const std::string path = writableDir() + name;
        // The one frame covers a 4 × 4 rectangle at the origin, a size that tells it apart from
        // the frames of the fixture sheets.
        std::ofstream(path) << "<plist><dict><key>frames</key><dict><key>" << frameName
                            << "</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict></dict>"
                               "<key>metadata</key><dict>"
                            << metadata << "</dict></dict></plist>";
        return path;
    }

    // Copies in binary mode so that image bytes arrive unchanged. Only the name in the writable
    // directory changes, which lets one fixture image stand beside many plists.
    void copyFixtureTo(const std::string& fixture, const std::string& name) {
        std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/" + fixture, std::ios::binary);
        std::ofstream(writableDir() + name, std::ios::binary) << in.rdbuf();
    }
};

} // namespace

TEST_F(SpriteFrameCacheTest, SheetFramesCarryRectanglesOffsetsRotationAndTheSheetTexture) {
    frames()->addSpriteFramesWithFile("sheets/units.plist");
    // For a rotated frame, rect keeps the width and height of the upright image: unit_walk_1.png
    // is 10 × 14 although it is stored turned. The original size is that of the image before its
    // borders were trimmed.
    struct Case {
        const char* name;
        engine::Rect rect;
        bool rotated;
        engine::Point offset;
        engine::Size original;
    } cases[] = {
        {"unit_walk_0.png", {0, 0, 16, 16}, false, {0, 0}, {16, 16}},
        {"unit_walk_1.png", {16, 0, 10, 14}, true, {1, -2}, {16, 16}},
        {"flag_&_pole.png", {32, 2, 30, 28}, false, {-0.5f, 1.5f}, {31, 31}},
    };
    // The texture is cached under the sheet's path with .png, and all the frames below must share
    // this one object.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey("sheets/units.png");
    ASSERT_NE(texture, nullptr);
    for (const auto& c : cases) {
        SpriteFrame* frame = frames()->getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.original) << c.name;
        EXPECT_EQ(frame->getTexture(), texture) << c.name;
    }
    EXPECT_EQ(frames()->getSpriteFrameByName("unit_walk_9.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextureDefaultsToThePlistNameWithPng) {
    frames()->addSpriteFramesWithFile("sheets/tiny.plist");
    SpriteFrame* frame = frames()->getSpriteFrameByName("tiny_dot.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), engine::TextureCache::getInstance()->textureForKey("sheets/tiny.png"));
    // A width of 3 identifies tiny.png, where units.png is 64 wide.
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 3);
}

TEST_F(SpriteFrameCacheTest, ExplicitTextureFileWins) {
    frames()->addSpriteFramesWithFile("sheets/tiny.plist", "sheets/units.png");
    SpriteFrame* frame = frames()->getSpriteFrameByName("tiny_dot.png");
    ASSERT_NE(frame, nullptr);
    // The width of 64 shows that units.png was used, though tiny.plist has a default texture of
    // its own.
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
}

TEST_F(SpriteFrameCacheTest, MetadataTextureNameIsRelativeToThePlist) {
    copyFixtureTo("sheets/units.png", "atlas.png");
    // The metadata names just "atlas.png", and the image is found because it lies in the plist's
    // folder.
    frames()->addSpriteFramesWithFile(writeSheet("named.plist", "named.png", "atlas.png"));
    SpriteFrame* frame = frames()->getSpriteFrameByName("named.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture()->getPath(), writableDir() + "atlas.png");
}

TEST_F(SpriteFrameCacheTest, TextureNameLeavingTheFolderFallsBackToTheDefault) {
    // The default for escape.plist is escape.png. It has to exist, or the load would add nothing
    // and the fallback could not be seen.
    copyFixtureTo("sheets/tiny.png", "escape.png");
    frames()->addSpriteFramesWithFile(writeSheet("escape.plist", "escape_frame.png", "../../etc/passwd"));
    SpriteFrame* frame = frames()->getSpriteFrameByName("escape_frame.png");
    ASSERT_NE(frame, nullptr);
    // The frames still load, with the default texture in place of the one named outside the
    // folder.
    EXPECT_EQ(frame->getTexture()->getPath(), writableDir() + "escape.png");
    EXPECT_TRUE(logs().contains("leaves its folder"));
}

TEST_F(SpriteFrameCacheTest, MissingPlistOrTextureAddsNothing) {
    frames()->addSpriteFramesWithFile("sheets/none.plist");
    // This plist is readable and has a frame, but its texture does not exist.
    frames()->addSpriteFramesWithFile(writeSheet("orphan.plist", "orphan.png", "gone.png"));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
    // A sheet that failed is not marked as loaded, so it can be tried again later.
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(writableDir() + "orphan.plist"));
    EXPECT_TRUE(logs().contains("gone.png"));
}

TEST_F(SpriteFrameCacheTest, LoadedSheetIsSkippedAndAnExistingNameReplaced) {
    frames()->addSpriteFramesWithFile("sheets/units.plist");
    SpriteFrame* fromSheet = frames()->getSpriteFrameByName("unit_walk_0.png");
    // The replacement shares the texture and differs in its rectangle. The frame from the sheet is
    // not used again after the cache lets go of it.
    SpriteFrame* replacement = SpriteFrame::createWithTexture(fromSheet->getTexture(), engine::Rect(1, 1, 2, 2));
    frames()->addSpriteFrame(replacement, "unit_walk_0.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("unit_walk_0.png"), replacement);
    // Loading the same sheet again does nothing, so the replacement stays.
    frames()->addSpriteFramesWithFile("sheets/units.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("unit_walk_0.png"), replacement);
    // Another sheet with the same frame name replaces it.
    copyFixtureTo("sheets/units.png", "other.png");
    frames()->addSpriteFramesWithFile(writeSheet("other.plist", "unit_walk_0.png", "other.png"));
    // The 4 × 4 rectangle shows that the newest sheet won over both the 16 × 16 original and the 2
    // × 2 replacement.
    EXPECT_EQ(frames()->getSpriteFrameByName("unit_walk_0.png")->getRect(), engine::Rect(0, 0, 4, 4));
}

TEST_F(SpriteFrameCacheTest, RemovingASheetDropsItsFramesAndAllowsAReload) {
    frames()->addSpriteFramesWithFile("sheets/units.plist");
    frames()->addSpriteFramesWithFile("sheets/tiny.plist");
    frames()->removeSpriteFramesFromFile("sheets/units.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("unit_walk_1.png"), nullptr);
    // Removal goes by the frames listed in the sheet, so those of other sheets stay.
    EXPECT_NE(frames()->getSpriteFrameByName("tiny_dot.png"), nullptr);
    // Removing the sheet also clears its loaded mark; otherwise this second load would be skipped.
    frames()->addSpriteFramesWithFile("sheets/units.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("unit_walk_1.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FrameKeepsItsTextureAliveAfterTheCacheDropsIt) {
    frames()->addSpriteFramesWithFile("sheets/units.plist");
    SpriteFrame* frame = frames()->getSpriteFrameByName("unit_walk_1.png");
    // Without this reference the frame could be destroyed when the cache drops it below.
    frame->retain();
    // Both caches are emptied, so the texture has to be kept alive by the frame that uses it.
    engine::TextureCache::getInstance()->removeAllTextures();
    frames()->removeSpriteFrames();
    EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64);
    // The clone is made while the frame is still held and carries over the rectangle and the
    // rotation.
    SpriteFrame* copy = frame->clone();
    EXPECT_EQ(copy->getRect(), frame->getRect());
    EXPECT_TRUE(copy->isRotated());
    frame->release();
}

TEST_F(SpriteFrameCacheTest, BadSheetFilesAreRefusedWithTheirLogLines) {
    // Builds a plist of nested arrays: depth 2 gives two opening tags and two closing ones. It is
    // used at the limit, where 64 levels are parsed and then refused for having no frames, and one
    // past it, where 65 levels stop the parser itself.
    auto nest = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<array>";
            close += "</array>";
        }
        return "<plist>" + open + close + "</plist>";
    };
    // A valid frame entry, so a refusal of the sheets that include it comes from the part around
    // it and not from the frame.
    const std::string frame = "<key>frames</key><dict><key>bad_frame.png</key><dict><key>frame</key>"
                              "<string>{{0,0},{4,4}}</string></dict></dict>";
    // Each case names its plist file, its text, whether the sheet must load and what the log must
    // say. The "absolute" case is the one that loads: its texture name is refused, but the default
    // image is there.
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        std::vector<std::string> lines; // fragments, each in one log line
    } cases[] = {
        {"truncated", "<plist><dict>" + frame + "<key>metadata</key><dict><key>format</key><inte", false,
         {"truncated.plist is not a property list: "}},
        {"wrongroot", "<html><body/></html>", false, {"wrongroot.plist is not a property list: unknown element <html>"}},
        {"arrayroot", "<plist><array/></plist>", false, {"arrayroot.plist has no frames"}},
        {"nesting64", nest(64), false, {"nesting64.plist has no frames"}},
        {"nesting65", nest(65), false, {"nesting65.plist is not a property list: nesting too deep"}},
        {"absolute", "<plist><dict>" + frame + "<key>metadata</key><dict><key>format</key><integer>2</integer>"
                     "<key>textureFileName</key><string>/etc/passwd</string></dict></dict></plist>",
         true, {"texture name '/etc/passwd' of ", "absolute.plist leaves its folder, using the default"}},
        {"huge_format", "<plist><dict>" + frame + "<key>metadata</key><dict><key>format</key><real>1e30</real>"
                        "</dict></dict></plist>",
         false, {"huge_format.plist has unsupported format 1e+30, skipped"}},
        {"nan_format", "<plist><dict>" + frame + "<key>metadata</key><dict><key>format</key><real>nan</real>"
                       "</dict></dict></plist>",
         false, {"nan_format.plist has unsupported format nan, skipped"}},
    };
    for (const auto& c : cases) {
        const std::string plist = writableDir() + c.name + ".plist";
        std::ofstream(plist) << c.text;
        // Each plist gets its default texture, so a missing image cannot be the reason for a
        // refusal.
        copyFixtureTo("sheets/tiny.png", std::string(c.name) + ".png");
        // Clears earlier lines, so a fragment can only be matched by this case's own log.
        logs().clear();
        frames()->addSpriteFramesWithFile(plist);
        EXPECT_EQ(frames()->isSpriteFramesWithFileLoaded(plist), c.loads) << c.name;
        // The mark and the frame must agree: a refused sheet leaves no frame behind.
        EXPECT_EQ(frames()->getSpriteFrameByName("bad_frame.png") != nullptr, c.loads) << c.name;
        for (const std::string& fragment : c.lines) EXPECT_TRUE(logs().contains(fragment)) << c.name << ": " << fragment;
        // Empties the cache so that the frame from the "absolute" case cannot show up in the cases
        // after it.
        frames()->removeSpriteFrames();
    }
}
