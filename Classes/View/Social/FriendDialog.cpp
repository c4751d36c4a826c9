/*
 * Keeps friends and search results in two vectors and lets a single list view show either of them.
 * A pushed row carries no data: the show event fills it from the vector entry at the same index,
 * so rows and the vector on screen must change together. m_searchMode tells which vector the rows
 * stand for, and replies check it because the player may have switched while a request was
 * running. addFriend and removeFriend only send requests; the vectors follow when the reply
 * reaches onResponse.
 */
#include "View/Social/FriendDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/Overlay/EditText.h"
#include "Protocol/FriendMessages.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Social/FriendItems.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/SocialScreens.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"

namespace {

// Sent with each add request and used to filter replies, so entries of other relation types stay
// out of both lists.
constexpr int kFriendType = 0;
// The relationId of a search candidate who has no relation to the player yet; candidates with
// another id are not listed.
constexpr int kNoRelation = -1;
constexpr int kInputFontSize = 24;

// Row is the widget class that belongs to the entries. The cast gives null for a row of the other
// class, and the index check refuses a row without an entry: with 3 entries, index 3 is left
// unfilled.
template <class Row>
void fill(DynamicAnimateVListView* list, DynamicAnimateVListView* own, int index, engine::ui::Widget* widget,
          const std::vector<MemFriendInfo>& entries) {
    auto* row = dynamic_cast<Row*>(widget);
    if (list != own || !row || index < 0 || index >= static_cast<int>(entries.size())) return;
    row->show(entries[index]);
}

// The first entry matching, erased with its row at the same index.
template <class Match>
void eraseFirst(std::vector<MemFriendInfo>& entries, DynamicAnimateVListView* list, bool rowsShown, Match match) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!match(entries[i])) continue;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        // Row i stands for entry i only while this vector is on screen; otherwise the row at that
        // index belongs to the other vector and must stay.
        if (rowsShown) list->removeItemAt(static_cast<int>(i));
        // Stopping here keeps the loop from going on with an index that the erase has shifted.
        return;
    }
}

} // namespace

// Returns false as soon as a needed part is missing, so the other methods can use the list, the
// input and the buttons without checks.
bool FriendDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK_BLACK,
                                                 SocialScreens::text("friend_txt_title"));
    if (!m_titleBar) return false;

    engine::ui::Widget* listHolder = WidgetLookup::childAt(root, "pnl_llist_back", kLayoutFile);
    auto* inputHolder = WidgetLookup::widgetAt<engine::ui::Layout>(root, "img_input_back/pnl_name_size", kLayoutFile);
    m_search = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_add", kLayoutFile);
    m_clear = WidgetLookup::widgetAt<engine::ui::Button>(root, "img_input_back/btn_clear", kLayoutFile);
    if (!listHolder || !inputHolder || !m_search || !m_clear) return false;

    m_list = DynamicAnimateVListView::create();
    FriendItem* model = FriendItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(listHolder->getSize());
    // The model decides which row class the list shows; showFriends and the search reply exchange
    // it when the list changes sides.
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &FriendDialog::onItemShowEvent);
    // The list may have no empty panel, so each use of the pointer is checked.
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    listHolder->addChild(m_list);

    MessageScreens::InputStyle style;
    style.maxLength = kNameMost;
    style.fontSize = kInputFontSize;
    m_input = MessageScreens::addInput(inputHolder, style);
    if (!m_input) return false;
    m_input->setDefaultText(SocialScreens::text("friend_txt_search_conditon"));

    m_titleBar->getButtonBack()->addTouchEventListener(this, &FriendDialog::onButtonClick);
    m_search->setTouchEnabled(true);
    m_search->addTouchEventListener(this, &FriendDialog::onButtonClick);
    m_clear->setTouchEnabled(true);
    m_clear->addTouchEventListener(this, &FriendDialog::onButtonClick);
    return true;
}

void FriendDialog::prepareShow() { getList(); }

void FriendDialog::getList() {
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::GetUserRelationRequest>(), &FriendDialog::onResponse);
    // Keeps the "nothing here" text away while the answer is still open; onResponse enables it
    // once the rows are known.
    m_list->setEmptyPanelEnabled(false);
}

void FriendDialog::searchName(const std::string& name) {
    // A count of 2 is refused without a request, a count of 3 is sent.
    if (StringUtil::countUTF8(name) < kSearchLeast) return refuseShortName();
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::SearchUserRequest>(name), &FriendDialog::onResponse);
    m_list->setEmptyPanelEnabled(false);
}

void FriendDialog::addFriend(const std::string& name) {
    if (name.empty()) return SocialScreens::toast(SocialScreens::kToastFailure, "common_txt_error_key_word_empty");
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::AddUserRelationRequest>(name, kFriendType),
                       &FriendDialog::onResponse);
}

void FriendDialog::removeFriend(int relationId) {
    // Identified by relation id rather than by name; the reply carries the id too, and
    // removeFriendItem finds the entry by it.
    SocialScreens::ask(this, std::make_shared<Protocol::Friend::RemoveRelationRequest>(relationId),
                       &FriendDialog::onResponse);
}

void FriendDialog::addFriendItem(const MemFriendInfo& info) {
    m_friends.push_back(info);
    // During a search the rows are results; the friend shows after clear.
    if (!m_searchMode) m_list->pushBackItem();
}

