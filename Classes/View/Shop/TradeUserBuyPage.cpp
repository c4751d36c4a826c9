/*
 * Loads other players' offers page by page into a scrolling list, sorts them in place and buys the
 * chosen one. Filters and the union box clear the list and ask for its first page; showing the
 * last row but one asks for the next. Replies pass through onResponse(), which drops outdated
 * lists, to onListReply(), which appends the page. Row n of the list always shows m_offers[n], so
 * both have to change together. A chosen row arrives as a trigger event and sets the id and the
 * limit flag that the buy button checks.
 */
#include "View/Shop/TradeUserBuyPage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/MarketMessages.h"
#include "View/Shop/BuyTradeItem.h"
#include "View/Shop/MarketCommon.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/ScreenRequests.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "TradeUserBuyPage";
constexpr float kBackHeight = 600.f;
constexpr int kToastFail = 2;
constexpr const char* kTitleMiddle = "TarnholtUI/market_ui/market_ui_table_title_middle.png";
constexpr const char* kTitleRight = "TarnholtUI/market_ui/market_ui_table_title_right.png";
constexpr const char* kTitleMiddleOn = "TarnholtUI/market_ui/market_ui_table_title_middle_on.png";
constexpr const char* kTitleRightOn = "TarnholtUI/market_ui/market_ui_table_title_right_on.png";
constexpr const char* kSortDown = "TarnholtUI/common_ui/common_ui_sort_icon_down.png";
constexpr const char* kSortUp = "TarnholtUI/common_ui/common_ui_sort_icon_up.png";

// The order decides the resource type sent to the server, which is the index minus one: "chk_all"
// sends -1, "chk_food" 0 and "chk_iron" 3.
const char* const kBoxPaths[5] = {"chk_all", "chk_food", "chk_wood", "chk_rock", "chk_iron"};
// Both arrays follow the values of SortColumn, and each icon is looked up inside the button of the
// same index.
const char* const kColumnPaths[3] = {"pnl_table_title_back/btn_count", "pnl_table_title_back/btn_price",
                                     "pnl_table_title_back/btn_price_time"};
const char* const kIconNames[3] = {"img_sort_count", "img_sort_price", "img_sort_time"};

} // namespace

bool TradeUserBuyPage::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    bool found = true;
    for (int i = 0; i < 5; ++i) {
        m_boxes[i] = widgetAt<engine::ui::CheckBox>(root, kBoxPaths[i], kOwner);
        found = found && m_boxes[i];
    }
    for (int i = 0; i < 3; ++i) {
        m_columns[i] = widgetAt<engine::ui::Button>(root, kColumnPaths[i], kOwner);
        m_icons[i] = m_columns[i] ? widgetAt<engine::ui::ImageView>(m_columns[i], kIconNames[i], kOwner) : nullptr;
        // An icon is null when its column is missing, so this one test covers both.
        found = found && m_icons[i];
    }
    m_union = widgetAt<engine::ui::CheckBox>(root, "chk_union", kOwner);
    m_buy = widgetAt<engine::ui::Button>(root, "btn_buy", kOwner);
    m_total = widgetAt<engine::ui::Text>(root, "btn_buy/img_btn_silver_back/text_total_gold", kOwner);
    engine::ui::Widget* listPos = WidgetLookup::childAt(root, "pnl_list_pos", kOwner);
    m_list = DynamicVListView::create();
    BuyTradeItem* model = BuyTradeItem::create();
    if (!found || !m_union || !m_buy || !m_total || !listPos || !listPos->getParent() || !m_list || !model)
        return false;
    m_list->setPosition(listPos->getPosition());
    m_list->setSize(listPos->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &TradeUserBuyPage::onListShowEvent);
    // The list joins the placeholder's own parent, so the position copied from the placeholder
    // means the same spot, and it takes over the drawing order too.
    listPos->getParent()->addChild(m_list, listPos->getLocalZOrder());
    for (engine::ui::CheckBox* box : m_boxes) box->addEventListenerCheckBox(this, &TradeUserBuyPage::onCheckBoxEvent);
    m_union->addEventListenerCheckBox(this, &TradeUserBuyPage::onCheckBoxEvent);
    for (engine::ui::Button* column : m_columns) column->addTouchEventListener(this, &TradeUserBuyPage::onButtonClick);
    m_buy->addTouchEventListener(this, &TradeUserBuyPage::onButtonClick);
    return true;
}

void TradeUserBuyPage::onEnter() {
    TradeUserPageBase::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(TradeOfferChosen, this, &TradeUserBuyPage::onTriggerEvent);
    bus->regTrigger(ResponseTimeOut, this, &TradeUserBuyPage::onTriggerEvent);
}

engine::ui::Button* TradeUserBuyPage::getColumnButton(int column) const {
    return column >= 0 && column < 3 ? m_columns[column] : nullptr;
}

engine::ui::ImageView* TradeUserBuyPage::getSortIcon(int column) const {
    return column >= 0 && column < 3 ? m_icons[column] : nullptr;
}

