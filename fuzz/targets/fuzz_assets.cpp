// Files of the asset root -> their loaders. The first byte picks the file: 0, a sprite sheet
// (property list) loaded into the frame cache over a fixture texture, every frame then made into
// a sprite; 1, the English string file, every key read as text, list, placeholder text and
// checked format; 2 and 3, an image (".png", ".jpg") put into the texture cache, whose header
// size must agree with the decoded size whenever both read. The rest is the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <json/json.h>

#include "Util/LocalizationManager.h"
#include "base/AutoreleasePool.h"
#include "platform/FileUtils.h"
#include "platform/ImageDecode.h"
#include "sprites/PlistReader.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/SpriteSheetData.h"
#include "support/FuzzSupport.h"
#include "textures/ImageHeader.h"
#include "textures/TextureCache.h"

namespace {

// The same name serves as the path the input is written to, the sheet the cache loads and the key
// its frames are removed by, so the three uses must stay equal.
constexpr const char* kSheet = "fuzz_sheet.plist";
constexpr const char* kSheetTexture = "sheets/tiny.png";

// The sheet is read twice: the cache loads it by name, then the same bytes are parsed here to
// learn which frame names and aliases to ask the cache for. A file that does not parse skips the
// lookups but still reaches the cleanup.
void spriteSheet(const std::string& file)
{
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(kSheet, kSheetTexture);
    engine::PlistValue root;
    std::string error;
    engine::SheetData sheet;
    if (engine::parsePlist(file, root, error) && engine::readSpriteSheet(root, kSheet, sheet)) {
        for (const engine::SheetFrame& frame : sheet.frames) {
            if (engine::SpriteFrame* cached = cache->getSpriteFrameByName(frame.name))
                (void)engine::Sprite::createWithSpriteFrame(cached);
            for (const std::string& alias : frame.aliases)
                (void)cache->getSpriteFrameByName(alias);
        }
    }
    // The order matters: clearing the pool drops autoreleased sprites, removing the frames drops
    // the cache's hold on them, and only then can the last call find their textures unused.
    engine::AutoreleasePool::getInstance().clear();
    cache->removeSpriteFramesFromFile(kSheet);
    cache->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void stringFile(const std::string& file)
{
    LocalizationManager* strings = LocalizationManager::getInstance();
    strings->setLocale(LanguageZoneEnglish);
    // The caller has just written the file, so a failed load here is a finding, not a property of
    // the input.
    if (!strings->load())
        fuzz::fail("the written string file was not found");
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool parsed = false;
    // JsonCpp throws when nesting passes its stack limit; parsed then stays false and the lookups
    // are skipped. The object test is needed because getMemberNames does not accept arrays or
    // scalars.
    try {
        parsed = reader->parse(file.data(), file.data() + file.size(), &root, &errors) && root.isObject();
    } catch (const std::exception&) {
    }
    if (parsed) {
        for (const std::string& key : root.getMemberNames()) {
            (void)strings->getString(key);
            (void)strings->getString(key.c_str(), 0);
            (void)strings->getString(key.c_str(), 1);
            // Indexes 0 and 1 were read above whatever the value's type or length; here a list of
            // 20 items has only its first 8 read.
            if (const std::vector<std::string>* list = strings->getStringArray(key.c_str()))
                for (std::size_t i = 0; i < list->size() && i < 8; ++i)
                    (void)strings->getString(key.c_str(), static_cast<int>(i));
            (void)strings->formatString(key.c_str(), {"a", "<1>", "c"});
            (void)strings->getFormattedString(key.c_str(), {7, "x", 2.5});
        }
    }
    // Strings of this input must not answer lookups made for the next one.
    strings->clearData();
}

void image(const uint8_t* data, std::size_t size, const char* name)
{
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    (void)textures->addImage(name);
    // The name repeats between inputs, so a texture left under its full path could be returned for
    // the next file without decoding it.
    textures->removeTextureForKey(engine::FileUtils::getInstance()->fullPathForFilename(name));

    engine::ImagePixelSize header;
    engine::DecodedImage decoded;
    std::string error;
    // Both readers must succeed before sizes are compared, so a file that either one refuses is no
    // finding.
    if (engine::readImageSize(data, size, header) && engine::decodeImage(data, size, decoded, error) &&
        (header.width != decoded.width || header.height != decoded.height))
        fuzz::fail("the header size differs from the decoded size");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Returning before beginInput keeps it paired with endInput.
    if (size == 0)
        return 0;
    fuzz::beginInput();
    // A first byte of 6 gives 2, the PNG case; 7 gives 3, the JPEG case.
    const uint8_t kind = data[0] % 4;
    const uint8_t* file = data + 1;
    // A one-byte input gives an empty file, with the pointer one past the end and not to be read.
    const std::size_t fileSize = size - 1;
    const std::string text(reinterpret_cast<const char*>(file), fileSize);
    switch (kind) {
    case 0:
        fuzz::writeAsset(kSheet, file, fileSize);
        spriteSheet(text);
        break;
    case 1:
        fuzz::writeAsset(LocalizationManager::getLocalizationFilePath(LanguageZoneEnglish), file, fileSize);
        stringFile(text);
        break;
    default: {
        const char* name = kind == 2 ? "fuzz_image.png" : "fuzz_image.jpg";
        fuzz::writeAsset(name, file, fileSize);
        image(file, fileSize, name);
        break;
    }
    }
    fuzz::endInput();
    return 0;
}
