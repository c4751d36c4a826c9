/*
 * Drives one row of the research list from a private copy of a technic record. prepareShow takes
 * the copy and lays the row out for a running (state 1) or idle technic, then calls updateState,
 * which a half-second timer also calls to renew whatever depends on the clock or on conditions.
 * Taps on the row and its two buttons share one handler that passes the work on to CollegeActions
 * or to the panel's detail. A pending help request is remembered in a flag that the click sets and
 * that the error reply, the bus events or a change of technic clear.
 */
#include "View/Admin/StudyItem.h"

#include <cmath>
#include <string>

#include "Base/AudioManager.h"
#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Service/CollegeUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Admin/CollegeActions.h"
#include "View/Admin/CollegeDialog.h"
#include "View/Admin/StudyPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "StudyItem";
constexpr const char* kClickSound = "music/click_item.ogg";

// Rounds the game clock down to whole seconds, so a clock of 100.9 with an end time of 105 leaves
// 5 seconds.
long long wholeNow() {
    return static_cast<long long>(std::floor(GameController::getInstance()->getCurrentTimeSeconds()));
}

} // namespace

// Fails when the layout or any looked-up widget is missing. The other methods rely on this and use
// the widget pointers without null checks.
bool StudyItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_avatar = widgetAt<engine::ui::ImageView>(this, "img_avatar", kOwner);
    m_lock = widgetAt<engine::ui::Widget>(this, "img_avatar/img_lock", kOwner);
    m_mask = widgetAt<engine::ui::Widget>(this, "img_avatar/pnl_avatar_mask", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, "lbl_name", kOwner);
    auto* check = widgetAt<engine::ui::Widget>(this, "btn_check", kOwner);
    m_normal = widgetAt<engine::ui::Widget>(this, "pnl_normal_state", kOwner);
    m_intro = widgetAt<engine::ui::Text>(this, "pnl_normal_state/txt_intro", kOwner);
    m_condition = widgetAt<engine::ui::Text>(this, "pnl_normal_state/txt_condition", kOwner);
    m_study = widgetAt<engine::ui::Widget>(this, "pnl_study_state", kOwner);
    m_cityBack = widgetAt<engine::ui::Widget>(this, "pnl_study_state/img_back_city", kOwner);
    m_cityName = widgetAt<engine::ui::Text>(this, "pnl_study_state/img_back_city/lbl_city_name", kOwner);
    m_boost = widgetAt<engine::ui::Button>(this, "pnl_study_state/btn_boost", kOwner);
    m_cancel = widgetAt<engine::ui::Button>(this, "pnl_study_state/btn_cancel", kOwner);
    m_time = widgetAt<engine::ui::Text>(this, "pnl_study_state/img_time_back/lbl_time", kOwner);
    m_bar = widgetAt<engine::ui::LoadingBar>(this, "pnl_study_state/img_time_back/bar_time", kOwner);
    if (!m_avatar || !m_lock || !m_mask || !m_name || !check || !m_normal || !m_intro || !m_condition || !m_study ||
        !m_cityBack || !m_cityName || !m_boost || !m_cancel || !m_time || !m_bar)
        return false;
    // With touch off, btn_check does not take the tap for itself, and the row can handle it as a
    // tap on the whole row.
    check->setTouchEnabled(false);
    m_boost->addTouchEventListener(this, &StudyItem::onButtonClick);
    m_cancel->addTouchEventListener(this, &StudyItem::onButtonClick);
    setTouchEnabled(true);
    addTouchEventListener(this, &StudyItem::onButtonClick);
    // The timer runs for idle rows too, because their lock is evaluated again on each tick.
    schedule(schedule_selector(StudyItem::updateState), kTickSeconds);
    return true;
}

void StudyItem::onEnter() {
    Layout::onEnter();
    // Both events arrive in onHelpEvent, which tells them apart by the event value. onExit takes
    // the registrations back, so they last only while the row is on stage.
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(UnionHelpAsked, this, &StudyItem::onHelpEvent);
    bus->regTrigger(ResponseTimeOut, this, &StudyItem::onHelpEvent);
}

