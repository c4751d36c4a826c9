/*
 * Edits one favourite, either new from a map tile or already saved, and sends it to the server.
 * The two prepareShow overloads pick the mode and fill m_favourite, the tabs write the label into
 * it, and saving reads the name from the input field. The mode then decides between the add and
 * the rename request. Both replies arrive in onResponse, which tells them apart by their action.
 * The dialog closes on success only, so what the player typed survives an error.
 */
#include "View/World/FavoriteEditDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Net/AppMessage.h"
#include "Protocol/WorldMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "Util/WorldIds.h"
#include "View/Widget/TabGroup.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/FavoriteDialog.h"
#include "View/World/WorldPlaceText.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "FavoriteEditDialog";
constexpr int64_t kReplyTimeoutMillis = 20000;
constexpr int kInputFontSize = 20;
constexpr float kArrowGap = 10.f;
const char* const kLabelNormal = "TarnholtUI/world_ui/world_ui_favorite_item_label_bg_normal.jpg";
const char* const kLabelSelected = "TarnholtUI/world_ui/world_ui_favorite_item_label_bg_select.jpg";

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }


} // namespace

bool FavoriteEditDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_close = widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    m_save = widgetAt<engine::ui::Button>(root, "btn_save", kOwner);
    m_clear = widgetAt<engine::ui::Button>(root, "btn_clear_input", kOwner);
    m_location = widgetAt<engine::ui::Text>(root, "text_location", kOwner);
    auto* inputHolder = widgetAt<engine::ui::Layout>(root, "panel_input_name", kOwner);
    auto* title = widgetAt<engine::ui::Text>(root, "label_title", kOwner);
    engine::ui::Widget* labels = WidgetLookup::childAt(root, "imageview_labels_bg", kOwner);
    auto* choose = widgetAt<engine::ui::Text>(root, "imageview_labels_bg/label_choose", kOwner);
    engine::ui::Widget* left = WidgetLookup::childAt(root, "imageview_labels_bg/omg_left", kOwner);
    engine::ui::Widget* right = WidgetLookup::childAt(root, "imageview_labels_bg/img_right", kOwner);
    m_input = EditText::create();
    m_tabs = TabGroup::create();
    // One missing widget fails init, so the other methods use the members without checks.
    if (!m_close || !m_save || !m_clear || !m_location || !inputHolder || !title || !labels || !choose || !left ||
        !right || !m_input || !m_tabs) {
        engine::log("FavoriteEditDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_input->setParentRect(inputHolder);
    m_input->setAttr(0, 1, false, kMaxNameLength, EditTextFilterNone, EditTextIMEOptionDefault);
    m_input->setFontSize(kInputFontSize);
    m_tabs->setNormalTexture(kLabelNormal, engine::ui::TextureResType::LOCAL);
    m_tabs->setSelectTexture(kLabelSelected, engine::ui::TextureResType::LOCAL);
    // The order sets the tab indices: favourite 0, friend 1, enemy 2. onTabSwitch and prepareShow
    // turn them into labels 1 to 3, so a button added or moved here needs a change there too.
    for (const char* name : {"btn_label_fav", "btn_label_friend", "btn_label_enemy"}) {
        auto* button = widgetAt<engine::ui::Button>(labels, name, kOwner);
        if (!button) return false;
        m_tabs->addButton(button);
    }
    addChild(m_tabs);
    m_tabs->addSwitchTabEventLisntener(this, &FavoriteEditDialog::onTabSwitch);
    title->setFontStyle(1);
    // Places the arrows at equal distances from the caption, measured from its x position: a
    // caption 100 wide at x 200 puts them at 140 and 260.
    const float half = choose->getSize().width / 2;
    left->setPositionX(choose->getPositionX() - half - kArrowGap);
    right->setPositionX(choose->getPositionX() + half + kArrowGap);
    for (engine::ui::Button* button : {m_close, m_save, m_clear})
        button->addTouchEventListener(this, &FavoriteEditDialog::onButtonClick);
    return true;
}

// Prepares a new favourite. Either pointer may be null: without a grid the type and the tile id
// are 0, and without a city the name comes from the tile type.
void FavoriteEditDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    m_mode = ModeAdd;
    // Starts from a blank entry, so nothing from a place edited earlier ends up in the new one.
    m_favourite = MemWildFavour();
    const int type = grid ? grid->type : 0;
    const int tileId = grid ? WorldIds::checkedTileIdFromGridId(grid->wid, "FavoriteEditDialog") : 0;
    m_location->setText(WorldPlaceText::of(tileId));
    // A tile of type 0 takes the city's name when a city is given; any other tile is named after
    // its type.
    m_input->setText(type == 0 && city ? city->cityName : StringUtil::getTileTypeString(type));
    // The owner is recorded for a city tile, or for another tile whose grid names an owning city.
    // Otherwise uid keeps its default.
    if (city && (type == 0 || (grid && grid->ownercid > 0))) m_favourite.uid = city->uid;
    // Read back from the field rather than from the source text, so the entry holds what the input
    // really contains.
    m_favourite.name = m_input->getStringValue();
    m_favourite.comments = 1;
    // For a new favourite cid holds the tile id, which the save branch checks and sends.
    m_favourite.cid = tileId;
    // Index 0 matches the label 1 set above, so the selected button and the entry agree from the
    // start.
    m_tabs->selectButton(0);
}

