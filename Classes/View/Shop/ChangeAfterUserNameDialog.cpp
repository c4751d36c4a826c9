/*
 * Changes the player's name by using a rename card. A timer asks the name input whether there is a
 * name to check and sends it to the server, and the reply goes back to the input. Confirming sends
 * the name, and the reply to that closes the dialog. The stock display, the remaining buttons and
 * the sending come from GoodsUseDialog.
 */
#include "View/Shop/ChangeAfterUserNameDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/UserMessages.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"

bool ChangeAfterUserNameDialog::init() {
    if (!initGoodsUse(kRenameCardGoodsId, kLayoutFile, "ChangeAfterUserNameDialog")) return false;
    // Follows initGoodsUse because it is handed the base dialog's layout and confirm button.
    if (!m_name.bind(m_layout, {"panel_input/panel_content", "panel_input/btn_clear", "text_notification"}, m_confirm,
                     "ChangeAfterUserNameDialog", kLayoutFile))
        return false;
    m_name.getClearButton()->addTouchEventListener(this, &ChangeAfterUserNameDialog::onButtonClick);
    schedule(schedule_selector(ChangeAfterUserNameDialog::checkName), UserNameInput::kCheckSeconds);
    return true;
}

void ChangeAfterUserNameDialog::prepareShow() {
    const MemUser* user = DataManager::getInstance()->getUser();
    // Starts from the current name, or from an empty input when no user is loaded.
    m_name.getInput()->setText(user ? user->name : std::string());
    GoodsUseDialog::prepareShow();
}

void ChangeAfterUserNameDialog::checkName(float) {
    const std::string name = m_name.check(false, 0);
    // An empty result means there is nothing to ask on this tick.
    if (!name.empty())
        ask(std::make_shared<Protocol::User::CheckNameExistRequest>(UserNameInput::kCheckType, name));
}

void ChangeAfterUserNameDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Only the finished touch on the clear button is handled here; its other touch phases and the
    // other buttons go to the base.
    if (type == engine::ui::TouchEventType::ENDED && sender == m_name.getClearButton()) {
        m_name.getInput()->setText("");
        return;
    }
    GoodsUseDialog::onButtonClick(sender, type);
}

void ChangeAfterUserNameDialog::showStock(const MemGood& goods) {
    // The base runs first, so that the unlit state set below is the one that remains.
    GoodsUseDialog::showStock(goods);
    // With a card the button shows but waits for the name check to arm it.
    if (goods.count > 0) BuildingDialogUtil::setLit(m_confirm, false);
}

void ChangeAfterUserNameDialog::onConfirm() {
    ask(std::make_shared<Protocol::User::ChangeUserNameRequest>(m_name.getName()));
}

void ChangeAfterUserNameDialog::onOtherReply(AppMessage& reply) {
    // A reply of neither type changes nothing here.
    if (auto* checked = dynamic_cast<Protocol::User::CheckNameExistRespons*>(&reply)) m_name.showCheckReply(*checked);
    else if (dynamic_cast<Protocol::User::ChangeUserNameResponse*>(&reply)) hideDialog();
}

VH_REGISTER_DIALOG(ChangeAfterUserNameDialog, ChangeAfterUserNameDialog::kDialogType)
