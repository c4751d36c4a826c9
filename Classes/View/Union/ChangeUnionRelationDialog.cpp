/*
 * Shows unions on four tabs (requests, neutral, friendly, hostile) and keeps the rows in step with
 * answers about their relations. switchToPanel sets m_tab and asks for that tab's data; the
 * replies all arrive in onResponse, which tells them apart by type and often acts by the current
 * tab. m_rows holds the records and m_list an equal number of items, so both must change together.
 * m_own and m_toAnswer hold the pending requests and feed the request tab and the badge. Only the
 * neutral tab is paged.
 */
#include "View/Union/ChangeUnionRelationDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/UISoundButton.h"
#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "View/Union/ChangeUnionRelationItem.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionInfoPanel.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
// The order is fixed: the first four are the tabs, and onButtonClick turns their index straight
// into a UnionChangeRelationPanelFilter. The clear and search buttons follow and are reached by
// their own constants.
const char* const kButtonPaths[ChangeUnionRelationDialog::ButtonCount] = {
    "btn_apply", "btn_neutral", "btn_friendly", "btn_hostile", "img_input_back/btn_clear", "btn_search"};
// Indexed by tab. The null for the neutral tab makes switchToPanel skip setting a text.
const char* const kEmptyTexts[4] = {"union_ui_change_relation_empty_apply", nullptr,
                                    "union_ui_change_relation_empty_friend", "union_ui_change_relation_empty_hostile"};

// Gives a pending request the shape of an ordinary row, so the request tab can share m_rows and
// the row widget with the other tabs. The row's relationType is filled from the request's
// relation, not from toRelation, the relation it asks for.
MemUnionRelationItem convertApplyItemToNormalItem(const MemUnionRelationApplyItem& apply) {
    MemUnionRelationItem row;
    row.announcement = apply.announcement;
    row.chieforder = apply.chieforder;
    row.condition = apply.condition;
    row.creator = apply.creator;
    row.creatorName = apply.creatorName;
    row.flag = apply.flag;
    row.id = apply.id;
    row.intro = apply.intro;
    row.language = apply.language;
    row.leader = apply.leader;
    row.leaderName = apply.leaderName;
    row.leastprestige = apply.leastprestige;
    row.leastprestigesetting = apply.leastprestigesetting;
    row.max_member = apply.max_member;
    row.member = apply.member;
    row.name = apply.name;
    row.prestige = apply.prestige;
    row.rank = apply.rank;
    row.share_time = apply.share_time;
    row.tag = apply.tag;
    row.unionid = apply.unionid;
    row.relationType = apply.relation;
    return row;
}

// Removes the request with that id; its union and asked relation, or (0, -1) when none matched.
std::pair<int, int> takeRequest(std::vector<MemUnionRelationApplyItem>& list, int relationId) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->relationId != relationId) continue;
        // The values are copied out before the erase, which destroys the element and makes the
        // iterator unusable; returning at once keeps the loop from stepping on it.
        const std::pair<int, int> found(it->unionid, it->toRelation);
        list.erase(it);
        return found;
    }
    return {0, -1};
}
} // namespace

// Any required widget that cannot be found or made stops the dialog here, since the later methods
// use them unchecked. Only the background and the list's empty panel may be absent.
bool ChangeUnionRelationDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -1);
    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setText("");
    m_titleBar->setPosition(engine::Point(0, m_titleBar->getPositionY() - DialogFrame::kTitleBarDrop));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &ChangeUnionRelationDialog::onButtonClick);
    addChild(m_titleBar, 1);

    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i] = WidgetLookup::widgetAt<engine::ui::Button>(root, kButtonPaths[i], kLayoutFile);
        if (!m_buttons[i]) return false;
        m_buttons[i]->addTouchEventListener(this, &ChangeUnionRelationDialog::onButtonClick);
    }
    m_field = UnionScreens::addInput(
        WidgetLookup::widgetAt<engine::ui::Layout>(root, "img_input_back/pnl_input_size", kLayoutFile),
        UnionRelationRows::kKeywordMost, "union_ui_input_default_relation");
    engine::ui::Widget* holder = WidgetLookup::widgetAt<engine::ui::Widget>(root, "pnl_list_pos", kLayoutFile);
    m_badge = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_deal_number_back", kLayoutFile);
    m_badgeLabel = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_deal_number_back/lbl_deal_number", kLayoutFile);
    if (!m_field || !holder || !holder->getParent() || !m_badge || !m_badgeLabel) return false;
    m_field->setAttr(1, 1, false, UnionRelationRows::kKeywordMost, EditTextFilterNone, EditTextIMEOptionDefault);

    m_list = DynamicVListView::create();
    ChangeUnionRelationItem* model = ChangeUnionRelationItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(holder->getSize());
    m_list->setPosition(holder->getPosition());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &ChangeUnionRelationDialog::onListShowEvent);
    m_list->addTouchEventListener(this, &ChangeUnionRelationDialog::onButtonClick);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    holder->getParent()->addChild(m_list);
    // The badge stays off until a count above zero is known.
    m_badge->setEnabled(false);
    return true;
}

