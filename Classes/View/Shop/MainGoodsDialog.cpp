/*
 * Runs the goods screen, with a shop tab and an own-goods tab over a shared row of catalogs.
 * switchTo records the chosen page and sends the request for it; onResponse copies the reply into
 * one of three lists and showRows fits the list view to it, while onItemShow fills each row from
 * that data. Owned numbers for shop offers arrive in a second reply. Purchases and uses come in as
 * logic triggers and change single rows. Since replies are read against m_tab and m_catalog, those
 * two fields must be set before a request leaves.
 */
#include "View/Shop/MainGoodsDialog.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Protocol/UserMessages.h"
#include "Service/GoodsUtil.h"
#include "Service/HandlerHooks.h"
#include "Service/LogicMessageController.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Shop/ChangeUserNameDialog.h"
#include "View/Shop/MainGoodsItem.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/ScreenRequests.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {
const char* const kOwner = "MainGoodsDialog";
constexpr float kWidth = 720.f;
constexpr float kHeight = 1060.f;
constexpr float kOffsetY = 220.f;
constexpr float kCatalogFontSize = 24.f;
constexpr int kTreasureGoodsType = 4;
constexpr int kTutorialGuideType = 1;
constexpr const char* kTabNormal = "TarnholtUI/goods_ui/goods_ui_tab_secondary_normal.png";
constexpr const char* kTabSelect = "TarnholtUI/goods_ui/goods_ui_tab_secondary_select.png";
constexpr const char* kTabSound = "music/click_tab_second.ogg";
constexpr const char* kMineBack = "TarnholtUI/goods_ui/goods_ui_mine_back.jpg";
constexpr const char* kShopBack = "TarnholtUI/goods_ui/goods_ui_shop_back.jpg";
constexpr const char* kCatalogButtons[MainGoodsDialog::kCatalogCount] = {
    "btn_miscs", "btn_boost", "btn_resource", "btn_war", "btn_hero", "btn_treasure", "btn_quest"};
// Indexed by catalog, in the order of the buttons above. The last two values are swapped: position
// 4, the hero button, asks for type 5, and position 5, the treasure button, for type 4. The quest
// button has no entry.
constexpr int kCatalogGoodsTypes[] = {0, 1, 2, 3, 5, 4};

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
void signal(const char* name) { HandlerHooks::guideSignal(name); }

engine::FontDefinition catalogFont(const engine::Color3B& colour) {
    engine::FontDefinition font;
    font.fontSize = kCatalogFontSize;
    font.alignment = engine::TextHAlignment::CENTER;
    font.vertAlignment = engine::TextVAlignment::CENTER;
    font.fontFillColor = colour;
    return font;
}

// These three tests exclude one another, so an offer lands in one group at most. A hot offer
// priced 80 with an original price of 100 and a buycnt of 3 counts as discounted only.
bool isDiscounted(const MemShopInfo& offer) { return offer.price != offer.oriPrice; }
bool isHot(const MemShopInfo& offer) { return offer.hot && !isDiscounted(offer); }
bool isLimited(const MemShopInfo& offer) { return offer.buycnt > 0 && !offer.hot && !isDiscounted(offer); }
} // namespace

int MainGoodsDialog::toGoodsCatalogType(int catalog) {
    if (catalog < 0) return kCatalogGoodsTypes[0];
    // The table ends at the treasure catalog, so anything beyond it has to be caught before the
    // lookup. Quest goods are loaded by their own request and don't depend on this value.
    if (catalog > GoodsCatalogTreasure) return 1;
    return kCatalogGoodsTypes[catalog];
}

// Null entries are skipped and the first match wins. The result points to a record that still
// belongs to the caller's side, and is null when the id is not there.
MemGood* MainGoodsDialog::findMemGoodByGid(const std::vector<MemGood*>& goods, int gid) {
    for (MemGood* entry : goods)
        if (entry && entry->gid == gid) return entry;
    return nullptr;
}

