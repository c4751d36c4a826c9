/*
 * Fills the world and union channels of the chat dialog and sends what the player types there. The
 * dialog creates a panel, adds it as a child and then calls prepareShow, which loads the stored
 * messages and adds the input panel. From init on, a scheduled check hands the channel's own entry
 * of the forbid info to applyForbid. Without a union, the union panel puts a placeholder over its
 * list instead of loading messages.
 */
#include "View/Social/MainChatChannelPanels.h"

#include "Core/GameController.h"
#include "Protocol/ChatMessages.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Widget/EmptyListViewPanel.h"

namespace {

namespace Chat = Protocol::Chat;

// Read afresh on each call, so sending goes by the current unionId and not by the one prepareShow
// saw.
bool hasUnion() { return DataManager::getInstance()->getUser()->unionId > 0; }

} // namespace

bool MainChatWorldPanel::init() {
    if (!ChatDialogBase::init()) return false;
    m_channel = ChatChannelWorld;
    schedule(schedule_selector(MainChatWorldPanel::updateCheckForbid), kForbidCheckSeconds);
    return true;
}

void MainChatWorldPanel::prepareShow() {
    m_pendingOlder.clear();
    fillNewest(DataManager::getInstance()->getGlobalChatList());
    addInputPanel();
}

void MainChatWorldPanel::onSendMessage(engine::Ref* sender, const std::string& text) {
    // Escaped once, so that the base class and the request get the same text.
    const std::string escaped = escapeSectionEnd(text);
    ChatDialogBase::onSendMessage(sender, escaped);
    SocialScreens::send(std::make_shared<Chat::GlobalChatRequest>(escaped));
}

void MainChatWorldPanel::updateCheckForbid(float) { applyForbid(DataManager::getInstance()->getForbidInfo().public1); }

bool MainChatUnionPanel::init() {
    if (!ChatDialogBase::init()) return false;
    m_channel = ChatChannelUnion;
    schedule(schedule_selector(MainChatUnionPanel::updateCheckForbid), kForbidCheckSeconds);
    return true;
}

void MainChatUnionPanel::prepareShow() {
    if (hasUnion()) fillNewest(DataManager::getInstance()->getUnionChatList());
    else showNoUnionPanel();
    addInputPanel();
    GameController::getInstance()->addResponseEventListener("Chat", "UnionChat", this, &MainChatUnionPanel::onResponse,
                                                            false, SocialScreens::kReplyTimeoutMillis);
}

void MainChatUnionPanel::showNoUnionPanel() {
    m_noUnion = EmptyListViewPanel::create();
    if (!m_noUnion) return;
    m_noUnion->setStyle(EmptyListViewPanelStyleLight);
    m_noUnion->setTitleContent(SocialScreens::text("chat_ui_nounion_msg_title"),
                               SocialScreens::text("chat_ui_nounion_msg_content"));
    // Centres a panel placed by its top left corner: with a list at y 100 and 800 high and a panel
    // 300 high, y is 100 + 400 + 150 = 650, so the panel spans 350 to 650 around the list's middle
    // at 500.
    const engine::Point at = m_list->getPosition();
    const engine::Size list = m_list->getSize();
    const engine::Size panel = m_noUnion->getSize();
    m_noUnion->setPosition(engine::Point(at.x + list.width / 2 - panel.width / 2, at.y + list.height / 2 + panel.height / 2));
    m_listArea->addChild(m_noUnion, m_list->getLocalZOrder() + 1);
}

// An error leaves the placeholder up for a later reply. Clearing the pointer makes further replies
// return early instead of touching the removed node.
void MainChatUnionPanel::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    if (isError || !m_noUnion) return;
    m_noUnion->removeFromParent();
    m_noUnion = nullptr;
}

void MainChatUnionPanel::onSendMessage(engine::Ref* sender, const std::string& text) {
    if (!hasUnion()) {
        SocialScreens::toast(SocialScreens::kToastFailure, "chat_ui_nounion_toast_msg");
        return;
    }
    const std::string escaped = escapeSectionEnd(text);
    ChatDialogBase::onSendMessage(sender, escaped);
    SocialScreens::send(std::make_shared<Chat::UnionChatRequest>(escaped));
}

void MainChatUnionPanel::updateCheckForbid(float) { applyForbid(DataManager::getInstance()->getForbidInfo().union_); }
