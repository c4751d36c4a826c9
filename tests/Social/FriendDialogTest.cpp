// The friends dialog (list, search, add, remove) and the black list, against recorded requests
// and replies fed through the real handlers.

#include <string>
#include <vector>

#include "Core/Overlay/EditText.h"
#include "Social/MessageDialogsFixture.h"
#include "View/Social/BlackListDialog.h"
#include "View/Social/FriendDialog.h"
#include "View/Social/FriendItems.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// The texts all differ, so a label or toast that matches one of them also tells which key was
// looked up.
constexpr const char* kStrings = R"({
  "friend_txt_title": "Friends",
  "friend_add_less_than_three": "Too short",
  "friend_empty_txt_title": "No friends",
  "friend_empty_txt_content": "Search for players",
  "friend_search_empty_txt_content": "Nobody found",
  "friend_add_success": "Friend added",
  "common_txt_error_key_word_empty": "Empty",
  "chat_ui_black_list_empty_content": "Nobody blocked"
})";

// Builds one relation as JSON by plain concatenation with no escaping, so a quote or backslash in
// a name would break the object. In these tests type 0 is a friend and type 1 a blocked player,
// and relationId -1 goes with players who have no relation yet. The nobility is left empty, which
// a friend row shows as "--".
std::string entry(const std::string& name, int relationId, int type, const std::string& unionName = "U") {
    return R"({"tname":")" + name + R"(","relationId":)" + std::to_string(relationId) + R"(,"type":)" +
           std::to_string(type) + R"(,"unionName":")" + unionName + R"(","unionTag":"TG","nobility":"","face":3})";
}

// The comma goes in front of each entry but the first, so an empty vector gives "[]" and two
// entries give "[a,b]".
std::string list(const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& e : entries) joined += (joined.empty() ? "" : ",") + e;
    return "[" + joined + "]";
}

// Keeps the order of the input, so a comparison with a list of names checks the order of the rows
// too.
std::vector<std::string> names(const std::vector<MemFriendInfo>& infos) {
    std::vector<std::string> picked;
    for (const MemFriendInfo& info : infos) picked.push_back(info.tname);
    return picked;
}

class FriendDialogTest : public MessageDialogsFixture {
protected:
    void SetUp() override {
        MessageDialogsFixture::SetUp();
        loadStrings(kStrings);
    }
    // Opens the dialog and answers its relation request as the server would. The final take()
    // empties the record of requests, so a test sees just what its own later steps sent. Gives
    // nullptr when the dialog did not open, which is why callers assert on the result first.
    FriendDialog* openFriends(const std::vector<std::string>& relations) {
        auto* dialog = open<FriendDialog>();
        if (!dialog) return nullptr;
        dialog->prepareShow();
        reply("Friend", "getUserRelation", R"({"realtionList":)" + list(relations) + "}");
        sent->take();
        return dialog;
    }
    // Goes through the text field and the button, so the length rules and the check for a repeated
    // text run as they do for a player.
    void search(FriendDialog* dialog, const std::string& text) {
        dialog->getInput()->setText(text);
        tap(dialog, dialog->getSearchButton());
    }
    static std::string emptyTitle(DynamicAnimateVListView* list) {
        return list->getEmptyPanel()->getTitleLabel()->getStringValue();
    }
    static std::string emptyContent(DynamicAnimateVListView* list) {
        return list->getEmptyPanel()->getContentLabel()->getStringValue();
    }
};

// A friend with a union, a blocked player and a friend without a union. Leaving Cy out puts Di at
// index 1 of the friends, and the row and removal tests rely on that.
const std::vector<std::string> kRelations = {entry("Bo", 7, 0), entry("Cy", 8, 1), entry("Di", 9, 0, "")};

