/*
 * Shows a union's gifts as a paged list with the gift level above it, and opens or deletes them in
 * bulk. Page, open and delete replies all come to onResponse, which updates m_gifts and the rows
 * side by side, as row i shows m_gifts[i]. m_lastIndex is the paging cursor: it moves with each
 * page and steps back with each deletion, and the next page is asked when the row at that index is
 * shown. Only one page request is out at a time; a page, an error or a timeout frees the way for
 * the next.
 */
#include "View/Union/UnionGiftDialog.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/Overlay/ToastManager.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Service/GoodsUtil.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "View/Union/UnionScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "base/RealToInt.h"

namespace {
const char* const kOwner = "UnionGiftDialog";
constexpr int kToastPlain = 0;

// The game's clock in whole seconds, widened so that expiry times are compared in 64 bits.
int64_t nowSeconds() { return static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds()); }
} // namespace

bool UnionGiftDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK, "");
    if (!m_titleBar) return false;
    m_levelLabel = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/lbl_gift_level", kOwner);
    m_bar = WidgetLookup::widgetAt<engine::ui::LoadingBar>(root, "loadingbar_back/loading_bar", kOwner);
    m_barLabel = WidgetLookup::widgetAt<engine::ui::Text>(root, "loadingbar_back/lbl_loading", kOwner);
    m_openAll = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_button_back/btn_open_all", kOwner);
    m_deleteAll = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_button_back/btn_delete_all", kOwner);
    engine::ui::Widget* holder = WidgetLookup::childAt(root, "pnl_gift", kOwner);
    if (!m_levelLabel || !m_bar || !m_barLabel || !m_openAll || !m_deleteAll || !holder) return false;
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    UnionGiftItem* model = UnionGiftItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(holder->getSize());
    m_list->setPosition(engine::Point(0.f, 0.f));
    holder->addChild(m_list);
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &UnionGiftDialog::onListShowEvent);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    m_titleBar->getButtonBack()->addTouchEventListener(this, &UnionGiftDialog::onButtonClick);
    m_openAll->addTouchEventListener(this, &UnionGiftDialog::onButtonClick);
    m_deleteAll->addTouchEventListener(this, &UnionGiftDialog::onButtonClick);
    // Paging starts at index 0 and goes on until a page reply ends it.
    m_lastIndex = 0;
    m_paging = true;
    return true;
}

void UnionGiftDialog::onEnter() {
    SlideDialog::onEnter();
    UnionScreens::bus()->regTrigger(ResponseTimeOut, this, &UnionGiftDialog::onTriggerEvent);
}

void UnionGiftDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // Without this a page whose reply never came would block every later askPage.
    if (event == ResponseTimeOut) m_pageInFlight = false;
}

// Both bounds are inclusive: with a page size of 20 the first request is for 0 to 19. Only this
// request asks for sorting.
void UnionGiftDialog::prepareShow() { askPage(m_lastIndex, m_lastIndex + kPageSize - 1, true); }

void UnionGiftDialog::askPage(int start, int end, bool sort) {
    // One page at a time; the cursor moves with its reply.
    if (m_pageInFlight) return;
    m_pageInFlight = true;
    // The empty panel stays off until a reply, so a list still loading does not read as a union
    // without gifts.
    m_list->setEmptyPanelEnabled(false);
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionGiftListRequest>(start, end, sort ? 1 : 0),
                      &UnionGiftDialog::onResponse);
}

void UnionGiftDialog::hideDialog() {
    SlideDialog::hideDialog();
    // The union handler takes the reply and refreshes the gift counters.
    UnionScreens::send(std::make_shared<Protocol::Union::LoadUnionInfoRequest>());
}

// Page, open and open-all replies each carry the level and experience, and all of them pass
// through here to keep label and bar current.
void UnionGiftDialog::takeExp(int level, int experience, int toNext) {
    m_level = level;
    m_experience = experience;
    m_toNextLevel = toNext;
    refreshExp();
}

void UnionGiftDialog::refreshExp() {
    m_levelLabel->setText(UnionScreens::text("union_ui_union_gift_level") + " " + std::to_string(m_level));
    m_barLabel->setText(UnionScreens::text("union_ui_union_gift_exp"));
    // A level without experience to the next fills the bar.
    const double percent = m_toNextLevel < 1 ? 100.0 : m_experience * 100.0 / m_toNextLevel;
    m_bar->setPercent(engine::realToIntClamped(percent, 0, 100));
}

