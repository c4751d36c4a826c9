/*
 * Shows one stationed troop as a list row and passes its button clicks on to the open field
 * dialog. prepareShow copies the troop, so a later click acts on the troop the row was last filled
 * with. Which buttons are enabled depends on three things: whether the field is the player's,
 * whether the troop is, and whether it is the one gathering.
 */
#include "View/World/FieldTroopItem.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "View/World/FieldTileInfoDialog.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
const char* const kButtons[] = {"btn_kickback", "btn_callback", "btn_view"};
const char* const kLabels[] = {"text_hero_name", "text_user_name", "text_source_location"};
const char* const kWidgets[] = {"pnl_gather", "imageview_bg", "imageview_alliance"};
} // namespace

bool FieldTroopItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    for (const char* name : kButtons) {
        auto* button = child<engine::ui::Button>(name);
        if (!button) return false;
        button->addTouchEventListener(this, &FieldTroopItem::onButtonClick);
    }
    // Every name that prepareShow looks up is tested here, which lets it use the results without
    // checks.
    for (const char* name : kLabels)
        if (!child<engine::ui::Text>(name)) return false;
    for (const char* name : kWidgets)
        if (!child<engine::ui::Widget>(name)) return false;
    return true;
}

engine::ui::Button* FieldTroopItem::getButton(const char* name) { return child<engine::ui::Button>(name); }

engine::ui::Text* FieldTroopItem::getLabel(const char* name) { return child<engine::ui::Text>(name); }

void FieldTroopItem::prepareShow(int index, int gatherTroopId, bool ownField, const MemReportTroop* troop) {
    if (!troop) return;
    m_index = index;
    m_troop = *troop;
    m_gatherTroopId = gatherTroopId;
    const MemTroop& t = m_troop.troop;
    getLabel("text_hero_name")->setText(t.heroname.empty() ? std::string("--") : t.heroname);
    getLabel("text_user_name")->setText(m_troop.username);
    // The home tile id packs both coordinates as y * 1000 + x, so 123045 is shown as (45,123).
    getLabel("text_source_location")
        ->setText("(" + std::to_string(t.cid % 1000) + "," + std::to_string(t.cid / 1000) + ")");
    const bool ownTroop = t.uid == DataManager::getInstance()->getCity()->uid;
    engine::ui::Widget* alliance = getWidget("imageview_alliance");
    engine::ui::Button* kickback = getButton("btn_kickback");
    engine::ui::Button* callback = getButton("btn_callback");
    // The gathering troop can be neither called nor kicked back from its row; it shows the gather
    // panel instead.
    if (t.id == gatherTroopId) {
        callback->setEnabled(false);
        kickback->setEnabled(false);
        getWidget("pnl_gather")->setEnabled(true);
        alliance->setEnabled(ownField && !ownTroop);
        return;
    }
    getWidget("pnl_gather")->setEnabled(false);
    alliance->setEnabled(ownField && !ownTroop);
    // At most one of the two is enabled: kick back for another player's troop, call back for the
    // player's own. On a field that is not the player's, both stay off.
    kickback->setEnabled(ownField && !ownTroop);
    callback->setEnabled(ownField && ownTroop);
}

void FieldTroopItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    auto* dialog = ViewController::getInstance()->getDialogOf<FieldTileInfoDialog>(FieldTileInfoDialog::kDialogType);
    if (!dialog) return;
    const std::string name = widget->getName();
    if (name == "btn_kickback" || name == "btn_callback") {
        // Both buttons lead to the same method, which chooses the request by comparing the troop's
        // uid with the player's.
        dialog->kickBackTroop(m_troop);
    } else if (name == "btn_view") {
        dialog->viewTroop(m_troop.troop.id == m_gatherTroopId, m_troop);
    }
}
