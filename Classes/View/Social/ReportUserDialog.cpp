/*
 * Collects a reason for a complaint about a player and sends it. prepareShow stores the uid and
 * fills the fields, a tap on the report button sends the request, and onResponse closes the dialog
 * on success. The waiting mark on the report button is the shared state: it is set after sending,
 * blocks further sends, and is taken back by either a reply or a time-out.
 */
#include "View/Social/ReportUserDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Overlay/EditText.h"
#include "Protocol/MailMessages.h"
#include "View/Social/MessageScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {
constexpr float kNameGap = 5.f;
constexpr int kSendOption = 6;
} // namespace

// Fails if any widget is missing, so the other methods use the pointers untested.
bool ReportUserDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_close_back/btn_close", kLayoutFile);
    m_report = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_report", kLayoutFile);
    m_cancel = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_cancel", kLayoutFile);
    m_nameLabel = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_name", kLayoutFile);
    auto* nameTitle = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_name_title", kLayoutFile);
    auto* holder = WidgetLookup::widgetAt<engine::ui::Layout>(root, "img_reason_back/pnl_reason", kLayoutFile);
    if (!m_close || !m_report || !m_cancel || !m_nameLabel || !nameTitle || !holder) return false;
    // Places the name right after its caption: a caption at x 40 that is 120 wide puts it at 40 +
    // 120 + 5 = 165.
    m_nameLabel->setPosition(engine::Point(
        nameTitle->getPositionX() + nameTitle->getContentSize().width + kNameGap, nameTitle->getPositionY()));
    // The input is created in code inside the layout's empty holder panel, so it needs its own
    // null test.
    m_reason = MessageScreens::addInput(holder, {0, 1, true, kReasonMost, kSendOption});
    if (!m_reason) return false;
    m_reason->setDefaultText(MessageScreens::text("report_ui_edit_default"));
    for (engine::ui::Button* b : {m_cancel, m_report, m_close})
        b->addTouchEventListener(this, &ReportUserDialog::onButtonClick);
    return true;
}

void ReportUserDialog::onEnter() {
    PopupDialog::onEnter();
    // A time-out drops every listener, this one too: the complaint may be sent again.
    GameController::getInstance()->getLogicMessageController()->regTrigger(ResponseTimeOut, this,
                                                                           &ReportUserDialog::onTriggerEvent);
}

// Entry point for opening by type: unpacks the bundle and hands over to prepareShow.
void ReportUserDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt(DialogTypes::kReportUserUidKey), args.getString(DialogTypes::kReportUserNameKey),
                args.getString(DialogTypes::kReportUserTextKey));
}

// Needs a successful init, as it writes to the labels. The reason is a prefill the player can
// still edit.
void ReportUserDialog::prepareShow(int uid, const std::string& name, const std::string& reason) {
    m_uid = uid;
    m_name = name;
    m_nameLabel->setText(name);
    m_reason->setText(reason);
}

// After a time-out onResponse will not come, so the button is released here. The dialog stays open
// with the typed reason.
void ReportUserDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) MessageScreens::setWaiting(m_report, false);
}

void ReportUserDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close || sender == m_cancel) {
        hideDialog();
        return;
    }
    // The waiting test stops a second tap from sending the same complaint twice.
    if (sender != m_report || MessageScreens::isWaiting(m_report)) return;
    // Blanks are a reason too; only an empty field is refused.
    const std::string reason = m_reason->getStringValue();
    if (reason.empty()) {
        MessageScreens::toastFailure("report_ui_toast_no_reason");
        return;
    }
    MessageScreens::ask(this, std::make_shared<Protocol::Mail::ComplainSomeoneRequest>(m_uid, reason),
                        &ReportUserDialog::onResponse);
    MessageScreens::setWaiting(m_report, true);
}

// Released on success and error alike; after an error the dialog stays open with its text for
// another try.
void ReportUserDialog::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    MessageScreens::setWaiting(m_report, false);
    if (!isError) hideDialog();
}

VH_REGISTER_DIALOG(ReportUserDialog, ReportUserDialog::kDialogType)
