/*
 * Ties a copied chat message to the store's record by address and content. Translations go from
 * the handle to the store, and confirmations come back the other way, both through findInStore.
 */
#include "View/Social/ChatMessageHandle.h"

#include "Model/DataManager.h"

// The source is read here, so it must be alive or null; a null one leaves an empty copy.
ChatMessageHandle::ChatMessageHandle(const MemChatMessageItem* source) : m_source(source) {
    if (source) m_copy = *source;
}

namespace {

// Compares addresses without following record, which may already be freed.
MemChatMessageItem* held(const DataManager::ChatList& list, const MemChatMessageItem* record) {
    for (const auto& entry : list)
        if (entry.get() == record) return entry.get();
    return nullptr;
}

} // namespace

// Searches the global, union and private lists in turn. The id, translation and confirmation flag
// aren't compared, because they may change in the same message.
MemChatMessageItem* ChatMessageHandle::findInStore() const {
    if (!m_source) return nullptr;
    DataManager* data = DataManager::getInstance();
    MemChatMessageItem* found = held(data->getGlobalChatList(), m_source);
    if (!found) found = held(data->getUnionChatList(), m_source);
    for (auto it = data->getPrivateChatMap().begin(); !found && it != data->getPrivateChatMap().end(); ++it)
        found = held(it->second, m_source);
    // A record made later at the same address is another message.
    if (!found || found->userName != m_copy.userName || found->chatMessage != m_copy.chatMessage ||
        found->chatTime != m_copy.chatTime)
        return nullptr;
    return found;
}

void ChatMessageHandle::cacheTranslation(const std::string& text) {
    m_copy.extraText = text;
    if (MemChatMessageItem* record = findInStore()) record->extraText = text;
}

// Returns true at most once for a message, since the copy then counts as confirmed.
bool ChatMessageHandle::syncConfirmation() {
    if (m_copy.storeLocally) return false;
    const MemChatMessageItem* record = findInStore();
    if (!record || !record->storeLocally) return false;
    m_copy.storeLocally = true;
    m_copy.id = record->id;
    return true;
}