// Needed after any change to m_gifts that leaves rows standing, because a row keeps what it was
// last filled with.
void UnionGiftDialog::refillRows() {
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

// Only the first gift with the id is replaced. False means that the gift is not among those
// loaded.
bool UnionGiftDialog::replaceOpened(const MemUnionGift& opened) {
    for (UnionGiftStruct& gift : m_gifts)
        if (gift.gift.id == opened.id) {
            gift.gift = opened;
            gift.state = UnionGiftOpened;
            return true;
        }
    return false;
}

void UnionGiftDialog::takePage(const Protocol::Union::GetUnionGiftListRespons& page) {
    takeExp(page.currentLevel, page.currentLeftExp, page.upgradeExp);
    const uint32_t count = static_cast<uint32_t>(page.giftList.size());
    // Unsigned on purpose: a last index of -1 is past every sum and ends the paging.
    if (static_cast<uint32_t>(page.lastItemIndex) <= static_cast<uint32_t>(m_lastIndex) + count) {
        m_lastIndex = page.lastItemIndex;
    } else {
        // The last page carries no usable index, so the cursor advances by the number of gifts
        // received: 19 and 5 more give 24.
        m_lastIndex += static_cast<int>(count);
        m_paging = false;
    }
    const int64_t now = nowSeconds();
    for (const MemUnionGift& gift : page.giftList) {
        UnionGiftStruct entry;
        entry.gift = gift;
        // A gift that already shows its contents counts as opened, whatever its expiry time.
        // Otherwise it expires only once its time lies before now; at the same second it is still
        // unopened.
        if (gift.hasResource() || gift.hasGoods()) entry.state = UnionGiftOpened;
        else entry.state = gift.expireTime < now ? UnionGiftExpired : UnionGiftUnopened;
        // The gift is stored before its row is pushed, so a row shown at once finds its data.
        m_gifts.push_back(entry);
        m_list->pushBackItem();
    }
    checkMainGiftState();
}

void UnionGiftDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    auto* page = dynamic_cast<Protocol::Union::GetUnionGiftListRespons*>(message.get());
    // The flag is cleared before takePage runs, because pushing rows there can show the last one
    // and ask for the next page.
    if (page || isError) m_pageInFlight = false;
    // An error leaves before the empty panel is switched on, so a failed load is not shown as
    // having no gifts.
    if (isError) return;
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel())
        empty->setContentOnly(UnionScreens::text("union_ui_union_gift_no_gift"));
    m_list->setEmptyPanelEnabled(true);
    if (page) return takePage(*page);
    if (auto* opened = dynamic_cast<Protocol::Union::OpenUnionGiftRespons*>(message.get())) {
        takeExp(opened->currentLevel, opened->currentLeftExp, opened->upgradeExp);
        const MemUnionGift& gift = opened->openedGift;
        if (gift.hasResource()) GoodsUtil::toastResources({gift.res});
        else if (gift.hasGoods()) GoodsUtil::toastGoods({gift.goods});
        replaceOpened(gift);
        // A gift that is not loaded changes no entry, yet its contents have been toasted and the
        // level updated.
        refillRows();
        checkMainGiftState();
    } else if (auto* deleted = dynamic_cast<Protocol::Union::DeleteUnionGiftRespons*>(message.get())) {
        for (std::size_t i = 0; i < m_gifts.size(); ++i)
            if (m_gifts[i].gift.id == deleted->giftId) {
                // The cursor steps back with the gift: with 0 to 19 loaded it goes from 19 to 18,
                // and the next request starts at 19, the index that follows the 19 gifts left.
                --m_lastIndex;
                m_gifts.erase(m_gifts.begin() + static_cast<std::ptrdiff_t>(i));
                // The row goes at the same index as the gift, which keeps both lists parallel.
                m_list->removeItemAt(static_cast<int>(i));
                // The erase has shifted the later elements, so the search ends here.
                break;
            }
        refillRows();
        UnionScreens::toastSuccess(UnionScreens::text("world_favorite_delete_successfully"));
    } else if (auto* all = dynamic_cast<Protocol::Union::OpenAllUnionGiftRespons*>(message.get())) {
        takeExp(all->currentLevel, all->currentLeftExp, all->upgradeExp);
        std::list<MemResourceGood> resources;
        std::list<MemGood> goods;
        // The first gift of each id, found once: a search per opened gift would be quadratic.
        std::unordered_map<int, std::size_t> firstOfId;
        // emplace leaves an existing key alone, so the lowest index wins if an id occurs twice.
        for (std::size_t i = 0; i < m_gifts.size(); ++i) firstOfId.emplace(m_gifts[i].gift.id, i);
        for (const MemUnionGift& gift : all->openedGiftList) {
            // Contents are gathered before the lookup, so the toast also names gifts that are not
            // loaded in the list.
            if (gift.hasResource()) resources.push_back(gift.res);
            if (gift.hasGoods()) goods.push_back(gift.goods);
            const auto found = firstOfId.find(gift.id);
            if (found == firstOfId.end()) continue;
            m_gifts[found->second].gift = gift;
            m_gifts[found->second].state = UnionGiftOpened;
        }
        if (all->openedGiftList.empty())
            UnionScreens::toastFailure(UnionScreens::text("toast_union_gift_open_all_no_gift"));
        else
            toastResourcesGoods(resources, goods);
        refillRows();
        checkMainGiftState();
    } else if (dynamic_cast<Protocol::Union::DeleteAllExpireGiftRespons*>(message.get())) {
        // Every gift but the unopened goes, in one pass: a find and erase per id is quadratic.
        const std::size_t before = m_gifts.size();
        // Opened gifts go along with the expired ones, the same set that idsWhere(false) sent. The
        // remaining gifts keep their order.
        m_gifts.erase(std::remove_if(m_gifts.begin(), m_gifts.end(),
                                     [](const UnionGiftStruct& gift) { return gift.state != UnionGiftUnopened; }),
                      m_gifts.end());
        const int removed = static_cast<int>(before - m_gifts.size());
        m_lastIndex -= removed;
        // Which rows go does not matter, only how many: the rest are filled again from m_gifts
        // just below.
        for (int i = 0; i < removed; ++i) m_list->removeLastItem();
        if (!m_gifts.empty()) refillRows();
        if (removed == 0) UnionScreens::toastFailure(UnionScreens::text("toast_union_gift_delete_all_no_gift"));
        else UnionScreens::toastSuccess(UnionScreens::text("world_favorite_delete_successfully"));
        // The cursor is -1 when every gift up to it has gone, as when 20 gifts are removed at
        // cursor 19. No row is left to trigger the next page then, so it is asked for here, from
        // index 0.
        if (m_lastIndex == -1 && m_paging) askPage(0, kPageSize - 1, false);
    }
}

