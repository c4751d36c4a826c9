/*
 * Runs the union creation form: name, tag, flag and language, then the request that founds the
 * union. A timer sends changed name and tag texts to be checked for duplicates, and the answers
 * switch the two "taken" labels, whose enabled state createUnion reads as its record of the
 * result. Flag and language are picked in separate dialogs that get this panel as their target.
 * Answers to both kinds of request arrive in onResponse, which tells them apart by message type.
 */
#include "View/Union/CreateUnionPanel.h"

#include <algorithm>

#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/CheckedFormat.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "Util/UnionUtil.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/Union/CreateChooseUnionLanguageDialog.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionRowFill.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr float kBackHeight = 870.f;

// The values are passed as the number to the "union_create_worning" text lookup, so they must keep
// matching those texts.
enum CreateWarning {
    WarningNoName = 0,
    WarningLongName = 1,
    WarningNoTag = 2,
    WarningLongTag = 3,
    WarningNameTaken = 4,
    WarningTagTaken = 5,
};

std::string lettersLeft(int left) {
    return LocalizationManager::getInstance()->formatString("union_create_name_left", {std::to_string(left)});
}

} // namespace

bool CreateUnionPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    // The backdrop is optional: if it cannot be made, the form still opens. Order -1 puts it
    // behind the form's other children.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -1);
    m_create = child<engine::ui::Button>("img_create_back/btn_create");
    m_flagButton = child<engine::ui::Button>("pnl_step_flag/btn_chooseflag");
    m_languageButton = child<engine::ui::Button>("pnl_setp_lang/btn_change_lang");
    m_languageLabel = child<engine::ui::Text>("pnl_setp_lang/img_lang_back/lbl_lang");
    m_nameTaken = child<engine::ui::Text>("pnl_step_name/lbl_name_used");
    m_tagTaken = child<engine::ui::Text>("pnl_step_tag/lbl_tag_used");
    m_nameLeft = child<engine::ui::Text>("pnl_step_name/lbl_letter_left");
    m_tagLeft = child<engine::ui::Text>("pnl_step_tag/lbl_letter_left");
    auto* nameHolder = child<engine::ui::Layout>("pnl_step_name/img_input_back/pnl_input_size");
    auto* tagHolder = child<engine::ui::Layout>("pnl_step_tag/img_input_back/pnl_input_size");
    engine::ui::Widget* flagHolder = child<engine::ui::Widget>("pnl_step_flag/pnl_flag");
    // The later code uses these widgets without null tests, so a layout lacking any of them must
    // fail here.
    if (!m_create || !m_flagButton || !m_languageButton || !m_languageLabel || !m_nameTaken || !m_tagTaken ||
        !m_nameLeft || !m_tagLeft || !nameHolder || !tagHolder || !flagHolder)
        return false;
    m_nameField = UnionScreens::addInput(nameHolder, kNameMost, "union_ui_create_union_name_default");
    m_tagField = UnionScreens::addInput(tagHolder, kTagMost, "union_ui_create_union_tag_default");
    if (!m_nameField || !m_tagField) return false;

    m_flag = UnionRowFill::addFlag(flagHolder);
    if (!m_flag) return false;

    m_create->addTouchEventListener(this, &CreateUnionPanel::onButtonClick);
    m_flagButton->addTouchEventListener(this, &CreateUnionPanel::onButtonClick);
    m_languageButton->addTouchEventListener(this, &CreateUnionPanel::onButtonClick);
    // Polls the fields rather than reacting to each keystroke, so several quick edits lead to one
    // check of the latest text.
    schedule(schedule_selector(CreateUnionPanel::updateCheckName), kCheckSeconds);

    m_flagId = 0;
    m_nameLeft->setText(lettersLeft(kNameMost));
    m_tagLeft->setText(lettersLeft(kTagMost));
    setLanguage(LocalizationManager::getInstance()->getLocale());
    // Disabled means "not known to be taken". This is state as well as looks, since createUnion
    // refuses while either label is enabled.
    m_nameTaken->setEnabled(false);
    m_tagTaken->setEnabled(false);
    return true;
}

// Starts the form with a random flag, so the player can create a union without opening the
// chooser.
void CreateUnionPanel::prepareShow() {
    setPosition(engine::Point(0, 0));
    setFlag(UnionUtil::randomFlagId());
}

