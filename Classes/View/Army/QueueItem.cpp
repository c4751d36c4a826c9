/*
 * Shows one queue of a barrack or a wall and lets the player speed it up or call it off.
 * prepareShow copies the queue into the row, and that copy supplies the ids for later requests.
 * While the queue runs, update takes the time left from the owning building dialog, found through
 * the wall flag, and not from the copy. The boost button opens the progress dialog with times read
 * afresh from DataManager, and the cancel button asks for confirmation before sendStop sends the
 * request.
 */
#include "View/Army/QueueItem.h"

#include <cstdio>
#include <string>

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/ArmyMessages.h"
#include "Protocol/WallMessages.h"
#include "Util/TimeUtil.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Army/ArmyTexts.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ArmyAvatar.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/WidgetLookup.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using ArmyTexts::text;
using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "QueueItem";
constexpr int kBarrackKind = 9;
constexpr int kWallKind = 20;
// The speed-up dialog's kinds of queue.
constexpr int kBoostBarrack = 2;
// Passed as "kind" to the progress dialog; separate from the building kinds above, which are used
// to look up a building.
constexpr int kBoostDefence = 3;
constexpr float kCountGap = 10.f;

} // namespace

bool QueueItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = widgetAt<engine::ui::Text>(this, "lbl_name", kOwner);
    m_countTitle = widgetAt<engine::ui::Text>(this, "lbl_count_title", kOwner);
    m_count = widgetAt<engine::ui::Text>(this, "lbl_count", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, "img_time_back/lbl_time", kOwner);
    m_boost = widgetAt<engine::ui::Button>(this, "btn_boost", kOwner);
    m_cancel = widgetAt<engine::ui::Button>(this, "btn_cancel", kOwner);
    m_avatarPos = WidgetLookup::childAt(this, "pnl_avatar_pos", kOwner);
    m_bar = widgetAt<engine::ui::LoadingBar>(this, "img_time_back/bar_time", kOwner);
    if (!m_name || !m_countTitle || !m_count || !m_time || !m_boost || !m_cancel || !m_avatarPos || !m_bar)
        return false;
    m_boost->addTouchEventListener(this, &QueueItem::onButtonClick);
    m_cancel->addTouchEventListener(this, &QueueItem::onButtonClick);
    return true;
}

// The cast to const void* yields the address of the complete object, whichever base class the
// pointer has, so the cleanup gets one fixed key for this row. It runs before the base class
// handles the exit.
void QueueItem::onExit() {
    // A confirmation still open must not reach a row that left.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

// With 30 seconds left of 120 the result is 100 - 25 = 75. With 150 left of 120 the raw value is
// -25, which is clamped to 1, and with nothing left it is 100. The early return also keeps the
// division from meeting a zero span.
int QueueItem::barPercent(float left, int originalTimeLeft) {
    if (originalTimeLeft < 1) return 100;
    const double percent = 100.0 - static_cast<double>(left) / originalTimeLeft * 100.0;
    return engine::realToIntClamped(percent, 1, 100);
}

// Also called on rows already in use, since QueuePanel refills them, so everything an earlier
// queue set has to be replaced or switched off here. A null queue leaves the row as it was.
void QueueItem::prepareShow(int buildingId, const MemBarrackQueue* queue, bool isWall) {
    if (!queue) return;
    m_buildingId = buildingId;
    m_isWall = isWall;
    m_queue = *queue;
    m_timeLeft = m_queue.timeLeft;
    // Removes the picture of the previous queue; without this a refilled row would stack a new one
    // on top of it.
    m_avatarPos->removeAllChildrenWithCleanup(true);
    if (isWall) {
        char path[64];
        // A sid of 7 gives "defence_7_big.jpg". Even the longest int, 11 characters, makes a path
        // of 49 characters, which fits the buffer with its terminator.
        std::snprintf(path, sizeof path, "TarnholtUI/barrack_ui/defence_%d_big.jpg", m_queue.sid);
        if (engine::ui::ImageView* picture = engine::ui::ImageView::create()) {
            picture->loadTexture(path);
            picture->setPosition(engine::Point(0, 0));
            m_avatarPos->addChild(picture);
        }
        m_countTitle->setText(text("wall_draft_queue_count"));
    } else {
        if (ArmyAvatar* avatar = ArmyAvatar::create()) {
            avatar->prepareShow(m_queue.sid, 2, false, false);
            const float width = avatar->getSize().width;
            // Scales the avatar to kAvatarWidth: a width of 200 gives 150 / 200 = 0.75. A width of
            // zero is left unscaled to avoid dividing by it.
            if (width > 0.f) avatar->setScale(kAvatarWidth / width);
            m_avatarPos->addChild(avatar);
        }
        m_countTitle->setText(text("barrack_draft_queue_count"));
    }
    if (isWall) {
        // The wall's name comes from the defence data; the name carried by the queue is the
        // fallback when there is no entry for its sid.
        const MemDefenceInfo* info = DataManager::getInstance()->getDefenceInfo(m_queue.sid);
        m_name->setText(info ? info->name : m_queue.sname);
    } else {
        m_name->setText(m_queue.sname);
    }
    m_count->setText(std::to_string(m_queue.count));
    // Places the count kCountGap to the right of the title, whatever the anchors are. With a title
    // at x 100, width 80 and anchor 0, the right edge is 180; a count of width 40 and anchor 0.5
    // then goes to 180 + 10 + 20 = 210, so its left edge is at 190. The texts must be set first,
    // because the widths depend on them.
    m_count->setPosition(engine::Point(
        m_countTitle->getPositionX() + m_countTitle->getContentSize().width * (1.f - m_countTitle->getAnchorPoint().x) +
            kCountGap + m_count->getContentSize().width * m_count->getAnchorPoint().x,
        m_countTitle->getPositionY()));
    m_time->setText(TimeUtil::getDurationStringSeconds(m_queue.timeLeft));
    // State 1 is the running queue. Calling update at once fills the bar and time without waiting
    // for the next frame.
    if (m_queue.state == 1) {
        scheduleUpdate();
        BuildingDialogUtil::setActive(m_boost, true);
        update(0.f);
    } else {
        // The row may have shown a running queue before, so its per-frame update has to be
        // stopped, or it would overwrite this queue's time.
        unscheduleUpdate();
        BuildingDialogUtil::setActive(m_boost, false);
        m_bar->setPercent(0);
    }
}

void QueueItem::update(float) {
    const ArmyBuildingOwner* owner = ArmyBuildingOwner::find(m_isWall);
    // Without an owning dialog the time left counts as 0, which shows a full bar if the queue has
    // an original span.
    const float left = owner ? owner->getRunningCountdown() : 0.f;
    m_time->setText(TimeUtil::getDurationStringSeconds(engine::realToIntSaturated<long long>(left)));
    m_bar->setPercent(barPercent(left, m_queue.originalTimeLeft));
}

void QueueItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_boost) {
        openBoost();
    } else if (sender == m_cancel) {
        CommonWarningDialog* warning = CommonWarningDialog::create();
        if (!warning) return;
        warning->prepareShow(text(m_isWall ? "worning_cancel_build_defence_title" : "worning_cancel_draft_army_title"),
                             text(m_isWall ? "worning_cancel_build_defence_content" : "worning_cancel_draft_army_content"),
                             false, true);
        ViewController::getInstance()->showDialog(warning);
        warning->setEventCallFunc(this, &QueueItem::onWarningEvent);
    }
}

