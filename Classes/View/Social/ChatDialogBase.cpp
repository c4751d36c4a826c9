/*
 * Runs a chat panel's message list, from opening to sending. fillNewest splits a stored list: the
 * newest messages go through addMessage to the bottom of the view, and the older ones wait in
 * m_pendingOlder until a pull past the top moves some into view through showTopLeftMessage. A sent
 * text becomes a local record that is shown first and then filed in the store list of the channel.
 * m_channel steers both the input bar and the filing, so it must be set before addInputPanel and
 * before a message is sent.
 */
#include "View/Social/ChatDialogBase.h"

#include "Core/GameController.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "View/Social/ChatMessageInputPanel.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Widget/CommonDialogBack.h"

namespace {
constexpr float kBackHeight = 1280.f;
} // namespace

// Fails without the layout, the list area or the list, so later methods use m_list unchecked. The
// background is optional.
bool ChatDialogBase::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_listArea = child<engine::ui::Widget>("pnl_list_size");
    if (!m_listArea) return false;
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight)) {
        back->setBottomEnable(false);
        addChild(back, -1);
    }
    m_list = ChatMessageListView::create();
    if (!m_list) return false;
    m_list->setSize(m_listArea->getSize());
    m_list->setInnerContainerSize(m_listArea->getSize());
    m_list->addEventListenerScrollView(this, &ChatDialogBase::onScrollEvent);
    m_listArea->addChild(m_list);
    return true;
}

void ChatDialogBase::onResponse(bool, std::shared_ptr<AppMessage>) {}

void ChatDialogBase::updateCheckForbid(float) {}

// Only the value 1 mutes; other values lift the mute. Nothing happens before addInputPanel has
// made the bar.
void ChatDialogBase::applyForbid(int value) {
    if (m_input) m_input->setForbid(value == 1);
}

void ChatDialogBase::onScrollEvent(engine::Ref*, engine::ui::ScrollviewEventType type) {
    if (type == engine::ui::ScrollviewEventType::BOUNCE_TOP) showTopLeftMessage();
}

void ChatDialogBase::fillNewest(const DataManager::ChatList& messages) {
    // Only the newest the list can hold; the store's lists are never longer.
    std::size_t past = messages.size() > ChatMessageListView::kMostRows ? messages.size() - ChatMessageListView::kMostRows : 0;
    // With 30 messages and none past the bound, older is 18: the first 18 wait and the last 12 are
    // shown. With 5 messages it is -7, so all 5 are shown.
    int older = static_cast<int>(messages.size() - past) - kShownAtOpen;
    for (const auto& held : messages) {
        if (past > 0) {
            --past;
        } else if (older >= 1) {
            // The store's list runs from oldest to newest, so adding at the front leaves the
            // newest waiting message first, where the next pull takes it, and the oldest at the
            // back, where addMessage drops it.
            m_pendingOlder.emplace_front(held.get());
            --older;
        } else {
            addMessage(held.get(), false);
        }
    }
}

void ChatDialogBase::addInputPanel() {
    m_input = ChatMessageInputPanel::create();
    if (!m_input) return;
    m_input->setEventCallFunc(this, &ChatDialogBase::onSendMessage);
    m_input->prepareShow(m_channel);
    addChild(m_input, kInputZ);
}

void ChatDialogBase::addMessage(MemChatMessageItem* message, bool) {
    if (!message) return;
    // The handle copies the message, so m_shown stays readable after the store frees its record.
    m_shown.emplace_back(message);
    if (m_shown.size() > ChatMessageListView::kMostRows) m_shown.pop_front();
    // At the bound the oldest goes: one still waiting above the list, else the list's own.
    if (!m_pendingOlder.empty() && m_list->getHeldCount() + m_pendingOlder.size() >= ChatMessageListView::kMostRows)
        m_pendingOlder.pop_back();
    m_list->addBtmMessages({message});
}

void ChatDialogBase::showTopLeftMessage() {
    std::list<MemChatMessageItem*> older;
    std::list<ChatMessageHandle> taken;
    for (int i = 0; i < kOlderPerPull && !m_pendingOlder.empty(); ++i) {
        // Splicing moves the node without copying it, so the address of its message, which may go
        // into older, stays valid until taken is destroyed at the end of this method, after the
        // list has been given the rows.
        taken.splice(taken.end(), m_pendingOlder, m_pendingOlder.begin());
        // The store's record while it still holds it, so the row follows its confirmation.
        MemChatMessageItem* inStore = taken.back().findInStore();
        older.push_back(inStore ? inStore : &taken.back().message());
    }
    if (!older.empty()) m_list->addTopMessages(older);
}

// Changes the given text in place and returns that same string, not a copy.
std::string& ChatDialogBase::replace_all_distinct(std::string& text, const std::string& from, const std::string& to) {
    StringUtil::replaceAll(text, from, to);
    return text;
}

// Works on a copy, so the caller's text is untouched: "a]]>b" gives "a] ]>b".
std::string ChatDialogBase::escapeSectionEnd(const std::string& text) {
    std::string escaped = text;
    return replace_all_distinct(escaped, "]]>", "] ]>");
}

// Builds the record from the player's own data and the local clock. The caller gets a raw pointer
// and has to file or delete it.
MemChatMessageItem* ChatDialogBase::createMyMessage(const std::string& text, int channel, const std::string& target) {
    DataManager* data = DataManager::getInstance();
    const MemUser* user = data->getUser();
    auto* item = new MemChatMessageItem();
    item->chatMessage = text;
    item->shareType = ChatShareText;
    item->channel = channel;
    item->chatTime = SaturatingMath::to32(GameController::getInstance()->getCurrentWholeSeconds());
    item->uid = user->uid;
    item->unionPos = user->unionPos;
    item->face = user->face;
    item->userName = user->name;
    if (const MemUnionIntro* own = data->getUnionInfo()) {
        item->unionTag = own->tag;
        item->unionId = own->id;
        item->unionFlag = own->flag;
    }
    // Counts letters, not bytes, so a tag of three multi-byte letters is kept. A tag of four
    // letters, or none, is cleared together with the union id.
    const int letters = StringUtil::countUTF8(item->unionTag);
    if (letters > kTagMostLetters || letters < 1) {
        item->unionTag.clear();
        item->unionId = 0;
    }
    item->targetName = target;
    // Marks the message as unconfirmed; ChatMessageHandle::syncConfirmation looks for this flag to
    // turn true in the store's record.
    item->storeLocally = false;
    return item;
}

void ChatDialogBase::onSendMessage(engine::Ref*, const std::string& text) {
    // Only a private message names a target; the other channels pass an empty one.
    MemChatMessageItem* copy = createMyMessage(text, m_channel, m_channel == ChatChannelPrivate ? m_partnerName : "");
    addMessage(copy, true);
    DataManager* data = DataManager::getInstance();
    switch (m_channel) {
    case ChatChannelWorld: data->addGlobalChatItem(copy); break;
    case ChatChannelUnion: data->addUnionChatItem(copy); break;
    case ChatChannelPrivate: data->addPrivateChatItem(copy, false); break;
    // No store list takes the record for another channel, so it is freed here.
    default: delete copy; break;
    }
}
