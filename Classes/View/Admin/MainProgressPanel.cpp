/*
 * Draws the running queues of four categories as a scrolling list with a button bar and count
 * badges above it. The selected category and the shown flag decide what refreshView draws: it
 * clears the list and builds the rows again from the queue tables of DataManager. Button clicks
 * change those two values, while queue events also refresh the stored counts. Counts have to be
 * refreshed before drawing, because they decide between rows and the empty message. m_rows mirrors
 * the row widgets inside the scroll view, so the two must change together.
 */
#include "View/Admin/MainProgressPanel.h"

#include <algorithm>
#include <string>

#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/UISoundButton.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "View/Admin/BuildingQueueInfoPanel.h"
#include "View/Admin/MainBuildingProgressItem.h"
#include "View/Admin/MainProgressEmptyItem.h"
#include "View/Admin/MainTechnicProgressItem.h"
#include "View/Admin/MainTrainProgressItem.h"
#include "View/Admin/MainTroopProgressItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "MainProgressPanel";

// The badge is looked up inside its button, not in the bar.
struct CategoryWidgets {
    const char* button;
    const char* badge;
};

// By ProgressCatType 0 to 3.
constexpr CategoryWidgets kCategoryWidgets[] = {
    {"btn_btm_troop_progress", "text_troop_progress_count"},
    {"btn_btm_draft_progress", "text_draft_progress_count"},
    {"btn_btm_research_progress", "text_research_progress_count"},
    {"btn_btm_construct_progress", "text_construct_progress_count"},
};

// Guards the button and badge arrays, which have entries for these four values only.
bool isCategory(int category) {
    return category >= ProgressCatTroop && category <= ProgressCatBuilding;
}

} // namespace

bool MainProgressPanel::init() {
    if (!ProgressPanelBase::init()) return false;
    m_buttonBar = BaseDialog::loadLayout(kLayoutFile);
    if (!m_buttonBar) return false;
    addChild(m_buttonBar);
    m_scroll = engine::ui::ScrollView::create();
    if (!m_scroll) return false;
    // The negative order puts the list behind the button bar.
    addChild(m_scroll, -1);
    m_scroll->setSize(engine::Size(280, 0));
    m_scroll->setInnerContainerSize(engine::Size(280, 0));
    m_scroll->setPosition(engine::Point(0, 0));

    m_toggle = widgetAt<engine::ui::Button>(m_buttonBar, "btn_toggle_progress", kOwner);
    m_arrow = widgetAt<engine::ui::ImageView>(m_toggle, "imageview_progress_arrow", kOwner);
    if (!m_toggle || !m_arrow) return false;
    m_toggle->addTouchEventListener(this, &MainProgressPanel::onButtonClick);
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = widgetAt<engine::ui::Button>(m_buttonBar, kCategoryWidgets[i].button, kOwner);
        m_badges[i] = widgetAt<engine::ui::Text>(m_buttons[i], kCategoryWidgets[i].badge, kOwner);
        if (!m_buttons[i] || !m_badges[i]) return false;
        // The tab sound is set only where the layout produced a UISoundButton; a plain button is
        // accepted as it is.
        if (auto* sound = dynamic_cast<UISoundButton*>(m_buttons[i])) sound->setClickSound(kTabSound);
        m_buttons[i]->addTouchEventListener(this, &MainProgressPanel::onButtonClick);
    }
    return true;
}

void MainProgressPanel::onEnter() {
    ProgressPanelBase::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    // The five kinds of queue share one handler for additions and one for removals, and each
    // handler switches on the event.
    for (LogicTriggerEvent event :
         {BuildingQueueAdded, TroopQueueAdded, BarrackQueueAdded, DefenceQueueAdded, TechnicQueueAdded})
        events->regTrigger(event, this, &MainProgressPanel::onQueueAdded);
    for (LogicTriggerEvent event : {BuildingQueueRemoved, TroopQueueRemoved, BarrackQueueRemoved, DefenceQueueRemoved,
                                    TechnicQueueRemoved})
        events->regTrigger(event, this, &MainProgressPanel::onQueueRemoved);
    events->regTrigger(AllQueuesRefreshed, this, &MainProgressPanel::onQueuesReset);
    events->regTrigger(AllTroopQueuesRefreshed, this, &MainProgressPanel::onTroopQueuesReset);
}