// Looks the queue up again by qid, because the copy in this row may be out of date by now. If the
// queue has gone, or the city has no building of the matching kind, nothing opens.
void QueueItem::openBoost() {
    DataManager* data = DataManager::getInstance();
    long long start = 0;
    long long end = 0;
    long long originalEnd = 0;
    if (m_isWall) {
        const MemDefenceQueue* queue = data->getDefenceQueue(m_queue.qid);
        if (!queue || !data->getFirstBuildingInCity(kWallKind)) return;
        start = queue->stateStartTime;
        end = queue->stateEndTime;
        originalEnd = queue->originalEndtime;
    } else {
        const MemBarrackQueue* queue = data->getBarrackQueue(m_queue.qid);
        if (!queue || !data->getFirstBuildingInCity(kBarrackKind)) return;
        start = queue->stateStartTime;
        end = queue->stateEndTime;
        originalEnd = queue->originalEndtime;
    }
    BundleData args;
    args.addInt("kind", m_isWall ? kBoostDefence : kBoostBarrack);
    args.addInt64("start", start);
    args.addInt64("end", end);
    args.addInt64("originalEnd", originalEnd);
    args.addInt("qid", m_queue.qid);
    args.addInt("usedGid", -1);
    ViewController::getInstance()->openDialogThenPrepare(DialogTypes::kProgressBoost, args);
}

void QueueItem::onWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm) sendStop();
}

// The owner is told which reply to expect before the request goes out, so the listener is in place
// when the answer comes. The type and action names must match the request sent below.
void QueueItem::sendStop() {
    DataManager* data = DataManager::getInstance();
    const int cityId = data->getCurrentCityId();
    if (ArmyBuildingOwner* owner = ArmyBuildingOwner::find(m_isWall))
        owner->setMessageRespons(m_isWall ? "Wall" : "Army", m_isWall ? "stopReinforceQueue" : "stopDraftQueue");
    if (m_isWall) {
        BuildingDialogUtil::send(std::make_shared<Protocol::Wall::StopReinforceQueueRequest>(cityId, m_queue.qid));
        return;
    }
    const MemBuilding* building = data->getBuilding(m_buildingId);
    // The army request also carries the building's position, sent as 0, 0 when the building cannot
    // be found.
    BuildingDialogUtil::send(std::make_shared<Protocol::Army::StopDraftQueueRequest>(
        cityId, building ? building->x : 0, building ? building->y : 0, m_queue.qid));
}
