/*
 * Keeps lists of troops in step with the troop queue and lets a touch on a row open the troop's
 * detail or jump to one of its two tiles. takeQueue copies queue entries into the panel, refill
 * fits the list's item count to that copy, and onItemShow hands a shown row its troop by index,
 * which the row copies again. Queue events lead back to the subclass's prepareShow through a
 * single deferred refresh.
 */
#include "View/World/TroopInfoRows.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/LogicMessageController.h"
#include "Util/ResourceName.h"
#include "Util/TimeUtil.h"
#include "View/World/TroopDetailDialog.h"
#include "View/World/TroopInfoUtil.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

// False means the layout or one of the six widgets is missing. The other methods use these
// pointers unchecked, so a row whose initRow failed must not be used.
bool TroopInfoRow::initRow(const char* layoutFile) {
    if (!initWithLayoutFile(layoutFile)) return false;
    m_origin = child<engine::ui::Text>("text_origin");
    m_target = child<engine::ui::Text>("text_target");
    m_duration = child<engine::ui::Text>("text_duration");
    m_view = child<engine::ui::Button>("btn_view");
    m_state = child<engine::ui::ImageView>("imageview_state");
    m_background = child<engine::ui::ImageView>("imageview_bg");
    if (!m_origin || !m_target || !m_duration || !m_view || !m_state || !m_background) return false;
    m_view->addTouchEventListener(this, &TroopInfoRow::onButtonClick);
    for (engine::ui::Text* link : {m_origin, m_target}) {
        // getTroopLocationJumpStr colours the coordinates with a font tag, so these labels have to
        // read HTML.
        link->setHtmlEnabled(true);
        link->setTouchEnabled(true);
        link->addTouchEventListener(this, &TroopInfoRow::onButtonClick);
    }
    return true;
}

void TroopInfoRow::onEnter() {
    WorldLayout::onEnter();
    schedule(schedule_selector(TroopInfoRow::tick), kTickSeconds);
}

void TroopInfoRow::onExit() {
    unschedule(schedule_selector(TroopInfoRow::tick));
    WorldLayout::onExit();
}

void TroopInfoRow::tick(float) { updateDuration(); }

long long TroopInfoRow::nowSeconds() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }

void TroopInfoRow::showDurationSeconds(long long seconds) {
    m_duration->setText(TimeUtil::getDurationFullStringSeconds(seconds));
}

// A null troop repaints the row from its last copy. Indexes 0 and 2 get the light background, 1
// and 3 the dark one. The duration is not written here but left to updateDuration.
void TroopInfoRow::prepareShow(int index, const MemReportTroop* troop) {
    if (troop) m_troop = *troop;
    m_background->loadTexture(index % 2 != 0 ? ResourceName::Image::WORLD_UI_ITEM_BG_DARK
                                             : ResourceName::Image::WORLD_UI_ITEM_BG_LIGHT);
    m_state->loadTexture(TroopInfoUtil::getTroopStateImage(m_troop.troop.state, m_troop.isGather != 0));
    m_origin->setText(TroopInfoUtil::getTroopLocationJumpStr(m_troop.fromcity, m_troop.troop.cid));
    m_target->setText(TroopInfoUtil::getTroopLocationJumpStr(m_troop.targetcity, m_troop.troop.targetcid));
}

void TroopInfoRow::jumpToWorld(int tileId) { TroopInfoUtil::jumpToWorld(tileId, false); }

void TroopInfoRow::openDetail() {
    if (TroopDetailDialog* detail = TroopDetailDialog::create()) {
        ViewController::getInstance()->showDialog(detail);
        detail->prepareShow(m_troop);
    }
}

void TroopInfoRow::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_view) {
        openDetail();
    } else if (sender == m_origin) {
        jumpToWorld(m_troop.troop.cid);
    } else if (sender == m_target) {
        jumpToWorld(m_troop.troop.targetcid);
    }
}

bool TroopInfoTabPanel::initPanel(const char* layoutFile, TroopInfoRow* model) {
    if (!initWithLayoutFile(layoutFile)) return false;
    engine::ui::Widget* content = child<engine::ui::Widget>("panel_content");
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    if (!content || !m_list || !model) return false;
    m_list->setSize(content->getSize());
    content->addChild(m_list);
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &TroopInfoTabPanel::onItemShow);
    return true;
}

void TroopInfoTabPanel::takeQueue(bool stationed) {
    m_troops.clear();
    for (const auto& entry : DataManager::getInstance()->getTroopQueueTable()) {
        const MemReportTroop* troop = entry.second.get();
        // Comparing the two booleans serves both tabs' needs: with stationed true just state 4
        // passes, with false state 0 or 3 passes and 4 does not. Copying the entry keeps the rows
        // independent of the queue's own objects.
        if (troop && (troop->troop.state == 4) == stationed) m_troops.push_back(*troop);
    }
}

void TroopInfoTabPanel::refill() {
    // Going from 5 troops to 3 removes two items and refreshes 0 to 2; the remaining items are
    // reused. m_troops must be filled first, since it sets the count.
    const int count = static_cast<int>(m_troops.size());
    while (m_list->getItemCount() < count) m_list->pushBackItem();
    while (m_list->getItemCount() > count) m_list->removeLastItem();
    for (int i = 0; i < count; ++i) m_list->forceRefreshItem(i);
}

void TroopInfoTabPanel::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<TroopInfoRow*>(widget);
    // takeQueue replaces m_troops before refill adjusts the list, so an item's index can briefly
    // lie past the end of the vector.
    if (!row || index < 0 || index >= static_cast<int>(m_troops.size())) return;
    row->prepareShow(index, &m_troops[static_cast<std::size_t>(index)]);
}

void TroopInfoTabPanel::followQueue() {
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event :
         {TroopQueueAdded, TroopQueueRemoved, TroopQueueChanged, AllQueuesRefreshed, AllTroopQueuesRefreshed})
        bus->regTrigger(event, this, &TroopInfoTabPanel::onTriggerEvent);
}

// A reply with many troops raises an event per troop; refilling on each would copy the queue each time.
void TroopInfoTabPanel::onTriggerEvent(LogicTriggerEvent, int, const TriggerArgs&) {
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    scheduleOnce(schedule_selector(TroopInfoTabPanel::refreshQueued), 0.f);
}

void TroopInfoTabPanel::refreshQueued(float) {
    // Cleared before prepareShow, so that an event raised during the refill can ask for another
    // pass.
    m_refreshQueued = false;
    prepareShow();
}

void TroopInfoTabPanel::onExit() {
    // The flag must go together with the pending call: left true, it would make onTriggerEvent
    // return early from then on, and the list would stop following the queue.
    unschedule(schedule_selector(TroopInfoTabPanel::refreshQueued));
    m_refreshQueued = false;
    WorldLayout::onExit();
}
