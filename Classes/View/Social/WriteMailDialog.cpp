/*
 * Lets the player write a personal or a union mail and sends it once all three fields are filled.
 * One of the prepareShow overloads fills the inputs and m_unionMail picks the request type, so it
 * has to be settled before sendMail runs. While a request is out, the send button's waiting state
 * blocks another one; a reply or a time-out event ends it. A recipient picked in the favourites
 * dialog comes back through the logic bus to onTriggerEvent.
 */
#include "View/Social/WriteMailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Model/SocialRecords.h"
#include "Protocol/MailMessages.h"
#include "Service/TriggerArgs.h"
#include "Util/ResourceName.h"
#include "View/Social/MainMailDialog.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/SelectMailTargetsDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {
constexpr int kNextOption = 1;
constexpr int kSendOption = 6;
const engine::Color3B kInputColour(74, 44, 10);
} // namespace

bool WriteMailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = MessageScreens::addFullScreenForm(this, kLayoutFile, ResourceName::Image::COMMON_UI_BACK,
                                                                 "mail_write_txt_title", m_titleBar);
    // Has to come before the lookups, which start at root, and before m_titleBar is used, since
    // the same call sets it.
    if (!root) return false;

    auto holder = [root](const char* path) {
        return WidgetLookup::widgetAt<engine::ui::Layout>(root, path, kLayoutFile);
    };
    m_favorites = WidgetLookup::widgetAt<engine::ui::Button>(root, "panel_header/btn_view_favorites", kLayoutFile);
    m_send = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_send", kLayoutFile);
    m_target = MessageScreens::addInput(holder("panel_header/imageview_target_bg/panel_target_input"),
                                        {0, 1, false, kTargetMost, kNextOption});
    m_subject = MessageScreens::addInput(holder("panel_header/imageview_subject_bg/panel_subject_input"),
                                         {0, 1, false, kSubjectMost, kNextOption});
    m_content = MessageScreens::addInput(holder("panel_content/imageview_content_bg/panel_content_input"),
                                         {0, 1, true, kContentMost, kSendOption});
    // One test covers all lookups and inputs; the colour loop and the listeners below rely on it.
    if (!m_favorites || !m_send || !m_target || !m_subject || !m_content) return false;
    for (EditText* input : {m_target, m_subject, m_content}) input->setFontColor(kInputColour);

    m_titleBar->getButtonBack()->addTouchEventListener(this, &WriteMailDialog::onButtonClick);
    m_send->addTouchEventListener(this, &WriteMailDialog::onButtonClick);
    m_favorites->addTouchEventListener(this, &WriteMailDialog::onButtonClick);
    // Personal mail is the default; only the union overload of prepareShow changes it.
    m_unionMail = false;
    return true;
}

void WriteMailDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(MailTargetChosen, this, &WriteMailDialog::onTriggerEvent);
    // A time-out drops every listener, this one too: the mail may be sent again.
    bus->regTrigger(ResponseTimeOut, this, &WriteMailDialog::onTriggerEvent);
}

void WriteMailDialog::prepareShowWith(const BundleData& args) {
    // A non-zero "unionMail" selects the union form, and target, subject and content in the
    // arguments are then not read.
    if (args.getInt("unionMail") != 0) {
        prepareShow(true, args.getString("unionName"));
    } else {
        prepareShow(args.getString("target"), args.getString("subject"), args.getString("content"));
    }
}

// Leaves m_unionMail untouched, so the mail goes out as personal only while the value from init
// still stands.
void WriteMailDialog::prepareShow(const std::string& target, const std::string& subject, const std::string& content) {
    m_target->setText(target);
    m_subject->setText(subject);
    m_content->setText(content);
}

// Locks the target field and puts a fixed label in it. The label also satisfies checkValidMail,
// which rejects an empty target, although sendMail does not send it for a union mail.
void WriteMailDialog::prepareShow(bool isUnionMail, const std::string&) {
    m_unionMail = isUnionMail;
    m_target->setEditEnable(false);
    m_target->setText(MessageScreens::text("union_ui_union_mail_target"));
    m_subject->setText("");
    m_content->setText("");
}

std::string WriteMailDialog::getTarget() const { return m_target->getStringValue(); }

bool WriteMailDialog::checkValidMail(const std::string& target, const std::string& subject,
                                     const std::string& content) {
    // Picks the first empty field in the order target, subject, content, so one attempt gives one
    // toast: with target and subject both empty, only the target is named. Only empty() is tested,
    // so a single space counts as filled.
    const char* missing = target.empty()    ? "toast_message_mail_toname_empty"
                          : subject.empty() ? "toast_message_mail_title_empty"
                          : content.empty() ? "toast_message_mail_content_empty"
                                            : nullptr;
    if (missing) MessageScreens::toastFailure(missing);
    return missing == nullptr;
}

void WriteMailDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == MailTargetChosen) {
        // If the event carries no friend, the field keeps what was typed.
        if (const MemFriendInfo* picked = MessageScreens::pickedFriend(args)) m_target->setText(picked->tname);
    } else if (event == ResponseTimeOut) {
        // The time-out comes over the bus and not through onResponse, so the button has to be
        // released here as well or it would stay blocked.
        MessageScreens::setWaiting(m_send, false);
    }
}

void WriteMailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_send) {
        sendMail();
    } else if (sender == m_favorites) {
        // Nothing is returned here: this dialog stays open beneath, and the picked name arrives
        // later as MailTargetChosen.
        if (SelectMailTargetsDialog* targets = SelectMailTargetsDialog::create()) {
            ViewController::getInstance()->showDialog(targets);
            targets->prepareShow();
        }
    }
}

void WriteMailDialog::sendMail() {
    // Stops a second tap from sending the same mail again before the first has been answered.
    if (MessageScreens::isWaiting(m_send)) return;
    // The fields are read once, so the strings that were checked are the ones that are sent.
    const std::string target = m_target->getStringValue();
    const std::string subject = m_subject->getStringValue();
    const std::string content = m_content->getStringValue();
    // Returning before the waiting state is set leaves the button usable after a missing field.
    if (!checkValidMail(target, subject, content)) return;
    std::shared_ptr<AppMessage> request;
    if (m_unionMail) {
        // The target field only holds the union label.
        request = std::make_shared<Protocol::Mail::SendUnionMailRequest>(subject, content);
    } else {
        request = std::make_shared<Protocol::Mail::SendPersonMailRequest>(target, subject, content);
    }
    // Kept open until the server takes the mail, so a refusal loses nothing typed.
    MessageScreens::ask(this, std::move(request), &WriteMailDialog::onResponse);
    // Ended by onResponse, whether the reply is a success or an error, or by the ResponseTimeOut
    // event.
    MessageScreens::setWaiting(m_send, true);
}

void WriteMailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Comes before the error check, so a refused mail can be corrected and sent again.
    MessageScreens::setWaiting(m_send, false);
    if (isError) return;
    // Only a personal mail is passed on to the mail box, and only if that dialog is open; a union
    // mail goes straight to closing.
    if (dynamic_cast<Protocol::Mail::SendPersonMailResponse*>(message.get())) {
        // The open mail box's outbox gains the sent mail.
        if (auto* box = ViewController::getInstance()->getDialogOf<MainMailDialog>(MainMailDialog::kDialogType))
            box->onResponse(false, message);
    }
    // Reached by both kinds of mail, but only on success; after an error the dialog stays open
    // with its text.
    hideDialog();
}

VH_REGISTER_DIALOG(WriteMailDialog, WriteMailDialog::kDialogType)
