/*
 * Runs a live battle for one player: it asks for the battle data, takes targets and actions for
 * the player's groups, ends the round and plays what comes back. A change of tactics is sent and
 * applied to the local rows at once; replies are applied again after isCurrent has accepted their
 * battle and round. BattleNewRound hands a round to the field, whose hits lower the counts, and
 * onReplayRoundEnd gives the controls back. BattleEnded stores the result until no round is
 * playing. Which rows and buttons are usable depends on getMySide, so the first reply must have
 * set both uids.
 */
#include "View/Battle/BattleStrategyControlDialog.h"

#include <cmath>
#include <list>
#include <sstream>

#include "Base/AudioManager.h"
#include "Base/BundleData.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/BattleMessages.h"
#include "Service/ServiceHooks.h"
#include "Service/TriggerArgs.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "View/Battle/BaseReplaySoldier.h"
#include "View/Battle/BattleReplayParser.h"
#include "View/Battle/BattleStrategyBottomControlPanel.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/BattleStrategyLogDialog.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/Battle/BattleStrategySoldierItems.h"
#include "View/Battle/BattleStrategyTargetActionEditBar.h"
#include "View/Battle/BattleStrategyUtil.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/ReplyWait.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr int64_t kReplyTimeoutMillis = 20000;
// The key that ties ReplyWait::begin to ReplyWait::end; with different keys the wait could not be
// cancelled.
constexpr const char* kEndRoundWait = "end_round";
const char* const kAlarm = "music/battle_alarm.ogg";
const char* const kCountdown = "music/battle_round_countdown.ogg";
const char* const kWaitPhase = "ui_battlereplay_wait_opp_phase";
const char* const kCommandPhase = "ui_battlereplay_command_phase";

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// Copies the soldiers of a reply into the std::list that the update functions and the field take,
// whatever container the reply uses.
template <class V> std::list<MemBattleSoldier> asList(const V& soldiers) {
    return std::list<MemBattleSoldier>(soldiers.begin(), soldiers.end());
}

} // namespace

bool BattleStrategyControlDialog::init() {
    if (!BattleStrategyBaseDialog::init()) return false;
    m_panel = BattleStrategyBottomControlPanel::create();
    if (!m_panel) return false;
    m_panel->setPosition(engine::Point(132, 0));
    m_root->addChild(m_panel);
    // One handler serves all six buttons and tells them apart by comparing the sender.
    for (engine::ui::Button* button : {m_panel->getButtonBattleLog(), m_panel->getButtonEndRound(),
                                       m_panel->getButtonAllBackward(), m_panel->getButtonAllDefend(),
                                       m_panel->getButtonAllForward(), m_panel->getButtonRevert()})
        button->addTouchEventListener(this, &BattleStrategyControlDialog::onControlButtonClick);
    // The edit bar is placed beside a row once and does not follow it, so scrolling either list
    // has to close it.
    getAttackList()->addEventListenerScrollView(this, &BattleStrategyControlDialog::onSoldierItemsScroll);
    getResistList()->addEventListenerScrollView(this, &BattleStrategyControlDialog::onSoldierItemsScroll);
    m_roundPanel = getWidget("panel_round_info");
    m_leftTime = dynamic_cast<engine::ui::Text*>(getWidget("panel_round_info/text_left_time"));
    m_controlPhase = dynamic_cast<engine::ui::Text*>(getWidget("panel_round_info/label_control_phase"));
    m_roundLabel = dynamic_cast<engine::ui::Text*>(getWidget("panel_info/text_round_count"));
    // The casts give null for a missing widget and for one of the wrong type, so this one test
    // covers both cases.
    if (!m_roundPanel || !m_leftTime || !m_controlPhase || !m_roundLabel) return false;
    m_round = 0;
    m_ended = m_markerShown = m_locked = false;
    schedule(schedule_selector(BattleStrategyControlDialog::updateRoundLeftTime), kRoundClockSeconds);
    return true;
}

void BattleStrategyControlDialog::onEnter() {
    BattleStrategyBaseDialog::onEnter();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    bus->regTrigger(BattleNewRound, this, &BattleStrategyControlDialog::onTriggerEvent);
    bus->regTrigger(BattleEnded, this, &BattleStrategyControlDialog::onTriggerEvent);
}

void BattleStrategyControlDialog::prepareShowWith(const BundleData& args) { prepareShow(args.getInt("battleId")); }

