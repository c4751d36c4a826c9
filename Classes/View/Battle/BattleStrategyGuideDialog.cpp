/*
 * Plays a tutorial battle from rounds the server has already worked out. prepareShowGuide asks for
 * the report; onResponse fills m_info, the rows of both sides and m_replay, then hands the replay
 * to the field. From then on control alternates: an end-round press locks the controls and starts
 * the field's next round, and onReplayRoundEnd either unlocks them or, after the last round, leads
 * to the result dialog. The soldier results shown there are kept from the same reply.
 */
#include "View/Battle/BattleStrategyGuideDialog.h"

#include <map>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Protocol/ReportMessages.h"
#include "Service/ServiceHooks.h"
#include "View/Battle/BattleReplayParser.h"
#include "View/Battle/BattleStrategyBottomControlPanel.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/Battle/BattleStrategyUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"

namespace {

constexpr int64_t kReplyTimeoutMillis = 20000;

} // namespace

bool BattleStrategyGuideDialog::init() {
    if (!BattleStrategyControlDialog::init()) return false;
    // The tutorial shows no clock.
    m_roundPanel->setEnabled(false);
    return true;
}

// Calls BaseDialog directly, so a version of this step in BattleStrategyControlDialog is passed
// over.
void BattleStrategyGuideDialog::onShowDidEnd() { BaseDialog::onShowDidEnd(); }

void BattleStrategyGuideDialog::prepareShowWith(const BundleData& args) { prepareShowGuide(args.getInt("cityId")); }

void BattleStrategyGuideDialog::prepareShowGuide(int cityId) {
    m_cityId = cityId;
    // The listener is in place before the request goes out, so the reply finds a receiver.
    GameController::getInstance()->addResponseEventListener("Report", "getGuideBattleReport", this,
                                                            &BattleStrategyGuideDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::make_shared<Protocol::Report::GetGuideBattleReportRequest>(cityId));
}

void BattleStrategyGuideDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // The cast tells the replies apart, and it comes before the error test so that a failed tactic
    // reply still reaches the base class. An empty message casts to null and goes there too.
    auto reply = std::dynamic_pointer_cast<Protocol::Report::GetGuideBattleReportResponse>(message);
    if (!reply) {
        // The tactic replies of the tutorial battle are those of a live one.
        BattleStrategyControlDialog::onResponse(isError, message);
        return;
    }
    if (isError) return;
    // Must come first: the battle id, the opening rows, the field and the two uids below are all
    // taken from m_info.
    prepareShowBattleMainInfo(&reply->battleMainInfo);
    m_battleId = m_info.battleid;
    addOpeningRows(true);
    addOpeningRows(false);
    countCurrentSoldiersCount();
    refreshHealthBar();
    m_field->prepareShow(m_info);
    getDefenceList()->removeAllItems();
    // The reports have to be parsed into m_replay before the field receives it, and
    // onReplayRoundEnd later reads the end round from the same member.
    BattleReplayParser::parse(reply->reports, m_replay);
    m_field->setFullReplay(m_replay);
    m_attackUid = m_info.attackuid;
    m_resistUid = m_info.resistuid;
    setInitialControlState(false, true);
    m_attackResults = reply->attackSoldierResult;
    m_resistResults = reply->resistSoldierResult;
    m_defenceResults = reply->defenceResult;
    // Sent last, so a guide step that reacts to it meets a dialog that is already filled.
    GuideManager::getInstance()->triggerSignal(GuideSignal::OPEN_BATTLE_DIALOG);
}

// Pushes one row and one list item per sid, which keeps row i and list item i in step. Counts of
// {12: 40, 3: 100} give the row for sid 3 first, then the one for 12. Rows are appended without
// clearing, so a second call for the same side would double them.
void BattleStrategyGuideDialog::addOpeningRows(bool attack) {
    const auto& soldiers = attack ? m_info.attacksoldiers : m_info.resistsoldiers;
    std::vector<BattleSoldierControlData>& rows = attack ? m_attackRows : m_resistRows;
    DynamicAnimateVListView* list = attack ? getAttackList() : getResistList();
    // Walked by ascending sid: the header's maps carry no order of their own.
    for (const auto& [sid, count] : std::map<int, int>(soldiers.begin(), soldiers.end())) {
        BattleSoldierControlData row;
        row.position = attack ? getAttackSingleSoldierInitPos(sid) : getResistSingleSoldierInitPos(sid);
        row.action = attack ? 2 : 1;
        row.target = 2;
        row.sid = sid;
        row.type = BattleStrategyUtil::convertSoldierIdToSoldierType(sid);
        row.count = count;
        row.hp = attack ? getAttackSingleSoldierHP(sid) : getResistSingleSoldierHP(sid);
        // Rows of the attacking side start enabled, those of the resisting side do not.
        row.enabled = attack;
        row.selected = false;
        rows.push_back(row);
        list->pushBackItem();
    }
}

void BattleStrategyGuideDialog::onControlButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // These three run for every released button, before it is known which one it was.
    closeEditBar();
    unselectAllRows();
    hideBattleLogDialog();
    if (const int action = allButtonAction(sender)) {
        // The tutorial's all-buttons change only the rows.
        pushSnapshot();
        setAllMyActions(action);
        return;
    }
    if (sender == m_panel->getButtonBattleLog()) {
        showBattleLogDialog();
    } else if (sender == m_panel->getButtonEndRound()) {
        GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_END_ROUND_BUTTON);
        m_panel->toggleState(false);
        // Emptied so that a revert cannot reach back into a round that has been played.
        m_revertStack.clear();
        refreshRevertButton();
        // With m_round at 3, this moves the display to round 4, step 0. The controls are then
        // locked before the field starts, and stay so until onReplayRoundEnd.
        setCurrentRound(m_round + 1, 0);
        setMyControlState(false);
        m_field->startNextRound();
    } else if (sender == m_panel->getButtonRevert()) {
        hideInRoundMarker();
        revert();
    }
}

void BattleStrategyGuideDialog::onReplayRoundEnd(int round) {
    // With an end round of 5, the end of round 4 gives the controls back, while the end of round 5
    // leaves them locked and shows the result a second later.
    if (round == m_replay.getEndRound()) {
        showResultLater(1.0f);
        return;
    }
    m_markerShown = false;
    setMyControlState(getMySide() != Side::Spectator);
}

void BattleStrategyGuideDialog::trueShowResultDialog() {
    BattleStrategyResultDialog* dialog = BattleStrategyResultDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    const MemUser* user = DataManager::getInstance()->getUser();
    // The viewer's uid goes in the attacker's place with 0 for the resister, the report id and the
    // result code. Without a user the uid is 0 as well.
    dialog->prepareShow(false, 0, user ? user->uid : 0, 0, 0, m_info, m_attackResults, m_resistResults,
                        m_defenceResults);
}

VH_REGISTER_DIALOG(BattleStrategyGuideDialog, BattleStrategyGuideDialog::kDialogType)
