/*
 * Lists other unions by their relation to the player's own and searches them by keyword. Friendly
 * and hostile are each fetched as one list, while neutral is a paged search, with m_paging
 * deciding which page may be asked and which reply is taken. Replies add records to m_rows and
 * then items to m_list; the list asks for a row's content by index through onListShowEvent, which
 * also fetches the next search page near the end. The union's own pending requests come in a
 * separate reply and are looked up when a row is shown.
 */
#include "View/Union/UnionRelationPanel.h"

#include "Core/Overlay/EditText.h"
#include "Core/ViewController.h"
#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "View/Union/UnionRelationDetailDialog.h"
#include "View/Union/UnionRelationItem.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "base/Log.h"
#include "ui/Button.h"

namespace {
// Follows the panel's button enum. The first three are the tabs, and their index is also the
// relation value they select.
const char* const kButtonPaths[UnionRelationPanel::ButtonCount] = {
    "btn_friendly", "btn_neutral", "btn_hostile", "img_input_back/btn_clear", "btn_search", "img_tab_sep/btn_info"};
}

bool UnionRelationPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight))
        addChild(back, -1);
    for (int i = 0; i < ButtonCount; ++i) {
        m_buttons[i] = child<engine::ui::Button>(kButtonPaths[i]);
        if (!m_buttons[i]) return false;
    }
    m_field = UnionScreens::addInput(child<engine::ui::Layout>("img_input_back/pnl_input_size"),
                                     UnionRelationRows::kKeywordMost, "union_ui_input_default_relation");
    engine::ui::Widget* holder = child<engine::ui::Widget>("pnl_list_pos");
    if (!m_field || !holder || !holder->getParent()) return false;
    m_list = DynamicVListView::create();
    UnionRelationItem* model = UnionRelationItem::create();
    if (!m_list || !model) return false;
    // The holder only marks the place: the list takes its size and position and becomes a child of
    // the same parent.
    m_list->setSize(holder->getSize());
    m_list->setPosition(holder->getPosition());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &UnionRelationPanel::onListShowEvent);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    holder->getParent()->addChild(m_list);
    for (engine::ui::Button* button : m_buttons) button->addTouchEventListener(this, &UnionRelationPanel::onButtonClick);
    return true;
}

void UnionRelationPanel::onEnter() {
    UnionTabPanel::onEnter();
    // A page whose answer timed out may be asked again.
    UnionScreens::bus()->regTrigger(ResponseTimeOut, this, &UnionRelationPanel::onTriggerEvent);
}

// Giving up the awaited page lets begin grant a further page again; without this, one lost answer
// would stop the paging until a new search.
void UnionRelationPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == ResponseTimeOut) m_paging.fail();
}

// The two replies may come in either order: rows shown after the requests arrive look them up, and
// rows already there are refreshed by that reply.
void UnionRelationPanel::prepareShow() {
    getUnionRelationByType(UnionRelationNeutral);
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionRelationQueueListRequest>(),
                      &UnionRelationPanel::onResponse);
}

void UnionRelationPanel::refreshTitle() { UnionRelationRows::paintTabs(m_buttons, 3, m_type); }

// A list index is an index into m_rows, so records and items are cleared together.
void UnionRelationPanel::clearRows() {
    m_rows.clear();
    m_list->removeAllItems();
}

// Neutral is a search with an empty keyword. For the other tabs the pending page is dropped: if
// page 0 is on its way, the awaited page becomes -1 and the late reply no longer matches.
void UnionRelationPanel::getUnionRelationByType(UnionRelationType type) {
    m_type = type;
    refreshTitle();
    clearRows();
    if (type == UnionRelationNeutral) {
        searchPage(std::string(), 0);
        return;
    }
    // A search page still on its way belongs to the tab left.
    m_paging.fail();
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionRelationRequest>(static_cast<int>(type)),
                      &UnionRelationPanel::onResponse);
}

void UnionRelationPanel::searchPage(const std::string& keyword, int page) {
    // Page 0 always passes and forgets the last search's pages; a further page is refused while
    // another is awaited, so showing the same row twice does not ask twice.
    if (!m_paging.beginAfresh(page)) return;
    if (page == 0) {
        clearRows();
        // A search started from the friendly or hostile tab moves the player to neutral, where its
        // results belong.
        m_type = UnionRelationNeutral;
        refreshTitle();
        // Kept for the further pages, so text typed later without a search does not change what
        // they look for.
        m_keyword = keyword;
    }
    UnionScreens::ask(this, std::make_shared<Protocol::Union::SearchUnionRequest>(page, keyword),
                      &UnionRelationPanel::onResponse);
}

void UnionRelationPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    for (int tab = 0; tab < 3; ++tab)
        if (sender == m_buttons[tab]) return getUnionRelationByType(static_cast<UnionRelationType>(tab));
    if (sender == m_buttons[ButtonClear]) {
        m_field->setText("");
        // Reloads the current tab, which on neutral means the search starts again without a
        // keyword.
        getUnionRelationByType(static_cast<UnionRelationType>(m_type));
    } else if (sender == m_buttons[ButtonSearch]) {
        searchPage(m_field->getStringValue(), 0);
    } else if (sender == m_buttons[ButtonInfo]) {
        if (UnionRelationDetailDialog* detail = UnionRelationDetailDialog::create())
            ViewController::getInstance()->showDialog(detail, nullptr);
    }
}

void UnionRelationPanel::appendRows(const std::vector<MemUnionRelationItem>& rows) {
    const std::size_t before = m_rows.size();
    m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    // Rows come after the records, so a row shown while they are added sees them all.
    for (std::size_t i = before; i < m_rows.size(); ++i) m_list->pushBackItem();
}

void UnionRelationPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Search replies are handled before the general error check, because a failed one must still
    // free the awaited page.
    if (auto* search = dynamic_cast<Protocol::Union::SearchUnionRespons*>(message.get())) {
        if (isError) return m_paging.fail();
        if (!m_paging.accept(search->page, search->pageCount)) {
            engine::log("union relations: search page %d answered, page %d expected", search->page, m_paging.inFlight());
            // The one-shot listener went with the stray reply; the awaited page still comes here.
            if (m_paging.inFlight() >= 0) keepListening(message);
            return;
        }
        refreshTitle();
        appendRows(UnionRelationRows::others(search->unionList));
        return;
    }
    if (isError) return;
    if (auto* relations = dynamic_cast<Protocol::Union::GetUnionRelationRespons*>(message.get())) {
        m_type = relations->relationType;
        appendRows(UnionRelationRows::others(relations->relationList));
        refreshTitle();
    } else if (auto* queue = dynamic_cast<Protocol::Union::GetUnionRelationQueueListRespons*>(message.get())) {
        m_ownRequests = queue->relationApplyList;
        m_toAnswer = queue->relationQueueList;
        // Rows drawn before this reply knew of no requests, so each is shown again.
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) m_list->forceRefreshItem(i);
    }
}

// Sends no request: it listens again under the stray reply's type and action, which the awaited
// page shares.
void UnionRelationPanel::keepListening(const std::shared_ptr<AppMessage>& message) {
    GameController::getInstance()->addResponseEventListener(message->getType(), message->getAction(), this,
                                                            &UnionRelationPanel::onResponse, true,
                                                            UnionScreens::kReplyTimeoutMillis);
}

// Gives -1 when nothing was asked of this union; if several requests name it, the last in the list
// counts.
int UnionRelationPanel::requestedTypeOf(int unionId) const {
    int requested = -1;
    for (const MemUnionRelationApplyItem& request : m_ownRequests)
        if (request.unionid == unionId) requested = request.toRelation;
    return requested;
}

// Fills the row, then asks for more when the last but one is shown: with 20 rows that is index 18.
// After page 0 of 3 the next is page 1; after page 2, 2 + 1 < 3 fails and paging ends. The type is
// tested too, because the page count of an earlier search outlives a change of tab.
void UnionRelationPanel::onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row) {
    const int count = static_cast<int>(m_rows.size());
    if (list != m_list || index < 0 || index >= count) return;
    if (auto* item = dynamic_cast<UnionRelationItem*>(row)) {
        const MemUnionRelationItem record = m_rows[index];
        item->prepareShow(record, requestedTypeOf(record.unionid));
    }
    // Only the search is paged; the friendly and hostile lists come whole.
    if (index == count - 2 && m_paging.hasMoreAfter() && m_type == UnionRelationNeutral)
        searchPage(m_keyword, m_paging.next());
}