void StudyItem::onExit() {
    // dynamic_cast to const void* yields the address of the complete object, whichever base class
    // the pointer came through, so the listeners are looked up by one stable key.
    ListenerCleanup::removeAllListenersOf(dynamic_cast<const void*>(this));
    Layout::onExit();
}

// A listed technic may be running in another city. Such a row shows the city's name in place of
// the buttons.
bool StudyItem::inCurrentCity() const {
    return m_record.cid == DataManager::getInstance()->getCurrentCityId();
}

// A null record leaves the row as it was. The last parameter is ignored.
void StudyItem::prepareShow(int buildingId, const MemCollegeTech* record, int) {
    if (!record) return;
    // A recycled row showing another technic has asked nothing for it.
    if (record->tid != m_record.tid) m_helpAsked = false;
    m_buildingId = buildingId;
    // The copy must come after the tid comparison above; taken earlier, the two ids would always
    // match and the help flag would survive a change of technic.
    m_record = *record;
    const bool running = m_record.state == 1;
    // Only a running technic gets its lock and mask here. For an idle one updateState decides them
    // at the end of this method.
    if (running) {
        const bool shown = !inCurrentCity() && m_record.needCollegeLevel;
        m_mask->setVisible(shown);
        m_lock->setVisible(shown);
    }
    m_avatar->loadTexture(CollegeUtil::getTechIcon(m_record.tid));

    LocalizationManager* strings = LocalizationManager::getInstance();
    const std::string level = std::to_string(m_record.level);
    // Below level 1 the text takes the level alone; from 1 up it takes level and sharelevel, so
    // level 3 with sharelevel 5 passes "3" and "5".
    const std::string levels = m_record.level < 1
                                   ? strings->formatString("college_txt_effect_level_0", {level})
                                   : strings->formatString("college_txt_effect_level",
                                                           {level, std::to_string(m_record.sharelevel)});
    m_name->setText(CollegeUtil::getTechName(m_record.tid) + levels);

    // Exactly one of the two parts is visible, and both are set each time because the widget may
    // have shown a technic in the other state before.
    m_normal->setVisible(!running);
    m_study->setVisible(running);
    if (running) {
        const bool here = inCurrentCity();
        m_cityBack->setVisible(!here);
        m_boost->setEnabled(here);
        m_cancel->setEnabled(here);
        m_boost->setVisible(here);
        m_cancel->setVisible(here);
        if (here) {
            // While a request is pending the button's lighting is left alone, so a list refresh
            // does not light it again before the answer comes.
            if (!m_helpAsked) WidgetLookup::setLit(m_boost, true);
            CollegeActions::showHelpButton(m_boost, nullptr, checkHelpState(), CollegeActions::kScale9HelpImage,
                                           CollegeActions::kScale9SpeedUpImage);
        } else {
            m_cityName->setText(m_record.cityName);
        }
    } else {
        // The condition line is hidden when the technic can be upgraded or its level is above
        // sharelevel: with canUpgrade false, level 3 and sharelevel 2 hide it, while level 3 and
        // sharelevel 3 show it.
        const bool hideCondition = m_record.canUpgrade || m_record.sharelevel < m_record.level;
        m_condition->setVisible(!hideCondition);
        if (!hideCondition) m_condition->setText(" ");
        m_intro->setText(m_record.description);
    }
    // Fills the time, bar and lock at once instead of leaving the previous technic's values until
    // the next tick.
    updateState(0);
}

// Decides both the picture on the boost button and what a press on it does, so the two agree.
bool StudyItem::checkHelpState() const {
    return CollegeUtil::checkHelpState(m_record.tid);
}

