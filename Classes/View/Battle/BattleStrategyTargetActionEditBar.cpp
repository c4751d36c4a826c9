/*
 * Builds the bar on which a soldier group's target and action are chosen, and reports each choice
 * with the side and the group's sid. Two tab groups hold the buttons, each with a vector of ids in
 * the same order as its buttons, so a tab index can be turned into an id. A tab switch reaches
 * onTargetSwitch or onActionSwitch, which translates the index, sends guide signals and then fires
 * the listener. The side's init must create both groups before prepareShow fills them, preselects
 * the current choice and sizes the bar around them.
 */
#include "View/Battle/BattleStrategyTargetActionEditBar.h"

#include <algorithm>

#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/UISoundButton.h"
#include "View/Battle/BattleStrategyUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kSelectMask = "TarnholtUI/battlecontrol_ui/battlecontrol_ui_edit_item_select_mask.png";
const char* const kTargetBackground = "TarnholtUI/battlecontrol_ui/battlecontrol_ui_edit_item_target_bg.png";

// Ties a button's name in the layout to the action id it reports and the sound of its click.
struct ActionButton {
    const char* name;
    int action;
    const char* sound;
};
// The order fixes the tab indices: btn_defend is entry 1, so index 1 yields action 2.
// onActionSwitch tests indices 0 and 2, so reordering these entries would also move the guide
// signals.
const ActionButton kActionButtons[] = {
    {"btn_forward", 1, "music/battle_action_forward.ogg"},
    {"btn_defend", 2, "music/battle_action_defend.ogg"},
    {"btn_backward", 3, "music/battle_action_backward.ogg"},
};

void signal(const std::string& name) { GuideManager::getInstance()->triggerSignal(name); }

} // namespace

// ---- targets ----

bool TabGroupBattleStrategyTargets::init() {
    if (!TabGroup::init()) return false;
    setSize(engine::Size(getSize().width, kHeight));
    m_mask = engine::ui::ImageView::create();
    m_mask->loadTexture(kSelectMask);
    m_mask->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Stays disabled until a button is selected, since before that it has no position to mark.
    m_mask->setEnabled(false);
    // The layers in this group are backgrounds at 1, the mask at 2 and buttons at 3, so the mask
    // lies over a background but under its icon.
    addChild(m_mask, 2);
    return true;
}

// The mask copies the button's position once and does not follow it. All targets must therefore be
// added before selecting, as prepareShow does: each later addition to the resister group moves the
// buttons already there. A null button leaves the mask alone but is still passed on to TabGroup.
void TabGroupBattleStrategyTargets::selectButton(engine::ui::Button* button) {
    if (button) {
        m_mask->setEnabled(true);
        m_mask->setPosition(button->getPosition());
    }
    TabGroup::selectButton(button);
}

int TabGroupBattleStrategyTargets::getTargetSidByIndex(int index) const {
    // An index out of range gives 0, which checkIsTargetValid does not accept as a target.
    return index >= 0 && index < static_cast<int>(m_targets.size()) ? m_targets[index] : 0;
}

void TabGroupBattleStrategyTargets::selectButtonBySid(int target) {
    // A target that is not in the list leaves the selection as it is; if it is listed twice, the
    // first button wins.
    auto it = std::find(m_targets.begin(), m_targets.end(), target);
    if (it != m_targets.end()) selectButton(getButtonAt(static_cast<int>(it - m_targets.begin())));
}

// Adds the button, its background and its target id in one go, so that index i means the same
// entry in all three lists. The position is left to the caller, because the two sides lay out
// their rows differently.
engine::ui::Button* TabGroupBattleStrategyTargets::newTargetButton(int target, bool mirrored) {
    engine::ui::Button* button = UISoundButton::create();
    button->loadTextureNormal(BattleStrategyUtil::getTargetIconSmall(target));
    button->setTouchEnabled(true);
    if (mirrored) button->setFlipX(true);
    addChild(button, 3);
    addButton(button);
    engine::ui::ImageView* background = engine::ui::ImageView::create();
    background->loadTexture(kTargetBackground);
    addChild(background, 1);
    m_backgrounds.push_back(background);
    m_targets.push_back(target);
    return button;
}

