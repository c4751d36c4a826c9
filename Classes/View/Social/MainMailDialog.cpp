/*
 * Shows the player's mail in four tabs that share one list: inbox, reports, outbox and collection.
 * switchTo empties the list and asks for the first page; onResponse receives the replies, drops a
 * page or delete reply whose tab is no longer m_tab, and hands pages to showPage and deletions to
 * deleteRows or removeCounted. m_totalCount and m_lastItemIndex track how far the paged tabs are
 * loaded and drive the load-more footer. Open detail dialogs use the row lookups to step to a
 * neighbour, so a deletion moves them on before its row is removed.
 */
#include "View/Social/MainMailDialog.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/MailMessages.h"
#include "Protocol/ReportMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Social/MailBoxParts.h"
#include "View/Social/MailDetailDialog.h"
#include "View/Social/MailListItems.h"
#include "View/Social/MailListView.h"
#include "View/Social/MessageScreens.h"
#include "View/Social/ReportDetailDialog.h"
#include "View/Social/WriteMailDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/GeneralTabGroups.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace {

namespace Mail = Protocol::Mail;
namespace Report = Protocol::Report;

void guide(const char* signal) { GuideManager::getInstance()->triggerSignal(signal); }

// The actions whose failure must give the delete button back. onResponse checks them by name
// because a failed reply is not sorted by its type.
bool isDeleteAction(const std::string& action) {
    return action == "deleteInboxMail" || action == "deleteOutboxMail" || action == "delReport" ||
           action == "delFavouriteMailInBatch";
}

// A row has room for both a mail and a report, and kind tells which of the two is filled. The id
// alone does not identify a row: mail 7 and report 7 can stand in the same list, so callers
// compare the kind too.
int rowIdOf(const MailItemDataHolder& row) { return row.kind == MailItemKindMail ? row.mail.mid : row.report.id; }

// How many rows of each kind and id a reply takes away: an id named twice takes its first two.
using RowCounts = std::map<std::pair<int, int>, int>;

// One pass over the rows for the whole reply: a search and an erase per id would be quadratic.
int removeCounted(MailListView* list, RowCounts counts) {
    // The counts are this function's own copy, because the test uses them up as it goes: with a
    // count of 2 for mail 7, the first two such rows go and a third stays. The result is the
    // number of rows really removed, which may be less than the reply named when some were never
    // loaded.
    return list->removeItemsWhere([&counts](const MailItemDataHolder& row) {
        const auto found = counts.find({row.kind, rowIdOf(row)});
        if (found == counts.end() || found->second == 0) return false;
        --found->second;
        return true;
    });
}

} // namespace

bool MainMailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_titleBar = DialogFrame::addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK,
                                                 MessageScreens::text("mail_txt_title"));
    m_tabGroup = General4TabGroup::create();
    if (!m_titleBar || !m_tabGroup) return false;
    // The labels must stand in the order of MailTabIndex, since prepareShow and onTabSwitch cast
    // between the tab and the button's index.
    m_tabGroup->setText(MessageScreens::text("mail_tab_btn_inbox"), MessageScreens::text("mail_tab_btn_report"),
                        MessageScreens::text("mail_tab_btn_outbox"), MessageScreens::text("mail_tab_btn_collection"));
    m_tabGroup->setPositionY(kTabGroupY);
    addChild(m_tabGroup, DialogFrame::kTitleBarZ);

    auto at = [root](const char* path) { return WidgetLookup::widgetAt<engine::ui::Widget>(root, path, kLayoutFile); };
    m_itemsPanel = dynamic_cast<engine::ui::Layout*>(at("panel_items"));
    m_write = dynamic_cast<engine::ui::Button*>(at("btn_write_mail"));
    m_delete = dynamic_cast<engine::ui::Button*>(at("btn_delete"));
    m_read = dynamic_cast<engine::ui::Button*>(at("btn_setread"));
    m_selectAll = dynamic_cast<engine::ui::Button*>(at("btn_select_all"));
    m_inboxBadge = dynamic_cast<engine::ui::ImageView*>(at("imageview_inbox_unread_count_bg"));
    m_reportBadge = dynamic_cast<engine::ui::ImageView*>(at("imageview_report_unread_count_bg"));
    m_inboxBadgeLabel = dynamic_cast<engine::ui::Text*>(at("imageview_inbox_unread_count_bg/text_unread_count"));
    m_reportBadgeLabel = dynamic_cast<engine::ui::Text*>(at("imageview_report_unread_count_bg/text_unread_count"));
    if (!m_itemsPanel || !m_write || !m_delete || !m_read || !m_selectAll || !m_inboxBadge || !m_reportBadge ||
        !m_inboxBadgeLabel || !m_reportBadgeLabel)
        return false;

    m_list = MailListView::create();
    BaseInfoItem* model = BaseInfoItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(m_itemsPanel->getSize());
    m_list->setItemModel(model);
    // While the guide runs the list takes no touches; an empty report page in onResponse turns
    // them on again.
    m_list->setTouchEnabled(!GuideManager::getInstance()->isGuideState());
    m_itemsPanel->addChild(m_list);

    m_more = HasMoreItemWidget::create();
    if (!m_more) return false;
    // The footer goes in and out of the list as pages come and go. This reference keeps it alive
    // while it is out of the list, and onExit gives it back.
    m_more->retain();
    m_more->getLoadMoreButton()->addTouchEventListener(this, &MainMailDialog::onLoadMoreClick);

    m_titleBar->getButtonBack()->addTouchEventListener(this, &MainMailDialog::onButtonClick);
    for (engine::ui::Button* button : {m_write, m_delete, m_read, m_selectAll})
        button->addTouchEventListener(this, &MainMailDialog::onButtonClick);
    m_tabGroup->addSwitchTabEventLisntener(this, &MainMailDialog::onTabSwitch);
    return true;
}

void MainMailDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {UnreadMailCountChanged, UnreadReportCountChanged, ResponseTimeOut})
        bus->regTrigger(event, this, &MainMailDialog::onTriggerEvent);
}

void MainMailDialog::onExit() {
    if (m_more) {
        // The footer leaves the list before the reference taken in init is released. Clearing the
        // pointer keeps a second exit from releasing it twice.
        if (m_list && m_list->getFooterView() == m_more) m_list->removeFooterView();
        m_more->release();
        m_more = nullptr;
    }
    SlideDialog::onExit();
}

void MainMailDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    guide(GuideSignal::OPEN_MAIL_DIALOG);
}

void MainMailDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) {
        // A time-out drops every listener: a delete may be asked again.
        setDeleteWaiting(false);
    } else {
        // Either count event refreshes both badges.
        refreshUnreadCount();
    }
}

// ---- tabs and pages ----

void MainMailDialog::prepareShow(MailTabIndex tab) {
    // The paging figures start again at "nothing loaded": -1 as the last index makes the next one
    // 0.
    m_lastItemIndex = -1;
    m_totalCount = 0;
    m_tabGroup->selectButton(static_cast<int>(tab));
    switchTo(tab);
    refreshUnreadCount();
}

void MainMailDialog::onTabSwitch(TabGroup*, int, int index) {
    // Indexes outside the four tabs are ignored before the cast, so no invalid tab value reaches
    // switchTo.
    if (index >= MailTabInbox && index <= MailTabCollection) switchTo(static_cast<MailTabIndex>(index));
}

void MainMailDialog::switchTo(MailTabIndex tab) {
    if (tab < MailTabInbox || tab > MailTabCollection) return;
    // A tap on the tab already loaded keeps its rows. Any other switch starts from an empty list,
    // since rows are not kept per tab.
    if (tab == m_tab && m_loadState == MailLoadLoaded) return;
    m_loadState = MailLoadLoading;
    removeHeaders();
    clearRows();
    // Set before the request goes out, because replies are compared with m_tab: an inbox page that
    // arrives after a move to the outbox is dropped by showPage.
    m_tab = tab;
    // An emptied list that is still waiting for its page must not look like an empty mailbox;
    // showPage and showFavourites allow the panel again.
    m_list->setEmptyPanelEnabled(false);
    switch (tab) {
    case MailTabInbox:
    case MailTabOutbox: requestPage(tab, 0, kPageSize); break;
    case MailTabReport:
        addFilterBar();
        requestPage(tab, 0, kPageSize);
        break;
    case MailTabCollection:
        addIntroductionPanel();
        MessageScreens::ask(this, std::make_shared<Mail::GetFavouritesListRequest>(), &MainMailDialog::onResponse);
        break;
    }
}

