#pragma once
// Textures by full path. The cache holds one reference to each; a texture nobody else holds
// (reference count 1) is "unused". Asynchronous loads call back in the scheduler's delivery
// stage of a later frame, in request order.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/SchedulerTypes.h"
#include "textures/Texture2D.h"

namespace engine {

class Image;

class TextureCache {
public:
    static TextureCache* getInstance();

    // Resolves through FileUtils; null (and a log line) when no such file exists.
    Texture2D* addImage(const std::string& path);
    // A texture of the image's size and pixels, cached under the key; an existing key gives
    // the cached texture.
    Texture2D* addImage(Image* image, const std::string& key);

    using AsyncCallback = std::function<void(Texture2D*)>;
    // The callback gets the texture, or null for a missing file; also for cached textures.
    void addImageAsync(const std::string& path, AsyncCallback callback);
    // The target is retained until its callback has run.
    void addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector);
    // While held, finished loads wait; releasing delivers them, in order, at the next frame.
    void holdAsync(bool hold);
    bool isHoldingAsync() const { return m_holdAsync; }
    std::size_t getPendingAsyncCount() const { return m_pending.size(); }

    // By the path as given or by its full path; null when not cached.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture only the cache still holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // The full paths of the cached textures, sorted.
    std::vector<std::string> getAllKeys() const;

    // The pixel size used for a file whose header gives none (else 100 × 100).
    void registerTextureSize(const std::string& path, int pixelsWide, int pixelsHigh);

    // Empties the cache, drops pending loads and registered sizes (engine reset).
    void reset();

private:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Request {
        std::string path;
        AsyncCallback callback;
        Ref* target = nullptr; // retained while pending
    };

    void postDelivery();
    void deliverPending();
    Size sizeForFile(const std::string& path, const std::string& fullPath, const std::vector<unsigned char>& bytes) const;

    std::map<std::string, Texture2D*> m_textures;
    std::map<std::string, Size> m_registeredSizes;
    std::deque<Request> m_pending;
    bool m_holdAsync = false;
    bool m_deliveryPosted = false;
};

} // namespace engine
