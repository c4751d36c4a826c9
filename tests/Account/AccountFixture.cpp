#include "Account/AccountFixture.h"

#include "Core/GameController.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"
#include "Model/DataManager.h"
#include "Net/AccountServerSettings.h"
#include "Protocol/HttpResponses.h"
#include "Service/NetHttpManager.h"
#include "Dispatch/NetMessageController.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/Overlay/Toast.h"
#include "Core/Overlay/ToastManager.h"
#include "common/ReplyFeeder.h"
#include "ui/Text.h"

namespace varnhelm::test {

namespace {

// Tests compare these texts literally. Keep "Bound", "E-mail bound" and "Facebook bound" distinct,
// since the difference shows which key a button title was read from.
constexpr const char* kStrings = R"({
  "setting_dialog_title": "Settings",
  "setting_btn_bind": "Bind",
  "setting_btn_already_bind": "Bound",
  "setting_language_en": "English",
  "setting_language_zh_cn": "Chinese",
  "setting_language_de": "German",
  "setting_ui_bind_btn_email_bind": "Bind e-mail",
  "setting_ui_bind_btn_email_already_bind": "E-mail bound",
  "setting_ui_bind_btn_facebook_bind": "Bind Facebook",
  "setting_ui_bind_btn_facebook_already_bind": "Facebook bound",
  "setting_ui_bind_email_default": "Your e-mail",
  "setting_ui_bind_password_default": "Password",
  "setting_ui_bind_password_confirm_default": "Password again",
  "toast_message_invalid_emailpassword": "Bad e-mail",
  "toast_message_bind_facebook_fail": "Facebook bind failed",
  "setting_server_dialog_title": "Servers",
  "setting_server_item_header_language": "Language: ",
  "setting_server_item_header_createtime": "Opened: ",
  "setting_server_item_header_burden": "Load: ",
  "setting_server_item_header_burden_states": ["quiet", "busy", "full"],
  "setting_feedback_item_inapp": "Purchases",
  "setting_feedback_item_id": "Account",
  "setting_feedback_item_bug": "Bug",
  "setting_feedback_item_advise": "Advice",
  "setting_tag_set_item_tasktag": "Task strip",
  "setting_tag_set_item_lowframerate": "Low frame rate",
  "setting_notification_title_troop": "Troops"
})";

} // namespace

const char* const AccountFixture::kAccountServer = "https://accounts.test";

void AccountFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    // One handler serves them all because each signature it is registered with ends in V: the Java
    // method returns void, so an empty JavaValue is enough.
    const JavaHandler nothing = [](const JavaCall&) { return JavaValue(); };
    JavaCallHelper::registerSingleton(java::kActivityClass, "getJavaActivity", "()Ljava/lang/Object;");
    for (const char* method : {"removeWebView", "resumeWebView", "hideWebView"})
        JavaCallHelper::registerInstance(java::kActivityClass, method, "()V", nothing);
    // JNI notation: four ints and a boolean in, nothing out. A signature has to match the one the
    // caller uses, letter for letter.
    JavaCallHelper::registerInstance(java::kActivityClass, "displayWebView", "(IIIIZ)V", nothing);
    JavaCallHelper::registerInstance(java::kActivityClass, "updateURL", "(Ljava/lang/String;)V", nothing);
    JavaCallHelper::registerStatic(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V", nothing);
    JavaCallHelper::registerSingleton(java::kGcmManagerClass);
    JavaCallHelper::registerInstance(java::kGcmManagerClass, "saveGcmSetting", "(IIIIII)V", nothing);
    JavaCallHelper::registerStatic(java::kSupportUtilClass, "sendEmail",
                                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                   "Ljava/lang/String;I)V",
                                   nothing);
    JavaCallHelper::registerStatic(java::kSupportUtilClass, "openForum", "()V", nothing);
    JavaCallHelper::registerSingleton(java::kFacebookManagerClass);
    JavaCallHelper::registerInstance(java::kFacebookManagerClass, "connectFacebook", "(I)V", nothing);
    // Forgets calls logged so far, so that javaCalls() counts only what the test itself causes.
    JavaCallHelper::clearCallLog();
    // The account servers are the test transport; nothing reaches the network.
    AccountServerSettings::setBaseAddresses({kAccountServer});
    NetHttpManager::getInstance()->init();
    events = std::make_unique<EventRecorder>(bus());
    events->listen({LanguageChanged, BuildingTagSwitched});
    // The binding lives in the DataManager singleton; without this a test could start with the
    // accounts an earlier one bound.
    setBinding(false, false);
}