// Adds a row without looking at the mode, so it must be called in search mode; onResponse makes
// sure of that before it calls.
void FriendDialog::addSearchItem(const MemFriendInfo& info) {
    m_results.push_back(info);
    m_list->pushBackItem();
}

void FriendDialog::removeFriendItem(int relationId) {
    // The friend leaves m_friends in either mode, but a row goes only outside a search, when the
    // rows are friends.
    eraseFirst(m_friends, m_list, !m_searchMode,
               [relationId](const MemFriendInfo& info) { return info.relationId == relationId; });
}

void FriendDialog::removeSearchItem(const std::string& name) {
    // Matched by name because the listed results all came in with relation id -1, so the id of the
    // new relation would find none of them.
    eraseFirst(m_results, m_list, m_searchMode, [&name](const MemFriendInfo& info) { return info.tname == name; });
}

void FriendDialog::setEditState(bool editing) {
    m_editState = editing;
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

// Old rows go first, then the friend model and its listener are set, and only then are rows
// pushed, so the new rows are friend rows filled by onItemShowEvent. Three friends give three
// pushes, shown as entries 0 to 2.
void FriendDialog::showFriends() {
    m_list->removeAllItems();
    if (FriendItem* model = FriendItem::create()) m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &FriendDialog::onItemShowEvent);
    for (std::size_t i = 0; i < m_friends.size(); ++i) m_list->pushBackItem();
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel())
        empty->setTitleContent(SocialScreens::text("friend_empty_txt_title"),
                               SocialScreens::text("friend_empty_txt_content"));
}

void FriendDialog::refuseShortName() {
    SocialScreens::toast(SocialScreens::kToastFailure, "friend_add_less_than_three");
    m_input->setText("");
}

void FriendDialog::onSearch() {
    const std::string text = m_input->getStringValue();
    if (StringUtil::countUTF8(text) <= 1) return refuseShortName();
    // Pressing search again with unchanged text keeps the results and sends nothing.
    if (text == m_lastSearch) return;
    m_lastSearch = text;
    // Rows and results are emptied together, and the mode is set before the request goes out,
    // because onResponse drops search results that arrive outside search mode.
    m_list->removeAllItems();
    m_results.clear();
    m_searchMode = true;
    searchName(text);
}

void FriendDialog::onClear() {
    // Forgetting the last text lets the same name be searched again after a clear.
    m_lastSearch.clear();
    m_input->setText("");
    m_editState = false;
    // From here on a late search reply is ignored and friend changes reach the rows again.
    m_searchMode = false;
    showFriends();
    setEditState(false);
}

void FriendDialog::onItemShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    // Passes m_friends with its row class; a leftover result row fails the cast in fill and is not
    // given a friend's data.
    fill<FriendItem>(list, m_list, index, row, m_friends);
}

void FriendDialog::onSearchItemShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    fill<SearchItem>(list, m_list, index, row, m_results);
}

void FriendDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_search) {
        onSearch();
    } else if (sender == m_clear) {
        onClear();
    }
}

// Tells the replies apart by their class, since all requests share this handler. An error, an
// empty message or another class changes nothing.
void FriendDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    using namespace Protocol::Friend;
    if (auto* relations = dynamic_cast<GetUserRelationRespons*>(message.get())) {
        // The reply replaces the whole list, so asking again does not double the friends.
        m_friends.clear();
        for (const MemFriendInfo& info : relations->realtionList)
            if (info.type == kFriendType) m_friends.push_back(info);
        // A search on screen keeps its results; the friends show after clear.
        if (m_searchMode) return;
        showFriends();
        m_list->setEmptyPanelEnabled(true);
    } else if (auto* search = dynamic_cast<SearchUserRespons*>(message.get())) {
        // Results arriving after clear stay off the friends list.
        if (!m_searchMode) return;
        // Cleared again although onSearch did so, because replies to two searches may arrive one
        // after the other; the later one replaces the earlier instead of adding to it.
        m_list->removeAllItems();
        m_results.clear();
        if (SearchItem* model = SearchItem::create()) m_list->setItemModel(model);
        m_list->addItemShowEventListener(this, &FriendDialog::onSearchItemShowEvent);
        // Players who already have a relation are skipped: a candidate with relationId 57 gets no
        // row, one with -1 does.
        for (const MemFriendInfo& info : search->candidateList)
            if (info.type == kFriendType && info.relationId == kNoRelation) addSearchItem(info);
        if (EmptyListViewPanel* empty = m_list->getEmptyPanel())
            empty->setContentOnly(SocialScreens::text("friend_search_empty_txt_content"));
        m_list->setEmptyPanelEnabled(true);
    } else if (auto* added = dynamic_cast<AddUserRelationRespons*>(message.get())) {
        // Only a friend joins the friends; a black-list entry has no place here.
        if (added->friendInfo.type != kFriendType) return;
        // During a search this fills only m_friends, and removeSearchItem below takes the player
        // out of the results, so the same row cannot be used to add the player twice.
        addFriendItem(added->friendInfo);
        SocialScreens::toast(SocialScreens::kToastSuccess, "friend_add_success");
        removeSearchItem(added->friendInfo.tname);
    } else if (auto* removed = dynamic_cast<RemoveRelationRespons*>(message.get())) {
        removeFriendItem(removed->relationId);
    }
}

VH_REGISTER_DIALOG(FriendDialog, FriendDialog::kDialogType)
