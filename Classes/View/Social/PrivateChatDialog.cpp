/*
 * Narrows the shared chat dialog to one conversation. prepareShow sets the partner's name, which
 * accepts then uses to filter new messages and readMessage to mark them read. The partner's list
 * item is held by reference count and told to read its messages when the dialog closes.
 */
#include "View/Social/PrivateChatDialog.h"

#include "Protocol/ChatMessages.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/MainChatPrivatePanel.h"
#include "ui/Button.h"

namespace {
constexpr int kBackFontSize = 25;
constexpr int kBackZ = 2;
const engine::Point kBackPosition(80, 1035);
} // namespace

PrivateChatDialog::~PrivateChatDialog() {
    if (m_owner) m_owner->release();
}

bool PrivateChatDialog::init() {
    if (!ChatDialogBase::init()) return false;
    m_channel = ChatChannelPrivate;
    m_back = engine::ui::Button::create();
    if (!m_back) return false;
    m_back->loadTextureNormal(kBackTexture);
    m_back->setTitleFontSize(kBackFontSize);
    m_back->setTouchEnabled(true);
    m_back->setPosition(kBackPosition);
    m_back->addTouchEventListener(this, &PrivateChatDialog::onButtonClick);
    addChild(m_back, kBackZ);
    // The area's width is kept and its height loses kListDrop: an area 900 high gives a list of
    // 800. The inner container gets the same size, so an empty list has nothing to scroll.
    const engine::Size size(m_listArea->getSize().width, m_listArea->getSize().height - kListDrop);
    m_list->setSize(size);
    m_list->setInnerContainerSize(size);
    schedule(schedule_selector(PrivateChatDialog::updateCheckForbid), kForbidCheckSeconds);
    return true;
}

void PrivateChatDialog::prepareShow(const std::string& name, DataManager::ChatList* messages, PrivatePanelItem* owner) {
    m_partnerName = name;
    // The new owner is retained before the old one is released, and passing the same owner again
    // changes nothing, so one reference is held for the destructor to release.
    if (owner != m_owner) {
        if (owner) owner->retain();
        if (m_owner) m_owner->release();
        m_owner = owner;
    }
    if (messages) fillNewest(*messages);
    addInputPanel();
    DataManager::getInstance()->readMessage(m_partnerName);
}

// With Blue playing and Red as partner, a message passes if either side is Red. In Blue's notes to
// himself that test would let through whatever Blue sent or received, so there both names must be
// Blue.
bool PrivateChatDialog::accepts(const MemChatMessageItem& message) const {
    if (m_partnerName != DataManager::getInstance()->getUser()->name)
        return message.targetName == m_partnerName || message.userName == m_partnerName;
    return message.targetName == message.userName && message.targetName == m_partnerName;
}

void PrivateChatDialog::addMessage(MemChatMessageItem* message, bool scroll) {
    if (!message || !accepts(*message)) return;
    ChatDialogBase::addMessage(message, scroll);
    DataManager::getInstance()->readMessage(m_partnerName);
}

void PrivateChatDialog::onSendMessage(engine::Ref* sender, const std::string& text) {
    // Escaped once, so the base dialog and the request get the same text.
    const std::string escaped = escapeSectionEnd(text);
    ChatDialogBase::onSendMessage(sender, escaped);
    SocialScreens::send(std::make_shared<Protocol::Chat::PrivateChatRequest>(m_partnerName, escaped));
}

void PrivateChatDialog::updateCheckForbid(float) { applyForbid(DataManager::getInstance()->getForbidInfo().private1); }

void PrivateChatDialog::readOwner() {
    if (m_owner) m_owner->readAllMessage();
}

void PrivateChatDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED || sender != m_back) return;
    readOwner();
    removeFromParent();
}

void PrivateChatDialog::onExit() {
    // Repeated here for a dialog that leaves the scene without its back button.
    readOwner();
    DataManager::getInstance()->readMessage(m_partnerName);
    ChatDialogBase::onExit();
}