TEST_F(FriendDialogTest, ListsOnlyFriendsAndFillsRows) {
    FriendDialog* dialog = openFriends(kRelations);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(names(dialog->getFriends()), (std::vector<std::string>{"Bo", "Di"})) << "black-listed left out";
    EXPECT_EQ(dialog->getListView()->getItemCount(), 2);
    EXPECT_TRUE(dialog->getListView()->isEmptyPanelEnabled());
    EXPECT_EQ(dialog->getInput()->getMaxLength(), FriendDialog::kNameMost);

    // The row is made here and passed to the show event by hand, so the filling is checked without
    // scrolling the list.
    FriendItem* row = FriendItem::create();
    ASSERT_NE(row, nullptr);
    dialog->onItemShowEvent(dialog->getListView(), 0, row);
    EXPECT_EQ(row->getInfo().tname, "Bo");
    auto label = [row](const char* name) {
        return dynamic_cast<engine::ui::Text*>(WidgetLookup::childAt(row, name, "test"))->getStringValue();
    };
    // The tag goes in brackets before the union name, so "TG" and "U" give "[TG]U".
    EXPECT_EQ(label("lbl_union"), "[TG]U");
    EXPECT_EQ(label("lbl_nobility"), "--");
    // The row is reused on purpose: the union label must be overwritten, or Bo's "[TG]U" would
    // stay on Di's row.
    dialog->onItemShowEvent(dialog->getListView(), 1, row);
    EXPECT_EQ(label("lbl_union"), "--") << "no union";
    // Two friends make 0 and 1 the valid indexes. Index 2 has to leave the row alone, so it still
    // holds Di from the call before.
    dialog->onItemShowEvent(dialog->getListView(), 2, row);
    EXPECT_EQ(row->getInfo().tname, "Di") << "an index past the friends shows nothing";
}

TEST_F(FriendDialogTest, AnEmptyRelationListShowsTheEmptyTexts) {
    // The reply is not empty itself: its one entry is a blocked player, and filtering leaves no
    // rows.
    FriendDialog* dialog = openFriends({entry("Cy", 8, 1)});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getListView()->getItemCount(), 0);
    EXPECT_TRUE(dialog->getListView()->isEmptyPanelEnabled());
    EXPECT_EQ(emptyTitle(dialog->getListView()), "No friends");
    EXPECT_EQ(emptyContent(dialog->getListView()), "Search for players");
}

TEST_F(FriendDialogTest, SearchLengthRulesAndOneRequestPerText) {
    FriendDialog* dialog = openFriends(kRelations);
    ASSERT_NE(dialog, nullptr);
    struct Case {
        const char* text;
        bool sends;
    };
    // The minimum is three characters, not three bytes. The escapes are two-byte UTF-8 characters:
    // two of them make 4 bytes and are refused, three make 6 bytes and are sent. A limit counted
    // in bytes would let the first of these through.
    for (const Case& c : {Case{"", false}, Case{"a", false}, Case{"ab", false}, Case{"abc", true},
                          Case{"\xC3\xA9\xC3\xA9", false}, Case{"\xC3\xA9\xC3\xA9\xC3\xA9", true}}) {
        // A case that sends expects no toast at all, so the "Too short" of the case before it must
        // be gone.
        clearToasts();
        search(dialog, c.text);
        EXPECT_EQ(sentOf("Friend.searchUser").size(), c.sends ? 1u : 0u) << c.text;
        EXPECT_EQ(lastToast(), c.sends ? "" : "Too short") << c.text;
        // A refused text is also cleared from the field, while an accepted one stays.
        EXPECT_EQ(dialog->getInput()->getStringValue(), c.sends ? c.text : "") << c.text;
    }
    // "abc" already went out in the loop, but the three-character text was sent after it, so it
    // goes out again. The repeat check compares with the latest search, not with every earlier
    // one.
    search(dialog, "abc");
    EXPECT_EQ(sentOf("Friend.searchUser"), std::vector<std::string>{R"(Friend.searchUser {"searchName":"abc"})"});
    search(dialog, "abc");
    EXPECT_TRUE(sentOf("Friend.searchUser").empty()) << "the same text twice sends once";
}

