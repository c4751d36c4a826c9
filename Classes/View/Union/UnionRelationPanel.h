#pragma once
// The union dialog's relation tab: the friendly and hostile unions as the server lists them, and
// a paged search over all unions as the neutral tab. It shows relations and the requests the
// player's union has pending; it changes none.

#include <string>
#include <vector>

#include "Service/LogicTriggerEvent.h"
#include "View/Union/UnionPageCursor.h"
#include "View/Union/UnionRelationRows.h"
#include "View/Union/UnionTabPanel.h"

class DynamicVListView;
class EditText;
class TriggerArgs;

class UnionRelationPanel : public UnionTabPanel {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_relation_pnl.json";
    static constexpr float kBackHeight = 870.f;

    ENGINE_CREATE_FUNC(UnionRelationPanel)
    bool init() override;
    void onEnter() override;

    void prepareShow() override;
    void getUnionRelationByType(UnionRelationType type);
    void searchPage(const std::string& keyword, int page);
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    // The relation the player's union asked this union for, the last pending entry counting; -1.
    int requestedTypeOf(int unionId) const;

    int getCurrentRelationType() const { return m_type; }
    const std::vector<MemUnionRelationItem>& getRows() const { return m_rows; }
    const UnionPageCursor& getPaging() const { return m_paging; }
    const std::string& getSearchKeyword() const { return m_keyword; }
    const std::vector<MemUnionRelationApplyItem>& getQueueList() const { return m_toAnswer; }
    DynamicVListView* getList() const { return m_list; }
    EditText* getKeywordField() const { return m_field; }
    engine::ui::Button* getButton(int index) const { return m_buttons[index]; }
    enum Buttons { ButtonFriendly, ButtonNeutral, ButtonHostile, ButtonClear, ButtonSearch, ButtonInfo, ButtonCount };

private:
    void refreshTitle();
    void keepListening(const std::shared_ptr<AppMessage>& message);
    void clearRows();
    void appendRows(const std::vector<MemUnionRelationItem>& rows);

    int m_type = UnionRelationNeutral;
    std::vector<MemUnionRelationItem> m_rows;
    UnionPageCursor m_paging;
    std::string m_keyword;
    std::vector<MemUnionRelationApplyItem> m_ownRequests;
    std::vector<MemUnionRelationApplyItem> m_toAnswer;
    engine::ui::Button* m_buttons[ButtonCount] = {};
    EditText* m_field = nullptr;
    DynamicVListView* m_list = nullptr;
};
