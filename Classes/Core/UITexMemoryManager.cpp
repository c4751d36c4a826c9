/*
 * Loads a list of UI image files once, then watches the cached texture of each listed name as
 * dialogs open and close. For each dialog the calls must come in order: a reference count is noted
 * before its widgets are built, compared when it enters, and memory is trimmed when it leaves. The
 * statistics map is the shared state: the scan fills it, the dialog calls update it, and the trim
 * ranks textures by it. Until the scan has filled the map, the dialog calls have nothing to visit.
 */
#include "Core/UITexMemoryManager.h"

#include <algorithm>
#include <sstream>

#include <json/json.h>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"

VARNHELM_DEFINE_SINGLETON(UITexMemoryManager)

namespace {
constexpr std::size_t kStatisticsBuckets = 100;

std::vector<std::string> parseImageList(const std::string& text) {
    std::vector<std::string> names;
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream stream(text);
    try {
        // Input that does not parse, or that throws while being read, gives an empty list rather
        // than an error to the caller.
        if (!Json::parseFromStream(builder, stream, &root, &errors)) return names;
    } catch (const std::exception&) {
        return names;
    }
    if (!root.isArray()) return names;
    for (const Json::Value& element : root) {
        if (element.isString()) names.push_back(element.asString());
    }
    return names;
}
} // namespace

UITexMemoryManager::UITexMemoryManager() : m_statistics(kStatisticsBuckets) {}

// A scan listener that was set earlier stays set, and the next scan can fill the map again.
bool UITexMemoryManager::init() {
    m_statistics.clear();
    m_memoryLimit = kDefaultMemoryLimit;
    m_scanned = false;
    return true;
}

void UITexMemoryManager::setScanListener(std::function<void()> listener) {
    m_scanListener = std::move(listener);
}

void UITexMemoryManager::removeScanUIImageCompleteListener() {
    m_scanListener = nullptr;
}

void UITexMemoryManager::scanUIImageFile() {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(kUIImageListFile);
    std::vector<std::string> names;
    if (text.empty()) {
        engine::log("read json file%s error!", kUIImageListFile);
    } else {
        names = parseImageList(text);
    }
    onScanUIImageComplete(names);
}

void UITexMemoryManager::onScanUIImageComplete(const std::vector<std::string>& fileNames) {
    if (m_scanned) return;
    // A name listed twice keeps one entry, since emplace leaves the first in place.
    for (const std::string& name : fileNames) m_statistics.emplace(name, UITexStatistics{name, 0, 0});
    m_scanned = true;
    // Called even for an empty list, so the loading scene never waits for ever.
    if (m_scanListener) {
        // The listener runs from a copy, because it may remove itself, which would otherwise
        // destroy the function object while it runs.
        std::function<void()> listener = m_scanListener;
        listener();
    }
}

void UITexMemoryManager::onDialogBeforeInit() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (auto& [name, stats] : m_statistics) {
        const engine::Texture2D* texture = cache->textureForKey(name);
        // An absent texture counts as 1, the cache's own reference. If the dialog then loads it
        // and one widget holds it, the count is 2, which is above 1 and marks a use.
        stats.refCountBeforeInit = texture ? static_cast<int>(texture->getReferenceCount()) : 1;
    }
}

void UITexMemoryManager::onDialogEnter() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (auto& [name, stats] : m_statistics) {
        const engine::Texture2D* texture = cache->textureForKey(name);
        if (texture && static_cast<int>(texture->getReferenceCount()) > stats.refCountBeforeInit) ++stats.useCount;
    }
}

void UITexMemoryManager::onDialogExit() {
    shrinkTextureMemory();
}

void UITexMemoryManager::shrinkTextureMemory() {
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    int64_t total = 0;
    std::vector<UITexRemoveData> candidates;
    for (const auto& [name, stats] : m_statistics) {
        const engine::Texture2D* texture = cache->textureForKey(name);
        if (!texture) continue;
        const int64_t bytes = getTextureBytes(texture);
        // The total also includes textures still on show, though only those held by the cache
        // alone can be dropped.
        total += bytes;
        // Only the cache holds it: no widget shows it now.
        if (texture->getReferenceCount() == 1) candidates.push_back({name, bytes, stats.useCount});
    }
    if (total <= m_memoryLimit) return;

    // Size × use count in 64 bits: large textures used in many dialogs would pass 32 bits.
    std::stable_sort(candidates.begin(), candidates.end(), [](const UITexRemoveData& a, const UITexRemoveData& b) {
        // A texture with no counted use scores 0 and goes first, whatever its size.
        return a.bytes * a.useCount < b.bytes * b.useCount;
    });
    const int64_t target = m_memoryLimit / 2;
    int64_t removed = 0;
    for (const UITexRemoveData& candidate : candidates) {
        // With the 8 MiB limit the target is 4 MiB: from a total of 10 MiB, dropping candidates of
        // 4 and 3 MiB leaves 3 and stops the loop.
        if (total - removed <= target) break;
        cache->removeTextureForKey(candidate.fileName);
        removed += candidate.bytes;
    }
}

int64_t UITexMemoryManager::getTextureBytes(const engine::Texture2D* texture) {
    if (!texture) return 0;
    // The cast comes first so that the whole product is 64-bit. A 1024 by 1024 texture at 32 bits
    // gives 4194304 bytes.
    return static_cast<int64_t>(texture->getBitsPerPixelForFormat()) * texture->getPixelsWide() *
           texture->getPixelsHigh() / 8;
}

const UITexStatistics* UITexMemoryManager::getStatistics(const std::string& fileName) const {
    auto it = m_statistics.find(fileName);
    return it != m_statistics.end() ? &it->second : nullptr;
}
