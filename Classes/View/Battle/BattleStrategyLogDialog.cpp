/*
 * Turns a parsed replay into a scrolling list of text lines and marks the one being played.
 * prepareShow builds m_lines and adds a list row for each line; the list then asks onItemShow to
 * fill a row by its index, so m_lines and the list must keep the same order and length.
 * setCurrentRoundStep moves the mark by changing the current round and step and refreshing the
 * rows. Entering and leaving the dialog pauses and resumes a report replay if one is open.
 */
#include "View/Battle/BattleStrategyLogDialog.h"

#include <sstream>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "View/Battle/BattleReplayParser.h"
#include "View/Battle/BattleStrategyReplayDialog.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {

const engine::Color3B kHeaderColour(255, 255, 255);
const engine::Color3B kAttackerColour(209, 57, 50);
// For steps of any side other than the attacking one.
const engine::Color3B kOtherColour(146, 199, 222);

// Null when no report replay is open, as when the log belongs to a battle fought live, so both
// callers test it.
BattleStrategyReplayDialog* shownReplay() {
    return ViewController::getInstance()->getDialogOf<BattleStrategyReplayDialog>(BattleDialogTypeStrategyReplay);
}

} // namespace

bool BattleStrategyLogDialog::init() {
    if (!SlideDialog::initWithSlideDirection(SlideFromLeft, 0.5f)) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_close = WidgetLookup::childAt(root, "btn_close", kLayoutFile);
    engine::ui::Widget* holder = WidgetLookup::childAt(root, "panel_logs", kLayoutFile);
    if (!m_close || !holder) return false;
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    if (!m_list) return false;
    m_list->setSize(holder->getSize());
    // The rows are clones of this one item, which is why BattleStrategyLogItem supplies its own
    // createCloneInstance.
    m_list->setItemModel(BattleStrategyLogItem::create());
    m_list->addItemShowEventListener(this, &BattleStrategyLogDialog::onItemShow);
    if (EmptyListViewPanel* empty = m_list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    holder->addChild(m_list);
    m_currentRound = -1;
    m_currentStep = -1;
    // The battle screen is in landscape.
    setRotation(-90.f);
    setPosition(engine::Point(650, 249));
    m_close->setTouchEnabled(true);
    m_close->addTouchEventListener(this, &BattleStrategyLogDialog::onButtonClick);
    return true;
}

void BattleStrategyLogDialog::onEnter() {
    SlideDialog::onEnter();
    if (BattleStrategyReplayDialog* replay = shownReplay()) replay->pauseReplay();
}

void BattleStrategyLogDialog::onExit() {
    // Pairs with the pause in onEnter; without it the replay would stand still after the log
    // closes.
    if (BattleStrategyReplayDialog* replay = shownReplay()) replay->resumeReplay();
    SlideDialog::onExit();
}

// Writes a header line with step -1 for each round, then its steps numbered from 0. A round with
// three steps therefore takes four lines: -1, 0, 1, 2.
void BattleStrategyLogDialog::prepareShow(int currentRound, int currentStep, const BattleReplayInfo& info) {
    m_currentRound = currentRound;
    m_currentStep = currentStep;
    m_currentLine = -1;
    LocalizationManager* strings = LocalizationManager::getInstance();
    std::ostringstream text;
    for (int r = 0; r < info.getRoundCount(); ++r) {
        const BattleReplayRoundInfo& round = info.getRoundAtIndex(r);
        const std::string number = std::to_string(round.getRound());
        // The line is stored before its row is pushed, so a row shown at once already finds its
        // text.
        m_lines.push_back({round.getRound(), -1,
                           strings->formatString("ui_battlereplay_main_round_count", 1, number.c_str()), kHeaderColour});
        m_list->pushBackItem();
        for (int j = 0; j < round.getStepCount(); ++j) {
            const BattleReplayStepInfo& step = round.getStep(j);
            // One stream serves all steps: str("") drops the previous step's text and clear()
            // resets the error flags, which str does not touch.
            text.str("");
            text.clear();
            BattleReplayParser::generateStepLog(step, text);
            m_lines.push_back({round.getRound(), j, text.str(),
                               step.side == BattleReplaySideAttack ? kAttackerColour : kOtherColour});
            m_list->pushBackItem();
            // Tested for steps alone. A current step of -1 marks the round's header in onItemShow
            // but leaves m_currentLine at -1.
            if (isCurrent(m_lines.back())) m_currentLine = static_cast<int>(m_lines.size()) - 1;
        }
    }
    if (m_currentLine < 0) return;
    // The current line in the middle of the view.
    const float inner = m_list->getInnerContainerSize().height;
    // The height is a divisor below, so an empty container must stop here.
    if (inner <= 0) return;
    const float y = m_list->getItemPosYAt(m_currentLine);
    const float percent = (inner - y - m_list->getSize().height * 0.5f) * 100.f / inner;
    m_list->scrollToPercentVertical(percent, kScrollSeconds, true);
}

void BattleStrategyLogDialog::onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<BattleStrategyLogItem*>(row);
    if (!item || index < 0 || index >= static_cast<int>(m_lines.size())) return;
    const LogItemDataHolder& line = m_lines[static_cast<std::size_t>(index)];
    // The height is known only once the text has wrapped, so the row reports it back for the list
    // to lay out its neighbours.
    list->notifyItemHeightChange(index, item->prepareShow(isCurrent(line), line));
}

void BattleStrategyLogDialog::setCurrentRoundStep(int round, int step) {
    m_currentRound = round;
    m_currentStep = step;
    // Refreshing sends the rows through onItemShow again, where isCurrent is worked out afresh:
    // the old line loses its mark and the new one gains it.
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
}

void BattleStrategyLogDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(BattleStrategyLogDialog, BattleDialogTypeStrategyLog)