void AccountFixture::TearDown() {
    // The recorder was built on bus(), so it goes before the base fixture is torn down.
    events.reset();
    // Requests still running get a bounded time to finish before the address list is emptied.
    engine::network::HttpClient::getInstance()->waitIdle(1000);
    AccountServerSettings::setBaseAddresses({});
    CityBarsFixture::TearDown();
}

// Requests finish in the background, so the list is read only after the client has had time to
// become idle.
std::vector<std::string> AccountFixture::accountServerUrls() {
    engine::network::HttpClient::getInstance()->waitIdle(1000);
    return engine::network::FakeTransport::current()->urls();
}

// Writes the store directly and triggers no event itself, so call it before a dialog is prepared.
// An unbound account has an empty name as well as a false flag.
void AccountFixture::setBinding(bool mail, bool facebook) {
    MemAccountBinding* binding = DataManager::getInstance()->getAccountBinding();
    binding->emailBound = mail;
    binding->email = mail ? "ann@example.test" : "";
    binding->facebookBound = facebook;
    binding->facebook = facebook ? "fb-ann" : "";
}

std::vector<std::string> AccountFixture::toasts() {
    std::vector<std::string> texts;
    // A toast without a label still adds an empty text, which keeps the size equal to the number
    // of toasts; tests compare that size before and after a tap.
    for (Toast* toast : ToastManager::getInstance()->getToasts())
        texts.push_back(toast->getTextLabel() ? toast->getTextLabel()->getStringValue() : "");
    return texts;
}

int AccountFixture::newestToastType() {
    const auto& shown = ToastManager::getInstance()->getToasts();
    return shown.empty() ? 0 : shown.front()->getType();
}

// Looks up by method name alone, whatever the Java class.
size_t AccountFixture::javaCalls(const std::string& method) {
    return JavaCallHelper::callsTo(method).size();
}

// With the mail form (-53) opened over the bind offer (-216) this gives {-216, -53}.
std::vector<int> AccountFixture::dialogTypes() {
    std::vector<int> types;
    for (int i = 0; i < view()->getDialogCount(); ++i) types.push_back(view()->getDialogAtIndex(i)->getDialogType());
    return types;
}

// Starts after decoding: the message is already typed, so no JSON is read on this way.
void AccountFixture::dispatch(std::shared_ptr<AppMessage> message) {
    controller()->getNetMessageController()->dispatch(std::move(message));
}

void AccountFixture::refuse(const std::string& type, const std::string& action) {
    Json::Value data(Json::objectValue);
    data["type"] = type;
    data["action"] = action;
    data["ret"] = 3000;
    data["msg"] = "refused";
    feedReply(data);
}

// Copies the servers into a ready response, so a test can choose its list without an HTTP answer.
void AccountFixture::serverListReply(const std::vector<ServerItem>& servers) {
    auto reply = std::make_shared<Protocol::Http::GetServerListResponse>();
    reply->serverList.assign(servers.begin(), servers.end());
    dispatch(reply);
}

ServerItem AccountFixture::server(const std::string& serverId, const std::string& name, int port) {
    ServerItem item;
    item.serverId = serverId;
    item.name = name;
    item.ip = "127.0.0.1";
    item.port = port;
    item.language = "en";
    item.dateString = "2026-01-01";
    return item;
}

} // namespace varnhelm::test