void MainMailDialog::removeHeaders() {
    // The bar and the panel sit above the list on the reports and collection tabs. Their pointers
    // are cleared once they leave the parent, which may have held the last reference, and the list
    // gets back the height they took.
    if (m_filterBar) m_filterBar->removeFromParent();
    if (m_introPanel) m_introPanel->removeFromParent();
    m_filterBar = nullptr;
    m_introPanel = nullptr;
    m_list->setSize(engine::Size(m_list->getSize().width, kListFullHeight));
}

void MainMailDialog::addFilterBar() {
    m_filterBar = SelectReportTypeBar::create();
    if (!m_filterBar) return;
    m_filterBar->setPosition(engine::Point(0, kHeaderY));
    m_itemsPanel->addChild(m_filterBar);
    m_list->setSize(engine::Size(m_list->getSize().width, kListShortHeight));
    // The catalogue chosen earlier is put back before the listener is attached, so restoring it
    // cannot be taken for a new choice and ask for the page again.
    m_filterBar->setCheckBoxesState(m_catalog);
    m_filterBar->addReportCatalogChangeEventListener(this, &MainMailDialog::onReportCatalogSelectEvent);
}

void MainMailDialog::addIntroductionPanel() {
    m_introPanel = MailIntroductionPanel::create();
    if (!m_introPanel) return;
    m_introPanel->setPosition(engine::Point(0, kHeaderY));
    m_itemsPanel->addChild(m_introPanel);
    m_list->setSize(engine::Size(m_list->getSize().width, kListShortHeight));
}

void MainMailDialog::clearRows() {
    m_list->removeAllItems();
    m_list->removeFooterView();
}

// The collection has no branch here because it arrives whole, through its own request in switchTo.
// Reports carry the current filter, so later pages match the first one.
void MainMailDialog::requestPage(MailTabIndex tab, int start, int end) {
    std::shared_ptr<AppMessage> request;
    if (tab == MailTabInbox) request = std::make_shared<Mail::GetInboxMailRequest>(start, end);
    if (tab == MailTabOutbox) request = std::make_shared<Mail::GetOutboxMailRequest>(start, end);
    if (tab == MailTabReport) request = std::make_shared<Report::GetReportRequest>(start, end, m_catalog, m_subType);
    if (request) MessageScreens::ask(this, std::move(request), &MainMailDialog::onResponse);
}

void MainMailDialog::onReportCatalogSelectEvent(SelectReportTypeBar* sender, ReportCatalog catalog, int subType) {
    // A bar that has since been replaced or removed no longer matches m_filterBar, and its events
    // are ignored. The choice is stored because requestPage needs it for the pages that follow.
    if (sender != m_filterBar) return;
    m_catalog = catalog;
    m_subType = subType;
    m_loadState = MailLoadLoading;
    m_list->setEmptyPanelEnabled(false);
    m_list->removeAllItems();
    MessageScreens::ask(this, std::make_shared<Report::GetReportRequest>(0, kPageSize, catalog, subType),
                        &MainMailDialog::onResponse);
}

template <class List>
void MainMailDialog::showPage(MailTabIndex tab, int total, int lastItemIndex, const List& items) {
    // Adds one page to the end of the rows, then works out whether more remain.
    if (tab != m_tab) return;
    m_list->setEmptyPanelEnabled(true);
    m_list->setFooterView(m_more);
    for (const auto& item : items) m_list->pushBack(false, item.get());
    if (total < 0) {
        engine::log("mail: a page total of %d counts as none", total);
        total = 0;
    }
    // Counts and indexes from the server are kept within the list they describe.
    m_totalCount = total;
    // With a total of 50 and a last index of 19, 19 is below 49 and the footer stays. A last index
    // of 49 or more removes the footer and is held at 49. A total of 0 gives -1, which again means
    // nothing loaded, and an index below -1 is raised to -1.
    if (lastItemIndex < m_totalCount - 1) {
        m_lastItemIndex = std::max(lastItemIndex, -1);
    } else {
        m_list->removeFooterView();
        m_lastItemIndex = m_totalCount - 1;
    }
    m_loadState = MailLoadLoaded;
}