void TabGroupBattleStrategyTargetsAttack::addTargetBySid(int target) {
    engine::ui::Button* button = newTargetButton(target, false);
    // The count already includes the new button, hence n - 1 below. With a button width of 100,
    // the third button is centred at 50 + 200 = 250 in a group 300 wide. Earlier buttons keep
    // their places.
    const int n = getButtonsCount();
    const engine::Point at(kButtonWidth * 0.5f + (n - 1) * kButtonWidth, kHeight * 0.5f);
    button->setPosition(at);
    m_backgrounds.back()->setPosition(at);
    setSize(engine::Size(n * kButtonWidth, kHeight));
}

void TabGroupBattleStrategyTargetsResist::addTargetBySid(int target) {
    newTargetButton(target, true);
    const int n = getButtonsCount();
    setSize(engine::Size(n * kButtonWidth, kHeight * 0.5f));
    const float width = getSize().width;
    // Places are counted from the right edge, which moves as the group widens, so every button is
    // laid out again. With a button width of 100, the first target sits at 50 while alone and at
    // 150 once a second one takes 50.
    for (int i = 0; i < n; ++i) {
        const engine::Point at(width - (kButtonWidth * 0.5f + i * kButtonWidth), kHeight * 0.5f);
        getButtonAt(i)->setPosition(at);
        m_backgrounds[i]->setPosition(at);
    }
}

// ---- actions ----

bool TabGroupBattleStrategyActions::init() {
    if (!TabGroup::init()) return false;
    const char* file = getLayoutFile();
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, file)) return false;
    m_selectBg = widgetAt<engine::ui::ImageView>(this, "imageview_select_bg", file);
    if (!m_selectBg) return false;
    m_selectBg->setEnabled(false);
    for (const ActionButton& entry : kActionButtons) {
        auto* button = widgetAt<engine::ui::Button>(this, entry.name, file);
        // One missing button fails init, so a finished group has all the actions of the table.
        if (!button) return false;
        button->setTouchEnabled(true);
        addButton(button);
        // A plain Button is accepted as well; it just gets no click sound from the table.
        if (auto* sound = dynamic_cast<UISoundButton*>(button)) sound->setClickSound(entry.sound);
        // Pushed in the same pass as addButton, which keeps m_actions[i] matched to button i.
        m_actions.push_back(entry.action);
    }
    return true;
}

void TabGroupBattleStrategyActions::selectButton(engine::ui::Button* button) {
    TabGroup::selectButton(button);
    // Only x is moved, so the marker keeps the height given by the layout.
    if (button) m_selectBg->setPositionX(button->getPositionX());
}

int TabGroupBattleStrategyActions::getActionIdByIndex(int index) const {
    // Gives 0 for an index out of range; the ids in the table start at 1.
    return index >= 0 && index < static_cast<int>(m_actions.size()) ? m_actions[index] : 0;
}

void TabGroupBattleStrategyActions::selectButtonByAction(int action) {
    // The marker has been disabled since init and is switched on here, not in selectButton.
    m_selectBg->setEnabled(true);
    auto it = std::find(m_actions.begin(), m_actions.end(), action);
    if (it != m_actions.end()) selectButton(getButtonAt(static_cast<int>(it - m_actions.begin())));
}

// ---- the edit bar ----

bool BattleStrategyTargetActionEditBar::checkIsTargetValid(int sid, int target) {
    // Targets 1 to 12 and 18 suit every sid, while 15 is open only to sids 6, 10 and 12. So target
    // 15 passes for sid 6 but fails for sid 4, and 13 fails for all.
    if ((target >= 1 && target <= 12) || target == 18) return true;
    return target == 15 && (sid == 6 || sid == 10 || sid == 12);
}