void MainProgressPanel::onExit() {
    // Removes the registrations made in onEnter, so that no event reaches a panel that has left
    // the scene.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    ProgressPanelBase::onExit();
}

engine::ui::Button* MainProgressPanel::getCategoryButton(ProgressCatType category) const {
    // A value outside the four categories gives null instead of an index past the arrays.
    return isCategory(category) ? m_buttons[category] : nullptr;
}

engine::ui::Text* MainProgressPanel::getCountBadge(ProgressCatType category) const {
    return isCategory(category) ? m_badges[category] : nullptr;
}

// ---- folding and categories ----

void MainProgressPanel::prepareShow() {
    // Counts come first: with a stale 0 refreshView would draw the empty message although the
    // table holds entries. The selected category and the shown flag are not touched.
    refreshBuildingQueueCount();
    refreshDefenceQueueCount();
    refreshTechnicQueueCount();
    refreshTroopQueueCount();
    refreshBarrackQueueCount();
    refreshView();
}

// Clicking the selected category folds or unfolds the list; clicking another one selects it and
// always unfolds. With troops open, a click on research shows research, and a second click folds
// it.
void MainProgressPanel::buttonClickSwitchTo(int category) {
    if (category == m_category) {
        m_shown = !m_shown;
    } else {
        m_category = category;
        m_shown = true;
    }
    refreshView();
}

// Unlike a click, this never folds: a new entry in the category already on display leaves it open.
void MainProgressPanel::queueAddSwitchTo(ProgressCatType category) {
    m_category = category;
    m_shown = true;
    refreshView();
}

void MainProgressPanel::showQueues() {
    // The category stays as it is; when none is selected, refreshView looks for one that has
    // entries.
    m_shown = true;
    refreshView();
}

void MainProgressPanel::hideQueues() {
    m_shown = false;
    refreshView();
}

void MainProgressPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Only the end of a touch counts, otherwise one tap could toggle the list more than once.
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_toggle) {
        m_shown ? hideQueues() : showQueues();
        return;
    }
    // The buttons were stored in category order, so the index is the category number.
    for (int i = 0; i < 4; ++i)
        if (sender == m_buttons[i]) buttonClickSwitchTo(i);
}

// ---- drawing ----

void MainProgressPanel::refreshView() {
    // Old rows and the empty item go before anything is drawn, so that neither is left beside the
    // new content.
    clearQueue();
    removeEmptyProgressItem();
    switch (m_category) {
    case ProgressCatTroop: refreshViewTroop(); return;
    case ProgressCatTrain: refreshViewTrain(); return;
    case ProgressCatResearch: refreshViewResearch(); return;
    case ProgressCatBuilding: refreshViewBuilding(); return;
    default: break;
    }
    if (!m_shown) {
        rotateUpProgressArrow();
        return;
    }
    // With no category selected, the first one that has entries is taken, in the order listed. The
    // nested call then enters one of the cases above, so it goes no deeper. If all four are empty,
    // the selection stays unset.
    for (ProgressCatType category : {ProgressCatTroop, ProgressCatTrain, ProgressCatResearch, ProgressCatBuilding}) {
        if (isEmpty(category)) continue;
        m_category = category;
        refreshView();
        return;
    }
}