void ChangeUnionRelationDialog::onEnter() {
    SlideDialog::onEnter();
    // A page whose answer timed out may be asked again.
    UnionScreens::bus()->regTrigger(ResponseTimeOut, this, &ChangeUnionRelationDialog::onTriggerEvent);
}

void ChangeUnionRelationDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) m_paging.fail();
}

void ChangeUnionRelationDialog::askQueueList() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionRelationQueueListRequest>(),
                      &ChangeUnionRelationDialog::onResponse);
}

// Records and list items go together; clearing one alone would leave rows without records, or
// records without rows.
void ChangeUnionRelationDialog::clearRows() {
    m_rows.clear();
    m_list->removeAllItems();
}

void ChangeUnionRelationDialog::switchToPanel(UnionChangeRelationPanelFilter tab) {
    // Off while the new tab waits for its data, so an empty list is not announced too early. The
    // end of onResponse decides it again from m_rows.
    m_list->setEmptyPanelEnabled(false);
    m_tab = tab;
    // The neutral tab keeps the field's text because that text is the keyword it is about to
    // search for.
    if (tab != UnionChangeRelationNeutral) {
        m_field->setText("");
        // A search page still on its way belongs to the tab left.
        m_paging.fail();
    }
    UnionRelationRows::paintTabs(m_buttons, 4, tab);
    if (kEmptyTexts[tab])
        if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setContentOnly(UnionScreens::text(kEmptyTexts[tab]));
    switch (tab) {
    // The request tab's old rows are not cleared here; onResponse replaces them when the queue
    // arrives. The friendly and hostile tabs clear at once, because their reply only appends.
    case UnionChangeRelationApply: askQueueList(); break;
    case UnionChangeRelationNeutral: searchPage(m_field->getStringValue(), 0); break;
    case UnionChangeRelationFriendly:
    case UnionChangeRelationHostile:
        clearRows();
        UnionScreens::ask(this,
                          std::make_shared<Protocol::Union::GetUnionRelationRequest>(
                              tab == UnionChangeRelationFriendly ? UnionRelationFriendly : UnionRelationHostile),
                          &ChangeUnionRelationDialog::onResponse);
        break;
    }
}

void ChangeUnionRelationDialog::searchPage(const std::string& keyword, int page) {
    // A page the cursor refuses changes nothing: rows and keyword stay as they were.
    if (!m_paging.beginAfresh(page)) return;
    if (page == 0) {
        clearRows();
        // Stored for page 0 only. The following pages are asked with m_keyword, so text typed in
        // the field meanwhile does not alter a search already begun.
        m_keyword = keyword;
    }
    UnionScreens::ask(this, std::make_shared<Protocol::Union::SearchUnionRequest>(page, keyword),
                      &ChangeUnionRelationDialog::onResponse);
}

// Fills the existing rows again from m_rows. It adds and removes none, so the number of list items
// must already match the records.
void ChangeUnionRelationDialog::refreshAllWithApply() {
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) m_list->forceRefreshItem(i);
}

// Searches the own union's requests by their id field, whereas takeRequest matches relationId; the
// two must not be exchanged. The pointer leads into m_own, so it must not be kept once that list
// is changed. Null means no such request.
const MemUnionRelationApplyItem* ChangeUnionRelationDialog::getMyApply(int id) const {
    for (const MemUnionRelationApplyItem& apply : m_own)
        if (apply.id == id) return &apply;
    return nullptr;
}

// The same lookup in the requests waiting for an answer, with the same limit on keeping the
// pointer.
const MemUnionRelationApplyItem* ChangeUnionRelationDialog::getDealApply(int id) const {
    for (const MemUnionRelationApplyItem& apply : m_toAnswer)
        if (apply.id == id) return &apply;
    return nullptr;
}

