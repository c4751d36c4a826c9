#pragma once
// The join dialog's search tab: a paged list of unions (all of them, or those whose name
// matches a keyword) in which the player applies to join a union or withdraws an application.
// At most one page is asked at a time; a reply is appended only when it is the page asked for.

#include <string>
#include <vector>

#include "Model/UnionRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Union/UnionPageCursor.h"
#include "View/Union/UnionTabPanel.h"

class DynamicVListView;
class EditText;
class TriggerArgs;

namespace engine::ui {
class Button;
}

class AddUnionPanel : public UnionTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_add_union_pnl.json";
    static constexpr int kKeywordMost = 20;

    ENGINE_CREATE_FUNC(AddUnionPanel)
    bool init() override;
    void onEnter() override;

    // The applications first, then page 0 of all unions.
    void prepareShow() override;
    void getApplyList();
    void getSearchPage(const std::string& keyword, int page);
    bool isApplied(int unionId) const;
    void addApply(int unionId);
    void cancelApply(int unionId);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getPage() const { return m_cursor.page(); }
    int getPageCount() const { return m_cursor.pageCount(); }
    const std::string& getKeyword() const { return m_keyword; }
    const std::vector<MemSearchUnionListItem>& getResults() const { return m_results; }
    const std::vector<int>& getApplied() const { return m_applied; }
    DynamicVListView* getList() const { return m_list; }
    EditText* getSearchField() const { return m_search; }
    engine::ui::Button* getSearchButton() const { return m_searchButton; }
    engine::ui::Button* getClearButton() const { return m_clearButton; }
    // The page asked for and not yet answered, or -1.
    int getPageInFlight() const { return m_cursor.inFlight(); }

private:
    void appendPage(const std::vector<MemSearchUnionListItem>& unions);

    UnionPageCursor m_cursor;
    engine::ui::Button* m_clearButton = nullptr;
    engine::ui::Button* m_searchButton = nullptr;
    EditText* m_search = nullptr;
    DynamicVListView* m_list = nullptr;
    std::vector<MemSearchUnionListItem> m_results;
    std::string m_keyword;
    std::vector<int> m_applied;
};
