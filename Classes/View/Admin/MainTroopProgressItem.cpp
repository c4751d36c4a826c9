/*
 * Draws a troop's row from a copied record, with the state of the troop choosing the texts, the
 * bar and the buttons. prepareShow and each update pass the copy through refreshView, so a change
 * event only has to swap the record and the next update shows it. The speed-up button opens the
 * boost dialog, and the view button opens either the battle control or the troop's details.
 */
#include "View/Admin/MainTroopProgressItem.h"

#include <algorithm>

#include "Base/BundleData.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Admin/ProgressClock.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/TroopRecordView.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// Compared directly with troop.state, so the numbers have to match those the records carry.
enum TroopState { Marching = 0, Returning = 1, WaitingForBattle = 2, InBattle = 3, Stationed = 4 };

// The highest task number a marching row describes; 0 to 6 are accepted.
constexpr int kLastTask = 6;

} // namespace

bool MainTroopProgressItem::init() {
    if (!MainProgressItem::init()) return false;
    // Only a starting state: refreshView shows or hides the speed-up button by troop state.
    m_speedUp->setVisible(false);
    m_view->setVisible(true);
    scheduleUpdate();
    return true;
}

void MainTroopProgressItem::onEnter() {
    MainProgressItem::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(TroopQueueChanged, this,
                                                                           &MainTroopProgressItem::onQueueChange);
}

void MainTroopProgressItem::prepareShow(const MemReportTroop& record) {
    m_record = record;
    refreshView(m_record);
}

void MainTroopProgressItem::update(float) {
    refreshView(m_record);
}

void MainTroopProgressItem::onQueueChange(LogicTriggerEvent, int, const TriggerArgs& args) {
    const MemReportTroop* changed = args.getPointer<MemReportTroop>(0);
    if (!changed || changed->troop.id != m_record.troop.id) return;
    // The old record has to be saved before it is overwritten. refreshView compares the two to see
    // whether the state or the gathering flag changed, which decides on reloading the bar image.
    m_previous = m_record;
    m_hasPrevious = true;
    m_record = *changed;
}

// Used for both the button's title and its action, so the two agree on the same record.
bool MainTroopProgressItem::isCommandable() const {
    return m_record.troop.state == InBattle && m_record.battleOperation;
}

std::string MainTroopProgressItem::targetText(const MemReportTroop& record) const {
    const std::string city = record.targetcity.empty() ? text("common_text_city") : record.targetcity;
    const int target = record.troop.targetcid;
    // The target cell is one number, with the first coordinate in the last three digits and the
    // second above them: 345012 reads "(12, 345)".
    return city + "(" + std::to_string(target % 1000) + ", " + std::to_string(target / 1000) + ")";
}

void MainTroopProgressItem::refreshView(const MemReportTroop& record) {
    const MemTroop& troop = record.troop;
    const bool gathering = record.isGather != 0;
    if (!m_hasPrevious || m_previous.troop.state != troop.state || m_previous.isGather != record.isGather) {
        m_bar->loadTexture(troop.state == Stationed && gathering ? ResourceName::Image::MAIN_UI_BOTTOM_PROGRESS_BAR
                                                                 : ResourceName::Image::MAIN_UI_BOTTOM_PROGRESS_BAR2);
    }
    const long long now = ProgressClock::nowSeconds();
    // The total runs to the original end but the time left runs to the current end, so a shortened
    // march moves the bar forward. With start 1000, original end 1200, current end 1150 and now
    // 1100, the total is 200 and 50 are left, which gives 75 percent.
    const long long total = SaturatingMath::subtract(troop.originalEndtime, troop.starttime);
    const long long left = SaturatingMath::subtract(troop.endtime, now);
    // A total below 1 shows a full bar and avoids dividing by zero. Once the end has passed, the
    // time left is negative and the clamp holds the bar at 100.
    setProgressBarPercent(total < 1 ? 100 : engine::realToIntClamped(100.0 - static_cast<double>(left) * 100.0 / static_cast<double>(total), 0, 100));
    m_view->setTitleText(text(isCommandable() ? "progress_btn_command" : "progress_btn_view"));

    switch (troop.state) {
    case Marching:
        m_name->setText(StringUtil::getTroopStateString(troop.state));
        m_speedUp->setVisible(true);
        // A task outside the range leaves the time and the target text as they were; the state
        // name and the button are still set.
        if (troop.task >= 0 && troop.task <= kLastTask) {
            m_time->setText(TimeUtil::getDurationStringSeconds(left));
            m_extra->setText(StringUtil::getTroopTaskString(troop.task) + " " + targetText(record));
        }
        break;
    case Returning:
        m_name->setText(StringUtil::getTroopStateString(troop.state));
        m_time->setText(TimeUtil::getDurationStringSeconds(left));
        m_extra->setText(StringUtil::getTroopTaskString(troop.task) + " " + targetText(record));
        m_speedUp->setVisible(true);
        break;
    case WaitingForBattle:
    case InBattle:
        m_name->setText(StringUtil::getTroopStateString(troop.state));
        m_extra->setText(targetText(record));
        m_speedUp->setVisible(false);
        break;
    case Stationed:
        m_extra->setText(targetText(record));
        m_speedUp->setVisible(false);
        // Gathering counts up from its start instead of down to an end, so the percent set above
        // is replaced. Multiplying before the integer division keeps the fraction of the day:
        // 21600 seconds give 2160000 / 86400 = 25 percent. Dividing first would show 0 until the
        // day was full.
        if (gathering) {
            const long long elapsed = SaturatingMath::subtract(now, record.gatherStartTime);
            m_name->setText(text("progress_troop_in_gather"));
            m_time->setText(TimeUtil::getDurationStringSeconds(elapsed));
            setProgressBarPercent(static_cast<int>(std::clamp<long long>(SaturatingMath::multiply(elapsed, 100) / kGatherFullSeconds, 0, 100)));
        } else {
            // A stationed troop that gathers nothing has no countdown, so the time is blanked and
            // the bar is set full over the value worked out above.
            m_name->setText(StringUtil::getTroopStateString(troop.state));
            m_time->setText(" ");
            setProgressBarPercent(100);
        }
        break;
    // An unknown state keeps the earlier texts and speed-up button; the bar and the view button's
    // title have already been refreshed.
    default:
        break;
    }
}

void MainTroopProgressItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_speedUp) {
        ProgressBoostDialog* dialog = ProgressBoostDialog::create();
        if (!dialog) return;
        view->showDialog(dialog);
        dialog->prepareShowTroop(m_record.troop.starttime, m_record.troop.endtime, m_record.troop.originalEndtime,
                                 m_record.troop.id, -1);
    } else if (sender == m_view) {
        // A battle open to orders is passed on by its id alone. Otherwise the details dialog opens
        // with empty arguments and gets the whole record afterwards, and the cast skips that step
        // if the opened dialog is no TroopRecordView.
        if (isCommandable()) {
            BundleData args;
            args.addInt("battleId", m_record.troop.battleid);
            view->openDialogThenPrepare(DialogTypes::kBattleStrategyControl, args);
        } else if (auto* detail = dynamic_cast<TroopRecordView*>(
                       view->openDialogThenPrepare(DialogTypes::kTroopDetail, BundleData()))) {
            detail->prepareShow(m_record);
        }
    }
}