void BattleStrategyControlDialog::prepareShow(int battleId) {
    m_battleId = battleId;
    AudioManager* audio = AudioManager::getInstance();
    const int alarm = audio->getSoundIdByName(kAlarm);
    // The test comes before the cast because a negative id would turn into a huge unsigned number.
    if (alarm > 0) audio->stopEffect(static_cast<unsigned>(alarm));
    // The listener is in place before the request goes out, so that a quick reply finds it.
    GameController::getInstance()->addResponseEventListener("Battle", "getBattleData", this,
                                                            &BattleStrategyControlDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Battle::GetBattleDataRequest>(battleId));
}

// The request names its own type and action, so the listener cannot be registered under a
// different name from the one sent. The arguments must match the constructor of the request in
// order; for a single group that is battle, sid, round, action, target, with action before target.
template <class Request, class... Args> void BattleStrategyControlDialog::sendTactic(Args... args) {
    auto request = std::make_shared<Request>(args...);
    GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), this,
                                                            &BattleStrategyControlDialog::onResponse, false,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(request);
}

// A user who is neither of the two sides, or no user at all, is compared by uid like the rest. The
// answer changes when the first reply stores the uids, so do not keep an earlier one.
BattleStrategyControlDialog::Side BattleStrategyControlDialog::getMySide() const {
    const MemUser* user = DataManager::getInstance()->getUser();
    const int uid = user ? user->uid : 0;
    if (uid == m_attackUid) return Side::Attacker;
    if (uid == m_resistUid) return Side::Resister;
    return Side::Spectator;
}

// A spectator falls through to the attack rows here and in myList, so the two stay a matching
// pair. Callers that must not act for a spectator test the side themselves.
std::vector<BattleSoldierControlData>& BattleStrategyControlDialog::myRows() {
    return getMySide() == Side::Resister ? m_resistRows : m_attackRows;
}

DynamicAnimateVListView* BattleStrategyControlDialog::myList() const {
    return getMySide() == Side::Resister ? getResistList() : getAttackList();
}

// ---- replies ----

void BattleStrategyControlDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    using namespace Protocol::Battle;
    if (!message) return;
    const std::string action = message->getAction();
    if (action == "getBattleData") {
        if (isError) {
            CommonWarningDialog* warning = CommonWarningDialog::create();
            // Without a warning box there would be nothing to close the empty battle screen, so
            // the dialog hides itself at once. Otherwise onWarningClosed does it when the player
            // closes the box.
            if (!warning) {
                hideDialog();
                return;
            }
            warning->prepareShow(text("ui_battlereplay_txt_error_title"), text("ui_battlereplay_txt_error_content"),
                                 false, true);
            warning->setEventCallFunc(this, &BattleStrategyControlDialog::onWarningClosed);
            ViewController::getInstance()->showDialog(warning);
            return;
        }
        auto reply = std::dynamic_pointer_cast<GetBattleDataResponse>(message);
        if (!reply) return;
        // The header goes first because m_info.walllevel is read further down to decide whether
        // there is a wall.
        prepareShowBattleMainInfo(&reply->battleMainInfo);
        updateAttackSoldiers(asList(reply->attackSoldierList));
        updateResistSoldiers(asList(reply->resistSoldierList));
        sortAlignRefreshAllAttackSoldiersView();
        sortAlignRefreshAllResistSoldiersView();
        // The wall is not part of the defence list in the reply. It gets a row under sid 0 with
        // its hit points as the count, and pushBackItem adds the matching list item so that rows
        // and items stay equal in number.
        if (m_info.walllevel > 0) {
            MemBattleSoldier wall;
            wall.sid = 0;
            wall.count = reply->wallHp;
            m_defenceRows.push_back(wall);
            getDefenceList()->pushBackItem();
        }
        updateDefenceItems(asList(reply->defenceList));
        sortAlignRefreshAllDefencesView();
        countCurrentSoldiersCount();
        refreshHealthBar();
        // Both uids must be stored before setInitialControlState and the switch below, since
        // getMySide compares against them.
        m_attackUid = reply->attackUid;
        m_resistUid = reply->resistUid;
        setCurrentRound(reply->round, reply->nextRoundTime);
        setInitialControlState(reply->attackEndCurrentRound, reply->resistEndCurrentRound);
        m_field->prepareShow(m_info, reply->round, asList(reply->attackSoldierList), asList(reply->resistSoldierList),
                             asList(reply->defenceList), reply->wallHp);
        m_roundPanel->setEnabled(true);
        // The player's own rows were set by setInitialControlState; here the opponent's rows are
        // locked. For a spectator both lists are locked already.
        switch (getMySide()) {
        case Side::Attacker:
            m_panel->setAsAttackActive();
            toggleResistSoldierItemsControlState(false);
            break;
        case Side::Resister:
            m_panel->setAsResistActive();
            toggleAttackSoldierItemsControlState(false);
            break;
        case Side::Spectator:
            break;
        }
        return;
    }
    // Refused tactics keep the local change: end round sends the whole state again.
    if (isError) return;
    // The casts pick the reply by its class, and at most one branch applies. A reply for an
    // earlier round is dropped, as the rows have taken new tactics by then.
    if (auto all = std::dynamic_pointer_cast<SetAllSoldierNextStepTacticsResponse>(message)) {
        if (isCurrent(all->battleId, all->round)) setAllMyActions(all->soldierAction);
    } else if (auto one = std::dynamic_pointer_cast<SetSoldierTacticsResponse>(message)) {
        if (isCurrent(one->battleId, one->round)) setMySoldierTargetAction(one->stype, one->target, one->soldierAction);
    } else if (auto lists = std::dynamic_pointer_cast<SetAllSoldierNextStepDiffrentTacticsResponse>(message)) {
        if (isCurrent(lists->battleId, lists->round)) applyTactics(lists->stypes, lists->actions, lists->targets);
    }
}