TEST_F(FriendDialogTest, ResultsKeepOnlyStrangersAndClearRestoresWithoutARequest) {
    FriendDialog* dialog = openFriends(kRelations);
    ASSERT_NE(dialog, nullptr);
    search(dialog, "Eve");
    // Bo drops out because he already has a relation (id 7), and Evo because of type 1 even though
    // the id is -1. Eve and Eva remain in the order of the reply.
    reply("Friend", "searchUser",
          R"({"candidateList":)" + list({entry("Eve", -1, 0), entry("Bo", 7, 0), entry("Evo", -1, 1), entry("Eva", -1, 0)}) +
              "}");
    EXPECT_TRUE(dialog->isSearchMode());
    EXPECT_EQ(names(dialog->getResults()), (std::vector<std::string>{"Eve", "Eva"}));
    EXPECT_EQ(dialog->getListView()->getItemCount(), 2);
    EXPECT_EQ(emptyContent(dialog->getListView()), "Nobody found");

    SearchItem* result = SearchItem::create();
    ASSERT_NE(result, nullptr);
    // The index counts the filtered results: Eva is fourth in the reply but sits at index 1 here.
    dialog->onSearchItemShowEvent(dialog->getListView(), 1, result);
    EXPECT_EQ(result->getInfo().tname, "Eva");
    sent->take();
    tap(dialog, dialog->getClearButton());
    EXPECT_EQ(sent->take(), std::vector<std::string>{});
    EXPECT_FALSE(dialog->isSearchMode());
    EXPECT_EQ(dialog->getLastSearch(), "");
    // These are Bo and Di again, restored from the relations the dialog kept. The results were
    // also two, so the mode and the empty title are checked along with the count.
    EXPECT_EQ(dialog->getListView()->getItemCount(), 2);
    EXPECT_EQ(emptyTitle(dialog->getListView()), "No friends");
    // A late reply of the search stays off the friends list.
    reply("Friend", "searchUser", R"({"candidateList":)" + list({entry("Zed", -1, 0)}) + "}");
    // Clearing leaves the old results in place while the list shows the friends, so Zed must
    // appear neither here nor in the item count.
    EXPECT_EQ(names(dialog->getResults()), (std::vector<std::string>{"Eve", "Eva"}));
    EXPECT_EQ(dialog->getListView()->getItemCount(), 2);
}

TEST_F(FriendDialogTest, AddingFromAResultAndRemovingAFriend) {
    FriendDialog* dialog = openFriends(kRelations);
    ASSERT_NE(dialog, nullptr);
    search(dialog, "Eve");
    reply("Friend", "searchUser", R"({"candidateList":)" + list({entry("Eve", -1, 0), entry("Eva", -1, 0)}) + "}");
    SearchItem* result = SearchItem::create();
    ASSERT_NE(result, nullptr);
    dialog->onSearchItemShowEvent(dialog->getListView(), 0, result);
    sent->take();
    // In a search row btn_mail adds the player as a friend, whereas in a friend row the button of
    // that name opens the write-mail dialog.
    result->onButtonClick(WidgetLookup::childAt(result, "btn_mail", "test"), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->last("Friend.addUserRelation"), R"(Friend.addUserRelation {"friendType":0,"tName":"Eve"})");
    // The reply carries the whole new relation with its id 12. The dialog takes Eve out of the
    // results at once, so the list falls from two rows to one while search mode lasts.
    reply("Friend", "addUserRelation", R"({"friend":)" + entry("Eve", 12, 0) + "}");
    EXPECT_EQ(lastToast(), "Friend added");
    EXPECT_EQ(names(dialog->getResults()), std::vector<std::string>{"Eva"});
    EXPECT_EQ(dialog->getListView()->getItemCount(), 1);
    dialog->addFriend("");
    EXPECT_EQ(lastToast(), "Empty");

    tap(dialog, dialog->getClearButton());
    // Eve was appended to the friends while the results were on show, so no further relation reply
    // has to be fed before she appears.
    EXPECT_EQ(names(dialog->getFriends()), (std::vector<std::string>{"Bo", "Di", "Eve"}));
    EXPECT_EQ(dialog->getListView()->getItemCount(), 3);

    FriendItem* row = FriendItem::create();
    ASSERT_NE(row, nullptr);
    // Index 1 is Di, whose relationId 9 is what the removal request has to name.
    dialog->onItemShowEvent(dialog->getListView(), 1, row);
    sent->take();
    row->onButtonClick(WidgetLookup::childAt(row, "btn_del", "test"), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->last("Friend.removeRelation"), R"(Friend.removeRelation {"relationId":9})");
    reply("Friend", "removeRelation", R"({"relationId":9})");
    EXPECT_EQ(names(dialog->getFriends()), (std::vector<std::string>{"Bo", "Eve"}));
    EXPECT_EQ(dialog->getListView()->getItemCount(), 2);
    refuse("Friend", "removeRelation");
    EXPECT_EQ(dialog->getFriends().size(), 2u) << "an error reply changes nothing";
}

