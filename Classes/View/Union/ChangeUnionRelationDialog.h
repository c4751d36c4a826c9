/*
 * Keeps the lists that the rows read back. A row finds this dialog by kDialogType, asks getMyApply
 * and then getDealApply whether a request concerns its union, and copies the record it gets.
 * Before a row opens its chooser it calls refreshAllWithApply and then refreshListItemsZorder with
 * itself. Row requests name onResponse as their handler, so the answer does not depend on the row
 * still showing the same union.
 */
#pragma once
// Where the union's leadership changes its relations with other unions and answers, or
// withdraws, relation requests. Four tabs: the pending requests, a paged search (neutral), the
// friendly and the hostile unions. The rows send their requests; every reply comes here.

#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Union/UnionPageCursor.h"
#include "View/Union/UnionRelationRows.h"

class DynamicVListView;
class EditText;
class GeneralTitleBar;
class TriggerArgs;
class ChangeUnionRelationItem;

// Tab numbers, not relation types: the row's chooser counts friendly as 0, neutral as 1 and
// hostile as 2, while here they are 2, 1 and 3. Casting one to the other picks the wrong list.
enum UnionChangeRelationPanelFilter {
    UnionChangeRelationApply = 0,
    UnionChangeRelationNeutral = 1,
    UnionChangeRelationFriendly = 2,
    UnionChangeRelationHostile = 3,
};

class ChangeUnionRelationDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -172;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_relation_dlg.json";
    static constexpr float kBackHeight = 870.f;

    ENGINE_CREATE_FUNC(ChangeUnionRelationDialog)
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    // The bundle is ignored, so whatever the caller passes, the dialog opens on the pending
    // requests.
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    void prepareShow() { switchToPanel(UnionChangeRelationApply); }
    void switchToPanel(UnionChangeRelationPanelFilter tab);
    void searchPage(const std::string& keyword, int page);
    void refreshAllWithApply();
    // Only another name for the full refresh, so a caller gets all its effects and not just closed
    // choosers.
    void hideAllCombo() { refreshAllWithApply(); }
    // Null means there is no such request. Rows test for it and copy the record instead of keeping
    // the pointer.
    const MemUnionRelationApplyItem* getMyApply(int id) const;
    const MemUnionRelationApplyItem* getDealApply(int id) const;
    void refreshNumber(int count);
    void refreshListItemsZorder(ChangeUnionRelationItem* row);
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getCurrentTab() const { return m_tab; }
    const std::vector<MemUnionRelationItem>& getRows() const { return m_rows; }
    const std::vector<MemUnionRelationApplyItem>& getOwnRequests() const { return m_own; }
    const std::vector<MemUnionRelationApplyItem>& getRequestsToAnswer() const { return m_toAnswer; }
    const UnionPageCursor& getPaging() const { return m_paging; }
    DynamicVListView* getList() const { return m_list; }
    EditText* getKeywordField() const { return m_field; }
    engine::ui::Widget* getBadge() const { return m_badge; }
    engine::ui::Text* getBadgeLabel() const { return m_badgeLabel; }
    int getZCounter() const { return m_z; }
    // ButtonCount has to stay last: it is no button but the size of m_buttons, now 6.
    enum Buttons { ButtonApply, ButtonNeutral, ButtonFriendly, ButtonHostile, ButtonClear, ButtonSearch, ButtonCount };
    // The index is used as it comes, so it must be one of the enum values below ButtonCount.
    engine::ui::Button* getButton(int index) const { return m_buttons[index]; }

private:
    void clearRows();
    void appendRows(const std::vector<MemUnionRelationItem>& rows);
    // The first row of that union, or -1.
    int rowOf(int unionId) const;
    void removeRow(int index);
    void afterAnswer();
    void askQueueList();

    int m_tab = UnionChangeRelationApply;
    std::vector<MemUnionRelationItem> m_rows;
    UnionPageCursor m_paging;
    std::string m_keyword;
    std::vector<MemUnionRelationApplyItem> m_own;
    std::vector<MemUnionRelationApplyItem> m_toAnswer;
    int m_z = 0;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Button* m_buttons[ButtonCount] = {};
    EditText* m_field = nullptr;
    DynamicVListView* m_list = nullptr;
    engine::ui::Widget* m_badge = nullptr;
    engine::ui::Text* m_badgeLabel = nullptr;
};
