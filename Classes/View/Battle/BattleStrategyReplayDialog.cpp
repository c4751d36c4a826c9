/*
 * Plays a finished battle from its report, round after round, without input from the player.
 * prepareShow requests the report; onResponse fills m_info and m_replay and starts the field,
 * which calls back as rounds and steps begin and end. Those callbacks update the round label, the
 * log bar and an open log, and start the next round until the end round brings up the result
 * dialog. m_info keeps the opening state, so resetReplay can rebuild the health and defence views
 * from it without asking the server again. One of the two result setters decides how judgeResult
 * reads the stored code.
 */
#include "View/Battle/BattleStrategyReplayDialog.h"

#include <algorithm>

#include "Base/AudioManager.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/ReportMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "View/Battle/BattleReplayParser.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/BattleStrategyLogDialog.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/Battle/BattleStrategyUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

constexpr int64_t kReplyTimeoutMillis = 20000;
const char* const kHiddenLocation = "( ???, ??? )";

} // namespace

// ---- the log bar ----

bool BattleStrategyReplayLogBar::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_button = widgetAt<engine::ui::Button>(this, "btn_battlelog", kLayoutFile);
    m_label = widgetAt<engine::ui::Text>(this, "btn_battlelog/text_log_item", kLayoutFile);
    if (!m_button || !m_label) return false;
    m_button->setTouchEnabled(true);
    return true;
}

void BattleStrategyReplayLogBar::prepareShow(const engine::Color3B& colour, const std::string& text) {
    m_label->setColor(colour);
    m_label->setText(text);
}

// ---- the dialog ----

bool BattleStrategyReplayDialog::init() {
    // The base class must have set up m_root and m_field before the layout is changed here.
    if (!BattleStrategyBaseDialog::init()) return false;
    engine::ui::Widget* attackSoldiers = getWidget("panel_attack_soldiers");
    engine::ui::Widget* resistSoldiers = getWidget("panel_defend_soldiers");
    if (!attackSoldiers || !resistSoldiers) return false;
    attackSoldiers->setEnabled(false);
    resistSoldiers->setEnabled(false);
    // The soldier panels are not used in a replay, so their widths go to the field. With an attack
    // panel 100 wide, the attack info moves 100 to the left and the field's left border goes from,
    // say, 150 to 50; the resisting side moves the same way to the right.
    const float attackWidth = attackSoldiers->getSize().width;
    const float resistWidth = resistSoldiers->getSize().width;
    if (engine::ui::Widget* info = getWidget("panel_attack_info")) info->setPositionX(info->getPositionX() - attackWidth);
    for (const char* name : {"panel_defend_info", "panel_defences", "btn_quit"})
        if (engine::ui::Widget* widget = getWidget(name)) widget->setPositionX(widget->getPositionX() + resistWidth);
    m_field->setViewFieldBorder(m_field->getViewFieldLeft() - attackWidth, m_field->getViewFieldRight() + resistWidth,
                                m_field->getViewFieldTop(), m_field->getViewFieldBottom());
    m_logBar = BattleStrategyReplayLogBar::create();
    if (!m_logBar) return false;
    m_root->addChild(m_logBar);
    // Centred along the bottom edge: a bar 400 wide in a root 1000 wide starts at x 300.
    m_logBar->setPosition(engine::Point((m_root->getSize().width - m_logBar->getSize().width) * 0.5f, 0));
    m_logBar->getButtonBattleLog()->addTouchEventListener(this, &BattleStrategyReplayDialog::onLogButtonClick);
    m_reportId = m_attackUid = m_resistUid = m_reportUserId = m_resultCode = 0;
    // Until one of the result setters is called, judgeResult returns the code 0 set above
    // unchanged.
    m_liveResult = true;
    return true;
}

void BattleStrategyReplayDialog::onExit() {
    // Removes the listener so that a late reply does not call a dialog that has left the screen.
    // The hasInstance test covers a controller that is already gone.
    if (GameController::hasInstance()) GameController::getInstance()->removeResponseEventListener(this);
    BattleStrategyBaseDialog::onExit();
}

void BattleStrategyReplayDialog::prepareShowWith(const BundleData& args) {
    const int reportId = args.getInt(DialogTypes::kReplayReportIdKey);
    // A bundle without a report has nothing to play.
    if (reportId == 0) return;
    // prepareShow only sends the request, so the result set on the next line is in place long
    // before trueShowResultDialog reads it.
    prepareShow(args.getInt(DialogTypes::kReplayFromChatKey) != 0, reportId, args.getInt(DialogTypes::kReplayBattleIdKey));
    setBattleReportResult(args.getInt(DialogTypes::kReplayReportUidKey), args.getInt(DialogTypes::kReplayReportResultKey));
}