void MainMailDialog::showFavourites(AppMessage* message) {
    // onResponse has already tested the type with dynamic_cast before calling. The rows are
    // cleared first, so a second reply replaces the list and does not double it.
    auto* reply = static_cast<Mail::GetFavouritesListResponse*>(message);
    m_list->removeAllItems();
    const auto& mails = reply->mailList;
    const auto& reports = reply->reportList;
    std::size_t m = 0;
    std::size_t r = 0;
    // Newest first; a mail goes before a report of the same time.
    while (m < mails.size() && r < reports.size()) {
        // A merge that relies on both lists arriving newest first: mails at 50 and 30 with a
        // report at 40 give 50, 40, 30. Once one list runs out, the loops below append the rest of
        // the other.
        if (mails[m]->posttime < reports[r]->time) {
            m_list->pushBack(true, reports[r++].get());
        } else {
            m_list->pushBack(true, mails[m++].get());
        }
    }
    for (; m < mails.size(); ++m) m_list->pushBack(true, mails[m].get());
    for (; r < reports.size(); ++r) m_list->pushBack(true, reports[r].get());
    m_list->removeFooterView();
    if (m_introPanel) m_introPanel->prepareShow(static_cast<int>(mails.size() + reports.size()));
    m_list->setEmptyPanelEnabled(true);
}

void MainMailDialog::loadMoreList() {
    // Called by the footer button and by deleteRows when few rows are left. With 50 in total and
    // 19 as the last index, the next request starts at 20.
    if (m_lastItemIndex < m_totalCount - 1) {
        // The collection does not set the paging figures, so they may still describe the tab shown
        // before and must not start a request here.
        if (m_tab == MailTabCollection) return;
        m_loadState = MailLoadLoading;
        // The start cannot overflow, since the last index is below the total. The end could with a
        // huge index from the server, so that sum saturates.
        requestPage(m_tab, m_lastItemIndex + 1, SaturatingMath::add32(m_lastItemIndex, kPageSize));
    } else {
        // Nothing is left to fetch, so if the list is now empty it may say so; deletedSelected had
        // turned the panel off.
        m_list->setEmptyPanelEnabled(true);
    }
}

void MainMailDialog::onLoadMoreClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::BEGAN) {
        m_more->setBtnPressed();
        return;
    }
    // Moves are ignored. A cancelled touch only restores the button's look, and a tap while a page
    // is loading asks for nothing, so the same page is not fetched twice.
    if (type != engine::ui::TouchEventType::ENDED && type != engine::ui::TouchEventType::CANCELED) return;
    m_more->setBtnNotPressed();
    if (type == engine::ui::TouchEventType::ENDED && m_loadState != MailLoadLoading) loadMoreList();
}

// ---- badges ----

void MainMailDialog::showBadge(engine::ui::ImageView* badge, engine::ui::Text* label, int count) {
    // A count of 99 shows as it is, 100 and above show as "99+", and zero or less hides both the
    // badge and its label.
    const bool shown = count > 0;
    label->setText(count >= 100 ? std::string("99+") : std::to_string(count));
    badge->setVisible(shown);
    label->setVisible(shown);
}

void MainMailDialog::setInboxUnreadCount(int count) { showBadge(m_inboxBadge, m_inboxBadgeLabel, count); }

void MainMailDialog::setReportUnreadCount(int count) { showBadge(m_reportBadge, m_reportBadgeLabel, count); }

void MainMailDialog::refreshUnreadCount() {
    // The counts come from the store and not from the rows, since the list holds just one tab and
    // perhaps only its first pages.
    DataManager* data = DataManager::getInstance();
    setInboxUnreadCount(data->getUnReadMailCount());
    setReportUnreadCount(data->getUnReadReportCount());
}

// ---- rows ----

void MainMailDialog::setItemRead(int index) {
    // Changes the row's state on screen only; no request is sent from here.
    if (index < 0 || index >= m_list->getDataCount()) return;
    m_list->setReadState(index, true);
}

int MainMailDialog::findRow(int kind, int id) {
    // A linear search that yields the first match in list order, or -1. Kind is compared first
    // because ids of mails and reports may coincide.
    for (int i = 0; i < m_list->getDataCount(); ++i) {
        const MailItemDataHolder& holder = m_list->getDataAt(i);
        if (holder.kind != kind) continue;
        if (rowIdOf(holder) == id) return i;
    }
    return -1;
}

