/*
 * Shows the form for a new player and sends it to the game server once per confirm. The confirm
 * button doubles as the guard against sending twice: confirmClicked disables it, and reset brings
 * it back after a refusal, a missing reply or a timeout trigger. The listener and the trigger are
 * tied to this scene and removed in onExit.
 */
#include "View/Login/SceneCreateRole.h"

#include "Core/GameController.h"
#include "Core/SubSceneFactory.h"
#include "Net/NetSocketManager.h"
#include "Protocol/UserMessages.h"
#include "View/Widget/ReplyWait.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/TextField.h"

namespace {

// Sent with every request, whatever the player enters; the form offers no choice of face.
constexpr int kProvince = 1;
constexpr int kFace = 0;
constexpr int kSexWhenSelected = 0;
constexpr int kSexWhenNot = 1;
constexpr const char* kCreateWait = "create_role";

} // namespace

// Must run before SubSceneFactory is asked for this type. The lambda's return type is written out
// because the factory deals in BaseSubScene pointers.
void SceneCreateRole::registerSubScene() {
    SubSceneFactory::registerSubScene(SubSceneTypeCreateRole,
                                      []() -> BaseSubScene* { return SceneCreateRole::create(); });
}

bool SceneCreateRole::init() {
    if (!BaseSubScene::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    engine::ui::Widget* root = reader->widgetFromJsonFile(kLayoutFile);
    if (!root) {
        engine::log("SceneCreateRole: %s cannot be read", kLayoutFile);
        return false;
    }
    getUILayer()->addWidget(root);
    m_flag = dynamic_cast<engine::ui::TextField*>(reader->getChildByPath(root, "TextFieldFlagName"));
    m_playerName = dynamic_cast<engine::ui::TextField*>(reader->getChildByPath(root, "TextFieldPlayerName"));
    m_cityName = dynamic_cast<engine::ui::TextField*>(reader->getChildByPath(root, "TextFieldCityName"));
    m_province = dynamic_cast<engine::ui::TextField*>(reader->getChildByPath(root, "TextFieldProvince"));
    m_gender = dynamic_cast<engine::ui::CheckBox*>(reader->getChildByPath(root, "CheckBoxGender"));
    m_confirm = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(root, "TextButtonConfirm"));
    // One check covers both a missing widget and one of another type, since dynamic_cast gives
    // null for either.
    if (!m_flag || !m_playerName || !m_cityName || !m_province || !m_gender || !m_confirm) {
        engine::log("SceneCreateRole: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_flag->setTouchSize(engine::Size(50, 200));
    m_confirm->addTouchEventListener(this, &SceneCreateRole::confirmClicked);
    return true;
}

void SceneCreateRole::onEnter() {
    BaseSubScene::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(ResponseTimeOut, this,
                                                                           &SceneCreateRole::onTriggerEvent);
}

void SceneCreateRole::onExit() {
    // Leaving the scene must not reach for a controller that is already gone. While it exists,
    // both registrations are removed so that no reply or trigger calls a scene that has left.
    if (GameController::hasInstance()) {
        GameController::getInstance()->removeResponseEventListener(this);
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    }
    BaseSubScene::onExit();
}

void SceneCreateRole::confirmClicked(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // A second click that arrives after the first has disabled the button stops here, so one
    // request is out at a time.
    if (!m_confirm->isTouchEnabled()) return;
    m_confirm->setTouchEnabled(false);
    m_confirm->setBright(false);
    // The province field is read and dropped: the server places every new player itself.
    (void)m_province->getStringValue();
    // A ticked box sends 0, an unticked one 1.
    const int sex = m_gender->getSelectedState() ? kSexWhenSelected : kSexWhenNot;
    auto request = std::make_shared<Protocol::User::CreateRoleRequest>(
        m_flag->getStringValue(), m_playerName->getStringValue(), m_cityName->getStringValue(), kProvince, sex, kFace);
    // Only a refusal comes back here; the reply handling moves on to the city on success.
    GameController::getInstance()->addResponseEventListener("User", "createRole", this, &SceneCreateRole::onResponse,
                                                            false, 0);
    // Sent only after the listener is registered, so that a refusal finds it.
    NetSocketManager::getInstance()->send(request);
    // No overlay covers the wait: without a reply the button comes back for another try.
    ReplyWait::begin(this, kCreateWait, "User", "createRole", [this] { reset(); });
}

// Shared by the wait's callback, a refusal and the timeout trigger. It does not clear the fields,
// so the player can correct the input and confirm again.
void SceneCreateRole::reset() {
    ReplyWait::end(this, kCreateWait);
    m_confirm->setTouchEnabled(true);
    m_confirm->setBright(true);
}

void SceneCreateRole::onResponse(bool isError, std::shared_ptr<AppMessage>) {
    // The wait ends on any reply, otherwise its callback could bring the button back after a
    // success. On success the button stays disabled while the game moves on.
    ReplyWait::end(this, kCreateWait);
    if (isError) reset();
}

void SceneCreateRole::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) {
    // Whatever pair timed out, every listener went with it, this scene's too.
    if (ReplyWait::isWaiting(this, kCreateWait)) reset();
}
