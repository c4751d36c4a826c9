/*
 * Builds one screen for a union text and lets the player change it. The screen opens read-only,
 * the edit button turns typing on through enableEditing, and the base leaves the save button to
 * derived dialogs. ModifyUnionTextDialog sends the text on save, and a matching reply ends in
 * finish, which closes the dialog and refreshes the information tab. The other methods use the
 * widgets found by init without checking them, so init must have succeeded first.
 */
#include "View/Union/InfoUnionEditDialog.h"

#include "Core/Layout/UISoundButton.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Union/UnionScreens.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr int kFieldFontSize = 22;
constexpr int kFieldOption = 6;
constexpr int kToastSuccess = 1;
const engine::Color3B kOverColor(255, 0, 0);
const engine::Color3B kWithinColor(255, 255, 255);
} // namespace

// Fails on the first required part that is missing, so a dialog that was created has each widget
// it needs. The two CommonDialogBack backgrounds are optional: without them the dialog still
// opens.
bool InfoUnionEditDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText("");
    m_titleBar->setPosition(engine::Point(0, m_titleBar->getPositionY() - DialogFrame::kTitleBarDrop));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &InfoUnionEditDialog::onButtonClick);
    addChild(m_titleBar, 1);
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, DialogFrame::kBackHeight))
        addChild(back, -1);

    auto at = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Widget>(root, path, kLayoutFile); };
    engine::ui::Widget* info = at("pnl_info");
    // A dynamic_cast gives null both for an absent widget and for one of the wrong type, so the
    // single check below covers both cases.
    m_icon = dynamic_cast<engine::ui::ImageView*>(at("img_title_back/img_icon"));
    m_title = dynamic_cast<engine::ui::Text*>(at("img_title_back/lbl_title"));
    m_description = dynamic_cast<engine::ui::Text*>(at("pnl_info/img_des/lbl_des"));
    m_counter = dynamic_cast<engine::ui::Text*>(at("pnl_info/lbl_count"));
    m_inputBack = dynamic_cast<engine::ui::ImageView*>(at("pnl_info/img_edit_back"));
    auto* fieldHolder = dynamic_cast<engine::ui::Layout*>(at("pnl_info/img_edit_back/pnl_edit"));
    m_edit = dynamic_cast<engine::ui::Button*>(at("btn_edit"));
    m_save = dynamic_cast<engine::ui::Button*>(at("btn_save"));
    if (!info || !m_icon || !m_title || !m_description || !m_counter || !m_inputBack || !fieldHolder || !m_edit ||
        !m_save)
        return false;
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK,
                                                                          info->getSize().height))
        info->addChild(back, -1);

    m_field = EditText::create();
    if (!m_field) return false;
    m_field->setParentRect(fieldHolder);
    m_field->setAttr(0, 0, true, kMaxLength, EditTextFilterNone, kFieldOption);
    m_field->setFontSize(kFieldFontSize);
    m_field->addTextChangedEvent(this, &InfoUnionEditDialog::onTextFieldEvent);

    m_edit->setTitleText(UnionScreens::text("union_change_btn_edit"));
    m_save->setTitleText(UnionScreens::text("union_change_btn_save"));
    m_edit->addTouchEventListener(this, &InfoUnionEditDialog::onButtonClick);
    m_save->addTouchEventListener(this, &InfoUnionEditDialog::onButtonClick);
    // Reading first: the text is changed only after edit is pressed.
    m_inputBack->loadTexture(ResourceName::Image::CHAT_UI_SHARE_INPUT_BACK_DISABLE);
    // This state is the mirror of enableEditing: a widget switched on or off here must be switched
    // the other way there.
    m_field->setEditEnable(false);
    m_edit->setEnabled(true);
    m_save->setEnabled(false);
    m_counter->setEnabled(false);
    return true;
}

// Needs a successful init, because it writes to m_field. The field's limit and m_maxLength must
// change together, since the counter shows and compares only m_maxLength.
void InfoUnionEditDialog::setMaxLength(int maxLength) {
    m_maxLength = maxLength;
    m_field->setMaxLength(maxLength);
}

void InfoUnionEditDialog::setPurpose(int right, const char* descriptionKey) {
    m_icon->loadTexture(UnionUtil::getUnionRightIcon(right));
    m_title->setText(UnionUtil::getUnionRightTitle(right));
    m_description->setText(UnionScreens::text(descriptionKey));
}

void InfoUnionEditDialog::enableEditing() {
    m_edit->setEnabled(false);
    m_save->setEnabled(true);
    m_inputBack->loadTexture(ResourceName::Image::CHAT_UI_SHARE_INPUT_BACK);
    m_field->setEditEnable(true);
    m_counter->setEnabled(true);
}

// Refreshes the counter on each event of the field, also when editing starts or ends, and only
// then calls the startEdit or endEdit hook.
void InfoUnionEditDialog::onTextFieldEvent(EditText* sender, EditTextEventType type) {
    if (sender != m_field) return;
    const int letters = StringUtil::countUTF8(m_field->getStringValue());
    m_counter->setText(std::to_string(letters) + "/" + std::to_string(m_maxLength));
    // A text exactly at the limit still counts as within it: with a limit of 200, "200/200" is
    // white and "201/200" is red.
    m_counter->setColor(letters > m_maxLength ? kOverColor : kWithinColor);
    if (type == EditTextEventEditStarted) startEdit();
    if (type == EditTextEventEditEnded) endEdit();
}

// Handles back and edit only. A press on save passes through without effect, so a derived dialog
// must override this and call it first.
void InfoUnionEditDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_edit) {
        // init left the field closed for typing, so it is opened before its editor is shown.
        enableEditing();
        m_field->showEdit();
    }
}

// Uses no member after hideDialog, so the reload does not depend on this dialog still being there.
void InfoUnionEditDialog::finish(const char* toastKey) {
    ToastManager::getInstance()->addToast(kToastSuccess, UnionScreens::text(toastKey), true);
    hideDialog();
    // The information tab shows the new texts once it reloads; the type is shared, so check it.
    auto* unionDialog = ViewController::getInstance()->getDialogOf<UnionDialog>(UnionDialog::kDialogType);
    // Nothing is reloaded when the union dialog is closed or shows another tab.
    if (!unionDialog) return;
    if (auto* panel = dynamic_cast<UnionInfoPanel*>(unionDialog->getCurrentPanel())) panel->prepareShow();
}

// The base call stores the record that onButtonClick later reads the name and the unedited text
// from.
void ModifyUnionTextDialog::prepareShow(const MemLoadUnionInfo& info) {
    InfoUnionEditDialog::prepareShow(info);
    m_field->setText(editsIntro() ? info.intro : info.announcement);
}

void ModifyUnionTextDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    InfoUnionEditDialog::onButtonClick(sender, event);
    if (sender != m_save || event != engine::ui::TouchEventType::ENDED) return;
    const std::string text = m_field->getStringValue();
    // When the introduction is edited to "Hello", the request carries the union's name, "Hello"
    // and the announcement from m_info; when the announcement is edited, the two swap roles.
    auto request = std::make_shared<Protocol::Union::ModifyIntroRequest>(
        m_info.name, editsIntro() ? text : m_info.intro, editsIntro() ? m_info.announcement : text);
    UnionScreens::ask(this, std::move(request), &ModifyUnionTextDialog::onResponse);
}

void ModifyUnionTextDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error, a null message or another kind of reply leaves the dialog open with the typed text
    // still in the field.
    if (isError || !dynamic_cast<Protocol::Union::ModifyIntroRespons*>(message.get())) return;
    finish(successKey());
}