bool MainGoodsDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    setSize(engine::Size(kWidth, kHeight));
    engine::ui::Widget* layout = BuildingDialogUtil::addLayout(this, kLayoutFile);
    if (!layout) return false;
    setPosition(engine::Point(0.f, kOffsetY));
    m_background = BuildingDialogUtil::widgetAt<engine::ui::ImageView>(layout, "imageview_discount");
    m_catalogPanel = BuildingDialogUtil::childAt(layout, "panel_goods_catalog");
    engine::ui::Widget* listPanel = BuildingDialogUtil::childAt(layout, "panel_goods");
    m_titleBar = GeneralTitleBar::create();
    m_tabBar = General2TabGroup::create();
    m_catalogBar = TabGroup::create();
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    if (!BuildingDialogUtil::foundAll(kOwner, kLayoutFile,
                                      {m_background, m_catalogPanel, listPanel, m_titleBar, m_tabBar, m_catalogBar,
                                       m_list}))
        return false;

    addChild(m_titleBar);
    m_titleBar->setText(text("goods_title"));
    m_titleBar->toggleInAppPurchaseBtn(true);
    // The bar stands on the screen, the dialog 220 above its bottom.
    m_titleBar->setPositionY(m_titleBar->getPositionY() - kOffsetY);

    addChild(m_tabBar);
    m_tabBar->addSwitchTabEventLisntener(this, &MainGoodsDialog::onTabSwitch);
    m_tabBar->setText(text("goods_txt_shop"), text("goods_txt_mine"));

    addChild(m_catalogBar);
    m_catalogBar->setNormalTexture(kTabNormal, engine::ui::TextureResType::LOCAL);
    m_catalogBar->setSelectTexture(kTabSelect, engine::ui::TextureResType::LOCAL);
    m_catalogBar->setNormalFont(catalogFont(engine::Color3B(171, 154, 138)));
    m_catalogBar->setSelectFont(catalogFont(engine::Color3B(202, 228, 181)));
    // Buttons are added in catalog order, because onTabSwitch takes the index of a button as the
    // catalog number.
    for (const char* name : kCatalogButtons) {
        auto* button = BuildingDialogUtil::widgetAt<engine::ui::Button>(m_catalogPanel, name);
        if (!button) return false;
        m_catalogBar->addButton(button);
        if (auto* sounding = dynamic_cast<UISoundButton*>(button)) sounding->setClickSound(kTabSound);
    }
    m_catalogBar->addSwitchTabEventLisntener(this, &MainGoodsDialog::onTabSwitch);

    m_list->setSize(listPanel->getSize());
    listPanel->addChild(m_list);
    m_list->addItemShowEventListener(this, &MainGoodsDialog::onItemShow);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleLight);
        empty->setContentOnly(text("game_txt_listview_empty"));
    }

    m_titleBar->getButtonBack()->addTouchEventListener(this, &MainGoodsDialog::onButtonClick);
    m_jumpToTop = false;
    m_boxSeen = false;
    // hasInstance is asked first, so getInstance is reached only when a guide manager exists. The
    // answer is kept from init, so onHideDidEnd still knows that the screen was opened in the
    // tutorial even if the guide has moved on.
    m_tutorial = GuideManager::hasInstance() && GuideManager::getInstance()->isGuideState() &&
                 GuideManager::getInstance()->getGuideType() == kTutorialGuideType;
    return true;
}

void MainGoodsDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {GoodsBought, GoodsUsed, UserNameChanged, CityNameChanged})
        bus->regTrigger(event, this, &MainGoodsDialog::onTriggerEvent);
}

void MainGoodsDialog::onExit() {
    SlideDialog::onExit();
    signal("close_good_dialog");
}

void MainGoodsDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    signal("open_good_dialog");
}