// Filters start at -1 for all resources, hence the shift by one: filter -1 gives box 0 and filter
// 3 gives box 4.
engine::ui::CheckBox* TradeUserBuyPage::getFilterBox(int filter) const {
    return filter >= -1 && filter < 4 ? m_boxes[filter + 1] : nullptr;
}

// Starts over with all resources and the first page. The union box is left as the player set it,
// and getBuyTrade() reads it for the request.
void TradeUserBuyPage::prepareShow() {
    m_totalCount = 0;
    m_filter = -1;
    m_lastItemIndex = 0;
    for (int i = 0; i < 5; ++i) m_boxes[i]->setSelectedState(i == 0);
    clearData();
    getBuyTrade(-1, 0);
}

// Puts the headers back to unsorted. The last column has its own texture for the right end of the
// table, and the hidden icons are left pointing down, which sortDataBuy() counts on.
void TradeUserBuyPage::resetColumns() {
    for (int i = 0; i < 3; ++i) {
        m_columns[i]->loadTextureNormal(i == SortTime ? kTitleRight : kTitleMiddle);
        m_icons[i]->loadTexture(kSortDown);
        m_icons[i]->setVisible(false);
    }
}

void TradeUserBuyPage::clearData() {
    m_list->removeAllItems();
    m_list->removeFooterView();
    m_offers.clear();
    m_list->setEmptyPanelEnabled(false);
    resetColumns();
}

void TradeUserBuyPage::getBuyTrade(int resType, int startIndex) {
    // A fresh list always goes; a further page only while none is on its way.
    if (startIndex != 0 && m_pendingStart >= 0) return;
    // Remembered so that onListShowEvent() can ask for the next page with the same filter.
    m_filter = resType;
    m_pendingStart = startIndex;
    ++m_listRequests;
    const int onlyUnion = m_union->getSelectedState() ? 1 : 0;
    // The end index is inclusive: a start of 10 asks for 10 to 19, ten offers.
    ScreenRequests::ask(this,
                        std::make_shared<Protocol::Market::GetUserBuyListRequest>(
                            MarketCommon::currentCityId(), resType, startIndex, startIndex + kPageSize - 1, onlyUnion),
                        &TradeUserBuyPage::onResponse);
}

void TradeUserBuyPage::refreshRows() {
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

void TradeUserBuyPage::onListReply(const std::vector<MemSellTrade>& offers, int totalCount, int lastItemIndex) {
    const int asked = m_pendingStart;
    m_pendingStart = -1;
    // Only the page asked for is appended: never one already loaded, never one out of turn.
    if (asked < 0 || asked != static_cast<int>(m_offers.size())) return;
    // Counts and indexes from the server are kept within the list they describe.
    m_totalCount = std::max(totalCount, 0);
    // The total is made non-negative first, because std::clamp needs its lower bound not above its
    // upper one. A total of 0 gives -1, and a total of 25 with a reported index of 40 gives 24.
    m_lastItemIndex = std::clamp(lastItemIndex, -1, m_totalCount - 1);
    for (const MemSellTrade& offer : offers) {
        // The offer is stored before its row is added, so the row's show event finds it under its
        // index.
        m_offers.push_back(offer);
        m_list->pushBackItem();
    }
    // Rows already shown were prepared with the old offer count, so they are prepared again with
    // the new one.
    refreshRows();
    MarketCommon::showEmptyPanel(m_list, "market_ui_no_sell_trade");
}

void TradeUserBuyPage::onListShowEvent(DynamicVListView*, int index, engine::ui::Widget* row) {
    const int count = static_cast<int>(m_offers.size());
    if (index < 0 || index >= count) return;
    if (auto* item = dynamic_cast<BuyTradeItem*>(row)) item->prepareShow(m_offers[index], index, count);
    // With 10 offers held, 25 in total and last index 9, showing row 8 gives 25 - 9 = 16 and asks
    // from index 10. At last index 24 the difference is 1 and nothing more is asked. The
    // subtraction is done in long long because an index of -1 would overflow an int at the largest
    // total.
    if (index == count - 2 && static_cast<long long>(m_totalCount) - m_lastItemIndex > 1) getBuyTrade(m_filter, m_lastItemIndex + 1);
}

void TradeUserBuyPage::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    if (sender == m_union) {
        clearData();
        getBuyTrade(m_filter, 0);
        return;
    }
    int touched = -1;
    for (int i = 0; i < 5; ++i)
        if (sender == m_boxes[i]) touched = i;
    if (touched < 0) return;
    // The boxes act as one group: the touched box is set even if the tap had just cleared it, and
    // the other four are cleared.
    for (int i = 0; i < 5; ++i) m_boxes[i]->setSelectedState(i == touched);
    m_filter = touched - 1;
    clearData();
    getBuyTrade(m_filter, 0);
    m_total->setText("0");
    m_total->setColor(engine::Color3B(255, 255, 255));
    // The chosen offer belonged to the old list; without a positive id the buy button only shows a
    // message.
    m_selectedId = -1;
    m_overLimit = false;
}

