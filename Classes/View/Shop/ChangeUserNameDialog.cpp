/*
 * Runs the rename dialog around one shared name input. init binds the widgets and starts a
 * repeating check, checkName asks the server about the typed name whenever the input hands one
 * back, and the confirm button sends the rename itself. Both requests name the same callback, so
 * onResponse tells the answers apart by their type: a check reply goes to the input, a rename
 * reply closes the dialog.
 */
#include "View/Shop/ChangeUserNameDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/UserMessages.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ScreenRequests.h"
#include "ui/Button.h"

using BuildingDialogUtil::widgetAt;

bool ChangeUserNameDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    const std::string file = getInitJson();
    engine::ui::Widget* layout = BuildingDialogUtil::addLayout(this, file);
    if (!layout) return false;
    m_confirm = widgetAt<engine::ui::Button>(layout, "panel_content/panel_confirm/btn_confirm");
    m_close = widgetAt<engine::ui::Button>(layout, "panel_header/btn_close");
    if (!m_close || !m_name.bind(layout,
                                 {"panel_content/panel_input/panel_input/panel_content",
                                  "panel_content/panel_input/panel_input/btn_clear",
                                  "panel_content/panel_input/text_notification"},
                                 m_confirm, "ChangeUserNameDialog", file.c_str()))
        return false;
    for (engine::ui::Button* button : {m_close, m_confirm, m_name.getClearButton()})
        button->addTouchEventListener(this, &ChangeUserNameDialog::onButtonClick);
    // The button starts unlit, because no check has run on any name yet.
    BuildingDialogUtil::setLit(m_confirm, false);
    schedule(schedule_selector(ChangeUserNameDialog::checkName), UserNameInput::kCheckSeconds);
    return true;
}

void ChangeUserNameDialog::prepareShow() {
    const MemUser* user = DataManager::getInstance()->getUser();
    // Without a user record the input is emptied, so no earlier text stays in it.
    m_name.getInput()->setText(user ? user->name : std::string());
}

void ChangeUserNameDialog::checkName(float) {
    const auto now = static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds());
    const std::string name = m_name.check(true, now);
    // An empty result means there is nothing to ask on this tick, so no request leaves.
    if (name.empty()) return;
    ScreenRequests::ask(this, std::make_shared<Protocol::User::CheckNameExistRequest>(UserNameInput::kCheckType, name),
                        &ChangeUserNameDialog::onResponse);
}

void ChangeUserNameDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_name.getClearButton()) {
        m_name.getInput()->setText("");
    } else if (sender == m_confirm) {
        ScreenRequests::ask(this, std::make_shared<Protocol::User::ChangeUserNameRequest>(m_name.getName()),
                            &ChangeUserNameDialog::onResponse);
    }
}

void ChangeUserNameDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error leaves the dialog open with the typed name still in it, so the player can press
    // confirm again.
    if (isError) return;
    if (auto* checked = dynamic_cast<Protocol::User::CheckNameExistRespons*>(message.get()))
        m_name.showCheckReply(*checked);
    else if (dynamic_cast<Protocol::User::ChangeUserNameResponse*>(message.get()))
        hideDialog();
}

VH_REGISTER_DIALOG(ChangeUserNameDialog, ChangeUserNameDialog::kDialogType)
