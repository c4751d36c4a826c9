#pragma once
// A row's hold on a chat message: its own copy, plus the address of the store's record it was
// made from. The address is only compared, never followed, until the store is found to still
// hold that record with the same sender, text and time; so a relogin that frees the store's
// lists leaves the row showing its copy instead of reading freed memory.

#include "Model/ChatRecords.h"

class ChatMessageHandle {
public:
    ChatMessageHandle() = default;
    explicit ChatMessageHandle(const MemChatMessageItem* source);

    MemChatMessageItem& message() { return m_copy; }
    const MemChatMessageItem& message() const { return m_copy; }
    // The store's record, when it still holds it; null otherwise.
    MemChatMessageItem* findInStore() const;
    // Keeps a translation in the copy and in the store's record, for a row made again later.
    void cacheTranslation(const std::string& text);
    // Takes the store's confirmation and id of a pending message; true when it changed.
    bool syncConfirmation();

private:
    const MemChatMessageItem* m_source = nullptr;
    MemChatMessageItem m_copy;
};