void MainGoodsDialog::onHideDidEnd() {
    SlideDialog::onHideDidEnd();
    // After the tutorial visit, a player who has not renamed yet is offered the free rename. It
    // waits for the end of hiding, so the two dialogs don't overlap.
    if (!m_tutorial || DataManager::getInstance()->getUserRenamed()) return;
    ChangeUserNameDialog* rename = ChangeUserNameDialog::create();
    if (!rename) return;
    ViewController::getInstance()->showDialog(rename);
    rename->prepareShow();
}

void MainGoodsDialog::prepareShowWith(const BundleData& args) { prepareShow(args.getInt("tab"), args.getInt("catalog")); }

void MainGoodsDialog::prepareShow(int tab, int catalog) {
    prepareShowDiscountBar();
    switchTo(tab, catalog);
}

void MainGoodsDialog::prepareShowDiscountBar() {
    ScreenRequests::ask(this, std::make_shared<Protocol::User::GetPayInfoRequest>(), &MainGoodsDialog::onResponse);
}

void MainGoodsDialog::askOwnGoods(int goodsType, bool overlay) {
    // The listener is registered before the request goes out. Callers pass true for overlay when
    // the reply is to rebuild a page of own goods, and false when it only adds owned numbers to
    // offers that are already listed.
    GameController::getInstance()->addResponseEventListener("User", "loadUserGoodsByType", this,
                                                            &MainGoodsDialog::onResponse, overlay,
                                                            ScreenRequests::kReplyTimeoutMillis);
    BuildingDialogUtil::send(std::make_shared<Protocol::User::LoadUserGoodsByTypeRequest>(goodsType));
}

void MainGoodsDialog::switchTo(int tab, int catalog) {
    m_list->stopScroll();
    // The jump is only noted here, because the rows of the new page don't exist until the reply
    // arrives; jumpToTopIfAsked carries it out then.
    m_jumpToTop = true;
    // The own goods have no miscellaneous catalog, the shop no quest catalog.
    if (tab == GoodsTabMine && catalog == GoodsCatalogMiscellaneous) catalog = GoodsCatalogBoost;
    if (tab == GoodsTabShop && catalog == GoodsCatalogQuest) catalog = GoodsCatalogMiscellaneous;
    // The corrected values are stored before anything is asked, as onResponse uses them to decide
    // what a reply means.
    m_tab = tab;
    m_catalog = catalog;
    m_tabBar->selectButton(tab);
    m_catalogBar->selectButton(catalog);
    const bool shop = tab == GoodsTabShop;
    BuildingDialogUtil::setActive(m_catalogBar->getButtonAt(GoodsCatalogMiscellaneous), shop);
    BuildingDialogUtil::setActive(m_catalogBar->getButtonAt(GoodsCatalogQuest), !shop);
    // The note for an empty list stays off while the request is under way, otherwise it would show
    // before the answer is known. showRows turns it on again.
    m_list->setEmptyPanelEnabled(false);
    if (!shop) {
        m_background->loadTexture(kMineBack);
        // Quest things are records of another type than goods, so they have a request and a row
        // class of their own.
        if (catalog == GoodsCatalogQuest)
            ScreenRequests::ask(this, std::make_shared<Protocol::User::LoadUserTaskGoodsRequest>(),
                                &MainGoodsDialog::onResponse);
        else
            askOwnGoods(toGoodsCatalogType(catalog), true);
        return;
    }
    m_background->loadTexture(kShopBack);
    ScreenRequests::ask(this, std::make_shared<Protocol::Shop::GetShopInfoByTypeRequest>(toGoodsCatalogType(catalog)),
                        &MainGoodsDialog::onResponse);
}

void MainGoodsDialog::onTabSwitch(TabGroup* sender, int, int newIndex) {
    if (sender == m_tabBar) {
        if (newIndex == GoodsTabMine) {
            signal("touch_my_goods_tab_button");
            // Changing the tab keeps the catalog; switchTo replaces it where the other tab doesn't
            // offer it.
            switchTo(GoodsTabMine, m_catalog);
        } else if (newIndex == GoodsTabShop) {
            switchTo(GoodsTabShop, m_catalog);
        }
    } else if (sender == m_catalogBar) {
        if (newIndex == GoodsCatalogTreasure) signal("touch_box_good_sub_tab_button");
        // The range test keeps an index that belongs to no button away from switchTo.
        if (newIndex >= 0 && newIndex < kCatalogCount) switchTo(m_tab, newIndex);
    }
}

