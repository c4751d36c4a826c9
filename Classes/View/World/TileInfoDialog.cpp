/*
 * Picks the popup class for a tapped tile, loads its layout and keeps a shown city's war flag
 * current. A popup is created first and receives its records later through prepareShow, so
 * everything built on m_grid and m_city waits for that call. Popups that opt in through followWars
 * are registered on the message bus from onEnter to onExit, and a war event ends in the
 * onWarFlagChanged hook.
 */
#include "View/World/TileInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/WorldIds.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "View/World/AdvanceCityTileInfoDialog.h"
#include "View/World/CityTileInfoDialog.h"
#include "View/World/WildTileInfoDialog.h"

namespace {
constexpr int kGridCity = 0;
constexpr int kPlayerCity = 0;
constexpr int kWarDeclared = 0;
constexpr int kWarEntered = 1;
// These two are written to the city's flag, while the two states above arrive in the event. The
// numbers don't run in step: state 0 becomes flag 8 and state 1 becomes flag 6.
constexpr int kFlagWarEntered = 6;
constexpr int kFlagWarDeclared = 8;
} // namespace

// The grid type is tested before the city, so a wild tile gets its own popup even when a city
// record comes along. A city tile without a record falls through to the player city popup.
TileInfoDialog* TileInfoDialog::create(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    if (!grid) return create();
    if (grid->type != kGridCity) return WildTileInfoDialog::create();
    if (city && city->type != kPlayerCity) return AdvanceCityTileInfoDialog::create();
    return CityTileInfoDialog::create();
}

// A null grid keeps the previous grid copy, but a null city drops the old one, so a city shown
// earlier can't linger on another tile.
void TileInfoDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    if (grid) m_grid = *grid;
    if (city) {
        m_city = std::make_unique<MemWorldCityInfo>(*city);
    } else {
        m_city.reset();
    }
}

void TileInfoDialog::onResponse(bool, std::shared_ptr<AppMessage>) {}

void TileInfoDialog::onButtonClick(engine::Ref*, engine::ui::TouchEventType) {}

int TileInfoDialog::getTileId() const { return WorldIds::checkedTileIdFromGridId(m_grid.wid, m_owner); }

engine::ui::Widget* TileInfoDialog::addTileLayout(const std::string& file, const char* const* buttons,
                                                  std::size_t buttonCount, const char* const* labels,
                                                  std::size_t labelCount, const char* owner) {
    // Only the pointer is kept, so the owner text must outlive the popup; a string literal does.
    m_owner = owner;
    m_root = loadLayout(file);
    if (!m_root) return nullptr;
    addChild(m_root);
    for (std::size_t i = 0; i < buttonCount; ++i) {
        auto* button = WidgetLookup::widgetAt<engine::ui::Button>(m_root, buttons[i], owner);
        // The layout is already attached here and earlier buttons are wired; a null result undoes
        // neither.
        if (!button) return nullptr;
        button->addTouchEventListener(this, &TileInfoDialog::onButtonClick);
    }
    for (std::size_t i = 0; i < labelCount; ++i)
        if (!WidgetLookup::widgetAt<engine::ui::Text>(m_root, labels[i], owner)) return nullptr;
    return m_root;
}

engine::ui::Button* TileInfoDialog::getButton(const std::string& name) const {
    return m_root ? dynamic_cast<engine::ui::Button*>(WidgetLookup::childAt(m_root, name, m_owner)) : nullptr;
}

engine::ui::Text* TileInfoDialog::getLabel(const std::string& name) const {
    return m_root ? dynamic_cast<engine::ui::Text*>(WidgetLookup::childAt(m_root, name, m_owner)) : nullptr;
}

// The flag is read on entering, so followWars has to be called before the popup goes on screen.
void TileInfoDialog::onEnter() {
    PopupDialog::onEnter();
    if (m_followsWars)
        GameController::getInstance()->getLogicMessageController()->regTrigger(WarDeclared, this,
                                                                               &TileInfoDialog::onTriggerEvent);
}

void TileInfoDialog::onExit() {
    // hasInstance comes first because the popup may leave the screen after the controller is gone.
    if (m_followsWars && GameController::hasInstance())
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
    PopupDialog::onExit();
}

void TileInfoDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // Without a city record, or for the user's own city, the event changes nothing.
    if (event != WarDeclared || !m_city || m_city->uid == DataManager::getInstance()->getUser()->uid) return;
    const int state = args.getInt(2);
    if (state == kWarDeclared) {
        m_city->flag = kFlagWarDeclared;
    } else if (state == kWarEntered) {
        m_city->flag = kFlagWarEntered;
    } else {
        // Any other state leaves the flag alone and skips the redraw hook.
        return;
    }
    onWarFlagChanged();
}

VH_REGISTER_SHARED_DIALOG(TileInfoDialog, TileInfoDialog::kDialogType)