bool BattleStrategyTargetActionEditBar::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_leftDecor = widgetAt<engine::ui::Widget>(this, "imageview_left_decor", kLayoutFile);
    m_rightDecor = widgetAt<engine::ui::Widget>(this, "imageview_right_decor", kLayoutFile);
    m_panelTargets = widgetAt<engine::ui::Widget>(this, "panel_targets", kLayoutFile);
    m_panelActions = widgetAt<engine::ui::Widget>(this, "panel_actions", kLayoutFile);
    m_maskTargets = widgetAt<engine::ui::Widget>(this, "mask_targets", kLayoutFile);
    m_maskActions = widgetAt<engine::ui::Widget>(this, "mask_actions", kLayoutFile);
    // All six parts are required, because the sizing code uses them without further checks.
    return m_leftDecor && m_rightDecor && m_panelTargets && m_panelActions && m_maskTargets && m_maskActions;
}

engine::ui::Widget* BattleStrategyTargetActionEditBar::getWidget(const char* name) const {
    // The lookup takes a non-const parent, so the const is cast away; the search itself goes by
    // the name within this bar's layout.
    return widgetAt<engine::ui::Widget>(const_cast<BattleStrategyTargetActionEditBar*>(this), name, kLayoutFile);
}

void BattleStrategyTargetActionEditBar::prepareShow(int sid, const std::vector<int>& targets, int currentTarget,
                                                    int currentAction) {
    // Stored before the selections below because fire reports m_sid; a switch raised while
    // selecting must already carry the new group.
    m_sid = sid;
    // Targets are appended to what the group already holds, so this expects a newly created bar.
    // Those that do not suit the sid are left out and get no button.
    for (int target : targets)
        if (checkIsTargetValid(sid, target)) m_targets->addTargetBySid(target);
    // Selection has to wait until the buttons exist and have their final positions.
    m_targets->selectButtonBySid(currentTarget);
    m_actions->selectButtonByAction(currentAction);
}

void BattleStrategyTargetActionEditBar::fire(engine::Ref* target, SEL_SoldierItemTacticChange member, int value) {
    // Without a target or a method nothing is sent. Otherwise the listener gets the side, the sid
    // and the newly chosen id.
    if (target && member) (target->*member)(isAttacker(), m_sid, value);
}

void BattleStrategyTargetActionEditBar::onActionSwitch(TabGroup*, int, int newIndex) {
    // Indices 0 and 2 are forward and backward. Each sends TOUCH_ACTION and then a signal of its
    // own, while defend, index 1, sends none. The listener below is told in every case.
    if (newIndex == 0 || newIndex == 2) {
        signal(GuideSignal::TOUCH_ACTION);
        signal(newIndex == 0 ? GuideSignal::SELECT_SOLDIER_1_ACTION : GuideSignal::SELECT_SOLDIER_2_ACTION);
    }
    fireSoldierItemActionChaneEvent(m_actions->getActionIdByIndex(newIndex));
}

void BattleStrategyTargetActionEditBar::onTargetSwitch(TabGroup*, int, int newIndex) {
    const int target = m_targets->getTargetSidByIndex(newIndex);
    // Sent for every target switch; only targets 7 and 6 add a signal of their own. The guide is
    // told before the listener.
    signal(GuideSignal::TOUCH_TARGET);
    if (target == 7) signal(GuideSignal::SELECT_SOLDIER_1_TARGET);
    if (target == 6) signal(GuideSignal::SELECT_SOLDIER_2_TARGET);
    fireSoldierItemTargetChaneEvent(target);
}

namespace {

// Creates the side's own group classes and returns them through base pointers, so both inits can
// share it. The panels must be bound already. A failed create leaves null in the reference, which
// the caller tests afterwards.
template <class Actions, class Targets>
void makeGroups(engine::ui::Widget* panelActions, engine::ui::Widget* panelTargets,
                TabGroupBattleStrategyActions*& actions, TabGroupBattleStrategyTargets*& targets) {
    actions = Actions::create();
    targets = Targets::create();
    if (actions) panelActions->addChild(actions);
    if (targets) panelTargets->addChild(targets);
}

} // namespace