// Fits the list to count rows of one class. The data must be replaced before the call, because
// refreshed rows are filled from it. Going from 5 rows to 3 refreshes rows 0 to 2 and removes two;
// going from 3 to 5 refreshes three and adds two.
template <class Row> void MainGoodsDialog::showRows(int count) {
    // The item model tells which row class the list holds now. When the class changes, the old
    // rows can't show the new records and all of them go.
    if (!dynamic_cast<Row*>(m_list->getItemModel())) {
        m_list->removeAllItems();
        if (Row* model = Row::create()) m_list->setItemModel(model);
    }
    m_list->setEmptyPanelEnabled(true);
    // The rows there are stay and are refreshed; only the difference is added or removed.
    for (int i = 0; i < count; ++i) {
        if (i < m_list->getItemCount()) m_list->forceRefreshItem(i);
        else m_list->pushBackItem();
    }
    while (m_list->getItemCount() > count) m_list->removeLastItem();
    jumpToTopIfAsked();
}

void MainGoodsDialog::jumpToTopIfAsked() {
    // The flag is cleared after one jump, so later refreshes of the same page leave the player's
    // scroll position alone.
    if (!m_jumpToTop) return;
    m_list->jumpToTop();
    m_jumpToTop = false;
}

void MainGoodsDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // The class of the row decides which list it reads. An index past the end of that list leaves
    // the row as it was.
    if (auto* thing = dynamic_cast<MainSelfThingItem*>(row)) {
        if (at < m_things.size()) thing->prepareShow(&m_things[at]);
    } else if (auto* own = dynamic_cast<MainSelfGoodsItem*>(row)) {
        if (at < m_goods.size()) own->prepareShow(&m_goods[at]);
    } else if (auto* offer = dynamic_cast<MainShopGoodsItem*>(row)) {
        if (at >= m_shop.size()) return;
        // The row gets the address of a local copy, which is valid only for the length of this
        // call.
        const MemShopInfo copy = m_shop[at].info;
        offer->prepareShow(&copy, m_catalog);
        offer->setOwnCount(m_shop[at].ownCount);
    }
}

void MainGoodsDialog::refreshDatasWithGoods(const std::vector<MemGood>& goods) {
    // Each of the three refresh methods empties the other two lists, so only the data of the page
    // on show is filled. onTriggerEvent depends on this when it uses a position in m_goods or
    // m_shop as a row number.
    m_things.clear();
    m_shop.clear();
    m_goods = goods;
}

void MainGoodsDialog::refreshDatasWithThings(const std::vector<MemThing>& things) {
    m_goods.clear();
    m_shop.clear();
    m_things = things;
}

void MainGoodsDialog::refreshDatasWithShopInfos(const std::vector<MemShopInfo>& offers) {
    m_goods.clear();
    m_things.clear();
    m_shop.clear();
    // The other catalogs keep the order of the server. The owned number starts at 0 and is filled
    // in by takeOwnCounts when the second reply comes.
    if (m_catalog != GoodsCatalogMiscellaneous) {
        for (const MemShopInfo& offer : offers) m_shop.push_back({offer, 0});
        return;
    }
    // Discounted first, then hot, then limited; an offer that is none of these is not shown here.
    for (bool (*kind)(const MemShopInfo&) : {&isDiscounted, &isHot, &isLimited})
        for (const MemShopInfo& offer : offers)
            if (kind(offer)) m_shop.push_back({offer, 0});
}