int MainMailDialog::getMailViewItemIndex(int mid) { return findRow(MailItemKindMail, mid); }

int MainMailDialog::getReportViewItemIndex(int reportId) { return findRow(MailItemKindReport, reportId); }

// Finds the next row of the same kind in the given direction, passing over the other kind, which
// the collection mixes in. At the end it wraps, but tries only the row at the far end: with mail,
// report, mail, a step forward from 2 gives 0; with report, mail, a step forward from 1 gives -1.
// A single row wraps to itself. The index must be that of an existing row.
int MainMailDialog::stepRow(int index, int step) {
    const int count = m_list->getDataCount();
    const int kind = m_list->getDataAt(index).kind;
    for (int i = index + step; i >= 0 && i < count; i += step)
        if (m_list->getDataAt(i).kind == kind) return i;
    const int wrapped = step > 0 ? 0 : count - 1;
    return m_list->getDataAt(wrapped).kind == kind ? wrapped : -1;
}

// The out values are written only on success. The count covers all rows, both kinds together, just
// as the index does.
bool MainMailDialog::getCurrentMailIndex(int& outIndex, int& outCount, int mid) {
    const int index = getMailViewItemIndex(mid);
    if (index < 0) return false;
    outIndex = index;
    outCount = m_list->getDataCount();
    return true;
}

bool MainMailDialog::getCurrentReportIndex(int& outIndex, int& outCount, int reportId) {
    const int index = getReportViewItemIndex(reportId);
    if (index < 0) return false;
    outIndex = index;
    outCount = m_list->getDataCount();
    return true;
}

// The mail returned lies inside the list's own data, so the pointer must not be kept across a
// change to the rows. On null the out values are untouched.
const MemMail* MainMailDialog::getNextMail(int& outIndex, int& outCount, int mid) {
    const int index = getMailViewItemIndex(mid);
    const int next = index < 0 ? -1 : stepRow(index, 1);
    if (next < 0) return nullptr;
    outIndex = next;
    outCount = m_list->getDataCount();
    return &m_list->getDataAt(next).mail;
}

const MemMail* MainMailDialog::getPrevMail(int& outIndex, int& outCount, int mid) {
    const int index = getMailViewItemIndex(mid);
    const int prev = index < 0 ? -1 : stepRow(index, -1);
    if (prev < 0) return nullptr;
    outIndex = prev;
    outCount = m_list->getDataCount();
    return &m_list->getDataAt(prev).mail;
}

const MemReport* MainMailDialog::getNextReport(int& outIndex, int& outCount, int reportId) {
    const int index = getReportViewItemIndex(reportId);
    const int next = index < 0 ? -1 : stepRow(index, 1);
    if (next < 0) return nullptr;
    outIndex = next;
    outCount = m_list->getDataCount();
    return &m_list->getDataAt(next).report;
}

const MemReport* MainMailDialog::getPrevReport(int& outIndex, int& outCount, int reportId) {
    const int index = getReportViewItemIndex(reportId);
    const int prev = index < 0 ? -1 : stepRow(index, -1);
    if (prev < 0) return nullptr;
    outIndex = prev;
    outCount = m_list->getDataCount();
    return &m_list->getDataAt(prev).report;
}

// Must run while the deleted row is still in the list, since its position is the starting point.
// The values returned describe the list after the removal: of 5 rows, deleting row 2 returns the
// mail at 3 as index 2 of 4, and deleting row 4 wraps to row 0. Unlike stepRow it looks at one
// neighbour only, and a report there gives null. The count is set even when null is returned for
// want of a neighbour.
const MemMail* MainMailDialog::getNextMailAfterDelete(int& outIndex, int& outCount, int mid) {
    const int index = getMailViewItemIndex(mid);
    if (index < 0) return nullptr;
    const int count = m_list->getDataCount();
    outCount = count - 1;
    if (index + 1 < count) {
        if (m_list->getDataAt(index + 1).kind != MailItemKindMail) return nullptr;
        outIndex = index;
        return &m_list->getDataAt(index + 1).mail;
    }
    if (count < 2 || m_list->getDataAt(0).kind != MailItemKindMail) return nullptr;
    outIndex = 0;
    return &m_list->getDataAt(0).mail;
}