void BattleStrategyControlDialog::onWarningClosed(engine::Ref*, WarningDialogEventType) { hideDialog(); }

void BattleStrategyControlDialog::onEndCurrentRoundResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // Cancels the wait first, so that its timeout cannot call this method a second time after a
    // real reply.
    ReplyWait::end(this, kEndRoundWait);
    // Covers a refusal as well as the timeout, which passes true and a null message. The buttons
    // come back and the player can end the round again.
    if (isError) {
        m_panel->toggleState(true);
        return;
    }
    auto reply = std::dynamic_pointer_cast<Protocol::Battle::EndCurrentRoundCommandResponse>(message);
    // After a late reply for another round the controls are left alone, because the new round has
    // already set them.
    if (!reply || !isCurrent(reply->battleId, reply->round)) return;
    setMyControlState(false);
    m_controlPhase->setText(text(kWaitPhase));
    m_leftTime->setEnabled(true);
}

// ---- round and control state ----

void BattleStrategyControlDialog::setCurrentRound(int round, int64_t nextRoundTime) {
    m_round = round;
    m_nextRoundTime = nextRoundTime;
    m_roundLabel->setText(
        LocalizationManager::getInstance()->formatString("ui_battlereplay_main_round_count", 1, std::to_string(round).c_str()));
}

void BattleStrategyControlDialog::setInitialControlState(bool attackerEnded, bool resisterEnded) {
    ReplyWait::end(this, kEndRoundWait);
    const Side side = getMySide();
    if (side == Side::Spectator) {
        toggleAttackSoldierItemsControlState(false);
        toggleResistSoldierItemsControlState(false);
        m_panel->toggleState(false);
        m_controlPhase->setText(text(kCommandPhase));
        m_leftTime->setEnabled(true);
    } else {
        // A player may open the dialog after ending the round. A resister with attackerEnded true
        // and resisterEnded false still gets the controls, since just the own side's flag counts.
        const bool ended = side == Side::Attacker ? attackerEnded : resisterEnded;
        if (side == Side::Attacker)
            toggleAttackSoldierItemsControlState(!ended);
        else
            toggleResistSoldierItemsControlState(!ended);
        m_panel->toggleState(!ended);
        m_controlPhase->setText(text(ended ? kWaitPhase : kCommandPhase));
        if (!ended) {
            m_leftTime->setEnabled(true);
            showInRoundMarker();
        }
    }
    // With an empty stack this greys the revert button, even though toggleState may just have
    // turned the controls on.
    refreshRevertButton();
}

void BattleStrategyControlDialog::setMyControlState(bool on) {
    // Whoever sets the controls settles the pending end round too; otherwise its timeout could
    // turn the buttons on again later.
    ReplyWait::end(this, kEndRoundWait);
    if (on) {
        // The flag keeps the marker from being started again when the controls are turned on twice
        // in a round. onReplayRoundEnd clears it for the next command phase.
        if (!m_markerShown) {
            showInRoundMarker();
            m_markerShown = true;
        }
    } else {
        hideInRoundMarker();
    }
    m_panel->toggleState(on);
    switch (getMySide()) {
    case Side::Attacker:
        toggleAttackSoldierItemsControlState(on);
        break;
    case Side::Resister:
        toggleResistSoldierItemsControlState(on);
        break;
    case Side::Spectator:
        break;
    }
}

engine::ui::Widget* BattleStrategyControlDialog::myInRoundMarker() const {
    switch (getMySide()) {
    case Side::Attacker:
        return getWidget("panel_attack_soldiers/imageview_in_round");
    case Side::Resister:
        return getWidget("panel_defend_soldiers/imageview_in_round");
    case Side::Spectator:
        break;
    }
    return nullptr;
}

