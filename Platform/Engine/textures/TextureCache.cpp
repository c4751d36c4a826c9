/*
 * Turns image files and in-memory images into textures shared by key, so a second request for the
 * same key returns the same object. A file load resolves the path, looks in the map, then decodes;
 * a file that cannot be decoded still becomes a texture with a size but no pixels. Asynchronous
 * requests wait in a queue that is drained on the game thread through the same synchronous load.
 * Callers get borrowed pointers and must retain a texture that has to outlive its cache entry.
 */
#include "textures/TextureCache.h"

#include <algorithm>
#include <fstream>

#include "base/Director.h"
#include "base/GameThreadQueue.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/Image.h"
#include "textures/ImageHeader.h"

namespace engine {

namespace {

// The size sits near the start: PNG at byte 16, JPEG after its metadata segments, which
// rarely pass this.
constexpr std::size_t kHeaderBytes = 256 * 1024;
// Larger files are not decoded; their size still comes from the header.
constexpr std::size_t kMaxDecodedFileBytes = 64u * 1024u * 1024u;
constexpr int kDefaultSide = 100;

// The file's bytes, up to the decoding limit; short when the file is longer.
std::vector<unsigned char> readFileStart(const std::string& fullPath, std::size_t limit) {
    // Opened at the end so that tellg gives the length; a failed tellg gives -1 and ends as an
    // empty result.
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    std::vector<unsigned char> bytes;
    if (!in) return bytes;
    const std::streamoff length = in.tellg();
    in.seekg(0);
    if (length <= 0) return bytes;
    bytes.resize(std::min(static_cast<std::size_t>(length), limit));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool readHeaderSize(const std::vector<unsigned char>& bytes, ImagePixelSize& size) {
    return readImageSize(bytes.data(), std::min(bytes.size(), kHeaderBytes), size);
}

} // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = [] {
        auto* cache = new TextureCache();
        Director::getInstance()->addResetHook([cache] { cache->reset(); });
        return cache;
    }();
    return instance;
}

TextureCache::~TextureCache() { reset(); }

Size TextureCache::sizeForFile(const std::string& path, const std::string& fullPath,
                                const std::vector<unsigned char>& bytes) const {
    // The header wins, then a registered size, by full path before the path as requested, then 100
    // × 100. A size registered as 64 × 32 counts only when the header cannot be read.
    ImagePixelSize header;
    if (readHeaderSize(bytes, header))
        return Size(static_cast<float>(header.width), static_cast<float>(header.height));
    for (const std::string* key : {&fullPath, &path}) {
        auto it = m_registeredSizes.find(*key);
        if (it != m_registeredSizes.end()) return it->second;
    }
    return Size(kDefaultSide, kDefaultSide);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    FileUtils* files = FileUtils::getInstance();
    // An absolute path is its own full path: a cached one is found without a copy.
    if (files->isAbsolutePath(path)) {
        auto cached = m_textures.find(path);
        if (cached != m_textures.end()) return cached->second;
    }
    const std::string fullPath = files->fullPathForFilename(path);
    auto cached = m_textures.find(fullPath);
    if (cached != m_textures.end()) return cached->second;
    if (!FileUtils::getInstance()->isFileExist(fullPath)) {
        log("TextureCache: no image file %s", path.c_str());
        return nullptr;
    }
    // A file that decodes gives its pixels; any other keeps a size without pixels.
    const std::vector<unsigned char> bytes = readFileStart(fullPath, kMaxDecodedFileBytes + 1);
    auto* texture = new Texture2D();
    auto* image = new Image();
    std::string error = "larger than the decoding limit";
    // The read asks for one byte more than the limit: a file longer than 67,108,864 bytes arrives
    // as 67,108,865 and skips the decoder, while one of exactly the limit is still decoded.
    if (bytes.size() <= kMaxDecodedFileBytes && image->initWithImageData(bytes.data(), bytes.size(), error)) {
        texture->initWithImage(image);
    } else {
        log("TextureCache: %s has no pixels: %s", path.c_str(), error.c_str());
        const Size size = sizeForFile(path, fullPath, bytes);
        if (!texture->initWithSize(static_cast<int>(size.width), static_cast<int>(size.height))) {
            image->release();
            texture->release();
            return nullptr;
        }
    }
    image->release();
    texture->setPath(fullPath);
    // The creation reference becomes the cache's own, so nothing is retained here. The path set
    // above must equal the key, because removeTexture looks the texture up by it.
    m_textures[fullPath] = texture;
    return texture;
}

