/*
 * Keeps retained sprite frames by name and fills itself from sprite-sheet property lists. Loading
 * resolves the plist to its full path, skips it if that path is already recorded, parses it, finds
 * the texture and stores the frames, noting their names under the path so that the sheet can be
 * removed later. Aliases live in two maps: one leads from alias to frame name for lookups, the
 * other from frame name to its aliases for removal. An entry in m_frames owns one reference to its
 * frame.
 */
#include "sprites/SpriteFrameCache.h"

#include <algorithm>

#include "base/Director.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sprites/PlistReader.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteSheetData.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

namespace engine {

namespace {

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "ui/icons.plist" gives
    // "ui/", and a path without a slash gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A texture name from a sheet stays below the sheet's folder: no absolute path, no "..".
bool isSafeRelativeName(const std::string& name) {
    // Backslashes are refused outright because the loop below splits at '/' only and would not see
    // a ".." set off by them.
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // Whole parts are compared, so "a/../b.png" is refused while "a..b.png" passes. A name ending
    // in '/' has an empty last part, which start <= size still lets through to the check and the
    // break.
    while (start <= name.size()) {
        const std::size_t end = name.find('/', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Built once, at the first call, so the reset hook is also added just once. A reset empties
    // the cache but keeps the object, and pointers to it stay usable.
    static SpriteFrameCache* instance = [] {
        auto* cache = new SpriteFrameCache();
        Director::getInstance()->addResetHook([cache] { cache->reset(); });
        return cache;
    }();
    return instance;
}

SpriteFrameCache::~SpriteFrameCache() { reset(); }

std::string SpriteFrameCache::defaultTextureFile(const std::string& plist, const std::string& metadataName) {
    if (!metadataName.empty()) {
        if (isSafeRelativeName(metadataName)) return directoryOf(plist) + metadataName;
        log("SpriteFrameCache: texture name '%s' of %s leaves its folder, using the default", metadataName.c_str(),
            plist.c_str());
    }
    const std::size_t dot = plist.find_last_of('.');
    const std::size_t slash = plist.find_last_of('/');
    // A dot counts as an extension only after the last slash: "ui/a.plist" gives "ui/a.png", while
    // "v1.2/a" gives "v1.2/a.png" and not "v1.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? plist.substr(0, dot) : plist) + ".png";
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, std::string());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    // Sheets are keyed by full path, so different spellings that resolve to one file count as the
    // same sheet.
    if (m_loadedSheets.count(fullPath)) return;
    loadSheet(plist, fullPath, nullptr, textureFile);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    if (m_loadedSheets.count(fullPath)) return;
    if (texture == nullptr) {
        log("SpriteFrameCache: no texture for %s", plist.c_str());
        return;
    }
    loadSheet(plist, fullPath, texture, std::string());
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return m_loadedSheets.count(FileUtils::getInstance()->fullPathForFilename(plist)) != 0;
}

// Each failure returns before m_loadedSheets or m_frames is touched, so a sheet that failed leaves
// no frames behind and can be tried again.
bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string& fullPath, Texture2D* texture,
                                 const std::string& textureFile) {
    if (!FileUtils::getInstance()->isFileExist(fullPath)) {
        log("SpriteFrameCache: no sheet %s", plist.c_str());
        return false;
    }
    PlistValue root;
    std::string error;
    if (!parsePlist(FileUtils::getInstance()->getStringFromFile(fullPath), root, error)) {
        log("SpriteFrameCache: %s is not a property list: %s", plist.c_str(), error.c_str());
        return false;
    }
    SheetData sheet;
    if (!readSpriteSheet(root, plist, sheet)) return false;
    if (texture == nullptr) {
        // A file given by the caller wins over the metadata's name, and that wins over the name
        // derived from the plist.
        const std::string file = textureFile.empty() ? defaultTextureFile(plist, sheet.textureFileName) : textureFile;
        texture = TextureCache::getInstance()->addImage(file);
        if (texture == nullptr) {
            log("SpriteFrameCache: texture %s of %s is missing", file.c_str(), plist.c_str());
            return false;
        }
    }
    // The entry is made here even if no frame follows, so an empty but valid sheet counts as
    // loaded.
    std::vector<std::string>& names = m_loadedSheets[fullPath];
    for (const SheetFrame& f : sheet.frames) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(f.x, f.y, f.width, f.height), f.rotated,
                                                            Point(f.offsetX, f.offsetY),
                                                            Size(f.sourceWidth, f.sourceHeight));
        if (frame == nullptr) continue;
        addSpriteFrame(frame, f.name);
        names.push_back(f.name);
        for (const std::string& alias : f.aliases) addAlias(alias, f.name);
    }
    return true;
}