void MainGoodsDialog::refreshAllRows() {
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

void MainGoodsDialog::takeOwnCounts(const std::vector<const MemGood*>& goods) {
    // The first own record of each goods id, looked up per offer: a search per offer would be
    // quadratic in two server lists.
    std::unordered_map<int, int> ownCounts;
    // emplace leaves an id alone that is already present: records of id 7 with counts 3 and then 9
    // give 3. Null entries are passed over.
    for (const MemGood* own : goods)
        if (own) ownCounts.emplace(own->gid, own->count);
    for (ShopInfoHolder& entry : m_shop) {
        const auto found = ownCounts.find(entry.info.gid);
        // An offer without an own record keeps the number it has, which is 0 after a fresh load.
        if (found != ownCounts.end()) entry.ownCount = found->second;
    }
    refreshAllRows();
}

namespace {
// The two replies with owned numbers hold their lists in different forms, and these overloads
// bring both to plain pointers. The pointers are borrowed from the reply and are good only while
// it lives; a null entry is handed on as null.
std::vector<const MemGood*> pointersOf(const std::vector<std::unique_ptr<MemGood>>& list) {
    std::vector<const MemGood*> out;
    for (const auto& entry : list) out.push_back(entry.get());
    return out;
}
std::vector<const MemGood*> pointersOf(const std::vector<MemGood>& list) {
    std::vector<const MemGood*> out;
    for (const MemGood& entry : list) out.push_back(&entry);
    return out;
}
// Copies the records, so that the screen's data outlives the reply. Null entries are dropped here,
// which lets the size of the result serve as the row count.
template <class T> std::vector<T> valuesOf(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T> out;
    for (const auto& entry : list)
        if (entry) out.push_back(*entry);
    return out;
}
} // namespace

void MainGoodsDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed or missing reply leaves the rows and a noted jump as they are.
    if (isError || !message) return;
    AppMessage* reply = message.get();
    if (auto* things = dynamic_cast<Protocol::User::LoadUserTaskGoodsResponse*>(reply)) {
        refreshDatasWithThings(valuesOf(things->thingList));
        showRows<MainSelfThingItem>(static_cast<int>(m_things.size()));
    } else if (auto* own = dynamic_cast<Protocol::User::LoadUserGoodsByTypeResponse*>(reply)) {
        // The same reply serves two purposes. In the shop tab it only brings owned numbers for the
        // offers on show, and in the other tab it is the page itself.
        if (m_tab == GoodsTabShop) {
            takeOwnCounts(pointersOf(own->goodList));
            jumpToTopIfAsked();
            return;
        }
        refreshDatasWithGoods(valuesOf(own->goodList));
        showRows<MainSelfGoodsItem>(static_cast<int>(m_goods.size()));
        signal("to_my_goods_tab_page");
        if (toGoodsCatalogType(m_catalog) != kTreasureGoodsType) return;
        signal("to_box_good_sub_tab_page");
        // Once the tutorial box has been seen at the head of the treasure page, its later absence,
        // for example after it was opened, no longer sends the closing signal from here.
        if (m_boxSeen) return;
        if (!m_goods.empty() && m_goods.front().gid == kTutorialBoxGid) m_boxSeen = true;
        else signal("close_good_dialog");
    } else if (auto* offers = dynamic_cast<Protocol::Shop::GetShopInfoByTypeResponse*>(reply)) {
        // A catalog with a single goods type can ask for its owned numbers by type. The
        // miscellaneous one mixes types and asks by id further down.
        if (m_catalog != GoodsCatalogMiscellaneous && m_catalog != GoodsCatalogQuest)
            askOwnGoods(toGoodsCatalogType(m_catalog), false);
        refreshDatasWithShopInfos(valuesOf(offers->goodsList));
        showRows<MainShopGoodsItem>(static_cast<int>(m_shop.size()));
        if (m_catalog == GoodsCatalogMiscellaneous) {
            std::vector<int> gids;
            // The ids are taken from m_shop and not from the reply, so only offers that passed the
            // filter are asked for.
            for (const ShopInfoHolder& entry : m_shop) gids.push_back(entry.info.gid);
            GameController::getInstance()->addResponseEventListener("Goods", "getGoodsByGids", this,
                                                                    &MainGoodsDialog::onResponse, false,
                                                                    ScreenRequests::kReplyTimeoutMillis);
            BuildingDialogUtil::send(std::make_shared<Protocol::Goods::GetGoodsByGidsRequest>(gids));
        }
        jumpToTopIfAsked();
    } else if (auto* owned = dynamic_cast<Protocol::Goods::GetGoodsByGidsRespons*>(reply)) {
        takeOwnCounts(pointersOf(owned->goodsList));
        // A noted jump is normally used up by showRows already; one that is still open stops the
        // scrolling first, so that the movement doesn't carry on after the jump.
        if (m_jumpToTop) {
            m_list->stopScroll();
            jumpToTopIfAsked();
        }
    } else if (auto* bought = dynamic_cast<Protocol::Shop::BuyGoodsResponse*>(reply)) {
        if (m_catalog != GoodsCatalogMiscellaneous) return;
        // Only the remaining purchases go down here, from 3 to 2 for example. The owned number is
        // raised by the GoodsBought trigger instead, so a purchase isn't added twice.
        for (ShopInfoHolder& entry : m_shop)
            if (entry.info.gid == bought->goods.gid) {
                entry.info.buycnt = SaturatingMath::subtract32(entry.info.buycnt, 1);
                break;
            }
        refreshAllRows();
    }
}

void MainGoodsDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // The two name events are registered as well, but they change nothing in the rows and end
    // here.
    if (event != GoodsBought && event != GoodsUsed) return;
    const MemGood* record = args.getPointer<MemGood>(0);
    if (!record) return;
    // The count in the record means different things for the two events. For a purchase it is the
    // amount gained and is added: 3 owned and 2 bought give 5. For a use it is the number left and
    // replaces the old one.
    if (event == GoodsBought) {
        for (std::size_t i = 0; i < m_goods.size(); ++i)
            if (m_goods[i].gid == record->gid) {
                // The owned number is saved first, because copying the record over the entry
                // overwrites it.
                const int owned = m_goods[i].count;
                m_goods[i] = *record;
                m_goods[i].count = SaturatingMath::add32(owned, record->count);
                m_list->forceRefreshItem(static_cast<int>(i));
                break;
            }
        // With only one of the lists filled, at most one of these two loops finds a row to change.
        for (std::size_t i = 0; i < m_shop.size(); ++i)
            if (m_shop[i].info.gid == record->gid) {
                m_shop[i].ownCount = SaturatingMath::add32(m_shop[i].ownCount, record->count);
                m_list->forceRefreshItem(static_cast<int>(i));
                break;
            }
        return;
    }
    // Goods that have to be opened reload the treasure list from the server instead of having one
    // row edited. This ends the handling, so the loop below isn't run for them.
    if (GoodsUtil::isNeedOpenGoods(record->gid) && m_catalog == GoodsCatalogTreasure) {
        askOwnGoods(kTreasureGoodsType, true);
        return;
    }
    for (std::size_t i = 0; i < m_goods.size(); ++i)
        if (m_goods[i].gid == record->gid) {
            m_goods[i] = *record;
            if (m_goods[i].count == 0) {
                // The record goes before its row, so the rows that follow find their data already
                // moved up by one. Doing only one of the two would shift every later row against
                // its record.
                m_goods.erase(m_goods.begin() + static_cast<std::ptrdiff_t>(i));
                m_list->removeItemAt(static_cast<int>(i));
            } else {
                m_list->forceRefreshItem(static_cast<int>(i));
            }
            return;
        }
}

void MainGoodsDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Only a completed touch on the back button of the title bar closes the screen; the guide is
    // told before the hiding starts.
    if (type != engine::ui::TouchEventType::ENDED || sender != m_titleBar->getButtonBack()) return;
    signal("touch_close_good_dialog_button");
    hideDialog();
}

VH_REGISTER_DIALOG(MainGoodsDialog, MainGoodsDialog::kDialogType)
