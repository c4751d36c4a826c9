#pragma once
// The buy page of the players' tab: offers of other players ten at a time, filtered by resource
// and optionally by the player's union, sortable by amount, unit price or transport time; the
// chosen offer is bought when its gold is within the market's limit.

#include <memory>
#include <vector>

#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Shop/TradeUserPageBase.h"
#include "ui/CheckBox.h"

class AppMessage;
class DynamicVListView;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class TradeUserBuyPage : public TradeUserPageBase {
public:
    ENGINE_CREATE_FUNC(TradeUserBuyPage)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_market_dlg_tradewithuser_pnl_buy_page.json";
    static constexpr int kPageSize = 10;
    enum SortColumn { SortNone = -1, SortCount = 0, SortPrice = 1, SortTime = 2 };

    bool init() override;
    void onEnter() override;
    TradeUserPageType getPageType() const override { return TradeUserPageBuy; }
    void prepareShow() override;

    // Asks for the page of offers from startIndex; a further page waits while one is on its way.
    void getBuyTrade(int resType, int startIndex);
    void clearData();
    void sortDataBuy(int column, bool ascending);
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // 123: a row chosen; 39: a reply that never came.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getFilter() const { return m_filter; }
    int getTotalCount() const { return m_totalCount; }
    int getLastItemIndex() const { return m_lastItemIndex; }
    int getSelectedTradeId() const { return m_selectedId; }
    bool isOverLimit() const { return m_overLimit; }
    int getSortColumn() const { return m_sortColumn; }
    bool isAscending() const { return m_ascending; }
    const std::vector<MemSellTrade>& getOffers() const { return m_offers; }
    DynamicVListView* getList() const { return m_list; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getTotalLabel() const { return m_total; }
    engine::ui::Button* getColumnButton(int column) const;
    engine::ui::ImageView* getSortIcon(int column) const;
    engine::ui::CheckBox* getFilterBox(int filter) const;
    engine::ui::CheckBox* getUnionBox() const { return m_union; }

private:
    void refreshRows();
    void resetColumns();
    float sortKey(int index, int column) const;
    void onListReply(const std::vector<MemSellTrade>& offers, int totalCount, int lastItemIndex);

    int m_filter = -1;
    int m_totalCount = 0;
    int m_lastItemIndex = 0;
    int m_selectedId = -1;
    bool m_overLimit = false;
    int m_sortColumn = SortNone;
    bool m_ascending = true;
    // The start index of the page on its way; -1 when none is.
    int m_pendingStart = -1;
    // Lists asked for and not answered; replies come in order, so only the last one counts.
    int m_listRequests = 0;
    std::vector<MemSellTrade> m_offers;

    // Indexed by filter + 1: all, food, wood, rock, iron.
    engine::ui::CheckBox* m_boxes[5] = {};
    engine::ui::CheckBox* m_union = nullptr;
    engine::ui::Button* m_columns[3] = {};
    engine::ui::ImageView* m_icons[3] = {};
    engine::ui::Button* m_buy = nullptr;
    engine::ui::Text* m_total = nullptr;
    DynamicVListView* m_list = nullptr;
};