void SpriteFrameCache::addAlias(const std::string& alias, const std::string& name) {
    // A later sheet may take over an alias: this map then leads to the new frame while the old
    // frame's list still names it, and removal has to allow for that. The search below keeps a
    // reloaded sheet from listing an alias twice.
    m_aliases[alias] = name;
    std::vector<std::string>& aliases = m_aliasesOf[name];
    if (std::find(aliases.begin(), aliases.end(), alias) == aliases.end()) aliases.push_back(alias);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_loadedSheets.find(FileUtils::getInstance()->fullPathForFilename(plist));
    if (it == m_loadedSheets.end()) return;
    // Moved out first, because erasing the entry destroys the list the loop still needs.
    const std::vector<std::string> names = std::move(it->second);
    m_loadedSheets.erase(it);
    for (const std::string& name : names) removeSpriteFrameByName(name);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || name.empty()) return;
    // Retained before the old frame is released, so adding the same frame again under its name
    // cannot bring its count to zero in between.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
}

// A frame's own name wins over an alias spelled the same. An alias is followed one step only, and
// one whose frame is gone gives null. The caller gets no reference of its own and must retain the
// frame to keep it past its removal here.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    if (it != m_frames.end()) return it->second;
    auto alias = m_aliases.find(name);
    if (alias == m_aliases.end()) return nullptr;
    it = m_frames.find(alias->second);
    return it != m_frames.end() ? it->second : nullptr;
}

// Takes an alias as well as a frame name; an alias removes the frame it stands for, together with
// that frame's other aliases.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        auto alias = m_aliases.find(name);
        if (alias == m_aliases.end()) return;
        // Looked up before the erase, since alias->second is destroyed with the alias.
        it = m_frames.find(alias->second);
        m_aliases.erase(alias);
        if (it == m_frames.end()) return;
    }
    // Kept aside because the map entry must live until the alias checks have used it->first, and
    // is erased before the release.
    SpriteFrame* frame = it->second;
    if (auto named = m_aliasesOf.find(it->first); named != m_aliasesOf.end()) {
        for (const std::string& alias : named->second) {
            // An alias given to another frame since then stays that frame's.
            auto a = m_aliases.find(alias);
            if (a != m_aliases.end() && a->second == it->first) m_aliases.erase(a);
        }
        m_aliasesOf.erase(named);
    }
    m_frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of 1 means the cache's own reference is the only one left.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_frames.erase(it);
        } else {
            ++it;
        }
    }
    // Sheets may be loaded again once any of their frames are gone.
    for (auto sheet = m_loadedSheets.begin(); sheet != m_loadedSheets.end();) {
        bool complete = true;
        // If a sheet added a, b and c and only b is gone, the sheet is forgotten; adding it again
        // brings b back and replaces a and c.
        for (const std::string& name : sheet->second) complete = complete && m_frames.count(name) != 0;
        sheet = complete ? std::next(sheet) : m_loadedSheets.erase(sheet);
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, SpriteFrame*> frames;
    // Swapped out first, so the cache's frame map is already empty while the releases run.
    frames.swap(m_frames);
    for (auto& entry : frames) entry.second->release();
    m_aliases.clear();
    m_aliasesOf.clear();
    m_loadedSheets.clear();
}

void SpriteFrameCache::reset() { removeSpriteFrames(); }

} // namespace engine