// Sizes the bar to the wider group and returns that width, so the targets must have been added
// before. With targets 400 wide, actions 300 and both decors 20, a side decor of 20 gives a bar of
// 420, panels of 400, a target mask of 440 and an action mask of 340.
float BattleStrategyTargetActionEditBar::fitToGroups(float sideDecorWidth) {
    const float targetsWidth = m_targets->getSize().width;
    const float actionsWidth = m_actions->getSize().width;
    const float width = std::max(targetsWidth, actionsWidth);
    // Both decors count towards the masks, although each side enables only one of them.
    const float decors = m_leftDecor->getSize().width + m_rightDecor->getSize().width;
    setSize(engine::Size(width + sideDecorWidth, getSize().height));
    for (engine::ui::Widget* panel : {m_panelTargets, m_panelActions})
        panel->setSize(engine::Size(width, panel->getSize().height));
    m_maskTargets->setSize(engine::Size(targetsWidth + decors, m_maskTargets->getSize().height));
    m_maskActions->setSize(engine::Size(actionsWidth + decors, m_maskActions->getSize().height));
    return width;
}

bool BattleStrategyAttackTargetActionEditBar::init() {
    // The base init comes first because it binds the panels and decors used below.
    if (!BattleStrategyTargetActionEditBar::init()) return false;
    makeGroups<TabGroupBattleStrategyActionsAttack, TabGroupBattleStrategyTargetsAttack>(m_panelActions, m_panelTargets,
                                                                                          m_actions, m_targets);
    if (!m_actions || !m_targets) return false;
    m_leftDecor->setEnabled(true);
    m_rightDecor->setEnabled(false);
    // Attached in init, so the handlers are in place before prepareShow makes its first selection.
    m_actions->addSwitchTabEventLisntener(this, &BattleStrategyAttackTargetActionEditBar::onActionSwitch);
    m_targets->addSwitchTabEventLisntener(this, &BattleStrategyAttackTargetActionEditBar::onTargetSwitch);
    return true;
}

void BattleStrategyAttackTargetActionEditBar::prepareShow(int sid, const std::vector<int>& targets,
                                                          int currentTarget, int currentAction) {
    BattleStrategyTargetActionEditBar::prepareShow(sid, targets, currentTarget, currentAction);
    // Follows the base call, since the target group reaches its full width only when its targets
    // have been added.
    fitToGroups(m_leftDecor->getSize().width);
}

bool BattleStrategyResistTargetActionEditBar::init() {
    if (!BattleStrategyTargetActionEditBar::init()) return false;
    makeGroups<TabGroupBattleStrategyActionsResist, TabGroupBattleStrategyTargetsResist>(m_panelActions, m_panelTargets,
                                                                                          m_actions, m_targets);
    if (!m_actions || !m_targets) return false;
    // The reverse of the attacker's bar: here the right decor is the enabled one.
    m_leftDecor->setEnabled(false);
    m_rightDecor->setEnabled(true);
    m_actions->addSwitchTabEventLisntener(this, &BattleStrategyResistTargetActionEditBar::onActionSwitch);
    m_targets->addSwitchTabEventLisntener(this, &BattleStrategyResistTargetActionEditBar::onTargetSwitch);
    return true;
}

void BattleStrategyResistTargetActionEditBar::prepareShow(int sid, const std::vector<int>& targets,
                                                          int currentTarget, int currentAction) {
    BattleStrategyTargetActionEditBar::prepareShow(sid, targets, currentTarget, currentAction);
    const float targetsWidth = m_targets->getSize().width;
    const float actionsWidth = m_actions->getSize().width;
    const float left = m_leftDecor->getSize().width;
    const float right = m_rightDecor->getSize().width;
    const float width = fitToGroups(right);
    // The resister's bar grows leftwards: both groups are right-aligned on the widest one.
    for (engine::ui::Widget* panel : {m_panelTargets, m_panelActions}) panel->setPositionX(0);
    // Shifts the narrower group until its right edge meets that of the wider one: with targets 400
    // wide and actions 300, the targets start at 0 and the actions at 100.
    m_targets->setPositionX(width - targetsWidth);
    m_actions->setPositionX(width - actionsWidth);
    // Equals the bar's new width, for example 400 + 20 = 420.
    m_rightDecor->setPositionX(width + right);
    // Each mask starts one left decor before its group. With decors of 20, the 300 wide actions at
    // 100 get a mask from 80, and its width of 340 reaches 420, the bar's right edge.
    m_maskTargets->setPositionX(width - targetsWidth - left);
    m_maskActions->setPositionX(width - actionsWidth - left);
}
