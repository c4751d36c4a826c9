/*
 * Keeps a vector of owned items unique under isSameAs by removing equals before each append.
 * Lookups and differences use isSameAs too, not the pointer, so items from two sets can match.
 */
#include "Core/ResourceSetting.h"

#include <algorithm>

void ResourceSetting::addResource(BaseResource* item) {
    if (!item) return;
    std::unique_ptr<BaseResource> owned(item);
    // An equal already held gives way and the new item goes to the end: adding another A to A, B
    // leaves B, A.
    removeResource(item);
    m_items.push_back(std::move(owned));
}

void ResourceSetting::removeResource(const BaseResource* item) {
    if (!item) return;
    // An item may be asked to remove its own equals while it is held here: keep it alive
    // until the erase is over.
    std::vector<std::unique_ptr<BaseResource>> removed;
    // Stable, so the kept items stay in list order.
    auto kept = std::stable_partition(m_items.begin(), m_items.end(),
                                      [item](const std::unique_ptr<BaseResource>& held) { return !held->isSameAs(*item); });
    std::move(kept, m_items.end(), std::back_inserter(removed));
    m_items.erase(kept, m_items.end());
}

bool ResourceSetting::isInItems(const BaseResource* item, const std::vector<std::unique_ptr<BaseResource>>& list) {
    if (!item) return false;
    return std::any_of(list.begin(), list.end(),
                       [item](const std::unique_ptr<BaseResource>& held) { return held->isSameAs(*item); });
}

void ResourceSetting::getMoreItems(const ResourceSetting& other, std::vector<BaseResource*>& out) const {
    for (const std::unique_ptr<BaseResource>& item : m_items) {
        // The pointers are borrowed and last only while this set still holds the items.
        if (!other.contains(item.get())) out.push_back(item.get());
    }
}
