/*
 * Lists unions page by page and tells each row whether the player has applied to that union.
 * prepareShow asks for the player's applications, and their reply starts page 0 with an empty
 * keyword, so isApplied already has its ids when those rows are filled. Later pages are asked from
 * onListShowEvent as rows come into view, and each accepted reply ends in appendPage. Row i of
 * m_list is filled from m_results[i], so the two must grow and be cleared together.
 */
#include "View/Union/AddUnionPanel.h"

#include <algorithm>

#include "Core/Overlay/EditText.h"
#include "Model/DataManager.h"
#include "Protocol/UnionMessages.h"
#include "Service/LogicMessageController.h"
#include "View/Union/RankUnionItem.h"
#include "View/Widget/DynamicVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "base/Log.h"
#include "ui/Button.h"

// Fails as a whole when a needed widget is missing, because the other methods use m_list, m_search
// and the buttons without a null check. The list's empty panel is the one optional part.
bool AddUnionPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_cursor.reset();
    engine::ui::Widget* holder = child<engine::ui::Widget>("pnl_list_pos");
    auto* inputHolder = child<engine::ui::Layout>("img_nameback/pnl_input_size");
    m_clearButton = child<engine::ui::Button>("img_nameback/btn_clear");
    m_searchButton = child<engine::ui::Button>("btn_search");
    if (!holder || !inputHolder || !m_clearButton || !m_searchButton || !holder->getParent()) return false;

    m_list = DynamicVListView::create();
    RankUnionItem* model = RankUnionItem::create();
    if (!m_list || !model) return false;
    m_list->setSize(holder->getSize());
    m_list->setPosition(holder->getPosition());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &AddUnionPanel::onListShowEvent);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    // The list copied the holder's position, which counts from the holder's parent, so it has to
    // hang under that same parent to land in the same place.
    holder->getParent()->addChild(m_list);

    m_search = UnionScreens::addInput(inputHolder, kKeywordMost, "union_ui_input_add_union");
    if (!m_search) return false;
    m_clearButton->addTouchEventListener(this, &AddUnionPanel::onButtonClick);
    m_searchButton->addTouchEventListener(this, &AddUnionPanel::onButtonClick);
    m_applied.clear();
    return true;
}

void AddUnionPanel::onEnter() {
    UnionTabPanel::onEnter();
    LogicMessageController* bus = UnionScreens::bus();
    // This panel sends no application itself. These two events are how m_applied learns of one
    // made or withdrawn while the panel is on screen.
    bus->regTrigger(UnionApplyCancelled, this, &AddUnionPanel::onTriggerEvent);
    bus->regTrigger(UnionApplied, this, &AddUnionPanel::onTriggerEvent);
    // A page whose answer timed out may be asked again.
    bus->regTrigger(ResponseTimeOut, this, &AddUnionPanel::onTriggerEvent);
}

void AddUnionPanel::prepareShow() { getApplyList(); }

void AddUnionPanel::getApplyList() {
    UnionScreens::ask(this, std::make_shared<Protocol::Union::GetUnionApplyInviteRequest>(),
                      &AddUnionPanel::onResponse);
}

void AddUnionPanel::getSearchPage(const std::string& keyword, int page) {
    // The cursor decides first. When it refuses the page, the method leaves before anything is
    // cleared, so the rows on screen stay as they are.
    if (!m_cursor.begin(page)) return;
    // Page 0 begins a new result list, so records, rows and footer go together. Later pages keep
    // what is there and are added behind it.
    if (page == 0) {
        m_results.clear();
        m_list->removeAllItems();
        m_list->removeFooterView();
    }
    UnionScreens::ask(this, std::make_shared<Protocol::Union::SearchUnionRequest>(page, keyword),
                      &AddUnionPanel::onResponse);
}

bool AddUnionPanel::isApplied(int unionId) const {
    return std::find(m_applied.begin(), m_applied.end(), unionId) != m_applied.end();
}

void AddUnionPanel::addApply(int unionId) { m_applied.push_back(unionId); }

// An id that is not in the list is ignored.
void AddUnionPanel::cancelApply(int unionId) {
    auto it = std::find(m_applied.begin(), m_applied.end(), unionId);
    if (it != m_applied.end()) m_applied.erase(it);
}

void AddUnionPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_searchButton) {
        // The keyword is fixed at the tap. Later pages are asked with m_keyword, not with the
        // field's text, so typing between two pages cannot mix two searches in one list.
        m_keyword = m_search->getStringValue();
        getSearchPage(m_keyword, 0);
    } else if (sender == m_clearButton) {
        // An empty keyword asks for all unions, as on first opening.
        m_keyword.clear();
        m_search->setText("");
        getSearchPage(m_keyword, 0);
    }
}

void AddUnionPanel::onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* row) {
    // The index comes from the list widget, so it is checked against m_results before it is used
    // there.
    if (list != m_list || index < 0 || index >= static_cast<int>(m_results.size())) return;
    if (auto* item = dynamic_cast<RankUnionItem*>(row)) {
        const MemSearchUnionListItem record = m_results[index];
        item->prepareShow(record, isApplied(record.id));
    }
    const int size = static_cast<int>(m_results.size());
    if (m_cursor.wantsNextAt(index, size, 2)) getSearchPage(m_keyword, m_cursor.next());
}

void AddUnionPanel::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == UnionApplied) addApply(args.getInt(0));
    if (event == UnionApplyCancelled) cancelApply(args.getInt(0));
    if (event == ResponseTimeOut) m_cursor.fail();
}

void AddUnionPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (auto* search = dynamic_cast<Protocol::Union::SearchUnionRespons*>(message.get())) {
        // A page the cursor does not accept is logged and dropped: neither m_results nor the list
        // changes.
        if (!m_cursor.accept(search->page, search->pageCount)) {
            engine::log("union search: page %d answered, page %d expected", search->page, m_cursor.inFlight());
            return;
        }
        appendPage(search->unionList);
        return;
    }
    if (isError) {
        // A refused page may be asked again by the next row shown.
        m_cursor.fail();
        return;
    }
    if (auto* applies = dynamic_cast<Protocol::Union::GetUnionApplyInviteRespons*>(message.get())) {
        for (const MemNoUnionApplyItem& apply : applies->applys) addApply(apply.id);
        getSearchPage(std::string(), 0);
    }
}

void AddUnionPanel::appendPage(const std::vector<MemSearchUnionListItem>& unions) {
    const int ownUnion = DataManager::getInstance()->getUser()->unionId;
    // Marks where the new rows begin. With 40 records held and a page of 10 that includes the
    // player's own union, 9 records are stored and the last loop runs from 40 to 48, adding 9
    // rows. Counting the page instead would add a row without a record.
    const std::size_t before = m_results.size();
    for (const MemSearchUnionListItem& record : unions) {
        // The player's own union is never listed.
        if (ownUnion >= 1 && record.id == ownUnion) continue;
        m_results.push_back(record);
    }
    // Rows come after the records, so a row shown while they are added sees the whole page.
    for (std::size_t i = before; i < m_results.size(); ++i) m_list->pushBackItem();
}
