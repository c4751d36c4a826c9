/*
 * Loads the saved places and shows the part of them that belongs to the chosen tab. prepareShow
 * sends the request, onResponse stores the full lists through loadFavItems, and switchToTab
 * filters them into the shown lists and redraws the rows. Changing tabs works on the stored lists
 * alone, without a new request. Triggers for an added, deleted or renamed favourite start a new
 * load, which keeps the current tab. The row count and onItemShow both rely on the shown cities
 * coming before the shown favourites.
 */
#include "View/World/FavoriteDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Protocol/WorldMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/TypedNumber.h"
#include "Core/Layout/UISoundButton.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/BaseFavoriteItem.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {
const char* const kOwner = "FavoriteDialog";
constexpr int64_t kReplyTimeoutMillis = 20000;
std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

int FavoriteDialog::getCommentTab(const std::string& comment) { return TypedNumber::read(comment, 0x7fffffff); }

bool FavoriteDialog::init() {
    if (!initWithSlideDirection(SlideFromTop, kDefaultDuration)) return false;
    // The backdrop is optional: without it the dialog still opens.
    if (CommonDialogBack* back = CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, 1280))
        addChild(back);
    // Added after the backdrop, so the content is drawn on top of it.
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_count = widgetAt<engine::ui::Text>(root, "imageview_percent_bg/text_percent", kOwner);
    engine::ui::Widget* content = WidgetLookup::childAt(root, "panel_content", kOwner);
    m_tabs = General4TabGroup::create();
    m_titleBar = GeneralTitleBar::create();
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.2f, 0.f, DAVListStickTop);
    BaseFavoriteItem* model = BaseFavoriteItem::create();
    // Checked together before anything is wired up, so the later methods can use these pointers
    // without testing them.
    if (!m_count || !content || !m_tabs || !m_titleBar || !m_list || !model) {
        engine::log("FavoriteDialog: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    m_tabs->setText(text("world_favorite_txt_all"), text("world_favorite_txt_favorite"),
                    text("world_favorite_txt_friend"), text("world_favorite_txt_enemy"));
    // Moves the tabs down from the dialog's top by their own height: a dialog 1000 high with tabs
    // 80 high puts them at y 920.
    m_tabs->setPositionY(getSize().height - m_tabs->getSize().height);
    m_tabs->addSwitchTabEventLisntener(this, &FavoriteDialog::onTabSwitch);
    addChild(m_tabs);
    m_titleBar->setText(text("world_favorite_txt_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &FavoriteDialog::onButtonClick);
    addChild(m_titleBar);
    m_list->setItemModel(model);
    m_list->setSize(content->getSize());
    if (m_list->getEmptyPanel()) m_list->getEmptyPanel()->setStyle(EmptyListViewPanelStyleLight);
    m_list->addItemShowEventListener(this, &FavoriteDialog::onItemShow);
    content->addChild(m_list);
    return true;
}

void FavoriteDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {FavouriteAdded, FavouriteDeleted, FavouriteRenamed})
        bus->regTrigger(event, this, &FavoriteDialog::onTrigger);
}

// Undoes the registrations of onEnter and prepareShow, so that a late trigger or reply does not
// call a dialog that has left the scene.
void FavoriteDialog::onExit() {
    // Asking first avoids creating the controller again when the dialog goes away after it, as
    // during shutdown.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
    SlideDialog::onExit();
}

// Only the value 1 turns choose mode on; any other number opens the plain list.
void FavoriteDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt(DialogTypes::kFavoriteChooseModeKey) == 1);
}

void FavoriteDialog::prepareShow(bool chooseMode) {
    m_chooseMode = chooseMode;
    GameController::getInstance()->addResponseEventListener("World", "getFavouritesList", this,
                                                            &FavoriteDialog::onResponse, true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::World::GetFavouritesListRequest>());
    m_list->setEmptyPanelEnabled(false);
}

