/*
 * Declares a dialog that holds two sets of players and shows one at a time in a shared list view.
 * getList, searchName, addFriend and removeFriend send requests, and onResponse receives every
 * reply and updates vectors and rows, partly through the item methods. The widget pointers are set
 * by init, so the other methods need an init that returned true.
 */
#pragma once
// The friends list with a search of players by name above it. A search replaces the list with
// its results until the clear button brings the friends back, without asking the server again.

#include <memory>
#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/SocialRecords.h"

class AppMessage;
class DynamicAnimateVListView;
class EditText;
class GeneralTitleBar;

namespace engine::ui {
class Button;
}

class FriendDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -141;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_friend_dlg.json";
    // Given to the input field as its maximum length.
    static constexpr int kNameMost = 20;
    // The smallest count searchName accepts, 3 itself included.
    static constexpr int kSearchLeast = 3;

    ENGINE_CREATE_FUNC(FriendDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // Asks for the friends.
    void prepareShow();
    void getList();
    void searchName(const std::string& name);
    void addFriend(const std::string& name);
    void removeFriend(int relationId);
    void addFriendItem(const MemFriendInfo& info);
    void addSearchItem(const MemFriendInfo& info);
    void removeFriendItem(int relationId);
    void removeSearchItem(const std::string& name);
    // Stores the state and fills every row again.
    void setEditState(bool editing);

    void onItemShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onSearchItemShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const std::vector<MemFriendInfo>& getFriends() const { return m_friends; }
    const std::vector<MemFriendInfo>& getResults() const { return m_results; }
    const std::string& getLastSearch() const { return m_lastSearch; }
    bool isSearchMode() const { return m_searchMode; }
    bool isEditState() const { return m_editState; }
    DynamicAnimateVListView* getListView() const { return m_list; }
    EditText* getInput() const { return m_input; }
    engine::ui::Button* getSearchButton() const { return m_search; }
    engine::ui::Button* getClearButton() const { return m_clear; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    // The friends' rows and empty texts again.
    void showFriends();
    void onSearch();
    void onClear();
    void refuseShortName();

    // Still updated while a search is on screen, so it can differ from the visible rows until the
    // search is cleared.
    std::vector<MemFriendInfo> m_friends;
    // In search mode, row i of the list shows entry i.
    std::vector<MemFriendInfo> m_results;
    // Compared with the input to skip a repeated search; empty after a clear.
    std::string m_lastSearch;
    // True while the rows stand for m_results, false while they stand for m_friends; only onSearch
    // and onClear change it.
    bool m_searchMode = false;
    bool m_editState = false;
    // These pointers are null until init fills them, and this class does not delete them.
    GeneralTitleBar* m_titleBar = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
    EditText* m_input = nullptr;
    engine::ui::Button* m_search = nullptr;
    engine::ui::Button* m_clear = nullptr;
};