// The same rule as for mails, with a mail as the neighbour giving null.
const MemReport* MainMailDialog::getNextReportAfterDelete(int& outIndex, int& outCount, int reportId) {
    const int index = getReportViewItemIndex(reportId);
    if (index < 0) return nullptr;
    const int count = m_list->getDataCount();
    outCount = count - 1;
    if (index + 1 < count) {
        if (m_list->getDataAt(index + 1).kind != MailItemKindReport) return nullptr;
        outIndex = index;
        return &m_list->getDataAt(index + 1).report;
    }
    if (count < 2 || m_list->getDataAt(0).kind != MailItemKindReport) return nullptr;
    outIndex = 0;
    return &m_list->getDataAt(0).report;
}

// ---- buttons ----

void MainMailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        guide(GuideSignal::TOUCH_CLOSE_MAIL_DIALOG_BUTTON);
        guide(GuideSignal::CLOSE_MAIL_DIALOG);
        hideDialog();
    } else if (sender == m_write) {
        if (WriteMailDialog* mail = WriteMailDialog::create()) {
            // The dialog is shown first and then filled with empty fields.
            ViewController::getInstance()->showDialog(mail);
            mail->prepareShow("", "", "");
        }
    } else if (sender == m_selectAll) {
        bool any = false;
        // One ticked row is enough to make the button clear everything: with 3 of 10 ticked the
        // first tap clears them, and the next one ticks all 10.
        for (int i = 0; i < m_list->getDataCount(); ++i) any = any || m_list->getDataAt(i).selected;
        for (int i = 0; i < m_list->getDataCount(); ++i) m_list->setSelectState(i, !any);
    } else if (sender == m_read) {
        std::vector<int> mids;
        std::vector<int> reportIds;
        for (int i = 0; i < m_list->getDataCount(); ++i) {
            const MailItemDataHolder& holder = m_list->getDataAt(i);
            // Only ticked rows that are still unread are collected. They are marked at once,
            // without waiting for a reply, and mails and reports go out in separate requests, each
            // sent only if it has ids.
            if (!holder.selected) continue;
            if (holder.kind == MailItemKindMail && !holder.mail.read) {
                mids.push_back(holder.mail.mid);
            } else if (holder.kind == MailItemKindReport && holder.report.read != 1) {
                reportIds.push_back(holder.report.id);
            } else {
                continue;
            }
            m_list->setReadState(i, true);
        }
        if (!mids.empty()) MessageScreens::send(std::make_shared<Mail::ReadInboxMailInBatchRequest>(mids));
        if (!reportIds.empty()) MessageScreens::send(std::make_shared<Report::ReadReportInBatchRequest>(reportIds));
    } else if (sender == m_delete) {
        deletedSelected();
    }
}

void MainMailDialog::setDeleteWaiting(bool waiting) { MessageScreens::setWaiting(m_delete, waiting); }

void MainMailDialog::deletedSelected() {
    std::vector<const MailItemDataHolder*> selected;
    // These pointers lead into the list's data and hold only while the rows stay put. No row is
    // removed here: that waits for the server's reply.
    for (int i = 0; i < m_list->getDataCount(); ++i)
        if (m_list->getDataAt(i).selected) selected.push_back(&m_list->getDataAt(i));
    if (selected.empty()) {
        MessageScreens::toastFailure("toast_message_mail_delete_notselect");
        return;
    }
    std::shared_ptr<AppMessage> request;
    if (m_tab == MailTabInbox) {
        std::vector<int> sysbox;
        std::vector<int> inbox;
        for (const MailItemDataHolder* holder : selected) {
            if (holder->kind != MailItemKindMail) continue;
            // The request takes the two mail types in separate lists: type 1 goes to inbox, type 0
            // to sysbox, and other types go in neither.
            if (holder->mail.type == 1) inbox.push_back(holder->mail.mid);
            if (holder->mail.type == 0) sysbox.push_back(holder->mail.mid);
        }
        request = std::make_shared<Mail::DeleteInboxMailRequest>(sysbox, inbox);
    } else if (m_tab == MailTabOutbox) {
        std::vector<int> mids;
        for (const MailItemDataHolder* holder : selected)
            if (holder->kind == MailItemKindMail) mids.push_back(holder->mail.mid);
        request = std::make_shared<Mail::DeleteOutboxMailRequest>(mids);
    } else if (m_tab == MailTabReport) {
        std::vector<int> ids;
        for (const MailItemDataHolder* holder : selected)
            if (holder->kind == MailItemKindReport) ids.push_back(holder->report.id);
        request = std::make_shared<Report::DelReportRequest>(ids);
    } else {
        // One entry per id: of two rows sharing an id, the first in list order is sent.
        std::map<int, int> favourites;
        for (const MailItemDataHolder* holder : selected) {
            // The value beside each id tells the kinds apart: 2 for a report, the mail's own type
            // otherwise. onResponse reads the same values back from the reply.
            if (holder->kind == MailItemKindReport) {
                favourites.emplace(holder->report.id, 2);
            } else {
                favourites.emplace(holder->mail.mid, holder->mail.type);
            }
        }
        request = std::make_shared<Mail::DelFavouriteMailInBatchRequest>(favourites);
    }
    m_list->setEmptyPanelEnabled(false);
    // The button waits until the reply, an error or a time-out clears it, so the same rows are not
    // sent for deletion twice.
    setDeleteWaiting(true);
    MessageScreens::ask(this, std::move(request), &MainMailDialog::onResponse);
}