void ChangeUnionRelationDialog::refreshNumber(int count) {
    // A count of zero switches the badge off and leaves its old number in the label.
    m_badge->setEnabled(count > 0);
    if (count > 0) m_badgeLabel->setText(std::to_string(count));
}

// Lifts one row above the others. With m_z at 5, the row gets 7 and m_z becomes 6, so rows filled
// afterwards get 6 and stay below it. The next call gives 8, above the row lifted before. A null
// row still raises m_z.
void ChangeUnionRelationDialog::refreshListItemsZorder(ChangeUnionRelationItem* row) {
    const int c = m_z;
    m_z = c + 1;
    if (row) row->setLocalZOrder(c + 2);
}

void ChangeUnionRelationDialog::onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row) {
    const int count = static_cast<int>(m_rows.size());
    if (list != m_list || index < 0 || index >= count) return;
    if (auto* item = dynamic_cast<ChangeUnionRelationItem*>(row)) {
        const MemUnionRelationItem record = m_rows[index];
        item->prepareShow(record);
        item->setLocalZOrder(m_z);
    }
    // The next page is asked when the last but one row is shown: with 20 rows that is index 18. A
    // list of one row gives -1, which no index matches. The tab is tested because the other tabs
    // are not paged.
    if (m_tab == UnionChangeRelationNeutral && index == count - 2 && m_paging.hasMoreAfter())
        searchPage(m_keyword, m_paging.next());
}

void ChangeUnionRelationDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    // The list is handled before the test for ENDED, since the open combos must close as soon as a
    // touch on it begins.
    if (sender == m_list) {
        if (event == engine::ui::TouchEventType::BEGAN) hideAllCombo();
        return;
    }
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) return hideDialog();
    for (int tab = 0; tab < 4; ++tab)
        if (sender == m_buttons[tab]) return switchToPanel(static_cast<UnionChangeRelationPanelFilter>(tab));
    // Clearing is a search too: the field is emptied first, then switchToPanel reads it and starts
    // page 0 with an empty keyword.
    if (sender == m_buttons[ButtonClear]) m_field->setText("");
    if (sender == m_buttons[ButtonClear] || sender == m_buttons[ButtonSearch]) switchToPanel(UnionChangeRelationNeutral);
}

void ChangeUnionRelationDialog::appendRows(const std::vector<MemUnionRelationItem>& rows) {
    const std::size_t before = m_rows.size();
    // The records go in before the items, so a row shown during the loop finds its record and the
    // final count. With 10 held and 5 added, the loop runs from 10 to 14.
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    for (std::size_t i = before; i < m_rows.size(); ++i) m_list->pushBackItem();
}

// Finds a row by its union's id; -1 when that union is not on the current tab, which removeRow
// accepts.
int ChangeUnionRelationDialog::rowOf(int unionId) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].unionid == unionId) return static_cast<int>(i);
    return -1;
}

// Takes the record out at its place but the item off the end. With A, B, C and index 1, the
// records become A, C while the second item may still show B, so a call of refreshAllWithApply has
// to follow.
void ChangeUnionRelationDialog::removeRow(int index) {
    if (index < 0) return;
    m_rows.erase(m_rows.begin() + index);
    m_list->removeLastItem();
}

// Common end of every change to the pending requests: the rows are filled again, the badge counts
// both lists, and the information panel is reloaded if it is the union dialog's current one.
void ChangeUnionRelationDialog::afterAnswer() {
    refreshAllWithApply();
    refreshNumber(static_cast<int>(m_own.size() + m_toAnswer.size()));
    // The information tab's relation counters follow; the union dialog's type is its own.
    auto* unionDialog = ViewController::getInstance()->getDialogOf<UnionDialog>(UnionDialog::kDialogType);
    if (!unionDialog) return;
    if (auto* panel = dynamic_cast<UnionInfoPanel*>(unionDialog->getCurrentPanel())) panel->prepareShow();
}

void ChangeUnionRelationDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    using namespace Protocol::Union;
    AppMessage* reply = message.get();
    if (auto* search = dynamic_cast<SearchUnionRespons*>(reply)) {
        // A refused search frees the cursor, so the page can be asked again.
        if (isError) return m_paging.fail();
        if (!m_paging.accept(search->page, search->pageCount)) {
            engine::log("union relation change: search page %d answered, page %d expected", search->page,
                        m_paging.inFlight());
            // The one-shot listener went with the stray reply; the awaited page still comes here.
            if (m_paging.inFlight() >= 0)
                GameController::getInstance()->addResponseEventListener(
                    reply->getType(), reply->getAction(), this, &ChangeUnionRelationDialog::onResponse, true,
                    UnionScreens::kReplyTimeoutMillis);
            return;
        }
        appendRows(UnionRelationRows::others(search->unionList));
    } else if (isError) {
        return;
    } else if (auto* relations = dynamic_cast<GetUnionRelationRespons*>(reply)) {
        appendRows(UnionRelationRows::others(relations->relationList));
    } else if (auto* added = dynamic_cast<AddUnionRelationRespons*>(reply)) {
        // The queue is asked for in either case, since the request may now be waiting there. The
        // rows change at once only when the other union need not agree.
        askQueueList();
        if (!added->needTargetUnionAllow) {
            const int index = rowOf(added->targetUnionId);
            // A union that is no longer friendly leaves the friendly tab. Elsewhere its row stays
            // and only takes the new relation; a union not listed has index -1 and is skipped.
            if (m_tab == UnionChangeRelationFriendly && added->toRelation != UnionRelationFriendly)
                removeRow(index);
            else if (index >= 0)
                m_rows[index].relationType = added->toRelation;
        }
        refreshAllWithApply();
    } else if (auto* queue = dynamic_cast<GetUnionRelationQueueListRespons*>(reply)) {
        // Both lists are replaced before any row is filled, so lookups made while filling see the
        // new requests.
        m_own = queue->relationApplyList;
        m_toAnswer = queue->relationQueueList;
        refreshAllWithApply();
        if (m_tab == UnionChangeRelationApply) {
            clearRows();
            std::vector<MemUnionRelationItem> rows;
            // Requests to be answered come first, then the own union's. Entries whose union is the
            // player's own are left out.
            for (const MemUnionRelationApplyItem& apply : m_toAnswer)
                if (!UnionRelationRows::isOwnUnion(apply.unionid)) rows.push_back(convertApplyItemToNormalItem(apply));
            for (const MemUnionRelationApplyItem& apply : m_own)
                if (!UnionRelationRows::isOwnUnion(apply.unionid)) rows.push_back(convertApplyItemToNormalItem(apply));
            appendRows(rows);
        }
        afterAnswer();
    } else if (auto* allowed = dynamic_cast<AllowUnionRelationRespons*>(reply)) {
        // The reply is matched by relationId, and the request itself supplies the union and the
        // relation agreed on. An unknown id gives union 0 and leaves the rows as they are.
        const std::pair<int, int> found = takeRequest(m_toAnswer, allowed->relationId);
        if (found.first != 0 && m_tab == UnionChangeRelationNeutral) {
            // On the neutral tab the union stays listed and takes the agreed relation; the refresh
            // in afterAnswer then shows it.
            for (MemUnionRelationItem& row : m_rows)
                if (row.unionid == found.first && found.second >= 0) row.relationType = found.second;
        } else if (found.first != 0) {
            removeRow(rowOf(found.first));
        }
        afterAnswer();
    } else if (auto* rejected = dynamic_cast<RejectUnionRelationRespons*>(reply)) {
        const int unionId = takeRequest(m_toAnswer, rejected->relationId).first;
        // A rejection changes no relation, so a row disappears only on the request tab.
        if (unionId != 0 && m_tab == UnionChangeRelationApply) removeRow(rowOf(unionId));
        afterAnswer();
    } else if (auto* cancelled = dynamic_cast<CancelUnionRelationQueueRespons*>(reply)) {
        // Withdrawing concerns the own union's request, so it is looked for in m_own, not in
        // m_toAnswer.
        const int unionId = takeRequest(m_own, cancelled->relationId).first;
        if (unionId != 0 && m_tab == UnionChangeRelationApply) removeRow(rowOf(unionId));
        afterAnswer();
    }
    // Reached by the replies that did not return early, after their changes to m_rows, so the
    // empty notice follows the final number of rows.
    m_list->setEmptyPanelEnabled(m_rows.empty());
}

VH_REGISTER_DIALOG(ChangeUnionRelationDialog, ChangeUnionRelationDialog::kDialogType)
