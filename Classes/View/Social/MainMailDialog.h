/*
 * Presents the mail tabs through one list widget and one set of paging fields (tab, load state,
 * last index, total) instead of a set per tab. The tab to open comes in through prepareShowWith
 * and prepareShow, and the tab group reports its changes to onTabSwitch. Pages are requested by
 * tab with a start and an end, answers enter through onResponse, and showPage takes a tab, a
 * total, a last index and the rows. Rows are addressed by mail or report id, and their position
 * and count go back through reference parameters.
 */
#pragma once
// The mail box: inbox, reports, outbox and favourites, one list per tab loaded in pages, the
// unread badges, the report filter, batch read, delete and select, and the answers the detail
// dialogs ask for: which row comes next, before, or after a deletion.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/BattleRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Social/SelectReportTypeBar.h"

// The declarations below use these types through pointers and references, so their names are
// enough here. A caller that uses what a getter returns needs that widget's own header.
class AppMessage;
class GeneralTitleBar;
class General4TabGroup;
class HasMoreItemWidget;
class MailIntroductionPanel;
class MailListView;
class TabGroup;
class TriggerArgs;
namespace engine::ui {
class Button;
class ImageView;
class Layout;
class Text;
} // namespace engine::ui

// The numbers matter outside this enum, because prepareShowWith casts the bundle's plain integer
// to it: a "tab" of 2 reaches prepareShow as MailTabOutbox. Renumbering would change what such
// callers open.
enum MailTabIndex {
    MailTabInbox = 0,
    MailTabReport = 1,
    MailTabOutbox = 2,
    MailTabCollection = 3,
};

// Kept in m_loadState as a plain int, so the names convert and compare freely, but the compiler
// won't reject a number outside 0 to 2.
enum MailLoadState {
    MailLoadNone = 0,
    MailLoadLoading = 1,
    MailLoadLoaded = 2,
};

class MainMailDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -35;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_mail_dlg.json";
    // The full height is 73 units more than the short one (772 - 699), so a change to one normally
    // means checking the other.
    static constexpr float kListFullHeight = 772.f;
    static constexpr float kListShortHeight = 699.f;
    static constexpr float kHeaderY = 697.f;
    static constexpr int kPageSize = 10;
    static constexpr int kLoadMoreAtRows = 5;
    static constexpr float kTabGroupY = 864.f;

    ENGINE_CREATE_FUNC(MainMailDialog)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onShowDidEnd() override;
    // The cast does no range check, so the bundle has to carry one of the MailTabIndex values, 0
    // to 3.
    void prepareShowWith(const BundleData& args) override { prepareShow(static_cast<MailTabIndex>(args.getInt("tab"))); }

    void prepareShow(MailTabIndex tab);
    void switchTo(MailTabIndex tab);
    void onTabSwitch(TabGroup* sender, int previous, int index);
    // Out-of-range indexes are ignored.
    void setItemRead(int index);
    void loadMoreList();

    // Index and count come back through references, so a caller has to pass two int variables even
    // when it needs just the returned bool.
    bool getCurrentMailIndex(int& outIndex, int& outCount, int mid);
    // The record is handed out as a pointer to const: it can be read but not changed through this
    // pointer.
    const MemMail* getNextMail(int& outIndex, int& outCount, int mid);
    const MemMail* getPrevMail(int& outIndex, int& outCount, int mid);
    const MemMail* getNextMailAfterDelete(int& outIndex, int& outCount, int mid);
    bool getCurrentReportIndex(int& outIndex, int& outCount, int reportId);
    const MemReport* getNextReport(int& outIndex, int& outCount, int reportId);
    const MemReport* getPrevReport(int& outIndex, int& outCount, int reportId);
    const MemReport* getNextReportAfterDelete(int& outIndex, int& outCount, int reportId);
    int getMailViewItemIndex(int mid);
    int getReportViewItemIndex(int reportId);

    // The listener of every request of this dialog and of the detail and write-mail dialogs.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onReportCatalogSelectEvent(SelectReportTypeBar* sender, ReportCatalog catalog, int subType);
    void refreshUnreadCount();
    void setInboxUnreadCount(int count);
    void setReportUnreadCount(int count);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onLoadMoreClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void deletedSelected();

    // The mails sent while the box was open, in order.
    const std::vector<MemMail>& getSentMails() const { return m_sentMails; }
    MailTabIndex getCurrentTab() const { return m_tab; }
    int getLoadState() const { return m_loadState; }
    int getLastItemIndex() const { return m_lastItemIndex; }
    int getTotalCount() const { return m_totalCount; }
    ReportCatalog getReportCatalog() const { return m_catalog; }
    int getReportSubType() const { return m_subType; }
    // The widget getters hand out the stored pointers as they are: null until the member is set,
    // with no reference retained for the caller.
    MailListView* getList() const { return m_list; }
    HasMoreItemWidget* getMoreItem() const { return m_more; }
    SelectReportTypeBar* getFilterBar() const { return m_filterBar; }
    MailIntroductionPanel* getIntroductionPanel() const { return m_introPanel; }
    General4TabGroup* getTabGroup() const { return m_tabGroup; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }
    engine::ui::Button* getDeleteButton() const { return m_delete; }
    engine::ui::Button* getReadButton() const { return m_read; }
    engine::ui::Button* getSelectAllButton() const { return m_selectAll; }
    engine::ui::Button* getWriteButton() const { return m_write; }
    engine::ui::ImageView* getInboxBadge() const { return m_inboxBadge; }
    engine::ui::ImageView* getReportBadge() const { return m_reportBadge; }
    engine::ui::Text* getInboxBadgeLabel() const { return m_inboxBadgeLabel; }
    engine::ui::Text* getReportBadgeLabel() const { return m_reportBadgeLabel; }

