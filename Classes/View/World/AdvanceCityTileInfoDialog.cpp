/*
 * Adds a description, a region text and a region button to the city tile dialog, chosen by the
 * city's type. init fails if one of its widgets is missing, which lets the later methods use them
 * without null tests. prepareShow runs the base first and then fills the texts from m_city. A
 * finished tap on the region button closes the dialog and triggers ShowGovernRegion with the
 * city's id and type; other senders go to the base.
 */
#include "View/World/AdvanceCityTileInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Service/LogicMessageController.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/GovernRegionButton.h"
#include "base/Log.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {
const char* const kOwner = "AdvanceCityTileInfoDialog";
std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

bool AdvanceCityTileInfoDialog::init() {
    if (!CityTileInfoDialog::init()) return false;
    m_description = widgetAt<engine::ui::Text>(m_root, "pnl_description/text_description", kOwner);
    m_regionTitle = widgetAt<engine::ui::Text>(m_root, "pnl_description/text_title_region", kOwner);
    m_region = widgetAt<engine::ui::Text>(m_root, "pnl_description/text_region", kOwner);
    engine::ui::Widget* holder = WidgetLookup::childAt(m_root, "pnl_description/pnl_btn_region", kOwner);
    m_regionButton = GovernRegionButton::create();
    // The lookups all run before this test, so the log names each missing widget and not just the
    // first.
    if (!m_description || !m_regionTitle || !m_region || !holder || !m_regionButton) {
        engine::log("AdvanceCityTileInfoDialog: layout %s lacks its widgets", kNpcLayoutFile);
        return false;
    }
    const engine::Size size = m_regionButton->getSize();
    m_regionButton->setPosition(engine::Point(size.width / 2, size.height / 2));
    m_regionButton->setTouchEnabled(true);
    m_regionButton->addTouchEventListener(this, &AdvanceCityTileInfoDialog::onButtonClick);
    holder->addChild(m_regionButton);
    return true;
}

void AdvanceCityTileInfoDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    // The base call has to come first: the type and name below are read from m_city, which this
    // method does not set itself.
    CityTileInfoDialog::prepareShow(grid, city);
    const int type = m_city->type;
    if (type == 1) {
        m_description->setText(text("world_city_txt_county_description"));
        m_region->setText("10*10");
    } else if (type == 2) {
        m_description->setText(text("world_city_txt_shire_description"));
        m_region->setText("50*50");
    } else if (type == 3) {
        m_description->setText(text("world_city_txt_province_description"));
        // Type 3 shows the city's own name as its region, where types 1 and 2 show a fixed size
        // and type 4 a localized text.
        m_region->setText(m_city->cityName);
    } else if (type == 4) {
        m_description->setText(text("world_city_txt_capital_description"));
        m_region->setText(text("world_city_txt_capital_govern_region"));
    }
    // Set on each call in both directions, so a button disabled for a type 3 or 4 city is enabled
    // again when a type 1 or 2 city follows.
    m_regionButton->setEnabled(type == 1 || type == 2);
}

void AdvanceCityTileInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // The base's buttons may close this dialog: nothing of it is read after they ran.
    if (sender != m_regionButton) return CityTileInfoDialog::onButtonClick(sender, type);
    // Only the end of a touch counts, so one tap triggers once and not on its earlier phases as
    // well.
    if (type != engine::ui::TouchEventType::ENDED || !m_city) return;
    // The id and type are copied out before hideDialog, so the trigger needs nothing from the
    // dialog or m_city once it is closed.
    const int cityId = m_city->cid;
    const int cityType = m_city->type;
    hideDialog();
    GameController::getInstance()->getLogicMessageController()->trigger(ShowGovernRegion, {cityId, cityType});
}

VH_REGISTER_SHARED_DIALOG(AdvanceCityTileInfoDialog, TileInfoDialog::kDialogType)