// The drawing steps common to the categories. The caller says whether the building strip belongs
// to it and passes a function that appends its rows; that function runs only when the list is
// shown and the count is not 0.
template <class AddRows>
void MainProgressPanel::refreshCategory(ProgressCatType category, bool withStrip, AddRows addRows) {
    focusButton(m_buttons[category]);
    // The strip has to be in place before the rows are laid out, since placeStripAndBar reads its
    // height to position the bar.
    if (withStrip && m_shown) {
        addBuildingQueueInfoPanel();
    } else {
        removeBuildingQueueInfoPanel();
    }
    // A folded list still gets its button highlighted, but no rows and no empty message.
    if (!m_shown) {
        rotateUpProgressArrow();
        return;
    }
    if (countOf(category) == 0) {
        addEmptyProgressItem(category);
    } else {
        // A whole category is put in order once, not row by row.
        m_addingCategory = true;
        addRows();
        m_addingCategory = false;
        orderRows();
        layoutItems();
    }
    rotateDownProgressArrow();
}

void MainProgressPanel::refreshViewTroop() {
    // The rows pass the same city test as the troop count, so a count above 0 goes with at least
    // one row.
    refreshCategory(ProgressCatTroop, false, [this]() {
        for (const auto& entry : DataManager::getInstance()->getTroopQueueTable())
            if (entry.second && isTroopIncluded(*entry.second)) appendRow<MainTroopProgressItem>(*entry.second);
    });
}

void MainProgressPanel::refreshViewTrain() {
    // Two tables feed this category. Barrack rows are appended first and therefore stay ahead of
    // defence rows with the same id.
    refreshCategory(ProgressCatTrain, false, [this]() {
        DataManager* data = DataManager::getInstance();
        for (const auto& entry : data->getBarrackQueueTable())
            if (entry.second) appendRow<MainBarrackProgressItem>(*entry.second);
        for (const auto& entry : data->getDefenceQueueTable())
            if (entry.second) appendRow<MainDefenceProgressItem>(*entry.second);
    });
}

void MainProgressPanel::refreshViewResearch() {
    refreshCategory(ProgressCatResearch, false, [this]() {
        for (const auto& entry : DataManager::getInstance()->getTechnicQueueTable())
            if (entry.second) appendRow<MainTechnicProgressItem>(*entry.second);
    });
}

void MainProgressPanel::refreshViewBuilding() {
    refreshCategory(ProgressCatBuilding, true, [this]() {
        for (const auto& entry : DataManager::getInstance()->getBuildingQueueTable())
            if (entry.second) appendRow<MainBuildingProgressItem>(*entry.second);
    });
}

// ---- rows ----

template <class Row, class Record> void MainProgressPanel::appendRow(const Record& record) {
    // A row that cannot be created is logged and skipped, and the rest of the list is still built.
    Row* row = Row::create();
    if (!row) {
        engine::log("%s: a row could not be built", kOwner);
        return;
    }
    // Has to precede addQueue, which sorts by getId: a building row, for one, takes its id from
    // the record copied here.
    row->prepareShow(record);
    addQueue(row);
}

template <class Row, class Record> void MainProgressPanel::addProgress(ProgressCatType category, const Record& record) {
    // A record of a category not on display needs no row now; selecting that category later builds
    // its rows from the table.
    if (m_category != category) return;
    appendRow<Row>(record);
    layoutItems();
}

void MainProgressPanel::addQueue(MainProgressItem* row) {
    row->setScale(1.f);
    m_scroll->addChild(row);
    // During a batch the row is only appended, because orderRows sorts the finished list.
    if (m_addingCategory) {
        m_rows.push_back(row);
        return;
    }
    // Higher ids first; a row goes after those of an equal id.
    const int id = row->getId();
    // The search relies on m_rows already being in descending order. With ids 9, 7, 7, 4 a new 7
    // is inserted just before the 4.
    auto at = std::upper_bound(m_rows.begin(), m_rows.end(), id,
                               [](int key, const MainProgressItem* other) { return key > other->getId(); });
    m_rows.insert(at, row);
}