// The key is used as given, without resolving it to a file. A cached entry wins even when the
// image differs; to replace it, remove the key first.
Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (image == nullptr || key.empty()) return nullptr;
    auto cached = m_textures.find(key);
    if (cached != m_textures.end()) return cached->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setPath(key);
    m_textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, AsyncCallback callback) {
    m_pending.push_back(Request{path, std::move(callback), nullptr});
    postDelivery();
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector) {
    if (target == nullptr || selector == nullptr) {
        addImageAsync(path, AsyncCallback());
        return;
    }
    target->retain();
    // The lambda holds a bare pointer, so the retain above is what keeps the target alive until
    // its release.
    m_pending.push_back(Request{path, [target, selector](Texture2D* texture) { (target->*selector)(texture); }, target});
    postDelivery();
}

void TextureCache::holdAsync(bool hold) {
    m_holdAsync = hold;
    if (!hold) postDelivery();
}

void TextureCache::postDelivery() {
    // A posted delivery takes the whole queue, so one is enough until it runs. While held nothing
    // is posted, and holdAsync(false) calls here again.
    if (m_holdAsync || m_deliveryPosted || m_pending.empty()) return;
    m_deliveryPosted = true;
    postToGameThread([] { TextureCache::getInstance()->deliverPending(); });
}

void TextureCache::deliverPending() {
    // Cleared first so that a request made inside a callback can post the next delivery.
    m_deliveryPosted = false;
    // Loads requested from a callback belong to a later frame.
    std::deque<Request> batch;
    batch.swap(m_pending);
    while (!batch.empty()) {
        if (m_holdAsync) {
            // The hold may come from a callback in this very batch; the rest goes back in front of
            // newer requests. With A, B, C queued, if A's callback holds and requests D, the queue
            // becomes B, C, D.
            m_pending.insert(m_pending.begin(), batch.begin(), batch.end());
            return;
        }
        Request request = std::move(batch.front());
        batch.pop_front();
        Texture2D* texture = addImage(request.path);
        if (request.callback) request.callback(texture);
        if (request.target) request.target->release();
    }
    postDelivery();
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second;
    it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    return it != m_textures.end() ? it->second : nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (texture == nullptr) return;
    // A cached texture's path is its key.
    auto it = m_textures.find(texture->getPath());
    // The pointer test spares an entry that holds another texture under the same path.
    if (it == m_textures.end() || it->second != texture) return;
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) it = m_textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    if (it == m_textures.end()) return;
    Texture2D* texture = it->second;
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // The one reference left is the cache's own. Erase hands back the next iterator, which
        // keeps the walk valid.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    // Swapped out first, so the cache is already empty while the releases run.
    textures.swap(m_textures);
    for (auto& entry : textures) entry.second->release();
}

std::vector<std::string> TextureCache::getAllKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : m_textures) keys.push_back(entry.first);
    return keys;
}

void TextureCache::registerTextureSize(const std::string& path, int pixelsWide, int pixelsHigh) {
    // A size that is not positive is ignored and leaves an earlier registration in place.
    if (pixelsWide <= 0 || pixelsHigh <= 0) return;
    m_registeredSizes[path] = Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
}

void TextureCache::reset() {
    std::deque<Request> pending;
    pending.swap(m_pending);
    // Dropped requests get no callback, but the retain on their targets must still be given back.
    for (Request& request : pending)
        if (request.target) request.target->release();
    m_holdAsync = false;
    m_deliveryPosted = false;
    m_registeredSizes.clear();
    removeAllTextures();
    Texture2D::restartNames();
}

} // namespace engine
