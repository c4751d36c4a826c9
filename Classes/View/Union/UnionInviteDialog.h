#pragma once
// The invitations the union has sent, with cancel per row, and a search of players by name
// whose results can be invited.

#include <memory>
#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/UnionRecords.h"

class DynamicVListView;
class EditText;
class GeneralTitleBar;

namespace engine::ui {
class Button;
}

class UnionInviteDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -131;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_invite_dlg.json";
    static constexpr int kNameMost = 30;

    ENGINE_CREATE_FUNC(UnionInviteDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    void prepareShow();
    void getInviteList();
    void cancelInvite(int uid);
    void inviteUser(const std::string& name);
    void doSearch(const std::string& keyword);
    // The invitations again, one row each.
    void refresh();
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* item);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const std::vector<MemUnionInviteListItem>& getInvitations() const { return m_invitations; }
    const std::vector<MemUnionInviteListItem>& getResults() const { return m_results; }
    bool isShowingResults() const { return m_showingResults; }
    const std::string& getKeyword() const { return m_keyword; }
    DynamicVListView* getList() const { return m_list; }
    EditText* getInput() const { return m_input; }
    engine::ui::Button* getClearButton() const { return m_clear; }
    engine::ui::Button* getSearchButton() const { return m_search; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void showEmptyText(const char* key);

    std::vector<MemUnionInviteListItem> m_invitations;
    std::vector<MemUnionInviteListItem> m_results;
    bool m_showingResults = false;
    std::string m_keyword;
    GeneralTitleBar* m_titleBar = nullptr;
    DynamicVListView* m_list = nullptr;
    EditText* m_input = nullptr;
    engine::ui::Button* m_clear = nullptr;
    engine::ui::Button* m_search = nullptr;
};