void MainProgressPanel::orderRows() {
    // A stable sort keeps equal ids in the order they were appended, which matches the rule of
    // addQueue. Barrack rows 3 and 7 with a defence row 7 become barrack 7, defence 7, barrack 3.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const MainProgressItem* a, const MainProgressItem* b) { return a->getId() > b->getId(); });
}

void MainProgressPanel::removeQueue(ProgressType type, int id) {
    bool found = false;
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        MainProgressItem* row = *it;
        // Both type and id must match: barrack and defence rows share a list but come from
        // separate tables, so an id alone may fit two rows.
        if (row->getProgressType() == type && row->getId() == id) {
            // The list entry goes first, so m_rows never holds a pointer to a row already removed
            // from the scroll view.
            it = m_rows.erase(it);
            m_scroll->removeChild(row, true);
            found = true;
        } else {
            ++it;
        }
    }
    // Nothing matched, for example because another category is on display or the list is folded,
    // so the layout stays as it is.
    if (!found) return;
    layoutItems();
    if (m_rows.empty()) addEmptyProgressItem(static_cast<ProgressCatType>(m_category));
}

// Detaches the widgets while m_rows still lists them, then empties it; the layout call shrinks the
// list to height 0.
void MainProgressPanel::clearQueue() {
    for (MainProgressItem* row : m_rows) m_scroll->removeChild(row, true);
    m_rows.clear();
    layoutItems();
}

void MainProgressPanel::layoutItems() {
    float sum = 0;
    for (MainProgressItem* row : m_rows) {
        const float height = row->getSize().height;
        sum += height;
        // Each row starts where the previous ones end: heights 60, 60 and 80 give y values 0, 60
        // and 120 and a sum of 200.
        row->setPosition(engine::Point(0, sum - height));
    }
    const float width = getSize().width;
    // The visible part is capped while the inner container keeps the full height, so rows beyond
    // the cap are reached by scrolling.
    const float visible = std::min(sum, kMaxListHeight);
    m_scroll->setSize(engine::Size(width, visible));
    m_scroll->setInnerContainerSize(engine::Size(width, sum));
    placeStripAndBar(visible);
}

void MainProgressPanel::placeStripAndBar(float listHeight) {
    // Stacks list, strip and bar: a list of 200 and a strip of 40 put the strip at 200 and the bar
    // at 240. Without a strip the bar sits directly on the list.
    if (m_infoPanel) {
        m_infoPanel->setPosition(engine::Point(0, listHeight));
        m_buttonBar->setPosition(engine::Point(0, listHeight + m_infoPanel->getSize().height));
    } else {
        m_buttonBar->setPosition(engine::Point(0, listHeight));
    }
}

void MainProgressPanel::addEmptyProgressItem(ProgressCatType category) {
    // At most one empty item exists at a time; refreshView removes the old one before another
    // category can add its own.
    if (m_emptyItem) return;
    m_emptyItem = MainProgressEmptyItem::create();
    if (!m_emptyItem) return;
    m_scroll->addChild(m_emptyItem);
    m_emptyItem->prepareShow(category);
    m_emptyItem->setPosition(engine::Point(0, 0));
    const engine::Size size(getSize().width, m_emptyItem->getSize().height);
    m_scroll->setSize(size);
    m_scroll->setInnerContainerSize(size);
    placeStripAndBar(size.height);
}

void MainProgressPanel::removeEmptyProgressItem() {
    if (!m_emptyItem) return;
    m_scroll->removeChild(m_emptyItem, true);
    // Cleared so that the next addEmptyProgressItem creates a new item instead of returning early.
    m_emptyItem = nullptr;
    const engine::Size size(getSize().width, 0);
    m_scroll->setSize(size);
    m_scroll->setInnerContainerSize(size);
    m_buttonBar->setPosition(engine::Point(0, 0));
}