void BattleStrategyControlDialog::showInRoundMarker() {
    engine::ui::Widget* marker = myInRoundMarker();
    if (!marker) return;
    marker->setEnabled(true);
    // An earlier blink is stopped first, or two endless actions would pull at the same opacity.
    // The new one starts at 128, rises to 255 in half a second and falls back in another half.
    marker->stopAllActions();
    marker->setOpacity(128);
    marker->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::FadeTo::create(0.5f, 128), nullptr)));
}

void BattleStrategyControlDialog::hideInRoundMarker() {
    engine::ui::Widget* marker = myInRoundMarker();
    if (!marker) return;
    marker->stopAllActions();
    marker->setEnabled(false);
}

void BattleStrategyControlDialog::updateRoundLeftTime(float) {
    const int64_t now = GameController::getInstance()->getCurrentWholeSeconds();
    // Both values are whole seconds. The saturating subtraction keeps an extreme time from the
    // server from overflowing.
    const int64_t left = SaturatingMath::subtract(m_nextRoundTime, now);
    if (left > 0 && left <= kLockSeconds && !m_ended) {
        // The lock is applied once a round, though the clock comes back here repeatedly.
        // BattleNewRound clears m_locked, and without that the next round would not lock.
        if (!m_locked) {
            m_roundPanel->setEnabled(false);
            m_controlPhase->setText(text(kWaitPhase));
            closeEditBar();
            setMyControlState(false);
            m_locked = true;
        }
        // The clock may fire more often than once a second; m_lastTick lets a given second through
        // once. The warning sound below shares it, as the two branches cannot both run.
        if (now >= m_lastTick + 1) {
            m_field->showSecondCountDownAnimation(static_cast<int>(left));
            m_lastTick = now;
        }
    } else if (left > kLockSeconds && static_cast<float>(left) <= 8.f && !m_ended) {
        if (now >= m_lastTick + 1) {
            AudioManager::getInstance()->playEffect(kCountdown, 1.0f);
            m_lastTick = now;
        }
    }
    // Before the lock the player sees the time left for commands, so the lock seconds are taken
    // off: 10 seconds above kLockSeconds shows 10S. Inside the lock the plain remainder is used,
    // and a time that has passed gives 0S.
    const int64_t shown = left > 0 && left <= kLockSeconds ? left : std::max<int64_t>(SaturatingMath::subtract(left, kLockSeconds), 0);
    m_leftTime->setText(std::to_string(shown) + "S");
}

// ---- rows, the edit bar and the revert stack ----

void BattleStrategyControlDialog::closeEditBar() {
    // The pointer is cleared right after the removal, which may free the bar; a second call then
    // skips this block.
    if (m_editBar) {
        m_editBar->removeFromParent();
        m_editBar = nullptr;
    }
    // These run even without a bar, because openEditBar lights the field before it creates the bar
    // and the creation can fail.
    m_field->hideFromSelectCircle();
    m_field->hideTargetSelectCircle();
    m_field->hideAllSelectFlashEffect();
    DynamicAnimateVListView* defences = getDefenceList();
    // An item may have no widget at the moment. The cast then gives null and the row is skipped.
    for (int i = 0; i < defences->getItemCount(); ++i)
        if (auto* row = dynamic_cast<BattleStrategyDefenceItem*>(defences->getCreatedWidgetAt(i))) row->hideFlashEffect();
}

void BattleStrategyControlDialog::unselectAllRows() {
    for (auto [rows, list] : {std::make_pair(&m_attackRows, getAttackList()), std::make_pair(&m_resistRows, getResistList())})
        for (std::size_t i = 0; i < rows->size(); ++i) {
            // Rows that were not selected are passed over, so just the changed items are redrawn.
            if (!(*rows)[i].selected) continue;
            (*rows)[i].selected = false;
            list->forceRefreshItem(static_cast<int>(i));
        }
}

void BattleStrategyControlDialog::onAttackSoldierItemClick(BattleStrategyBaseSoldierItem* row, bool, int sid) {
    pressRow(true, row, sid);
}

void BattleStrategyControlDialog::onResistSoldierItemClick(BattleStrategyBaseSoldierItem* row, bool, int sid) {
    pressRow(false, row, sid);
}