void CreateUnionPanel::setFlag(int flagId) {
    // The id is kept beside the drawn flag because both the create request and the chooser are
    // given it.
    m_flagId = flagId;
    m_flag->setFlagId(flagId);
}

void CreateUnionPanel::setLanguage(LanguageZoneType zone) {
    m_language = zone;
    m_languageLabel->setText(UnionScreens::text("setting_language_" + LocalizationManager::getLocaleString(zone)));
}

void CreateUnionPanel::updateCheckName(float) {
    checkField(m_nameField, m_lastName, kCheckName, m_nameLeft, kNameMost);
    checkField(m_tagField, m_lastTag, kCheckTag, m_tagLeft, kTagMost);
}

// Shared by both fields: lastSent refers to m_lastName or m_lastTag, and checkType comes back in
// the answer to pick the label. Empty text and text equal to the last one sent ask nothing.
void CreateUnionPanel::checkField(EditText* field, std::string& lastSent, int checkType, engine::ui::Text* counter,
                                  int most) {
    const std::string value = field->getStringValue();
    if (value.empty() || value == lastSent) return;
    lastSent = value;
    UnionScreens::ask(this, std::make_shared<Protocol::User::CheckNameExistRequest>(checkType, value),
                      &CreateUnionPanel::onResponse);
    // Counts characters, not UTF-8 bytes, and stops at zero: with a limit of 10, 4 characters
    // leave 6 and 12 leave 0 rather than -2.
    counter->setText(lettersLeft(std::max(0, most - StringUtil::countUTF8(value))));
}

void CreateUnionPanel::createUnion() {
    const std::string name = m_nameField->getStringValue();
    const std::string tag = m_tagField->getStringValue();
    // Typed and founded before the timer ran: no check of these texts goes out.
    m_lastName = name;
    m_lastTag = tag;
    // -1 stands for no warning, as 0 is already WarningNoName. The chain stops at the first rule
    // broken, name before tag and length before duplicates, so one toast appears at a time.
    int warning = -1;
    if (name.empty()) {
        warning = WarningNoName;
    } else if (StringUtil::countUTF8(name) > kNameMost) {
        warning = WarningLongName;
    } else if (tag.empty()) {
        warning = WarningNoTag;
    } else if (StringUtil::countUTF8(tag) > kTagMost) {
        warning = WarningLongTag;
    } else if (m_nameTaken->isEnabled()) {
        warning = WarningNameTaken;
    } else if (m_tagTaken->isEnabled()) {
        warning = WarningTagTaken;
    }
    if (warning >= 0) {
        UnionScreens::toastFailure(UnionScreens::text("union_create_worning", warning));
        return;
    }
    // The language goes out as its locale string, not as the enum number.
    UnionScreens::ask(this,
                      std::make_shared<Protocol::Union::CreateUnionRequest>(
                          name, tag, m_flagId, LocalizationManager::getLocaleString(m_language)),
                      &CreateUnionPanel::onResponse);
}

void CreateUnionPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_flagButton) {
        ChooseFlagDialog* chooser = ChooseFlagDialog::create();
        if (!chooser) return;
        chooser->prepareShow(m_flagId, false);
        chooser->setTarget(this);
        view->showDialog(chooser, nullptr);
    } else if (sender == m_languageButton) {
        CreateChooseUnionLanguageDialog* languages = CreateChooseUnionLanguageDialog::create();
        if (!languages) return;
        // Passing this panel as the target lets the dialog call setLanguage when the choice is
        // confirmed.
        languages->prepareShow(m_language, this);
        view->showDialog(languages, nullptr);
    } else if (sender == m_create) {
        createUnion();
    }
}

void CreateUnionPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed request changes nothing: the labels keep their last state and the form stays open.
    if (isError) return;
    if (auto* check = dynamic_cast<Protocol::User::CheckNameExistRespons*>(message.get())) {
        // One answer type serves both checks; checkType says which label it concerns, and any
        // nonzero duplicate counts as taken.
        if (check->checkType == kCheckName) m_nameTaken->setEnabled(check->duplicate != 0);
        if (check->checkType == kCheckTag) m_tagTaken->setEnabled(check->duplicate != 0);
        return;
    }
    if (!dynamic_cast<Protocol::Union::CreateUnionRespons*>(message.get())) return;
    // This panel goes with the join dialog.
    retain();
    // The reference taken just before keeps this object alive through the call, even if closing
    // the join dialog drops the others. After the release no member may be touched.
    UnionDialog::showInPlaceOfJoinDialog();
    release();
}