// With true it gives the unopened gifts, with false all others, opened and expired alike.
std::vector<int> UnionGiftDialog::idsWhere(bool unopened) const {
    std::vector<int> ids;
    for (const UnionGiftStruct& gift : m_gifts)
        if ((gift.state == UnionGiftUnopened) == unopened) ids.push_back(gift.gift.id);
    return ids;
}

void UnionGiftDialog::onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    if (list != m_list || index < 0) return;
    if (index < static_cast<int>(m_gifts.size()))
        if (auto* item = dynamic_cast<UnionGiftItem*>(row)) item->prepareShow(m_gifts[index]);
    // m_lastIndex is the last index already covered, so the next page starts one past it: cursor
    // 19 and a page size of 20 ask for 20 to 39.
    if (index == m_lastIndex && m_paging) askPage(m_lastIndex + 1, m_lastIndex + kPageSize, false);
}

void UnionGiftDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) return hideDialog();
    std::shared_ptr<AppMessage> request;
    // The request is sent even if no id qualifies; an empty result is told to the player when the
    // reply comes.
    if (sender == m_openAll) request = std::make_shared<Protocol::Union::OpenAllUnionGiftRequest>(idsWhere(true));
    else if (sender == m_deleteAll) request = std::make_shared<Protocol::Union::DeleteAllExpireGiftRequest>(idsWhere(false));
    if (!request) return;
    m_list->setEmptyPanelEnabled(false);
    UnionScreens::ask(this, request, &UnionGiftDialog::onResponse);
}

// Marks the gift expired on this screen only; nothing is sent to the server.
void UnionGiftDialog::refreshStateAt(int giftId) {
    for (UnionGiftStruct& gift : m_gifts)
        if (gift.gift.id == giftId) gift.state = UnionGiftExpired;
    refillRows();
}

// Passes the latest expiry among the unopened gifts to DataManager, and only ever raises the
// stored value: 500 stored with unopened gifts at 300 and 700 becomes 700. With no unopened gift
// the candidate is 0.
void UnionGiftDialog::checkMainGiftState() {
    int latest = 0;
    for (const UnionGiftStruct& gift : m_gifts)
        if (gift.state == UnionGiftUnopened) latest = std::max(latest, gift.gift.expireTime);
    DataManager* data = DataManager::getInstance();
    if (latest > data->getMaxGiftTime()) data->setMaxGiftTime(latest);
}

// Resources come before goods, with a comma between entries and a full stop after the last: the
// start text, then "Wood x 5,Key x 2.". With nothing in either list a separate text is returned.
std::string UnionGiftDialog::resourcesGoodsText(const std::list<MemResourceGood>& resources,
                                                const std::list<MemGood>& goods) {
    if (resources.empty() && goods.empty()) return UnionScreens::text("toast_get_goods_none");
    std::vector<std::string> entries;
    for (const MemResourceGood& resource : resources)
        entries.push_back(ResourceUtil::getUnionGiftName(resource.type) + " x " + std::to_string(resource.count));
    for (const MemGood& good : goods) entries.push_back(good.name + " x " + std::to_string(good.count));
    std::string text = UnionScreens::text("toast_get_goods_start");
    for (std::size_t i = 0; i < entries.size(); ++i) text += entries[i] + (i + 1 < entries.size() ? "," : ".");
    return text;
}

void UnionGiftDialog::toastResourcesGoods(const std::list<MemResourceGood>& resources,
                                          const std::list<MemGood>& goods) {
    ToastManager::getInstance()->addToast(kToastPlain, resourcesGoodsText(resources, goods), true);
}

VH_REGISTER_DIALOG(UnionGiftDialog, UnionGiftDialog::kDialogType)