void BattleStrategyControlDialog::pressRow(bool attacker, BattleStrategyBaseSoldierItem* row, int sid) {
    std::vector<BattleSoldierControlData>& rows = attacker ? m_attackRows : m_resistRows;
    const int index = attacker ? getAttackIndexByIndex(sid) : getResistIndexByIndex(sid);
    // Catches an unknown sid and a row that is locked or has lost its last soldier.
    if (index < 0 || !rows[index].enabled) return;
    // A second press on the selected row takes the selection back and closes the bar.
    if (rows[index].selected) {
        closeEditBar();
        unselectAllRows();
        return;
    }
    // onReplaySoldierTouched can pass a null row when the list made no widget. The row is then
    // selected without a bar, as there is no place to put one.
    if (row) {
        const engine::Size size = row->getSize();
        // The bar opens towards the middle of the screen: from the right edge of an attacker's row
        // and from the left edge of a resister's, halfway up. The point goes through world space
        // because row and dialog have different origins.
        const engine::Point local(attacker ? size.width : 0.f, size.height * 0.5f);
        const engine::Point anchor = convertToNodeSpace(row->convertToWorldSpace(local));
        openEditBar(attacker, sid, rows[index].target, rows[index].action, anchor);
    }
    // The old selection is cleared before the new one is set; the other way round the new mark
    // would be wiped too.
    unselectAllRows();
    rows[index].selected = true;
    (attacker ? getAttackList() : getResistList())->forceRefreshItem(index);
}

void BattleStrategyControlDialog::openEditBar(bool attacker, int sid, int target, int action,
                                              const engine::Point& anchor) {
    // Removes an open bar and its highlights first, so that there is one bar at a time and
    // m_editBar points to it.
    closeEditBar();
    const BattleReplaySide own = attacker ? BattleReplaySideAttack : BattleReplaySideResist;
    const BattleReplaySide other = attacker ? BattleReplaySideResist : BattleReplaySideAttack;
    m_field->showFromSelectEffect(own, sid);
    m_field->showTargetSelectEffect(other, target);
    std::vector<int> candidates;
    if (attacker) {
        hideInRoundMarker();
        // Targets from 13 up are defences, coded as sid plus 12, and 18 is the wall with sid 0.
        // Target 15 gives sid 3, and 18 gives 0. The candidates below use the same code, so change
        // both together.
        if (target >= 13) {
            const int defenceSid = target == 18 ? 0 : target - 12;
            for (std::size_t i = 0; i < m_defenceRows.size(); ++i)
                if (m_defenceRows[i].sid == defenceSid)
                    if (auto* item = dynamic_cast<BattleStrategyDefenceItem*>(
                            getDefenceList()->getCreatedWidgetAt(static_cast<int>(i))))
                        item->showFlashEffect();
        }
        // Groups are offered by type and not by sid, and a group with no soldiers left is not
        // offered.
        for (const BattleSoldierControlData& row : m_resistRows)
            if (row.count > 0) candidates.push_back(row.type);
        // The wall's row is skipped here, since sid 0 would become 12; it is added as 18 below.
        for (const MemBattleSoldier& defence : m_defenceRows)
            if (defence.count > 0 && defence.sid != 0) candidates.push_back(SaturatingMath::add32(defence.sid, 12));
        if (m_info.walllevel > 0) candidates.push_back(18);
    } else {
        for (const BattleSoldierControlData& row : m_attackRows)
            if (row.count > 0) candidates.push_back(row.type);
    }
    BattleStrategyTargetActionEditBar* bar = attacker
                                                 ? static_cast<BattleStrategyTargetActionEditBar*>(
                                                       BattleStrategyAttackTargetActionEditBar::create())
                                                 : BattleStrategyResistTargetActionEditBar::create();
    if (!bar) return;
    addChild(bar, kEditBarZOrder);
    bar->prepareShow(sid, candidates, target, action);
    const engine::Size size = bar->getSize();
    // An attacker's bar starts at the anchor, a resister's ends there. With the anchor at x 600
    // and y 300 and a bar of 200 by 120, the resister's bar goes to 400, 240.
    bar->setPosition(engine::Point(attacker ? anchor.x : anchor.x - size.width, anchor.y - size.height * 0.5f));
    bar->addSoldierItemTargetChangeEventListener(this, &BattleStrategyControlDialog::onSoldierItemTargetChange);
    bar->addSoldierItemActionChangeEventListener(this, &BattleStrategyControlDialog::onSoldierItemActionChange);
    m_editBar = bar;
}

void BattleStrategyControlDialog::onSoldierItemTargetChange(bool isAttacker, int sid, int target) {
    std::vector<BattleSoldierControlData>& rows = isAttacker ? m_attackRows : m_resistRows;
    const int index = isAttacker ? getAttackIndexByIndex(sid) : getResistIndexByIndex(sid);
    m_field->showTargetSelectEffect(isAttacker ? BattleReplaySideResist : BattleReplaySideAttack, target);
    // Choosing the present target again sends nothing and adds no revert step. The highlight above
    // is shown in both cases.
    if (index < 0 || rows[index].target == target) return;
    sendTactic<Protocol::Battle::SetSoldierTacticsRequest>(m_battleId, sid, m_round, rows[index].action, target);
    // The snapshot must be taken before the row changes, or revert would restore the new target
    // instead of the old one.
    pushSnapshot();
    setMySoldierTargetAction(sid, target, rows[index].action);
}

