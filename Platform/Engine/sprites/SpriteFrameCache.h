#pragma once
// Sprite frames by name, filled from sprite-sheet property lists.

#include <map>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The sheet's texture is the metadata's "textureFileName" next to the plist, else the
    // plist's name with ".png". A sheet already loaded is skipped; a frame whose name exists
    // replaces the old one. Nothing is added when the plist or its texture is missing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Removes the frames the sheet defines; it may then be loaded again.
    void removeSpriteFramesFromFile(const std::string& plist);

    // Retains the frame; replaces a frame of that name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame (aliases of format-3 sheets count).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    SpriteFrame* spriteFrameByName(const std::string& name) const { return getSpriteFrameByName(name); }
    void removeSpriteFrameByName(const std::string& name);
    // Frames only the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return m_frames.size(); }

    // Engine reset: everything forgotten.
    void reset();

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Reads and parses the sheet; false when it is missing or malformed.
    bool loadSheet(const std::string& plist, const std::string& fullPath, Texture2D* texture,
                   const std::string& textureFile);
    void addAlias(const std::string& alias, const std::string& name);
    static std::string defaultTextureFile(const std::string& plist, const std::string& metadataName);

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::string> m_aliases;
    // Frame name → the aliases given to it, so removing a frame walks only its own.
    std::map<std::string, std::vector<std::string>> m_aliasesOf;
    // Full plist path → the frame names it added.
    std::map<std::string, std::vector<std::string>> m_loadedSheets;
};

} // namespace engine
