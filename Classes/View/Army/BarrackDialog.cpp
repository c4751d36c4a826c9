/*
 * Adds a switcher to the army building dialog that steps through the player's barracks. The ids
 * come from DataManager, and the position in that list is worked out again whenever the count is
 * shown. A step animates the current tab panel, then prepares the dialog for the neighbouring
 * barrack and selects a tab. The two hooks around panel switches take away an open army detail.
 */
#include "View/Army/BarrackDialog.h"

#include <algorithm>
#include <cstdio>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "View/Army/ArmyDetailDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/BuildingTabPanel.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {

// Buildings whose bid has this value are the ones the switcher counts and steps through.
constexpr int kBarrackKind = 9;
constexpr float kSlideWidth = 720.f;

} // namespace

bool BarrackDialog::init() {
    if (!ArmyBuildingDialog::init()) return false;
    m_switcher = BuildingDialogUtil::addLayout(this, kSwitchLayoutFile);
    if (!m_switcher) return false;
    m_switcher->setPosition(engine::Point(kSwitchX, kSwitchY));
    m_pre = widgetAt<engine::ui::Button>(m_switcher, "btn_pre");
    m_next = widgetAt<engine::ui::Button>(m_switcher, "btn_next");
    m_switchCount = widgetAt<engine::ui::Text>(m_switcher, "lbl_count");
    if (!BuildingDialogUtil::foundAll("BarrackDialog", kSwitchLayoutFile, {m_pre, m_next, m_switchCount}))
        return false;
    m_pre->addTouchEventListener(this, &BarrackDialog::onButtonClick);
    m_next->addTouchEventListener(this, &BarrackDialog::onButtonClick);
    refreshSwitchCount();
    return true;
}

void BarrackDialog::prepareShow(int buildingId, bool withInfo) {
    ArmyBuildingDialog::prepareShow(buildingId, withInfo);
    // Run again after the base call, because the position shown depends on the building the dialog
    // now stands for.
    refreshSwitchCount();
}

void BarrackDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && (sender == m_pre || sender == m_next)) {
        if (sender == m_pre) goPreBarrack();
        else goNextBarrack();
        return;
    }
    ArmyBuildingDialog::onButtonClick(sender, event);
}

void BarrackDialog::onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) {
    ArmyBuildingDialog::onDestroyTriggerEvent(event, count, args);
    const MemBuilding* building = args.getPointer<MemBuilding>(1);
    // Only a trigger with 2 as its first argument and a building as its second changes the list.
    if (!building || args.getInt(0) != 2) return;
    const int removed = building->id;
    // The id is taken out of the existing list, so the new count does not depend on whether
    // DataManager has already dropped the building.
    m_barrackIds.erase(std::remove(m_barrackIds.begin(), m_barrackIds.end(), removed), m_barrackIds.end());
    showSwitchCount();
}

void BarrackDialog::refreshSwitchCount() {
    m_barrackIds.clear();
    std::vector<MemBuilding*> buildings;
    DataManager::getInstance()->getBuildings(buildings);
    for (const MemBuilding* building : buildings)
        if (building && building->bid == kBarrackKind) m_barrackIds.push_back(building->id);
    showSwitchCount();
}

void BarrackDialog::showSwitchCount() {
    if (!m_switcher) return;
    // Stepping needs at least two barracks; with one, the switcher is disabled.
    m_switcher->setEnabled(m_barrackIds.size() >= 2);
    auto found = std::find(m_barrackIds.begin(), m_barrackIds.end(), getBuildingId());
    // The index counts from 0 and the label from 1, so the second of three barracks reads "2/3". A
    // building not in the list is treated as the first.
    m_barrackIndex = found == m_barrackIds.end() ? 0 : static_cast<int>(found - m_barrackIds.begin());
    char count[32];
    std::snprintf(count, sizeof count, "%d/%d", m_barrackIndex + 1, static_cast<int>(m_barrackIds.size()));
    m_switchCount->setText(count);
}

// Fades the panel out, moves it to outX while hidden, then lets it fade in and slide back to x 0.
// Running actions are stopped first, so quick repeated steps do not play two slides on one panel
// at once.
void BarrackDialog::slidePanel(float outX) {
    engine::Node* panel = getCurrentTabPanel();
    if (!panel) return;
    const float y = panel->getPositionY();
    panel->stopAllActions();
    panel->runAction(engine::Sequence::create(
        engine::FadeOut::create(0.2f), engine::Hide::create(),
        engine::MoveTo::create(0.05f, engine::Point(outX, y)), engine::Show::create(),
        engine::Spawn::create(engine::EaseExponentialOut::create(engine::FadeIn::create(0.3f)),
                              engine::MoveTo::create(0.3f, engine::Point(0.f, y)))));
}

void BarrackDialog::stepBarrack(int step) {
    if (m_barrackIds.empty()) return;
    // Going back brings the panel in from the left, going forward from the right.
    slidePanel(step < 0 ? -kSlideWidth : kSlideWidth);
    const int count = static_cast<int>(m_barrackIds.size());
    // Wraps at both ends. The remainder of a negative number is negative in C++, so count is
    // added: from index 0 of 3, a step of -1 gives (-1 + 3) % 3 = 2.
    const int index = ((m_barrackIndex + step) % count + count) % count;
    // The open tab is kept for the next barrack, except that the queue tab changes to the draft
    // tab.
    const BarrackTabIndex tab = m_tab == BarrackTabQueue ? BarrackTabDraft : static_cast<BarrackTabIndex>(m_tab);
    switchToBarrack(m_barrackIds[static_cast<std::size_t>(index)], tab);
}

void BarrackDialog::goPreBarrack() {
    stepBarrack(-1);
}

void BarrackDialog::goNextBarrack() {
    stepBarrack(1);
}

void BarrackDialog::switchToBarrack(int buildingId, BarrackTabIndex tab) {
    prepareShow(buildingId, true);
    switchToPanel(tab);
}

// The detail is a child of the tab panel, found by its node name, and would stay attached to it
// without this. It is removed at once, without the slide that onHide plays.
void BarrackDialog::beforePanelSwitch() {
    engine::Node* panel = getCurrentTabPanel();
    if (!panel) return;
    if (auto* detail = dynamic_cast<ArmyDetailDialog*>(panel->getChildByName(ArmyDetailDialog::kNodeName)))
        detail->removeFromParentAndCleanup(true);
}

void BarrackDialog::afterQueuePanelShown() {
    // This goes by dialog type through ViewController, unlike beforePanelSwitch, which removes a
    // child node of the panel.
    ViewController::getInstance()->hideDialog(kArmyDetailType);
}

VH_REGISTER_DIALOG(BarrackDialog, BarrackDialog::kDialogType)
