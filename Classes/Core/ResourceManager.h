#pragma once
// What is loaded now: clones of every resource item that reported itself loaded and has not
// been unloaded since. Game thread only.

#include "Core/ResourceSetting.h"
#include "Base/Singleton.h"

class ResourceManager {
    VARNHELM_DECLARE_SINGLETON(ResourceManager)

public:
    ~ResourceManager() = default;

    void resourceLoaded(const BaseResource* item);
    void resourceUnloaded(const BaseResource* item);
    // Adds a clone of every loaded item to out.
    void getLoadedResourceSetting(ResourceSetting& out) const;
    const ResourceSetting& getLoaded() const { return m_loaded; }

    // load() (or unload()) on every item of the setting, in order.
    void loadResource(const ResourceSetting& setting);
    void unloadResource(const ResourceSetting& setting);

private:
    ResourceManager() = default;

    ResourceSetting m_loaded;
};