void MainProgressPanel::addBuildingQueueInfoPanel() {
    // The strip survives redraws of the building category and is created again only after it was
    // removed. Its position is set later by placeStripAndBar.
    if (m_infoPanel) return;
    m_infoPanel = BuildingQueueInfoPanel::create();
    if (!m_infoPanel) return;
    addChild(m_infoPanel);
    m_infoPanel->prepareShow();
}

void MainProgressPanel::removeBuildingQueueInfoPanel() {
    if (!m_infoPanel) return;
    removeChild(m_infoPanel, true);
    m_infoPanel = nullptr;
}

// ---- counts ----

bool MainProgressPanel::isTroopIncluded(const MemReportTroop& troop) {
    // Only troops whose cid is the current city belong in the list and in the badge.
    return troop.troop.cid == DataManager::getInstance()->getCurrentCityId();
}

int MainProgressPanel::countOf(ProgressCatType category) const {
    switch (category) {
    case ProgressCatTroop: return m_troopCount;
    case ProgressCatTrain: return m_barrackCount + m_defenceCount;
    case ProgressCatResearch: return m_technicCount;
    case ProgressCatBuilding: return m_buildingCount;
    // A value outside the four categories counts as not empty.
    default: return 1;
    }
}

bool MainProgressPanel::isEmpty(ProgressCatType category) const {
    return countOf(category) == 0;
}

void MainProgressPanel::showBadge(engine::ui::Text* badge, int count) {
    // A count of 0 hides the badge and leaves its old text, which is rewritten before it can show
    // again.
    BuildingDialogUtil::setActive(badge, count >= 1);
    if (count >= 1) badge->setText(std::to_string(count));
}

void MainProgressPanel::refreshBuildingQueueCount() {
    m_buildingCount = DataManager::getInstance()->getBuildingQueueSise();
    showBadge(m_badges[ProgressCatBuilding], m_buildingCount);
}

void MainProgressPanel::refreshTroopQueueCount() {
    // Counted entry by entry, since the table may also hold troops of other cities.
    int count = 0;
    for (const auto& entry : DataManager::getInstance()->getTroopQueueTable())
        if (entry.second && isTroopIncluded(*entry.second)) ++count;
    m_troopCount = count;
    showBadge(m_badges[ProgressCatTroop], m_troopCount);
}

void MainProgressPanel::refreshBarrackQueueCount() {
    m_barrackCount = static_cast<int>(DataManager::getInstance()->getBarrackQueueTable().size());
    // Barrack and defence queues share one badge, so each refresh adds the other's last stored
    // count: 2 and 1 show 3. After a change to both tables, both refreshes must run, as in
    // prepareShow.
    showBadge(m_badges[ProgressCatTrain], m_barrackCount + m_defenceCount);
}

void MainProgressPanel::refreshDefenceQueueCount() {
    m_defenceCount = static_cast<int>(DataManager::getInstance()->getDefenceQueueTable().size());
    showBadge(m_badges[ProgressCatTrain], m_barrackCount + m_defenceCount);
}

void MainProgressPanel::refreshTechnicQueueCount() {
    m_technicCount = static_cast<int>(DataManager::getInstance()->getTechnicQueueTable().size());
    showBadge(m_badges[ProgressCatResearch], m_technicCount);
}

// ---- buttons and arrow ----

void MainProgressPanel::focusButton(engine::ui::Button* button) {
    // Resetting every button first leaves just one with the pressed image.
    unfocusAllButton();
    button->loadTextureNormal(ResourceName::Image::MAIN_UI_BTN_BOTTOM_PRESSED);
}

void MainProgressPanel::unfocusAllButton() {
    for (engine::ui::Button* button : m_buttons) button->loadTextureNormal(ResourceName::Image::MAIN_UI_BTN_BOTTOM);
}

void MainProgressPanel::rotateUpProgressArrow() {
    // An unfinished turn is stopped so that two rotations do not work against each other. The
    // angle is absolute, so repeated calls end at the same 180 degrees.
    m_arrow->stopAllActions();
    m_arrow->runAction(engine::RotateTo::create(kArrowSeconds, 180.f));
}

