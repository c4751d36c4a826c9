#pragma once
// The change from the loaded resources to the set the next scene needs: what to unload (loaded,
// not needed) and what to load (needed, not loaded), each in list order. The loading scene
// drives the timing; items already loaded and still needed are left alone.

#include <cstddef>
#include <vector>

#include "Core/ResourceSetting.h"

class ResourceSetChange {
public:
    // Takes what the resource manager holds now and compares it with next.
    void prepare(ResourceSetting next);

    const std::vector<BaseResource*>& getItemsToUnload() const { return m_toUnload; }
    const std::vector<BaseResource*>& getItemsToLoad() const { return m_toLoad; }

    // unload() on every item to unload, at once; later calls do nothing.
    void unloadAll();
    bool isUnloaded() const { return m_unloaded; }
    // The next item to load, or null when all have been handed out. The item stays owned here.
    BaseResource* takeNextToLoad();
    bool hasMoreToLoad() const { return m_nextToLoad < m_toLoad.size(); }

private:
    ResourceSetting m_loaded;
    ResourceSetting m_next;
    std::vector<BaseResource*> m_toUnload;
    std::vector<BaseResource*> m_toLoad;
    std::size_t m_nextToLoad = 0;
    bool m_unloaded = false;
};