TEST_F(FriendDialogTest, RowTouchesOpenTheCardAndTheMail) {
    FriendDialog* dialog = openFriends(kRelations);
    ASSERT_NE(dialog, nullptr);
    FriendItem* row = FriendItem::create();
    ASSERT_NE(row, nullptr);
    dialog->onItemShowEvent(dialog->getListView(), 0, row);
    // The row passes itself as the touched widget, which stands for a touch beside its buttons and
    // opens the card.
    row->onButtonClick(row, engine::ui::TouchEventType::ENDED);
    EXPECT_NE(view()->getDialog(UserRankInfoDialog::kDialogType), nullptr);
    row->onButtonClick(WidgetLookup::childAt(row, "btn_mail", "test"), engine::ui::TouchEventType::ENDED);
    EXPECT_NE(view()->getDialog(-44), nullptr) << "the write-mail dialog";
}

TEST_F(FriendDialogTest, NoListenerStaysAfterClose) {
    // Counted before either dialog exists, so this is the level that closing must return to.
    const std::size_t listeners = listenerCount();
    FriendDialog* dialog = open<FriendDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->prepareShow();
    // No reply is fed for this search, so the dialog is closed with a request still open and its
    // listeners have to go all the same.
    search(dialog, "abc");
    auto* black = open<BlackListDialog>();
    ASSERT_NE(black, nullptr);
    black->prepareShow();
    view()->removeAllDialogs();
    EXPECT_EQ(listenerCount(), listeners);
}

// Derives from the friends fixture for its strings, the empty-text helpers and openFriends, since
// one test has both dialogs open together.
class BlackListDialogTest : public FriendDialogTest {
protected:
    // Feeds the same getUserRelation reply as openFriends, from which this dialog picks the type 1
    // entries. The sent requests stay in the record, so a test that checks them takes the earlier
    // ones out first.
    BlackListDialog* openBlackList(const std::vector<std::string>& relations) {
        auto* dialog = open<BlackListDialog>();
        if (!dialog) return nullptr;
        dialog->prepareShow();
        reply("Friend", "getUserRelation", R"({"realtionList":)" + list(relations) + "}");
        return dialog;
    }
};

TEST_F(BlackListDialogTest, OnlyFriendsGiveTheEmptyContent) {
    BlackListDialog* dialog = openBlackList({entry("Bo", 7, 0)});
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getEntries().empty());
    EXPECT_TRUE(dialog->getListView()->isEmptyPanelEnabled());
    EXPECT_EQ(emptyContent(dialog->getListView()), "Nobody blocked");
    EXPECT_EQ(dialog->getListView()->getEmptyPanel()->getMode(), 1);
}

TEST_F(BlackListDialogTest, ShowsNulWithoutUnionAndRemovesOneRow) {
    FriendDialog* friends = openFriends(kRelations);
    ASSERT_NE(friends, nullptr);
    // This reply arrives while the friends dialog is open and names Bo as the only friend. The
    // last check still expects Bo and Di, so the reply must not refill the friends list.
    BlackListDialog* dialog = openBlackList({entry("Bo", 7, 0), entry("Cy", 8, 1, ""), entry("Ed", 10, 1)});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(names(dialog->getEntries()), (std::vector<std::string>{"Cy", "Ed"}));
    BlackListItem* row = BlackListItem::create();
    ASSERT_NE(row, nullptr);
    // Index 0 is Cy, the first blocked player after Bo is filtered out. Without a union this row
    // shows "NUL", where a friend row shows "--".
    dialog->onItemShow(dialog->getListView(), 0, row);
    auto* unionLabel = dynamic_cast<engine::ui::Text*>(WidgetLookup::childAt(row, "img_back/lbl_union", "test"));
    ASSERT_NE(unionLabel, nullptr);
    EXPECT_EQ(unionLabel->getStringValue(), "NUL");
    EXPECT_EQ(row->getMemInfo().relationId, 8);

    sent->take();
    row->onButtonClick(row->getDeleteButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(sent->last("Friend.removeRelation"), R"(Friend.removeRelation {"relationId":8})");
    reply("Friend", "removeRelation", R"({"relationId":8})");
    EXPECT_EQ(names(dialog->getEntries()), std::vector<std::string>{"Ed"});
    EXPECT_EQ(dialog->getListView()->getItemCount(), 1);
    EXPECT_EQ(names(friends->getFriends()), (std::vector<std::string>{"Bo", "Di"})) << "the friends untouched";
}

} // namespace
} // namespace varnhelm::test