void BattleStrategyControlDialog::onSoldierItemActionChange(bool isAttacker, int sid, int action) {
    std::vector<BattleSoldierControlData>& rows = isAttacker ? m_attackRows : m_resistRows;
    const int index = isAttacker ? getAttackIndexByIndex(sid) : getResistIndexByIndex(sid);
    // The same rule as for targets: an unknown sid or an unchanged action leaves server, stack and
    // row alone.
    if (index < 0 || rows[index].action == action) return;
    sendTactic<Protocol::Battle::SetSoldierTacticsRequest>(m_battleId, sid, m_round, action, rows[index].target);
    pushSnapshot();
    setMySoldierTargetAction(sid, rows[index].target, action);
}

// Works on the player's own rows and stops at the first match. A sid that is not there changes
// nothing.
void BattleStrategyControlDialog::setMySoldierTargetAction(int sid, int target, int action) {
    std::vector<BattleSoldierControlData>& rows = myRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].sid != sid) continue;
        rows[i].target = target;
        rows[i].action = action;
        myList()->forceRefreshItem(static_cast<int>(i));
        return;
    }
}

void BattleStrategyControlDialog::setAllMyActions(int action) {
    // The targets are kept; just the action is replaced, in rows without soldiers as well.
    for (BattleSoldierControlData& row : myRows()) row.action = action;
    if (getMySide() == Side::Resister)
        refreshAllResistSoldiersView();
    else
        refreshAllAttackSoldiersView();
}

// The three vectors run in parallel: entry i of each belongs to the same row. Revert and end round
// both rely on this order.
ControlRevertDataHolder BattleStrategyControlDialog::takeSnapshot() {
    ControlRevertDataHolder snapshot;
    for (const BattleSoldierControlData& row : myRows()) {
        snapshot.sids.push_back(row.sid);
        snapshot.actions.push_back(row.action);
        snapshot.targets.push_back(row.target);
    }
    return snapshot;
}

void BattleStrategyControlDialog::pushSnapshot() {
    m_revertStack.push_back(takeSnapshot());
    refreshRevertButton();
}

void BattleStrategyControlDialog::refreshRevertButton() { m_panel->toggleRevertState(!m_revertStack.empty()); }

void BattleStrategyControlDialog::revert() {
    if (m_revertStack.empty()) return;
    // Copied before the pop, which destroys the entry on the stack. After all forward and then all
    // defend the stack holds the start and the forward state, so one revert gives forward and a
    // second gives the start.
    ControlRevertDataHolder snapshot = m_revertStack.back();
    m_revertStack.pop_back();
    refreshRevertButton();
    sendTactic<Protocol::Battle::SetAllSoldierNextStepDiffrentTacticsRequest>(m_battleId, m_round, snapshot.sids,
                                                                              snapshot.actions, snapshot.targets);
    // Applied without a new snapshot; otherwise revert would undo itself and the stack would never
    // run empty.
    applyTactics(snapshot.sids, snapshot.actions, snapshot.targets);
}

void BattleStrategyControlDialog::applyTactics(const std::vector<int>& sids, const std::vector<int>& actions,
                                               const std::vector<int>& targets) {
    // The lists are read with one index, so lists of unequal length are dropped whole rather than
    // read past the end.
    if (sids.size() != actions.size() || sids.size() != targets.size()) return;
    for (std::size_t i = 0; i < sids.size(); ++i) setMySoldierTargetAction(sids[i], targets[i], actions[i]);
}

// ---- buttons ----

void BattleStrategyControlDialog::onControlButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // A touch also reports its earlier phases; acting on the end alone makes one press count once.
    if (type != engine::ui::TouchEventType::ENDED) return;
    closeEditBar();
    unselectAllRows();
    hideBattleLogDialog();
    // allButtonAction gives 0 for the other buttons, which makes the condition false.
    if (const int action = allButtonAction(sender)) {
        sendTactic<Protocol::Battle::SetAllSoldierNextStepTacticsRequest>(m_battleId, m_round, action);
        hideInRoundMarker();
        // As with a single group, the old state is saved before setAllMyActions overwrites it, so
        // one revert takes back the whole order.
        pushSnapshot();
        setAllMyActions(action);
        return;
    }
    if (sender == m_panel->getButtonRevert()) {
        hideInRoundMarker();
        revert();
    } else if (sender == m_panel->getButtonBattleLog()) {
        showBattleLogDialog();
    } else if (sender == m_panel->getButtonEndRound()) {
        sendEndRound();
    }
}

