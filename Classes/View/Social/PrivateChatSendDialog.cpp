/*
 * Runs a small form with a name, a text and a send button. The name comes from prepareShow, from
 * typing, or from the target list, whose pick returns as a MailTargetChosen event. A click on send
 * checks both inputs, then sendMsg files the local line, sends the request, adds the reply
 * listener and starts the wait. That wait ends in onResponse, in the ResponseTimeOut event or in
 * the ReplyWait callback, and each of them enables the button again.
 */
#include "View/Social/PrivateChatSendDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Model/ChatRecords.h"
#include "Model/DataManager.h"
#include "Model/SocialRecords.h"
#include "Protocol/ChatMessages.h"
#include "Service/TriggerArgs.h"
#include "View/Social/ChatDialogBase.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/SelectMailTargetsDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/ReplyWait.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {
constexpr int kSendOption = 6;
// Names the wait. ReplyWait::begin and both ReplyWait::end calls have to use the same name to mean
// the same wait.
constexpr const char* kSendWait = "send";
} // namespace

bool PrivateChatSendDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    auto button = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Button>(root, path, kLayoutFile); };
    auto holder = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Layout>(root, path, kLayoutFile); };
    m_back = button("img_back/img_title_back/btn_back");
    m_send = button("img_back/btn_send");
    m_choose = button("img_back/btn_choose");
    m_clear = button("img_back/img_name_back/btn_clear");
    engine::ui::Widget* scroll = WidgetLookup::childAt(root, "img_back/img_message_back/scr_msg_pos", kLayoutFile);
    // The values follow the field order of InputStyle: alignment, multi-line, longest text,
    // option. The font size is left out and so keeps its default of 25. The name is one line of at
    // most 15, the message several lines of at most 140.
    m_name = MessageScreens::addInput(holder("img_back/img_name_back/pnl_name"), {0, 1, false, kNameMost, kSendOption});
    m_message = MessageScreens::addInput(holder("img_back/img_message_back/pnl_msg_size"),
                                         {0, 1, true, kMessageMost, kSendOption});
    // The handlers use these members without null tests, so init has to fail here if one is
    // missing.
    if (!m_back || !m_send || !m_choose || !m_clear || !scroll || !m_name || !m_message) return false;
    scroll->setEnabled(false);
    for (engine::ui::Button* b : {m_back, m_send, m_choose, m_clear})
        b->addTouchEventListener(this, &PrivateChatSendDialog::onButtonClick);
    return true;
}

void PrivateChatSendDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(MailTargetChosen, this, &PrivateChatSendDialog::onTriggerEvent);
    // A time-out drops every listener, this one too: the message may be sent again.
    bus->regTrigger(ResponseTimeOut, this, &PrivateChatSendDialog::onTriggerEvent);
}

// Needs a dialog whose init succeeded, since the name input is created there.
void PrivateChatSendDialog::prepareShow(const std::string& name) { m_name->setText(name); }

std::string PrivateChatSendDialog::getRecipient() const { return m_name->getStringValue(); }

MemChatMessageItem* PrivateChatSendDialog::createMyMessage(const std::string& text, const std::string& target) {
    return ChatDialogBase::createMyMessage(text, ChatChannelPrivate, target);
}

// Does no checks of its own: onButtonClick has already refused empty inputs and a send that is
// still waiting, so another caller has to do the same.
void PrivateChatSendDialog::sendMsg() {
    const std::string recipient = m_name->getStringValue();
    const std::string message = m_message->getStringValue();
    DataManager::getInstance()->addPrivateChatItem(createMyMessage(message, recipient), false);
    MessageScreens::send(std::make_shared<Protocol::Chat::PrivateChatRequest>(recipient, message));
    waitForReply();
    MessageScreens::setWaiting(m_send, true);
    // No overlay covers this wait, so nothing else would time it out.
    ReplyWait::begin(this, kSendWait, "Chat", "PrivateChat", [this] { MessageScreens::setWaiting(m_send, false); });
}

// Kept apart from sendMsg because a listener serves one reply, and onResponse has to add it again
// when the reply was for somebody else.
void PrivateChatSendDialog::waitForReply() {
    GameController::getInstance()->addResponseEventListener("Chat", "PrivateChat", this,
                                                            &PrivateChatSendDialog::onResponse, false,
                                                            MessageScreens::kReplyTimeoutMillis);
}

void PrivateChatSendDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == MailTargetChosen) {
        // The name is copied into the input at once, so the picked record isn't needed after the
        // event.
        if (const MemFriendInfo* picked = MessageScreens::pickedFriend(args)) m_name->setText(picked->tname);
    } else if (event == ResponseTimeOut) {
        ReplyWait::end(this, kSendWait);
        MessageScreens::setWaiting(m_send, false);
    }
}

void PrivateChatSendDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_back) {
        hideDialog();
    } else if (sender == m_clear) {
        m_name->setText("");
    } else if (sender == m_choose) {
        if (SelectMailTargetsDialog* targets = SelectMailTargetsDialog::create()) {
            targets->prepareShow();
            ViewController::getInstance()->showDialog(targets);
        }
    } else if (sender == m_send) {
        // Refuses a second send while the first is unanswered, which would otherwise file and send
        // the message twice.
        if (MessageScreens::isWaiting(m_send)) return;
        // The name is tested first, so with both inputs empty the player sees just the toast about
        // the name.
        if (m_name->getStringValue().empty()) {
            MessageScreens::toastFailure("toast_message_chat_insert_name");
        } else if (m_message->getStringValue().empty()) {
            MessageScreens::toastFailure("toast_message_chat_insert_content");
        } else {
            sendMsg();
        }
    }
}

void PrivateChatSendDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Comes before the error test, so that an error also ends the wait and frees the button. The
    // inputs keep their text, and the player can send again without retyping.
    ReplyWait::end(this, kSendWait);
    MessageScreens::setWaiting(m_send, false);
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Chat::PrivateChatResponse*>(message.get());
    // With "Red" in the name input, a reply for "Red" closes the dialog, while one for "Blue", or
    // a message of another class, falls through to waitForReply.
    if (reply && reply->targetName == m_name->getStringValue()) {
        hideDialog();
        return;
    }
    // Another player's private message came first: keep waiting for this recipient's.
    waitForReply();
}

// Registers under the constant that getDialogType returns, so changing kDialogType keeps the two
// in step.
VH_REGISTER_DIALOG(PrivateChatSendDialog, PrivateChatSendDialog::kDialogType)