// Works on the row's own copy, so a changed end time shows only after prepareShow has copied the
// record again.
void StudyItem::updateState(float) {
    if (m_record.state != 1) {
        // Checked again on every tick, so the lock follows conditions that change while the list
        // is open. The time and bar below are for running technics only.
        const bool locked = !CollegeUtil::dealMatchOtherCondition(&m_record);
        m_lock->setVisible(locked);
        m_mask->setVisible(locked);
        return;
    }
    const long long now = wholeNow();
    // Saturating, so extreme end times clamp instead of overflowing. An end time of 1000 at clock
    // 940 gives 60; once the end has passed the result is negative.
    const long long left = SaturatingMath::subtract(m_record.stateEndtime, now);
    m_time->setText(TimeUtil::getDurationStringSeconds(left));
    // Without a research time the bar is full.
    const double span = m_record.upgradeTime >= 1 ? static_cast<double>(m_record.upgradeTime) : 0.0;
    // With 60 seconds left of a 240-second research the helper receives 60 and 240.
    m_bar->setPercent(CollegeUtil::researchPercent(static_cast<double>(left), span));
    // When another city's research has run out, the dialog is asked for a refresh, since this row
    // holds only a copy of that record. Nothing happens when no college dialog is open.
    if (!inCurrentCity() && left < 1) {
        if (CollegeDialog* dialog = CollegeActions::college()) dialog->forceRefresh();
    }
    // The help state can change while research runs, so the button's picture is chosen again on
    // each tick.
    if (inCurrentCity())
        CollegeActions::showHelpButton(m_boost, nullptr, checkHelpState(), CollegeActions::kScale9HelpImage,
                                       CollegeActions::kScale9SpeedUpImage);
}

// Acts only when a touch ends on its target; the sender tells whether it was a button or the row
// itself.
void StudyItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_boost) {
        if (checkHelpState()) {
            // The flag is set only when askHelp reports true; otherwise no later answer or timeout
            // would concern this row.
            if (CollegeActions::askHelp(this, m_record.tid, m_boost)) m_helpAsked = true;
        } else {
            CollegeActions::openBoost(m_record.tid);
        }
    } else if (sender == m_cancel) {
        // Cancelling only opens a confirmation; the stop is sent from onWarningEvent. When no
        // warning could be opened, nothing further happens.
        if (CommonWarningDialog* warning = CollegeActions::openStopWarning(m_record.tname))
            warning->setEventCallFunc(this, &StudyItem::onWarningEvent);
    } else if (sender == this) {
        AudioManager::getInstance()->playEffect(kClickSound);
        CollegeDialog* dialog = CollegeActions::college();
        // The detail opens inside the study panel from this row's record. Without a college dialog
        // or panel the tap only plays its sound.
        if (StudyPanel* panel = dialog ? dialog->getStudyPanel() : nullptr) panel->showDetail(m_record);
    }
}

// Only the confirm event sends the stop; any other way of leaving the warning sends nothing.
void StudyItem::onWarningEvent(engine::Ref*, WarningDialogEventType event) {
    if (event == WarningDialogEventConfirm) CollegeActions::sendStop(m_record.tid);
}

// Only an error is handled here: it drops the pending flag and lights the button so help can be
// asked for again. After a success the flag stays set until onHelpEvent clears it.
void StudyItem::onHelpReply(bool isError, std::shared_ptr<AppMessage>) {
    if (!isError || !m_helpAsked) return;
    m_helpAsked = false;
    WidgetLookup::setLit(m_boost, true);
}

void StudyItem::onHelpEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event == ResponseTimeOut) {
        // A timeout does not say which request it belongs to, so only a row that is waiting for an
        // answer reacts.
        if (!m_helpAsked) return;
        m_helpAsked = false;
        WidgetLookup::setLit(m_boost, true);
        return;
    }
    // The event reaches every registered row. A row accepts it only when argument 0 is the
    // research help type and argument 1 is the id of its own technic's queue; a technic without a
    // queue never matches.
    MemTechnicQueue* queue = DataManager::getInstance()->getTechnicQueueByTid(m_record.tid);
    if (!queue || args.getInt(0) != CollegeUtil::kHelpTypeResearch || args.getInt(1) != queue->id) return;
    m_helpAsked = false;
    WidgetLookup::setLit(m_boost, true);
    // Passes false outright instead of asking checkHelpState, so the button turns to speed-up as
    // soon as the help request is known.
    CollegeActions::showHelpButton(m_boost, nullptr, false, CollegeActions::kScale9HelpImage,
                                   CollegeActions::kScale9SpeedUpImage);
    // Written to the queue held by DataManager, not to the row's copy. A zero or negative id keeps
    // the one already there.
    if (args.getInt(2) > 0) queue->helpId = args.getInt(2);
}
