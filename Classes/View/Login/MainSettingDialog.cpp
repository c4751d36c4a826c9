/*
 * Runs the settings hub: init finds the widgets and wires them, prepareShow fills them, and
 * triggers and the server list reply refresh them later. Buttons that open something go through
 * the kButtons table, which pairs a layout path with a function; init and onButtonClick walk the
 * same table. The check boxes act on AudioManager at once, and the sound settings are committed
 * when the dialog exits.
 */
#include "View/Login/MainSettingDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Base/AudioManager.h"
#include "Core/GameController.h"
#include "Service/SupportUtil.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/HttpResponses.h"
#include "Service/NetHttpManager.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/BindChooseDialog.h"
#include "View/Login/ChatRuleDialog.h"
#include "View/Login/FeedbackDialog.h"
#include "View/Login/LogoutConfirmDialog.h"
#include "View/Login/PersonalizeDialog.h"
#include "View/Widget/SelectLanguageDialog.h"
#include "View/Login/SelectServerDialog.h"
#include "View/Login/ServiceTermDialog.h"
#include "View/Login/SetTagDialog.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace AccountDialogUtil;

namespace {

const char* const kOwner = "MainSettingDialog";

// Makes, shows and prepares a page, in the order the page needs.
template <class D> void openPage(bool prepareFirst) {
    // No page comes back when its creation fails; the click then does nothing and the hub stays as
    // it is.
    D* dialog = D::create();
    if (!dialog) return;
    // Just one of the two prepareShow calls runs. The table passes true for PersonalizeDialog and
    // SetTagDialog, which are filled before they are shown, and false for the pages that are
    // filled once on screen.
    if (prepareFirst) dialog->prepareShow();
    ViewController::getInstance()->showDialog(dialog);
    if (!prepareFirst) dialog->prepareShow();
}

// For ChatRuleDialog and ServiceTermDialog, which are shown without a prepareShow call from here.
template <class D> void openPageUnprepared() {
    if (D* dialog = D::create()) ViewController::getInstance()->showDialog(dialog);
}

// The path is relative to "scrollview_content". open is a plain function pointer, so a lambda in
// the table cannot capture anything, the dialog included.
struct ButtonAction {
    const char* path;
    void (*open)();
};

// A missing binding record counts as not fully bound. With emailBound true and facebookBound
// false, for example, the warning opens and nothing is logged out yet.
void logoutOrWarn() {
    const MemAccountBinding* binding = DataManager::getInstance()->getAccountBinding();
    // Only an account bound both ways can be logged out of without a warning.
    if (binding && binding->emailBound && binding->facebookBound) {
        AccountDialogUtil::logout();
        return;
    }
    openPage<LogoutConfirmDialog>(false);
}

// The hub's buttons and what each opens.
const ButtonAction kButtons[] = {
    {"panel_account/btn_bind", [] { openPage<BindChooseDialog>(false); }},
    {"panel_account/btn_logout_mail", logoutOrWarn},
    {"panel_feedback/btn_feedback", [] { openPage<FeedbackDialog>(false); }},
    {"panel_language/btn_change_language", [] { openPage<SelectLanguageDialog>(false); }},
    {"panel_servers/btn_change_server", [] { openPage<SelectServerDialog>(false); }},
    {"panel_chatrule/btn_chatrule", [] { openPageUnprepared<ChatRuleDialog>(); }},
    {"panel_chatrule/btn_serviceterms", [] { openPageUnprepared<ServiceTermDialog>(); }},
    {"panel_notifications/btn_personalize", [] { openPage<PersonalizeDialog>(true); }},
    {"panel_tag/btn_tag", [] { openPage<SetTagDialog>(true); }},
    {"panel_forum/btn_forum", [] { SupportUtil::openForum(); }},
};

} // namespace

// Succeeds only if every widget used later is present, so the other methods use the pointers
// without null checks. m_content must come first, because the paths that follow, and getButton,
// start from it.
bool MainSettingDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_content = childAt(root, "scrollview_content", kOwner);
    if (!m_content) return false;
    m_emailText = widgetAt<engine::ui::Text>(m_content, "panel_account/text_email", kOwner);
    m_bindButton = widgetAt<engine::ui::Button>(m_content, "panel_account/btn_bind", kOwner);
    m_languageText = widgetAt<engine::ui::Text>(m_content, "panel_language/text_current_language", kOwner);
    m_serverNameText = widgetAt<engine::ui::Text>(m_content, "panel_servers/text_current_server_name", kOwner);
    m_musicCheckBox = widgetAt<engine::ui::CheckBox>(m_content, "panel_sound/checkbox_toggle_music", kOwner);
    m_soundCheckBox = widgetAt<engine::ui::CheckBox>(m_content, "panel_sound/checkbox_toggle_sound", kOwner);
    if (!m_emailText || !m_bindButton || !m_languageText || !m_serverNameText || !m_musicCheckBox || !m_soundCheckBox)
        return false;
    // A path in the table that the layout lacks makes the whole dialog fail here, not at the
    // click. "panel_account/btn_bind" is found twice: here for its click and above for its title.
    for (const ButtonAction& action : kButtons) {
        engine::ui::Button* button = getButton(action.path);
        if (!button) return false;
        button->addTouchEventListener(this, &MainSettingDialog::onButtonClick);
    }
    m_musicCheckBox->addEventListenerCheckBox(this, &MainSettingDialog::onCheckBoxSelectEvent);
    m_soundCheckBox->addEventListenerCheckBox(this, &MainSettingDialog::onCheckBoxSelectEvent);
    m_titleBar = addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK, text("setting_dialog_title"));
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &MainSettingDialog::onButtonClick);
    return true;
}

