/*
 * Builds the language page, keeps its rows' marks in step with the chosen language and announces
 * the choice on confirm. init() sets up the frame and buttons, and prepareShow() then adds the
 * rows, so it has to come second. A touched row reports to onLanguageSelect(), which marks rows by
 * language; the choice lives only in those marks until confirm reads it back. Confirm triggers the
 * event and leaves the page open.
 */
#include "View/Widget/SelectLanguageDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Util/ResourceName.h"
#include "Service/LogicMessageController.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/LanguageSelectItem.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/Button.h"
#include "ui/ListView.h"

using DialogFrame::addFullScreenFrame;
using DialogFrame::addLayout;
using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "SelectLanguageDialog";
// The languages offered, in their order on the page.
constexpr LanguageZoneType kOfferedLanguages[] = {LanguageZoneZhCn, LanguageZoneEnglish};

} // namespace

bool SelectLanguageDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_confirmButton = widgetAt<engine::ui::Button>(root, "btn_confirm", kOwner);
    m_listView = widgetAt<engine::ui::ListView>(root, "listview_languages", kOwner);
    if (!m_confirmButton || !m_listView) return false;
    m_titleBar = addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK, LocalizationManager::getInstance()->getString("setting_language_dialog_title"));
    if (!m_titleBar) return false;
    // Both buttons share one handler. It is virtual, so the member pointer reaches a derived
    // class's override.
    m_titleBar->getButtonBack()->addTouchEventListener(this, &SelectLanguageDialog::onButtonClick);
    m_confirmButton->addTouchEventListener(this, &SelectLanguageDialog::onButtonClick);
    return true;
}

// A row that cannot be created is skipped. m_rows stores bare pointers and keeps nothing alive, so
// a row removed from the list has to leave m_rows too.
void SelectLanguageDialog::addRow(LanguageZoneType zone) {
    LanguageSelectItem* row = LanguageSelectItem::create();
    if (!row) return;
    row->prepareShow(zone);
    row->addLanguageSelectEventListener(this, &SelectLanguageDialog::onLanguageSelect);
    m_listView->pushBackCustomItem(row);
    m_rows.push_back(row);
}

// Rows are appended and none are cleared, so call this once for each dialog.
void SelectLanguageDialog::prepareShow() {
    for (LanguageZoneType zone : kOfferedLanguages) addRow(zone);
    // Comes after the rows exist, as it only marks those present. A locale matching no row leaves
    // all unselected, and confirm then does nothing.
    setLanguageZoneSelected(LocalizationManager::getInstance()->getLocale());
}

void SelectLanguageDialog::setLanguageZoneSelected(LanguageZoneType zone) {
    for (LanguageSelectItem* row : m_rows) {
        if (row->getLanguageZoneType() == zone) {
            row->setSelected();
        } else {
            row->setUnSelected();
        }
    }
}

// Goes through the virtual setter, so a derived page can change how a touch marks the rows.
void SelectLanguageDialog::onLanguageSelect(LanguageSelectItem* row) {
    if (row) setLanguageZoneSelected(row->getLanguageZoneType());
}

// On false, zone is left as the caller set it.
bool SelectLanguageDialog::firstSelectedLanguage(LanguageZoneType& zone) const {
    for (LanguageSelectItem* row : m_rows) {
        if (!row->isSelected()) continue;
        zone = row->getLanguageZoneType();
        return true;
    }
    return false;
}

void SelectLanguageDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // A touch reports several phases; acting on the end alone gives one action for one tap.
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (m_titleBar && sender == m_titleBar->getButtonBack()) {
        hideDialog();
        return;
    }
    if (sender != m_confirmButton) return;
    // Just a starting value: it is not sent, because the next line returns when no row is
    // selected.
    LanguageZoneType zone = LanguageZoneEnglish;
    if (!firstSelectedLanguage(zone)) return;
    // The city scene stores the choice, reloads the texts and logs in again.
    GameController::getInstance()->getLogicMessageController()->trigger(LanguageChanged, {static_cast<int>(zone)});
}

VH_REGISTER_SHARED_DIALOG(SelectLanguageDialog, DialogTypes::kSelectLanguage)