int BattleStrategyControlDialog::allButtonAction(engine::Ref* sender) const {
    if (sender == m_panel->getButtonAllForward()) return 1;
    if (sender == m_panel->getButtonAllDefend()) return 2;
    if (sender == m_panel->getButtonAllBackward()) return 3;
    return 0;
}

void BattleStrategyControlDialog::sendEndRound() {
    // The buttons go off before the request is sent, so a second press cannot end the round twice.
    // The reply handler turns them on again after a refusal.
    m_panel->toggleState(false);
    hideInRoundMarker();
    // Sends the tactics of every own row, not just the changed ones, so the server gets the local
    // state even if an earlier tactic was refused.
    const ControlRevertDataHolder all = takeSnapshot();
    auto request = std::make_shared<Protocol::Battle::EndCurrentRoundCommandRequest>(m_battleId, m_round, all.sids,
                                                                                     all.actions, all.targets);
    GameController::getInstance()->addResponseEventListener("Battle", "endCurrentRoundCommand", this,
                                                            &BattleStrategyControlDialog::onEndCurrentRoundResponse,
                                                            false, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(request);
    // No overlay covers the wait: a reply that never comes is taken as a refusal.
    ReplyWait::begin(this, kEndRoundWait, [this] { onEndCurrentRoundResponse(true, nullptr); });
}

void BattleStrategyControlDialog::onSoldierItemsScroll(engine::Ref*, engine::ui::ScrollviewEventType) {
    closeEditBar();
    unselectAllRows();
}

// ---- the field ----

void BattleStrategyControlDialog::onReplayRoundStart(int) {
    // The round has moved on: the replay, not a late give-back, decides the controls now.
    ReplyWait::end(this, kEndRoundWait);
    // The panel with the clock stays hidden while the round plays; onReplayRoundEnd brings it
    // back.
    m_roundPanel->setEnabled(false);
    hideBattleLogDialog();
    closeEditBar();
    unselectAllRows();
}

void BattleStrategyControlDialog::onReplayStepStart(int round, int step) {
    // The log dialog is told the step just when it is open. If it is not, showBattleLogDialog
    // passes the field's current position later.
    if (auto* log = ViewController::getInstance()->getDialogOf<BattleStrategyLogDialog>(BattleDialogTypeStrategyLog))
        log->setCurrentRoundStep(round, step);
    std::string line;
    engine::Color3B colour;
    // When there is no line for this step the previous one stays on the panel.
    if (BattleStrategyUtil::getStepLogLine(m_field->getReplayInfo(), round, step, line, colour))
        m_panel->prepareShowLogItem(colour, line);
}

void BattleStrategyControlDialog::onReplayUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id,
                                                  int damage, int countBefore, int killed) {
    BattleStrategyBaseDialog::onReplayUnitHit(side, kind, id, damage, countBefore, killed);
    const bool attacker = side == BattleReplaySideAttack;
    // Hits on the resister's defences end here, as they have no soldier row; the base version
    // called above has had them already.
    if (!attacker && !(side == BattleReplaySideResist && kind == BattleReplaySoldier)) return;
    std::vector<BattleSoldierControlData>& rows = attacker ? m_attackRows : m_resistRows;
    const int index = attacker ? getAttackIndexByIndex(id) : getResistIndexByIndex(id);
    if (index < 0) return;
    // Taken from countBefore rather than from the row, so the row follows the replay even if it
    // was out of step. The count goes from 120 to 90 after 30 killed.
    rows[index].count = SaturatingMath::subtract32(countBefore, killed);
    // A group with nobody left can no longer be selected, because pressRow ignores disabled rows.
    if (rows[index].count <= 0) rows[index].enabled = false;
    (attacker ? getAttackList() : getResistList())->forceRefreshItem(index);
}

void BattleStrategyControlDialog::onReplayRoundEnd(int round) {
    // The field is behind and has more to play. With m_round at 7, the end of round 5 asks for the
    // next one, while the end of round 6 goes on to give the controls back. The subtraction is
    // done in 64 bits so that it cannot overflow.
    if (int64_t{round} < int64_t{m_round} - 1) {
        m_field->checkNeedPlayRound();
        return;
    }
    m_roundPanel->setEnabled(true);
    m_controlPhase->setText(text(kCommandPhase));
    m_leftTime->setEnabled(true);
    // The battle ended while this round was playing, and onTriggerEvent left the result to this
    // point. No further command phase follows.
    if (m_ended) {
        unselectAllRows();
        closeEditBar();
        showResultLater(1.0f);
        return;
    }
    // Cleared before setMyControlState, which would otherwise leave out the marker for this round.
    // A spectator gets the controls turned off.
    m_markerShown = false;
    setMyControlState(getMySide() != Side::Spectator);
}

