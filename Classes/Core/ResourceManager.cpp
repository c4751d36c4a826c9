/*
 * Keeps a record of loaded items as its own clones, independent of the reporting item's lifetime.
 * The bulk calls only run load or unload on a setting; the record changes through resourceLoaded
 * and resourceUnloaded.
 */
#include "Core/ResourceManager.h"

VARNHELM_DEFINE_SINGLETON(ResourceManager)

void ResourceManager::resourceLoaded(const BaseResource* item) {
    // A second report of an equal item replaces the first clone, so one unload report clears it.
    if (item) m_loaded.addResource(item->clone());
}

void ResourceManager::resourceUnloaded(const BaseResource* item) {
    m_loaded.removeResource(item);
}

void ResourceManager::getLoadedResourceSetting(ResourceSetting& out) const {
    for (const auto& item : m_loaded.getResources()) out.addResource(item->clone());
}

void ResourceManager::loadResource(const ResourceSetting& setting) {
    for (const auto& item : setting.getResources()) item->load();
}

void ResourceManager::unloadResource(const ResourceSetting& setting) {
    for (const auto& item : setting.getResources()) item->unload();
}