// A failed request leaves the stored lists, the rows and the count as they were. The cast also
// gives null for a null message, so that case is treated as a failure.
void FavoriteDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* reply = dynamic_cast<Protocol::World::GetFavouritesListResponse*>(message.get());
    if (!isError && reply) {
        std::vector<MemMyCityFavour> cities;
        std::vector<MemWildFavour> favourites;
        for (const auto& city : reply->cityList)
            if (city) cities.push_back(*city);
        for (const auto& favourite : reply->favourList)
            if (favourite) favourites.push_back(*favourite);
        loadFavItems(cities, favourites);
        // Only favourites count against the maximum, not the player's cities: 12 favourites with a
        // limit of 50 read 12/50, whichever tab is open.
        m_count->setText(std::to_string(m_favourites.size()) + "/" + std::to_string(reply->maxCount));
        // Filters the new data for the tab that was open before, so a reload does not throw the
        // player back to the first tab.
        switchToTab(static_cast<FavoriteTabIndex>(m_tab));
    }
    // Reached after a failure too, so the list can show its empty panel instead of staying blank.
    m_list->setEmptyPanelEnabled(true);
}

// Replaces the full lists only. The rows do not change until switchToTab filters them again.
void FavoriteDialog::loadFavItems(const std::vector<MemMyCityFavour>& cities,
                                  const std::vector<MemWildFavour>& favourites) {
    m_cities = cities;
    m_favourites = favourites;
}

void FavoriteDialog::onTabSwitch(TabGroup*, int, int newIndex) {
    if (newIndex >= FavoriteTabAll && newIndex <= FavoriteTabEnemy) switchToTab(static_cast<FavoriteTabIndex>(newIndex));
}

// Rebuilds the shown lists from the full ones. With labels 1, 3, 1 the favourite tab shows two
// entries, the friend tab none and the first tab all three.
void FavoriteDialog::switchToTab(FavoriteTabIndex tab) {
    m_shownCities.clear();
    m_shownFavourites.clear();
    // Cities carry no label, so they appear on the first tab alone, without the one the player is
    // in now.
    if (tab == FavoriteTabAll) {
        const int current = DataManager::getInstance()->getCurrentCityId();
        for (const MemMyCityFavour& city : m_cities)
            if (city.cid != current) m_shownCities.push_back(city);
    }
    for (const MemWildFavour& favourite : m_favourites)
        if (tab == FavoriteTabAll || favourite.comments == tab) m_shownFavourites.push_back(favourite);
    // Comes after both shown lists are filled, since it takes the row count from them.
    refreshItems();
    m_tab = tab;
    // Brings the tab buttons in line when the switch came from code, such as a reload. If the
    // button is already selected, it is not selected a second time.
    if (m_tabs->getSelectedIndex() != tab) m_tabs->selectButton(tab);
}

// Adds or drops rows at the end until the count fits, then redraws every row, because a row that
// stays may now stand for another entry. Going from 5 entries to 3 removes two rows and refreshes
// the other three.
void FavoriteDialog::refreshItems() {
    const int count = static_cast<int>(m_shownCities.size() + m_shownFavourites.size());
    while (m_list->getItemCount() < count) m_list->pushBackItem();
    while (m_list->getItemCount() > count) m_list->removeLastItem();
    for (int i = 0; i < count; ++i) m_list->forceRefreshItem(i);
}

// Rows run through the cities first and the favourites after them. With 2 cities and 3 favourites,
// index 1 is the second city, index 2 the first favourite and index 4 the last; index 5 matches
// nothing and the row is left alone.
void FavoriteDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<BaseFavoriteItem*>(widget);
    if (!row || index < 0) return;
    const std::size_t i = static_cast<std::size_t>(index);
    if (i < m_shownCities.size()) {
        row->prepareShow(&m_shownCities[i], m_chooseMode);
    } else if (i - m_shownCities.size() < m_shownFavourites.size()) {
        row->prepareShow(&m_shownFavourites[i - m_shownCities.size()], m_chooseMode);
    }
}

void FavoriteDialog::onTrigger(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == FavouriteAdded || event == FavouriteDeleted || event == FavouriteRenamed) prepareShow(false);
}

void FavoriteDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(FavoriteDialog, FavoriteDialog::kDialogType)