void BattleStrategyReplayDialog::prepareShow(bool hideLocations, int reportId, int battleId) {
    m_hideLocations = hideLocations;
    m_reportId = reportId;
    m_battleId = battleId;
    // Registered before the request is sent, so that the reply has a receiver; the wait is limited
    // to twenty seconds.
    GameController::getInstance()->addResponseEventListener("Report", "getReportDetail", this,
                                                            &BattleStrategyReplayDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Report::GetReportDetailRequest>(reportId, battleId));
}

void BattleStrategyReplayDialog::setBattleControlResult(int result) {
    m_liveResult = true;
    // The code is converted here at once, and judgeResult then passes it on as it is.
    m_resultCode = BattleStrategyUtil::getStrategyResultByReportResult(result);
}

// Keeps the raw code together with the user whose report it is, because judgeResult needs both to
// turn it to the viewer's side. Whichever setter runs last decides which way is used.
void BattleStrategyReplayDialog::setBattleReportResult(int reportUserId, int result) {
    m_liveResult = false;
    m_reportUserId = reportUserId;
    m_resultCode = result;
}

void BattleStrategyReplayDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Without the report the dialog stays without a battle.
    if (isError) return;
    auto reply = std::dynamic_pointer_cast<Protocol::Report::GetReportDetailResponse>(message);
    if (!reply) return;
    // Fills m_info, which the counting, the field and the defence view below all read.
    prepareShowBattleMainInfo(&reply->battleMainInfo);
    countCurrentSoldiersCount();
    refreshHealthBar();
    m_field->prepareShow(m_info);
    refreshDefenceView();
    BattleReplayParser::parse(reply->reports, m_replay);
    m_field->playFullReplay(m_replay);
    m_attackUid = m_info.attackuid;
    m_resistUid = m_info.resistuid;
    // Comes after the main info has been shown, so the mask is the last text written to both
    // location labels.
    if (m_hideLocations)
        for (const char* path : {"panel_attack_info/text_citylocation", "panel_defend_info/text_citylocation"})
            if (auto* label = dynamic_cast<engine::ui::Text*>(getWidget(path))) label->setText(kHiddenLocation);
    m_attackResults = reply->attackSoldierResult;
    m_resistResults = reply->resistSoldierResult;
    m_defenceResults = reply->defenceResult;
}

// Totals the opening health of each side as count times health per soldier: 100 soldiers of 20 and
// 50 of 30 make 3500. The totals start from 0 because resetReplay calls this again.
void BattleStrategyReplayDialog::countCurrentSoldiersCount() {
    m_currentAttackHp = 0;
    m_currentResistHp = 0;
    using SaturatingMath::add;
    using SaturatingMath::multiply;
    // The sums go through SaturatingMath because count times health can pass the range of an int,
    // where plain signed arithmetic is undefined.
    for (const auto& [sid, count] : m_info.attacksoldiers)
        m_currentAttackHp = add(m_currentAttackHp, multiply(count, getAttackSingleSoldierHP(sid)));
    for (const auto& [sid, count] : m_info.resistsoldiers)
        m_currentResistHp = add(m_currentResistHp, multiply(count, getResistSingleSoldierHP(sid)));
    // The wall counts for the resisting side only when it has a level, the same test as in
    // refreshDefenceView. The other defences add nothing to the total.
    if (m_info.walllevel > 0) m_currentResistHp = add(m_currentResistHp, m_info.wallhp);
}

void BattleStrategyReplayDialog::refreshDefenceView() {
    // Emptied first, since resetReplay calls this again and the rows would otherwise double.
    m_defenceRows.clear();
    if (m_info.walllevel > 0) {
        MemBattleSoldier wall;
        // The wall takes sid 0, and its count holds hit points rather than a number of pieces.
        wall.sid = 0;
        wall.count = m_info.wallhp;
        m_defenceRows.push_back(wall);
    }
    for (const auto& [kind, count] : m_info.resistdefence) {
        MemBattleSoldier defence;
        defence.sid = kind;
        defence.count = count;
        m_defenceRows.push_back(defence);
    }
    sortAlignRefreshAllDefencesView();
}