void MainProgressPanel::rotateDownProgressArrow() {
    m_arrow->stopAllActions();
    m_arrow->runAction(engine::RotateTo::create(kArrowSeconds, 0.f));
}

// ---- queue events ----

void MainProgressPanel::onQueueAdded(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // The count is refreshed before queueAddSwitchTo, whose redraw depends on it. That redraw
    // rebuilds the rows from the tables, so what stays on display is the table content, not just
    // the record passed in.
    switch (event) {
    case BuildingQueueAdded:
        if (const auto* record = args.getPointer<MemBuilding>(0))
            addProgress<MainBuildingProgressItem>(ProgressCatBuilding, *record);
        refreshBuildingQueueCount();
        queueAddSwitchTo(ProgressCatBuilding);
        break;
    case TroopQueueAdded: {
        const auto* record = args.getPointer<MemReportTroop>(0);
        // A troop of another city adds no row and leaves the count alone, but the troop category
        // is still opened below.
        if (record && isTroopIncluded(*record)) {
            addProgress<MainTroopProgressItem>(ProgressCatTroop, *record);
            refreshTroopQueueCount();
        }
        m_shown = true;
        queueAddSwitchTo(ProgressCatTroop);
        break;
    }
    case BarrackQueueAdded:
        if (const auto* record = args.getPointer<MemBarrackQueue>(0))
            addProgress<MainBarrackProgressItem>(ProgressCatTrain, *record);
        refreshBarrackQueueCount();
        queueAddSwitchTo(ProgressCatTrain);
        break;
    case DefenceQueueAdded:
        if (const auto* record = args.getPointer<MemDefenceQueue>(0))
            addProgress<MainDefenceProgressItem>(ProgressCatTrain, *record);
        refreshDefenceQueueCount();
        queueAddSwitchTo(ProgressCatTrain);
        break;
    case TechnicQueueAdded:
        if (const auto* record = args.getPointer<MemTechnicQueue>(0))
            addProgress<MainTechnicProgressItem>(ProgressCatResearch, *record);
        refreshTechnicQueueCount();
        queueAddSwitchTo(ProgressCatResearch);
        break;
    default:
        break;
    }
}

void MainProgressPanel::onQueueRemoved(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // Every removal event carries the id of the removed entry as its first argument.
    const int id = args.getInt(0);
    switch (event) {
    case BuildingQueueRemoved: {
        GuideManager* guide = GuideManager::getInstance();
        guide->triggerSignal(GuideSignal::OPEN_BOOST_DIALOG);
        guide->triggerSignal(GuideSignal::USE_GOOD);
        // The count is read from the table again, not decremented, so the entry must have left the
        // table before the event is sent. The other removals work the same way.
        refreshBuildingQueueCount();
        removeQueue(ProgressTypeBuilding, id);
        break;
    }
    case TroopQueueRemoved:
        refreshTroopQueueCount();
        removeQueue(ProgressTypeTroop, id);
        break;
    case BarrackQueueRemoved:
        refreshBarrackQueueCount();
        removeQueue(ProgressTypeBarrack, id);
        break;
    case DefenceQueueRemoved:
        refreshDefenceQueueCount();
        removeQueue(ProgressTypeDefence, id);
        break;
    case TechnicQueueRemoved:
        refreshTechnicQueueCount();
        removeQueue(ProgressTypeTechnic, id);
        break;
    default:
        break;
    }
}

void MainProgressPanel::onQueuesReset(LogicTriggerEvent, int, const TriggerArgs&) {
    // The tables were replaced as a whole, so single rows are not matched up; the counts and the
    // list are built anew.
    prepareShow();
}

void MainProgressPanel::onTroopQueuesReset(LogicTriggerEvent, int, const TriggerArgs&) {
    // Takes the full path too, which keeps the order of counts first and drawing second.
    prepareShow();
}