// ---- replies ----

void MainMailDialog::deleteRows(const std::vector<int>& ids, int totalCount, bool reports) {
    // The open detail dialog has to move on before the rows go, because its neighbour is found
    // from the deleted row's position. This is done for a single id only.
    if (ids.size() == 1) {
        if (reports) {
            handleOnDeleteReport(ids.front());
        } else {
            handleOnDeleteMail(ids.front());
        }
    }
    RowCounts counts;
    for (int id : ids) ++counts[{reports ? MailItemKindReport : MailItemKindMail, id}];
    const int removed = removeCounted(m_list, std::move(counts));
    m_totalCount = std::max(totalCount, 0);
    // The remaining entries move up by as many rows as were removed. With 19 as the last index,
    // removing 3 leaves 16, so the next page starts at 17 and skips nothing. It never falls below
    // -1.
    m_lastItemIndex = std::max(m_lastItemIndex - removed, -1);
    setDeleteWaiting(false);
    // Fetches another page when few rows are left; with nothing more to fetch, the call only
    // allows the empty panel again.
    if (m_list->getDataCount() <= kLoadMoreAtRows) loadMoreList();
}

void MainMailDialog::handleOnDeleteMail(int mid) {
    ViewController* view = ViewController::getInstance();
    auto* detail = view->getDialogOf<MailDetailDialog>(MailDetailDialog::kDialogType);
    // With no detail dialog open there is nothing to move on.
    if (!detail) return;
    int index = 0;
    int count = 0;
    const MemMail* next = getNextMailAfterDelete(index, count, mid);
    if (next && count != 0) {
        if (m_tab == MailTabInbox || m_tab == MailTabOutbox) {
            // next points into a row of the list, and the copy frees the call from that row.
            const MemMail copy = *next;
            detail->prepareShow(index, count, &copy, false);
        }
    } else {
        // No mail is left to step to, so the detail dialog closes and does not go on showing a
        // deleted one.
        view->hideDialog(MailDetailDialog::kDialogType);
    }
}

void MainMailDialog::handleOnDeleteReport(int reportId) {
    ViewController* view = ViewController::getInstance();
    auto* detail = view->getDialogOf<ReportDetailDialog>(ReportDetailDialog::kDialogType);
    if (!detail) return;
    int index = 0;
    int count = 0;
    const MemReport* next = getNextReportAfterDelete(index, count, reportId);
    if (next && count != 0) {
        // Copied for the same reason as the mail above.
        const MemReport copy = *next;
        detail->prepareShow(index, count, copy, false, false, false);
        detail->refreshWebView();
    } else {
        view->hideDialog(ReportDetailDialog::kDialogType);
    }
}

void MainMailDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    if (isError) {
        // The failed deletion removed nothing, so the rows stay ticked and the button can be
        // pressed again.
        if (isDeleteAction(message->getAction())) setDeleteWaiting(false);
        return;
    }
    AppMessage* reply = message.get();
    if (auto* page = dynamic_cast<Mail::GetInboxMailResponse*>(reply)) {
        showPage(MailTabInbox, page->totalCount, page->lastItemIndex, page->mailList);
    } else if (auto* page = dynamic_cast<Mail::GetOutboxMailResponse*>(reply)) {
        showPage(MailTabOutbox, page->totalCount, page->lastItemIndex, page->mailList);
    } else if (auto* page = dynamic_cast<Report::GetReportResponse*>(reply)) {
        if (m_tab != MailTabReport) return;
        showPage(MailTabReport, page->totalCount, page->lastItemIndex, page->reports);
        // The guide hears the closing signal although the dialog stays open, and the touches that
        // init may have turned off come back.
        if (page->reports.empty()) {
            guide(GuideSignal::CLOSE_MAIL_DIALOG);
            m_list->setTouchEnabled(true);
        }
    } else if (dynamic_cast<Mail::GetFavouritesListResponse*>(reply)) {
        if (m_tab == MailTabCollection) showFavourites(reply);
    } else if (auto* done = dynamic_cast<Mail::DeleteInboxMailResponse*>(reply)) {
        if (m_tab != MailTabInbox) return;
        // Rows do not record which of the two lists their id was sent in, so both lists are joined
        // into one deletion.
        std::vector<int> ids = done->sysboxMids;
        ids.insert(ids.end(), done->inboxMids.begin(), done->inboxMids.end());
        deleteRows(ids, done->totalCount, false);
    } else if (auto* done = dynamic_cast<Mail::DeleteOutboxMailResponse*>(reply)) {
        if (m_tab == MailTabOutbox) deleteRows(done->mids, done->totalCount, false);
    } else if (auto* done = dynamic_cast<Report::DelReportResponse*>(reply)) {
        if (m_tab == MailTabReport) deleteRows(done->delIds, done->totalCount, true);
    } else if (auto* done = dynamic_cast<Mail::DelFavouriteMailInBatchResponse*>(reply)) {
        if (m_tab != MailTabCollection) return;
        RowCounts counts;
        for (const auto& [id, type] : done->favourites) {
            // Ids listed with any other type are skipped. The paging figures stay as they are,
            // since the collection is not paged.
            if (type == 2) ++counts[{MailItemKindReport, id}];
            else if (type == 0 || type == 1) ++counts[{MailItemKindMail, id}];
        }
        removeCounted(m_list, std::move(counts));
        setDeleteWaiting(false);
    } else if (auto* done = dynamic_cast<Mail::DelFavouriteMailResponse*>(reply)) {
        if (m_tab != MailTabCollection) return;
        const bool mail = done->favourType == 0 || done->favourType == 1;
        const int index = mail ? getMailViewItemIndex(done->favourId)
                                : done->favourType == 2 ? getReportViewItemIndex(done->favourId) : -1;
        // A row that is no longer listed ends the step here, and the detail dialog is then left
        // alone.
        if (index < 0) return;
        m_list->removeItemAt(index);
        ViewController::getInstance()->removeDialog(mail ? MailDetailDialog::kDialogType : ReportDetailDialog::kDialogType);
    } else if (auto* attach = dynamic_cast<Mail::GetMailAttachResponse*>(reply)) {
        // Not tied to a tab: the row is found by id wherever it is listed. It is updated in place
        // and redrawn, then an open mail dialog is given the same new content.
        const int index = getMailViewItemIndex(attach->mail.mid);
        if (index < 0) return;
        m_list->getDataAt(index).mail.refresh(attach->mail);
        m_list->forceRefreshItem(index);
        if (auto* detail = ViewController::getInstance()->getDialogOf<MailDetailDialog>(MailDetailDialog::kDialogType))
            detail->prepareShow(index, m_totalCount, &attach->mail, false);
    } else if (auto* sent = dynamic_cast<Mail::SendPersonMailResponse*>(reply)) {
        // Kept whichever tab is open; the row itself is added only while the outbox is showing.
        m_sentMails.push_back(sent->mail);
        if (m_tab != MailTabOutbox) return;
        m_list->pushBack(false, &sent->mail);
        // Both figures grow by one, so the number still to fetch is unchanged: 50 in total with 19
        // as the last index leaves 30, and so does 51 with 20.
        m_totalCount = SaturatingMath::add32(m_totalCount, 1);
        m_lastItemIndex = SaturatingMath::add32(m_lastItemIndex, 1);
    }
}

VH_REGISTER_DIALOG(MainMailDialog, MainMailDialog::kDialogType)