void BattleStrategyReplayDialog::resetReplay() {
    // A restart within the second before the result appears would otherwise have the result dialog
    // open over the new run.
    stopActionByTag(kResultActionTag);
    refreshDefenceView();
    countCurrentSoldiersCount();
    refreshHealthBar();
    // The field is put back to its start before it is asked whether a round should be played; the
    // health and defence views have already returned to their opening values.
    m_field->resetReplay();
    m_field->checkNeedPlayRound();
}

// This and resumeReplay are called by BattleStrategyLogDialog as it enters and leaves the screen.
void BattleStrategyReplayDialog::pauseReplay() { m_field->pauseReplay(); }

void BattleStrategyReplayDialog::resumeReplay() { m_field->resumeReplay(); }

void BattleStrategyReplayDialog::onReplayRoundStart(int round) {
    hideBattleLogDialog();
    if (auto* label = dynamic_cast<engine::ui::Text*>(getWidget("panel_info/text_round_count")))
        label->setText(LocalizationManager::getInstance()->formatString("ui_battlereplay_main_round_count", 1,
                                                                        std::to_string(round).c_str()));
}

void BattleStrategyReplayDialog::onReplayStepStart(int round, int step) {
    // The log may be closed, in which case just the bar at the bottom follows the step.
    if (auto* log = ViewController::getInstance()->getDialogOf<BattleStrategyLogDialog>(BattleDialogTypeStrategyLog))
        log->setCurrentRoundStep(round, step);
    std::string line;
    engine::Color3B colour;
    // When no line comes back for the step, the bar keeps the previous one.
    if (BattleStrategyUtil::getStepLogLine(m_field->getReplayInfo(), round, step, line, colour))
        m_logBar->prepareShow(colour, line);
}

void BattleStrategyReplayDialog::onReplayRoundEnd(int round) {
    // With an end round of 5, the end of round 4 starts the next round at once, while the end of
    // round 5 opens the result after one second.
    if (round != m_replay.getEndRound()) {
        m_field->startNextRound();
        return;
    }
    // Drops a result still waiting, so that two calls cannot open two dialogs.
    stopActionByTag(kResultActionTag);
    engine::Action* later = engine::Sequence::create(
        engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { trueShowResultDialog(); }), nullptr);
    // The tag goes on the whole sequence, and it is what lets resetReplay find and stop it.
    later->setTag(kResultActionTag);
    runAction(later);
}

void BattleStrategyReplayDialog::showBattleLogDialog() {
    // The base call has to open the log first, or the lookup below would find nothing to fill.
    BattleStrategyBaseDialog::showBattleLogDialog();
    if (auto* log = ViewController::getInstance()->getDialogOf<BattleStrategyLogDialog>(BattleDialogTypeStrategyLog))
        log->prepareShow(m_field->getCurrentRound(), m_field->getCurrentStep(), m_field->getReplayInfo());
}

void BattleStrategyReplayDialog::onLogButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED) showBattleLogDialog();
}

int BattleStrategyReplayDialog::judgeResult() const {
    // A code from setBattleControlResult is returned whoever is watching; the uids matter only for
    // a code from a report.
    if (m_liveResult) return m_resultCode;
    const MemUser* user = DataManager::getInstance()->getUser();
    const int player = user ? user->uid : 0;
    if (player == m_attackUid)
        return m_reportUserId == player ? m_resultCode : BattleStrategyUtil::getOppositeResult(m_resultCode);
    if (player == m_resistUid) return BattleStrategyUtil::getOppositeResult(m_resultCode);
    return m_resultCode;
}

void BattleStrategyReplayDialog::trueShowResultDialog() {
    BattleStrategyResultDialog* dialog = BattleStrategyResultDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    // The result dialog finds the viewer's side from the resister's id and shows the judged code.
    dialog->prepareShow(m_hideLocations, m_reportId, m_attackUid, m_resistUid, judgeResult(), m_info, m_attackResults,
                        m_resistResults, m_defenceResults);
    // Fades the battle music out over half a second, and only if a track was started; when no
    // result dialog could be created, the early return leaves it playing.
    if (m_musicId > 0) AudioManager::getInstance()->runAction(m_musicId, VolumeFadeoutAction::createWithDuration(0.5f));
}

VH_REGISTER_DIALOG(BattleStrategyReplayDialog, BattleDialogTypeStrategyReplay)
