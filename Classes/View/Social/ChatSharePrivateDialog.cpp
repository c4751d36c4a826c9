/*
 * Builds the share form, fills it with the caller's values and sends the share request. init()
 * finds the widgets and creates the inputs, so it must succeed before prepareShow(), which writes
 * straight into them. The mode, type and id stored by prepareShow() wait there until the send
 * button combines them with the current text of both inputs. A receiver can also arrive through
 * the MailTargetChosen trigger, which overwrites whatever the receiver input holds. An answer
 * without an error closes the form.
 */
#include "View/Social/ChatSharePrivateDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Model/ChatRecords.h"
#include "Model/SocialRecords.h"
#include "Protocol/ChatMessages.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/SelectMailTargetsDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {
constexpr int kFontSize = 20;
constexpr int kSendOption = 6;
constexpr int kTitleMost = 140;

// The shared line; text is built whole, so a long name is neither cut nor overflows.
std::string shareLine(int shareType, int shareId, const std::string& name) {
    const LocalizationManager* strings = LocalizationManager::getInstance();
    switch (shareType) {
    case ChatShareReport:
        return strings->getFormattedString("chat_share_detail_report", {name});
    case ChatShareHero:
        return strings->getFormattedString("chat_share_detail_hero", {name});
    case ChatShareUnion:
        return strings->getFormattedString("chat_share_detail_union", {name});
    case ChatShareCity:
        // A city id packs its tile as y * 1000 + x, so 345678 gives x 678 and y 345; the name is
        // not used for a city.
        return strings->getFormattedString("chat_share_detail_city", {shareId % 1000, shareId / 1000});
    default:
        // A plain text share or an unknown type gives an empty line.
        return std::string();
    }
}
} // namespace

bool ChatSharePrivateDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    // This call also sets m_titleBar, so the title bar is used only after root has been checked.
    engine::ui::Widget* root = MessageScreens::addFullScreenForm(this, kLayoutFile, ResourceName::Image::COMMON_UI_BACK,
                                                                 "chat_share_private_title", m_titleBar);
    if (!root) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &ChatSharePrivateDialog::onButtonClick);

    auto at = [root](const char* path) { return WidgetLookup::childAt(root, path, kLayoutFile); };
    // The cast gives null for a widget of another type, so the one test further down rejects a
    // missing widget and a mistyped one alike.
    auto holder = [&at](const char* path) { return dynamic_cast<engine::ui::Layout*>(at(path)); };
    m_favorites = dynamic_cast<engine::ui::Button*>(at("panel_header/btn_view_favorites"));
    m_send = dynamic_cast<engine::ui::Button*>(at("panel_content/btn_send"));
    m_description = dynamic_cast<engine::ui::Text*>(at("panel_content/imageview_content_bg/img_share_back/lbl_share"));
    engine::ui::Widget* mailBack = at("panel_header/pnl_mail_back");
    m_receiver = MessageScreens::addInput(holder("panel_header/imageview_target_bg/panel_target_input"),
                                          {0, 1, false, kReceiverMost, kSendOption, kFontSize});
    m_words = MessageScreens::addInput(holder("panel_content/imageview_content_bg/panel_content_input"),
                                       {0, 0, true, kWordsMost, kSendOption, kFontSize});
    // Kept only in a local because nothing reads the title later, yet init() still fails when this
    // input cannot be made.
    EditText* title = MessageScreens::addInput(holder("panel_header/pnl_mail_back/imageview_title_bg/panel_title_input"),
                                               {0, 1, false, kTitleMost, kSendOption, kFontSize});
    if (!m_favorites || !m_send || !m_description || !mailBack || !m_receiver || !m_words || !title) return false;
    m_description->setHtmlEnabled(true);
    // The mail title is not part of a chat share.
    mailBack->setEnabled(false);
    m_favorites->addTouchEventListener(this, &ChatSharePrivateDialog::onButtonClick);
    m_send->addTouchEventListener(this, &ChatSharePrivateDialog::onButtonClick);
    return true;
}

void ChatSharePrivateDialog::onEnter() {
    SlideDialog::onEnter();
    // The target picker gets no pointer to this form, so the chosen player comes back through this
    // trigger.
    GameController::getInstance()->getLogicMessageController()->regTrigger(MailTargetChosen, this,
                                                                           &ChatSharePrivateDialog::onTriggerEvent);
}

void ChatSharePrivateDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt("mode"), args.getInt("shareType"), args.getInt("shareId"), args.getString("name"),
                args.getString("text"));
}

void ChatSharePrivateDialog::prepareShow(int mode, int shareType, int shareId, const std::string& name,
                                         const std::string& text) {
    m_mode = mode;
    m_shareType = shareType;
    m_shareId = shareId;
    // The caller's text is only a starting value: sending reads the words back from the input,
    // with the player's edits.
    m_words->setText(text);
    MessageScreens::setOuterText(m_description, shareLine(shareType, shareId, name));
}

void ChatSharePrivateDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != MailTargetChosen) return;
    // When no friend comes with the event, the receiver keeps what was typed.
    if (const MemFriendInfo* picked = MessageScreens::pickedFriend(args)) m_receiver->setText(picked->tname);
}

void ChatSharePrivateDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // One tap delivers several touch events; acting on ENDED alone keeps it to one request or one
    // picker.
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_favorites) {
        if (SelectMailTargetsDialog* targets = SelectMailTargetsDialog::create()) {
            ViewController::getInstance()->showDialog(targets);
            targets->prepareShow();
        }
    } else if (sender == m_send && m_mode == kModePrivateChat) {
        // Reached only in kModePrivateChat; in another mode a tap on the send button does nothing.
        const std::string receiver = m_receiver->getStringValue();
        // Without a receiver nothing is sent and the form stays open. The words are not checked,
        // so a share may go out with none.
        if (receiver.empty()) return;
        // Type and id go out as prepareShow() stored them, so a city travels as its packed id,
        // 345678 in the example above, not as two coordinates.
        MessageScreens::ask(this,
                            std::make_shared<Protocol::Chat::ShareEthRequest>(m_shareType, m_shareId,
                                                                              m_words->getStringValue(),
                                                                              static_cast<int>(ChatChannelPrivate),
                                                                              receiver),
                            &ChatSharePrivateDialog::onResponse);
    }
}

void ChatSharePrivateDialog::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    // After an error the form stays open with its inputs unchanged, so the player can correct the
    // name and send again.
    if (!isError) hideDialog();
}

// Registered under the same constant that getDialogType() returns, so the two cannot drift apart.
VH_REGISTER_DIALOG(ChatSharePrivateDialog, ChatSharePrivateDialog::kDialogType)