void BattleStrategyControlDialog::onReplaySoldierTouched(BaseReplaySoldier* attackerUnit, BaseReplaySoldier* resisterUnit) {
    const Side side = getMySide();
    if (side == Side::Spectator) return;
    // The unit on the opponent's side is ignored, so players can select their own groups alone.
    BaseReplaySoldier* unit = side == Side::Attacker ? attackerUnit : resisterUnit;
    if (!unit) {
        unselectAllRows();
        closeEditBar();
        return;
    }
    const bool attacker = side == Side::Attacker;
    const int sid = unit->getSoldierId();
    const int index = attacker ? getAttackIndexByIndex(sid) : getResistIndexByIndex(sid);
    std::vector<BattleSoldierControlData>& rows = myRows();
    if (index < 0 || !rows[index].enabled) return;
    DynamicAnimateVListView* list = myList();
    auto* row = dynamic_cast<BattleStrategyBaseSoldierItem*>(list->getCreatedWidgetAt(index));
    // The row may be scrolled out of view and have no widget yet. Row index 4 of 10 scrolls to 50
    // percent, and then updateItems runs once for each row before the widget is asked for again.
    if (!row) {
        list->jumpToPercentVertical((index + 1) * 100.f / static_cast<float>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) list->updateItems(0.f);
        row = dynamic_cast<BattleStrategyBaseSoldierItem*>(list->getCreatedWidgetAt(index));
    }
    pressRow(attacker, row, sid);
}

void BattleStrategyControlDialog::showBattleLogDialog() {
    BattleStrategyBaseDialog::showBattleLogDialog();
    // The base version opens the dialog; it is looked up again here because the call returns
    // nothing, and then filled from the field's current round and step.
    if (auto* log = ViewController::getInstance()->getDialogOf<BattleStrategyLogDialog>(BattleDialogTypeStrategyLog))
        log->prepareShow(m_field->getCurrentRound(), m_field->getCurrentStep(), m_field->getReplayInfo());
}

// ---- events and the result ----

void BattleStrategyControlDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    // Argument 0 is the battle id for both events, so news of another battle stops here.
    if (args.getInt(0) != m_battleId) return;
    if (event == BattleNewRound) {
        auto* info = args.getPointer<MemBattleNewRoundInfo>(1);
        if (!info) return;
        updateAttackSoldiersExceptCount(info->attackSoldierList);
        updateResistSoldiersExceptCount(info->resistSoldierList);
        // The saved steps belong to the round that has passed, and reverting to them would send
        // old tactics under the new round number.
        m_revertStack.clear();
        refreshRevertButton();
        // Must come before feedReplayRound, since onReplayRoundEnd compares the played round with
        // m_round.
        setCurrentRound(info->round, info->nextRoundTime);
        setMyControlState(false);
        m_field->feedReplayRound(info->round, info->oneRoundPlay);
        m_locked = false;
    } else if (event == BattleEnded) {
        auto* result = args.getPointer<MemBattleResult>(2);
        m_reportId = args.getInt(1);
        // Copied because the result dialog opens later, when the event's own record may be gone.
        if (result) m_result = *result;
        m_ended = true;
        // The result waits for the running round: m_ended is already set, and onReplayRoundEnd
        // then shows it.
        if (m_field->isPlayingRound()) return;
        unselectAllRows();
        closeEditBar();
        showResultLater(1.0f);
    }
}

void BattleStrategyControlDialog::showResultLater(float seconds) {
    // A result that is already waiting is replaced by its tag, so a second call does not open two
    // dialogs.
    stopActionByTag(kResultActionTag);
    engine::Action* later = engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFunc::create([this] { trueShowResultDialog(); }), nullptr);
    later->setTag(kResultActionTag);
    runAction(later);
    // The fade takes 1.5 seconds and the callers wait 1, so the music is still dying away when the
    // result appears.
    fadeOutMusic(1.5f);
}

void BattleStrategyControlDialog::fadeOutMusic(float seconds) {
    if (m_musicId > 0) AudioManager::getInstance()->runAction(m_musicId, VolumeFadeoutAction::createWithDuration(seconds));
}

void BattleStrategyControlDialog::trueShowResultDialog() {
    BattleStrategyResultDialog* dialog = BattleStrategyResultDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(false, m_reportId, m_result);
}

// Ties the dialog type to this class, so that it can be created by type and given its battle id
// through prepareShowWith.
VH_REGISTER_DIALOG(BattleStrategyControlDialog, BattleDialogTypeStrategyControl)
