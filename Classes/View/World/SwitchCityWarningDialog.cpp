/*
 * Fills one pop-up with the title, content and note that belong to a city state. The state number
 * is an index into a table of text keys, and it reaches prepareShow either directly or through the
 * dialog arguments.
 */
#include "View/World/SwitchCityWarningDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {
const char* const kOwner = "SwitchCityWarningDialog";

struct WarningTexts {
    const char* title;
    const char* content;
    const char* note;
    engine::Color3B noteColor;
};

// The rows must stay in the order of warningDialogType, whose values are used as indexes. A new
// state needs its row at the matching position. The first three notes are red and the normal one
// is green.
const WarningTexts kTexts[] = {
    {"city_warning_movecity_title", "city_warning_movecity_content", "city_warning_movecity_note", {255, 0, 0}},
    {"city_warning_nowar_title", "city_warning_nowar_content", "city_warning_nowar_note", {255, 0, 0}},
    {"city_warning_protect_title", "city_warning_protect_content", "city_warning_protect_note", {255, 0, 0}},
    {"city_warning_normal_title", "city_warning_normal_content", "city_warning_normal_note", {54, 255, 0}},
};
} // namespace

bool SwitchCityWarningDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    auto* close = widgetAt<engine::ui::Button>(root, "img_back/btn_close", kOwner);
    m_title = widgetAt<engine::ui::Text>(root, "img_back/warning_city_title", kOwner);
    m_content = widgetAt<engine::ui::Text>(root, "img_back/warning_city_content", kOwner);
    m_note = widgetAt<engine::ui::Text>(root, "img_back/warning_city_note", kOwner);
    // prepareShow writes to the three labels without checking them, so the dialog is not created
    // if one is absent.
    if (!close || !m_title || !m_content || !m_note) return false;
    close->addTouchEventListener(this, &SwitchCityWarningDialog::onButtonClick);
    return true;
}

void SwitchCityWarningDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt(DialogTypes::kSwitchCityWarningTypeKey));
}

void SwitchCityWarningDialog::prepareShow(int type) {
    // With four rows, 0 to 3 are accepted. A value such as -1 or 4 returns early and leaves the
    // labels with the text they had.
    if (type < 0 || type >= static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0]))) return;
    // Type 2, for example, picks the protection row.
    const WarningTexts& texts = kTexts[type];
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_title->setText(strings->getString(texts.title));
    m_content->setText(strings->getString(texts.content));
    m_note->setText(strings->getString(texts.note));
    m_note->setColor(texts.noteColor);
}

void SwitchCityWarningDialog::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED) hideDialog();
}

VH_REGISTER_DIALOG(SwitchCityWarningDialog, SwitchCityWarningDialog::kDialogType)
