#include "Core/BaseResource.h"

#include <memory>

#include "Core/ResourceManager.h"
#include "base/Ref.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"

void PlistImageRes::load() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(m_plistFile, m_imageFile);
    // A sheet whose files are missing still counts as loaded: the platform has logged it.
    ResourceManager::getInstance()->resourceLoaded(this);
}

void PlistImageRes::unload() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(m_plistFile);
    engine::TextureCache::getInstance()->removeTextureForKey(m_imageFile);
    ResourceManager::getInstance()->resourceUnloaded(this);
}

void PlistImageRes::loadTextureAsync(engine::Ref* target, std::function<void(engine::Texture2D*)> callback) {
    // The target stays alive until the load is delivered, or dropped with the cache's pending loads.
    target->retain();
    std::shared_ptr<engine::Ref> hold(target, [](engine::Ref* ref) { ref->release(); });
    engine::TextureCache::getInstance()->addImageAsync(
        m_imageFile, [hold, callback = std::move(callback)](engine::Texture2D* texture) { callback(texture); });
}

template <int Kind> void FileResource<Kind>::load() {
    ResourceManager::getInstance()->resourceLoaded(this);
}

template <int Kind> void FileResource<Kind>::unload() {
    ResourceManager::getInstance()->resourceUnloaded(this);
}

template class FileResource<ResourceKindSound>;
template class FileResource<ResourceKindMusic>;