private:
    void onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args);
    void removeHeaders();
    void addFilterBar();
    void addIntroductionPanel();
    void clearRows();
    void requestPage(MailTabIndex tab, int start, int end);
    // Being a template, its definition has to be visible wherever a new List type is used with it;
    // being private, it can be called just from within the class and its friends.
    template <class List> void showPage(MailTabIndex tab, int total, int lastItemIndex, const List& items);
    void showFavourites(AppMessage* reply);
    // An id alone doesn't tell a mail from a report, hence the flag; findRow takes a kind for the
    // same reason.
    void deleteRows(const std::vector<int>& ids, int totalCount, bool reports);
    void handleOnDeleteMail(int mid);
    void handleOnDeleteReport(int reportId);
    void setDeleteWaiting(bool waiting);
    // Static, so it works purely on the badge and label passed in and can serve the inbox pair and
    // the report pair alike.
    static void showBadge(engine::ui::ImageView* badge, engine::ui::Text* label, int count);
    // The row index of the id of that kind, or -1.
    int findRow(int kind, int id);
    // The row of the same kind after (step 1) or before (step -1) index, wrapping once.
    int stepRow(int index, int step);

    // The null defaults matter when init stops early: a widget not reached yet reads as null
    // instead of a stray address.
    GeneralTitleBar* m_titleBar = nullptr;
    General4TabGroup* m_tabGroup = nullptr;
    MailListView* m_list = nullptr;
    HasMoreItemWidget* m_more = nullptr;
    engine::ui::Layout* m_itemsPanel = nullptr;
    engine::ui::Button* m_write = nullptr;
    engine::ui::Button* m_delete = nullptr;
    engine::ui::Button* m_read = nullptr;
    engine::ui::Button* m_selectAll = nullptr;
    engine::ui::ImageView* m_inboxBadge = nullptr;
    engine::ui::ImageView* m_reportBadge = nullptr;
    engine::ui::Text* m_inboxBadgeLabel = nullptr;
    engine::ui::Text* m_reportBadgeLabel = nullptr;
    SelectReportTypeBar* m_filterBar = nullptr;
    MailIntroductionPanel* m_introPanel = nullptr;
    MailTabIndex m_tab = MailTabInbox;
    int m_loadState = MailLoadNone;
    // One below the first zero-based index, so "no row yet" stays distinct from "row 0 is the last
    // one". It matches a total of 0 just as a last index of 9 matches ten rows.
    int m_lastItemIndex = -1;
    int m_totalCount = 0;
    ReportCatalog m_catalog = ReportCatalogAll;
    int m_subType = 0;
    // Holds the mails by value. Adding one may move the others, so pointers or iterators taken
    // through getSentMails don't survive an append.
    std::vector<MemMail> m_sentMails;
};
