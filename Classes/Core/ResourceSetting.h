#pragma once
// An ordered set of owned resource items: what a scene or a large dialog needs loaded. It
// holds one item per kind and identifier.

#include <memory>
#include <vector>

#include "Core/BaseResource.h"

class ResourceSetting {
public:
    ResourceSetting() = default;
    ResourceSetting(const ResourceSetting&) = delete;
    ResourceSetting& operator=(const ResourceSetting&) = delete;
    ResourceSetting(ResourceSetting&&) = default;
    ResourceSetting& operator=(ResourceSetting&&) = default;

    // Destroys every item that is the same, then appends the item, taking ownership.
    void addResource(BaseResource* item);
    // Destroys every item that is the same (the item itself stays the caller's).
    void removeResource(const BaseResource* item);
    const std::vector<std::unique_ptr<BaseResource>>& getResources() const { return m_items; }
    std::size_t size() const { return m_items.size(); }

    static bool isInItems(const BaseResource* item, const std::vector<std::unique_ptr<BaseResource>>& list);
    bool contains(const BaseResource* item) const { return isInItems(item, m_items); }
    // Appends, in list order, the items of this set that other lacks (pointers into this set).
    void getMoreItems(const ResourceSetting& other, std::vector<BaseResource*>& out) const;

private:
    std::vector<std::unique_ptr<BaseResource>> m_items;
};