// Binding can complete in a page opened from this hub, so the account text and the bind title must
// follow while the hub is still up.
void MainSettingDialog::onEnter() {
    SlideDialog::onEnter();
    for (LogicTriggerEvent event : {EmailBound, SocialAccountBound})
        bus()->regTrigger(event, this, &MainSettingDialog::onTriggerEvent);
}

void MainSettingDialog::onExit() {
    // The check boxes only toggle the running audio, and this one commit covers all changes made
    // while the dialog was open. The check avoids asking for an audio manager that no longer
    // exists.
    if (AudioManager::hasInstance()) AudioManager::getInstance()->commitSetting();
    // The base drops the subscriptions and the reply listener.
    SlideDialog::onExit();
}

engine::ui::Button* MainSettingDialog::getButton(const char* path) const {
    return widgetAt<engine::ui::Button>(m_content, path, kOwner);
}

// Needs the widgets from init. It shows what is known locally first, then asks for the server
// list, whose reply may correct the server name.
void MainSettingDialog::prepareShow() {
    LocalizationManager* strings = LocalizationManager::getInstance();
    // The text key is built from the locale: a locale string "en" gives "setting_language_en".
    m_languageText->setText(strings->getString("setting_language_" + strings->getCurrentLocaleString()));
    AudioManager* audio = AudioManager::getInstance();
    // A ticked box means sound on, the opposite of the mute flag, hence the negation;
    // onCheckBoxSelectEvent turns it back the same way.
    m_soundCheckBox->setSelectedState(!audio->isEffectMute());
    m_musicCheckBox->setSelectedState(!audio->isMusicMute());
    refreshBoundView();
    m_serverNameText->setText(DataManager::getInstance()->getServerName());
    GameController::getInstance()->addResponseEventListener("Http", "getServerList", this,
                                                            &MainSettingDialog::onResponse, false,
                                                            kReplyTimeoutMillis);
    // Sent after the listener is registered, so that the reply finds it.
    NetHttpManager::getInstance()->getServerList();
}

// Called on opening and again after each bind event. With only Facebook bound, the text is the
// user's name, as there is no bound mail to show, but the button already reads
// "setting_btn_already_bind".
void MainSettingDialog::refreshBoundView() {
    DataManager* data = DataManager::getInstance();
    const MemAccountBinding* binding = data->getAccountBinding();
    const bool mail = binding && binding->emailBound;
    const bool facebook = binding && binding->facebookBound;
    m_emailText->setText(mail ? binding->email : data->getUser()->name);
    m_bindButton->setTitleText(text(mail || facebook ? "setting_btn_already_bind" : "setting_btn_bind"));
}

// On an error, a reply of another type or a list without the last server's id, the name set by
// prepareShow stays.
void MainSettingDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::Http::GetServerListResponse*>(message.get());
    if (!reply) return;
    const std::string serverId = lastServerId();
    for (const ServerItem& server : reply->serverList) {
        if (server.serverId != serverId) continue;
        // Stored as well as shown, so the next opening starts with the fresh name.
        DataManager::getInstance()->setServerName(server.name);
        m_serverNameText->setText(server.name);
    }
}

void MainSettingDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // The back button belongs to the title bar, not to the table, so it is handled first.
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
        return;
    }
    // The action may take this dialog down, for example through a logout, so the extra reference
    // keeps it alive until the loop is left.
    retain();
    for (const ButtonAction& action : kButtons) {
        // The sender is matched by looking up each path again, so the table needs no stored
        // pointers. The break after the action stops further lookups.
        if (sender != getButton(action.path)) continue;
        action.open();
        break;
    }
    release();
}

void MainSettingDialog::onCheckBoxSelectEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event) {
    // Unticking the box gives muted = true, ticking it gives false.
    const bool muted = event == engine::ui::CheckBoxEventType::UNSELECTED;
    AudioManager* audio = AudioManager::getInstance();
    if (sender == m_musicCheckBox) {
        audio->toggleMusicMute(muted);
    } else if (sender == m_soundCheckBox) {
        // Sets the flag and mutes the effects that play.
        audio->toggleEffectMute(muted);
    }
}

void MainSettingDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == EmailBound || event == SocialAccountBound) refreshBoundView();
}

VH_REGISTER_DIALOG(MainSettingDialog, MainSettingDialog::kDialogType)