// Prepares a saved favourite for renaming. The whole entry is copied, because the request needs
// its id; a null pointer leaves the entry already held.
void FavoriteEditDialog::prepareShow(const MemWildFavour* favourite) {
    m_mode = ModeRename;
    if (favourite) m_favourite = *favourite;
    m_location->setText(WorldPlaceText::of(m_favourite.cid));
    m_input->setText(m_favourite.name);
    // Labels 1 to 3 select buttons 0 to 2. With any other label no button is selected, so the
    // dialog does not claim one the favourite lacks.
    if (m_favourite.comments >= 1 && m_favourite.comments <= 3) {
        m_tabs->selectButton(m_favourite.comments - 1);
    } else {
        m_tabs->noneSelectAllButtons();
    }
}

// Turns a button index into a label one higher: 0 gives 1 and 1 gives 2. Any other index is
// treated as the third button and gives 3.
void FavoriteEditDialog::onTabSwitch(TabGroup*, int, int newIndex) {
    if (newIndex == 0) {
        m_favourite.comments = 1;
    } else if (newIndex == 1) {
        m_favourite.comments = 2;
    } else {
        // Selects the third button only if it is not selected yet, which avoids a needless second
        // switch.
        if (m_tabs->getSelectedIndex() != 2) m_tabs->selectButton(2);
        m_favourite.comments = 3;
    }
}

void FavoriteEditDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_clear) {
        // Empties the field alone; the name in m_favourite changes when the player saves.
        m_input->setText("");
    } else if (sender == m_save) {
        // The field is read at this point because typing does not update m_favourite by itself.
        m_favourite.name = m_input->getStringValue();
        const std::string comment = FavoriteDialog::getTabComment(m_favourite.comments);
        GameController* controller = GameController::getInstance();
        if (m_mode == ModeAdd) {
            // Only adding depends on the tile, so only this branch checks it. A tile off the map
            // sends nothing and leaves the dialog open; renaming goes by the favourite's id
            // instead.
            if (!WorldIds::isValidTileId(m_favourite.cid)) {
                engine::log("FavoriteEditDialog: tile id %d is off the map; not added", m_favourite.cid);
                return;
            }
            controller->addResponseEventListener("World", "addFavourites", this, &FavoriteEditDialog::onResponse, true,
                                                 kReplyTimeoutMillis);
            ServiceHooks::sendRequest(
                std::make_shared<Protocol::World::AddFavouritesRequest>(m_favourite.cid, m_favourite.name, comment));
        } else {
            controller->addResponseEventListener("World", "setFavouritesName", this, &FavoriteEditDialog::onResponse,
                                                 true, kReplyTimeoutMillis);
            ServiceHooks::sendRequest(
                std::make_shared<Protocol::World::SetFavouritesNameRequest>(m_favourite.id, m_favourite.name, comment));
        }
    }
}

void FavoriteEditDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    // Fetched before hideDialog, and nothing after that call uses this dialog's members. Keep it
    // so when adding steps.
    ViewController* view = ViewController::getInstance();
    if (message->getAction() == "addFavourites") {
        ServiceHooks::showToast(1, text("world_favorite_add_successfully"));
        hideDialog();
        // Opens the list so the player sees the new entry. A list that is already open is left
        // alone; it reloads by itself on the FavouriteAdded trigger.
        if (!view->getDialogOf<FavoriteDialog>(FavoriteDialog::kDialogType)) {
            if (FavoriteDialog* list = FavoriteDialog::create()) {
                view->showDialog(list);
                list->prepareShow(false);
            }
        }
    } else if (message->getAction() == "setFavouritesName") {
        ServiceHooks::showToast(1, text("world_favorite_change_successfully"));
        hideDialog();
    }
}

// The shared form is needed because this dialog type does not belong to this class alone.
VH_REGISTER_SHARED_DIALOG(FavoriteEditDialog, FavoriteEditDialog::kDialogType)
