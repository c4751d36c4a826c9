#pragma once
// The scrolling list of a chat channel. Owners queue messages for the bottom (newer) and the
// top (older); one row is made per frame, bottom first. Short content hangs from the top; a new
// message scrolls to the bottom when the player is near it or sent it; older rows go above
// without moving what is on screen. Only the top end bounces. It holds at most kMostRows
// messages, rows and queued ones together: one more at the bottom lets the oldest go, so a
// long session costs each frame what a short one does.

#include <deque>
#include <list>
#include <vector>

#include "Model/DataManager.h"
#include "View/Social/ChatMessageHandle.h"
#include "ui/ScrollView.h"

class ChatMessagePanel;

class ChatMessageListView : public engine::ui::ScrollView {
public:
    static constexpr float kScrollToBottomSeconds = 0.3f;
    static constexpr float kFlingMaxSpeed = 2000;
    static constexpr float kDeceleration = 2000;
    // As many as the store keeps of a channel, so older messages shown on demand end where the
    // store's list does.
    static constexpr std::size_t kMostRows = DataManager::kMostChannelMessages;

    ENGINE_CREATE_FUNC(ChatMessageListView)
    bool init() override;

    // The messages are copied now: the store may free them before their rows are made. At the
    // bound a newer message lets the oldest go (a queued older one first, then the top row);
    // an older message is not taken.
    void addBtmMessages(const std::list<MemChatMessageItem*>& messages);
    void addTopMessages(const std::list<MemChatMessageItem*>& messages);
    void onChildrenHeightChanged(float delta);
    void updatePerFrame(float dt);
    void layoutAllChildren();
    void dealItemsVisible();

    // Index 0 the newest (lowest) row.
    const std::vector<ChatMessagePanel*>& getRows() const { return m_rows; }
    float getContentHeight() const { return m_contentHeight; }
    std::size_t getPendingCount() const { return m_pendingBottom.size() + m_pendingTop.size(); }
    // Rows and queued messages.
    std::size_t getHeldCount() const { return m_rows.size() + getPendingCount(); }

protected:
    void onSizeChanged() override;
    void scrollChildren(float dx, float dy) override;
    void endRecordSlidAction() override;
    void checkBounceBoundary() override;

private:
    ChatMessagePanel* makeRow(const ChatMessageHandle& handle);
    void addBottomRow(const ChatMessageHandle& handle);
    void addTopRow(const ChatMessageHandle& handle);
    void keepMostRows();
    void removeOldestRow();

    std::deque<ChatMessageHandle> m_pendingBottom;
    std::deque<ChatMessageHandle> m_pendingTop;
    std::vector<ChatMessagePanel*> m_rows;
    float m_contentHeight = 0;
};
