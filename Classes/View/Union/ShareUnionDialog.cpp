/*
 * Turns the shared text editor into a form for advertising the union. prepareShow() fills in the
 * text used last time, and a finished tap on m_save stores the current text and sends it with the
 * union's id. An answer of the expected type without an error ends in finish().
 */
#include "View/Union/ShareUnionDialog.h"

#include "Base/LocalStoreManager.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/ChatMessages.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionScreens.h"
#include "ui/Button.h"

bool ShareUnionDialog::init() {
    if (!InfoUnionEditDialog::init()) return false;
    setMaxLength(kMaxLength);
    enableEditing();
    setPurpose(UnionRightShare, "union_info_share_des");
    return true;
}

void ShareUnionDialog::prepareShow(const MemLoadUnionInfo& info) {
    InfoUnionEditDialog::prepareShow(info);
    // The button title and the text are set after the base call, so that it cannot overwrite them.
    m_save->setTitleText(UnionScreens::text("union_change_btn_send"));
    m_field->setText(LocalStoreManager::getInstance()->getString(StoreKey::LAST_SHARE_UNION_CONTENT, ""));
}

void ShareUnionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    InfoUnionEditDialog::onButtonClick(sender, event);
    if (sender != m_save || event != engine::ui::TouchEventType::ENDED) return;
    const std::string text = m_field->getStringValue();
    auto request = std::make_shared<Protocol::Chat::ShareEthRequest>(kShareTypeUnion, m_info.id, text, kWorldChannel,
                                                                     std::string());
    // Stored before the answer arrives, so the text is there next time even if sending fails.
    LocalStoreManager::getInstance()->setString(StoreKey::LAST_SHARE_UNION_CONTENT, text);
    UnionScreens::ask(this, std::move(request), &ShareUnionDialog::onResponse);
}

void ShareUnionDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !dynamic_cast<Protocol::Chat::ShareEthRespons*>(message.get())) return;
    finish("union_info_share_success");
}

VH_REGISTER_SHARED_DIALOG(ShareUnionDialog, ShareUnionDialog::kDialogType)
