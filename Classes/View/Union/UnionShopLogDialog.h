/*
 * Holds the log as two parallel sequences, the entries and the list rows, which grow together so
 * that a row's index is also its entry's index. Replies and timeouts both come back here to
 * release the page slot.
 */
#pragma once
// The union shop log, ten entries a page, the next page asked when its last row shows.

#include <memory>
#include <vector>

#include "Core/Dialog/PopupDialog.h"
#include "Model/UnionRecords.h"
#include "Service/LogicTriggerEvent.h"

class DynamicAnimateVListView;
class TriggerArgs;

namespace engine::ui {
class Button;
}

class UnionShopLogDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -224;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_shop_log.json";
    static constexpr int kPageSize = 10;

    ENGINE_CREATE_FUNC(UnionShopLogDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void onShowDidEnd() override;

    // Does nothing while a page is awaited, so it may be called repeatedly.
    void getNextPage();
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    const std::vector<MemUnionShopLogItem>& getEntries() const { return m_entries; }
    int getNextStartIndex() const { return m_nextStart; }
    bool isPageOnItsWay() const { return m_pageInFlight; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    // Only appended to, in reply order; the rows are filled from here each time they show.
    std::vector<MemUnionShopLogItem> m_entries;
    // Moves on with the reply, so a page that failed is asked again.
    int m_nextStart = 0;
    // Set before the request goes out and cleared by any reply, error or timeout.
    bool m_pageInFlight = false;
    DynamicAnimateVListView* m_list = nullptr;
    engine::ui::Button* m_close = nullptr;
};
