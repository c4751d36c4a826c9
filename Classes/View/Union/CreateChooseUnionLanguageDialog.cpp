/*
 * Fills the shared language list with the union languages and passes the confirmed one to a
 * CreateUnionPanel. The dialog holds a counted reference to that target from prepareShow until it
 * is replaced or the dialog is destroyed. Back closes without a change.
 */
#include "View/Union/CreateChooseUnionLanguageDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "View/Union/CreateUnionPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/LanguageSelectItem.h"
#include "ui/Button.h"

namespace {

// The order here is the order in which the rows are added.
constexpr LanguageZoneType kUnionLanguages[] = {
    LanguageZoneEnglish, LanguageZoneZhCn,    LanguageZoneSpanish,  LanguageZoneFrench, LanguageZoneGerman,
    LanguageZoneItalian, LanguageZonePortuguese, LanguageZoneRussian, LanguageZoneTurkish, LanguageZoneArabic,
    LanguageZoneZhTw,    LanguageZoneJapanese, LanguageZoneKorean,
};

} // namespace

CreateChooseUnionLanguageDialog::~CreateChooseUnionLanguageDialog() { setTarget(nullptr); }

bool CreateChooseUnionLanguageDialog::init() {
    setTarget(nullptr);
    return SelectLanguageDialog::init();
}

void CreateChooseUnionLanguageDialog::prepareShowWith(const BundleData&) {
    // Opened this way there is no target, so confirming just closes the dialog.
    prepareShow(LocalizationManager::getInstance()->getLocale(), nullptr);
}

void CreateChooseUnionLanguageDialog::setTarget(engine::ui::Widget* target) {
    // Retaining before releasing matters when the same widget is set again: releasing first could
    // destroy it.
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
}

void CreateChooseUnionLanguageDialog::prepareShow(LanguageZoneType selected, engine::ui::Widget* target) {
    for (LanguageZoneType zone : kUnionLanguages) addRow(zone);
    setTarget(target);
    setLanguageZoneSelected(selected);
}

void CreateChooseUnionLanguageDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (m_titleBar && sender == m_titleBar->getButtonBack()) {
        hideDialog();
        return;
    }
    if (sender != m_confirmButton) return;
    LanguageZoneType zone = LanguageZoneEnglish;
    if (firstSelectedLanguage(zone)) {
        // The cast also covers a null target or one of another class.
        if (auto* panel = dynamic_cast<CreateUnionPanel*>(m_target)) panel->setLanguage(zone);
    }
    hideDialog();
}

VH_REGISTER_SHARED_DIALOG(CreateChooseUnionLanguageDialog, DialogTypes::kSelectLanguage)