float TradeUserBuyPage::sortKey(int index, int column) const {
    const MemSellTrade& offer = m_offers[static_cast<std::size_t>(index)];
    switch (column) {
    case SortCount: return offer.count;
    case SortPrice: return offer.price;
    case SortTime: return BuyTradeItem::transportSeconds(offer.cid);
    default: return 0.f;
    }
}

void TradeUserBuyPage::sortDataBuy(int column, bool ascending) {
    resetColumns();
    // An invalid column, SortNone included, only resets the headers and leaves the offers in their
    // order.
    if (column < 0 || column > 2) return;
    m_columns[column]->loadTextureNormal(column == SortTime ? kTitleRightOn : kTitleMiddleOn);
    m_icons[column]->setVisible(true);
    // Only the upward icon has to be loaded, as resetColumns() has just set the downward one.
    if (ascending) m_icons[column]->loadTexture(kSortUp);
    // Each key worked out once; equal keys keep the reply's order.
    std::vector<std::pair<float, std::size_t>> keyed;
    keyed.reserve(m_offers.size());
    for (std::size_t i = 0; i < m_offers.size(); ++i) keyed.emplace_back(sortKey(static_cast<int>(i), column), i);
    // Sorts pairs of key and old index. Keys 5, 9, 5 in descending order give the indexes 1, 0, 2,
    // so the two equal ones stay in sequence.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : a.first > b.first;
    });
    std::vector<MemSellTrade> sorted;
    sorted.reserve(m_offers.size());
    // Each old index occurs once in keyed, so no offer is moved from twice; the keys were worked
    // out before, while the offers were still whole.
    for (const auto& entry : keyed) sorted.push_back(std::move(m_offers[entry.second]));
    m_offers = std::move(sorted);
    // The number of rows is unchanged, so they only need to be filled again from the new order.
    refreshRows();
}

void TradeUserBuyPage::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    for (int column = 0; column < 3; ++column) {
        if (sender != m_columns[column]) continue;
        // With nothing to sort, the tap changes neither the column nor the direction.
        if (m_offers.empty()) return;
        // A new column starts descending and a second tap on it flips the direction: price, price,
        // amount gives descending, ascending, descending.
        if (column == m_sortColumn) {
            m_ascending = !m_ascending;
        } else {
            m_sortColumn = column;
            m_ascending = false;
        }
        sortDataBuy(m_sortColumn, m_ascending);
        return;
    }
    if (sender != m_buy) return;
    if (m_selectedId <= 0) {
        MarketCommon::toast(kToastFail, MarketCommon::text("market_choose_a_trade_error"));
    } else if (m_overLimit) {
        MarketCommon::toast(kToastFail, MarketCommon::outOfLimitText());
    } else {
        ScreenRequests::ask(this,
                            std::make_shared<Protocol::Market::BuyFromUserRequest>(MarketCommon::currentCityId(),
                                                                                   m_selectedId),
                            &TradeUserBuyPage::onResponse);
        // Blocks a second purchase while one is on its way. The reply, whether an error or not, or
        // a time-out turns the button on again.
        m_buy->setTouchEnabled(false);
    }
}

void TradeUserBuyPage::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    namespace Market = Protocol::Market;
    if (message->getAction() == "buyFromUser") {
        m_buy->setTouchEnabled(true);
        return;
    }
    if (message->getAction() != "getUserBuyList") return;
    // With two lists asked for, the first reply lowers the count from 2 to 1 and is dropped; the
    // second lowers it to 0 and is used.
    if (m_listRequests > 0) --m_listRequests;
    // The reply to a list asked for before a newer one (another filter, say) is dropped.
    if (m_listRequests > 0) return;
    auto* page = dynamic_cast<Market::GetUserBuyListRespons*>(message.get());
    if (isError || !page) {
        // Frees the page slot, so that a further page can be asked for again; the offers already
        // loaded stay.
        m_pendingStart = -1;
        return;
    }
    onListReply(page->tradeList, page->totalCount, page->lastItemIndex);
}

void TradeUserBuyPage::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == ResponseTimeOut) {
        // Every listener is dropped on a time-out: nothing is on its way any more.
        m_pendingStart = -1;
        m_listRequests = 0;
        m_buy->setTouchEnabled(true);
        return;
    }
    if (event != TradeOfferChosen) return;
    // The event carries a row index, which is looked up in the current sorted order. The trade's
    // id is kept instead of the index, so a later sort does not change which offer is bought.
    const int index = args.getInt(0);
    if (index < 0 || index >= static_cast<int>(m_offers.size())) return;
    const MemSellTrade& offer = m_offers[static_cast<std::size_t>(index)];
    WidgetLookup::setLit(m_buy, true);
    const long long total = MarketCommon::wholePart(offer.price * offer.count);
    m_total->setText(std::to_string(total));
    m_selectedId = offer.id;
    if (!MarketCommon::hasMarket()) return;
    // A total equal to the limit may still be bought; only more than that sets the flag and turns
    // the total red.
    m_overLimit = total > MarketCommon::marketLimit();
    m_total->setColor(m_overLimit ? engine::Color3B(255, 0, 0) : engine::Color3B(255, 255, 255));
}
