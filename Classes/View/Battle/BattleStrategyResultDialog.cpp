/*
 * Shows how a battle ended and runs a timed sequence once the dialog has appeared. Both
 * prepareShow overloads fill m_result, and refreshView sorts the losses and fills the widgets from
 * it. For a viewer on either side a skeleton animation plays first; its end starts the experience
 * bars and the scrolling gains, while an outside viewer goes straight to those two steps. When
 * both hero items have reported back, the captives open one at a time. The sequence reads m_result
 * and m_live, so prepareShow has to come before onShowDidEnd.
 */
#include "View/Battle/BattleStrategyResultDialog.h"

#include <algorithm>
#include <climits>

#include "Base/AudioManager.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/LocalizationManager.h"
#include "View/Battle/BattleStrategyControlDialog.h"
#include "View/Battle/BattleStrategyReplayDialog.h"
#include "View/Battle/BattleStrategyResultCaptiveHeroDialog.h"
#include "View/Battle/BattleStrategyResultWidgets.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "label/Label.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

struct DefenceLabel {
    DefenceType kind;
    const char* path;
};

// One row per DefenceType. init and refreshView both index m_defenceLost by kind - 1, so the order
// of rows is free, but a kind left out here would keep a null label.
const DefenceLabel kDefenceLabels[] = {
    {DefenceTypeWall, "imageview_defence_lost/text_wall_lost"},
    {DefenceTypeTrap, "imageview_defence_lost/text_trap_lost"},
    {DefenceTypeBarricade, "imageview_defence_lost/text_barricade_lost"},
    {DefenceTypeTower, "imageview_defence_lost/text_tower_lost"},
    {DefenceTypeRollingLog, "imageview_defence_lost/text_rollinglog_lost"},
    {DefenceTypeStone, "imageview_defence_lost/text_stone_lost"},
};

// A hero of the header, present when its level is above 0, with its level's whole experience.
void heroFromHeader(int level, const std::string& name, int star, int face, bool& has, MemHero& hero) {
    // A level of 0 or below leaves the hero as it was passed in. A level without a config row
    // still counts as a hero, with 0 experience.
    has = level > 0;
    if (!has) return;
    hero.level = level;
    hero.name = name;
    hero.star = star;
    hero.face = face;
    const CfgHeroLevel* row = ConfigManager::getInstance()->getCfgHeroLevel(level);
    hero.exp = row ? row->totalExp : 0;
}

// Creates a list as large as its holder, with a soldier item as the row model. It returns null if
// the list can't be made, which makes init fail.
DynamicAnimateVListView* makeList(engine::ui::Widget* holder) {
    DynamicAnimateVListView* list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    if (!list) return nullptr;
    list->setSize(holder->getSize());
    list->setItemModel(BattleStrategyResultSoldierItem::create());
    if (EmptyListViewPanel* empty = list->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyleLight);
    holder->addChild(list);
    return list;
}

// Fills a row at the moment the list shows it. A row of another type, or an index outside the
// results, is ignored: with 3 results, index 3 does nothing.
void showRow(DynamicAnimateVListView*, int index, engine::ui::Widget* row, const std::vector<MemBattleResultSoldier>& results) {
    auto* item = dynamic_cast<BattleStrategyResultSoldierItem*>(row);
    if (item && index >= 0 && index < static_cast<int>(results.size()))
        item->prepareShow(index, results[static_cast<std::size_t>(index)]);
}

} // namespace

bool BattleStrategyResultDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_quit = widgetAt<engine::ui::Widget>(root, "btn_quit", kLayoutFile);
    m_replay = widgetAt<engine::ui::Widget>(root, "btn_replay", kLayoutFile);
    m_viewReport = widgetAt<engine::ui::Widget>(root, "btn_view_report", kLayoutFile);
    engine::ui::Widget* attackHolder = widgetAt<engine::ui::Widget>(root, "imageview_soldiers/panel_attack_soldier", kLayoutFile);
    engine::ui::Widget* resistHolder = widgetAt<engine::ui::Widget>(root, "imageview_soldiers/panel_resist_soldier", kLayoutFile);
    engine::ui::Widget* attackHero = widgetAt<engine::ui::Widget>(root, "panel_attack_hero", kLayoutFile);
    engine::ui::Widget* resistHero = widgetAt<engine::ui::Widget>(root, "panel_resist_hero", kLayoutFile);
    // Later methods use these widgets unchecked, so a layout that lacks one of them must fail
    // here.
    if (!m_quit || !m_replay || !m_viewReport || !attackHolder || !resistHolder || !attackHero || !resistHero) return false;
    m_attackList = makeList(attackHolder);
    m_resistList = makeList(resistHolder);
    if (!m_attackList || !m_resistList) return false;
    // refreshView adds rows without content; these listeners fill them from m_result.
    m_attackList->addItemShowEventListener(this, &BattleStrategyResultDialog::onAttackItemShow);
    m_resistList->addItemShowEventListener(this, &BattleStrategyResultDialog::onResistItemShow);
    m_attackHero = BattleStrategyResultHeroItem::create();
    m_resistHero = BattleStrategyResultHeroItem::create();
    if (!m_attackHero || !m_resistHero) return false;
    attackHero->addChild(m_attackHero);
    resistHero->addChild(m_resistHero);
    for (const DefenceLabel& label : kDefenceLabels) {
        // kind starts at 1 and the array at 0: DefenceTypeWall, 6, goes to slot 5.
        m_defenceLost[label.kind - 1] = widgetAt<engine::ui::Text>(root, label.path, kLayoutFile);
        if (!m_defenceLost[label.kind - 1]) return false;
    }
    for (engine::ui::Widget* button : {m_quit, m_replay, m_viewReport}) {
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, &BattleStrategyResultDialog::onButtonClick);
    }
    setRotation(-90.f);
    setPosition(engine::Point(700, 152));
    m_live = false;
    // Both items report to the same handler, which tells them apart by pointer.
    m_attackHero->addExpAddAnimateEndEventListener(this, &BattleStrategyResultDialog::onHeroExpAddEnd);
    m_resistHero->addExpAddAnimateEndEventListener(this, &BattleStrategyResultDialog::onHeroExpAddEnd);
    return true;
}

void BattleStrategyResultDialog::prepareShow(bool hideLocations, int reportId, const MemBattleResult& result) {
    m_hideLocations = hideLocations;
    m_reportId = reportId;
    m_result = result;
    // getViewer relies on this flag: in a live battle, a viewer who isn't the attacker counts as
    // the resister.
    m_live = true;
    refreshView();
}

// Builds a whole MemBattleResult from the header and the three loss lists, so the rest of the
// dialog works the same way for both sources. The captive and drop lists stay empty, so this path
// opens no captive dialog.
void BattleStrategyResultDialog::prepareShow(bool hideLocations, int reportId, int attackUid, int resistUid, int result,
                                             const MemBattleMainInfo& header,
                                             const std::vector<MemBattleResultSoldier>& attackResults,
                                             const std::vector<MemBattleResultSoldier>& resistResults,
                                             const std::vector<MemBattleResultSoldier>& defenceResults) {
    m_hideLocations = hideLocations;
    m_reportId = reportId;
    m_live = false;
    MemBattleResult built;
    built.result = result;
    built.attackName = header.attackuser;
    built.resistName = header.resistuser;
    built.attackUid = attackUid;
    built.resistUid = resistUid;
    heroFromHeader(header.attackheroLevel, header.attackhero, header.attackheroStar, header.attackheroFace,
                   built.hasAttackHero, built.attackHero);
    heroFromHeader(header.resistheroLevel, header.resisthero, header.resistheroStar, header.resistheroFace,
                   built.hasResistHero, built.resistHero);
    // The header path has no gain to show, so the heroes' experience before and after is the same.
    built.attackHeroExpAdd = 0;
    built.resistHeroExpAdd = 0;
    built.attackSoldierList = attackResults;
    built.resistSoldierList = resistResults;
    built.defenceList = defenceResults;
    m_result = built;
    refreshView();
}

void BattleStrategyResultDialog::refreshView() {
    // Sorting comes before the rows are added, because a row's index is its position in the sorted
    // list. The sort is stable: two entries with the same sid keep the order they arrived in.
    MemBattleResultSoldierComparator bySid;
    std::stable_sort(m_result.attackSoldierList.begin(), m_result.attackSoldierList.end(), bySid);
    std::stable_sort(m_result.resistSoldierList.begin(), m_result.resistSoldierList.end(), bySid);
    // Rows of an earlier prepareShow go first, otherwise the new ones would be appended to them.
    m_attackList->removeAllItems();
    m_resistList->removeAllItems();
    for (std::size_t i = 0; i < m_result.attackSoldierList.size(); ++i) m_attackList->pushBackItem();
    for (std::size_t i = 0; i < m_result.resistSoldierList.size(); ++i) m_resistList->pushBackItem();
    m_attackHero->prepareShow(m_result.hasAttackHero, m_result.attackUid, true, m_result.attackName,
                              m_result.attackHeroExpAdd, m_result.attackHero);
    m_resistHero->prepareShow(m_result.hasResistHero, m_result.resistUid, false, m_result.resistName,
                              m_result.resistHeroExpAdd, m_result.resistHero);
    for (const DefenceLabel& label : kDefenceLabels)
        m_defenceLost[label.kind - 1]->setText(std::to_string(getDefenceLostCount(label.kind)));
    m_viewReport->setEnabled(false);
}

// Original count minus what is left, taken from the first entry of that kind: 50 built and 12 left
// gives 38. A kind with no entry gives 0. The subtraction is done in 64 bits and then clamped, so
// extreme counts can't overflow an int.
int BattleStrategyResultDialog::getDefenceLostCount(DefenceType kind) const {
    for (const MemBattleResultSoldier& defence : m_result.defenceList)
        if (defence.sid == kind)
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(defence.originalCount) - defence.leftCount,
                                                          INT_MIN, INT_MAX));
    return 0;
}

engine::ui::Text* BattleStrategyResultDialog::getDefenceLostLabel(DefenceType kind) const {
    // Trap, 1, and Wall, 6, are the ends of the enum, so this check keeps the index within 0 to 5;
    // other values give null.
    return kind >= DefenceTypeTrap && kind <= DefenceTypeWall ? m_defenceLost[kind - 1] : nullptr;
}

void BattleStrategyResultDialog::onAttackItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    showRow(list, index, row, m_result.attackSoldierList);
}

void BattleStrategyResultDialog::onResistItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* row) {
    showRow(list, index, row, m_result.resistSoldierList);
}

// False as well while no user is loaded, so callers need no null check of their own.
bool BattleStrategyResultDialog::isPlayer(int uid) const {
    const MemUser* user = DataManager::getInstance()->getUser();
    return user && user->uid == uid;
}

// The attacker is tested first, so a player who is on both sides sees the attacker's view. If user
// 7 opens a report of 3 against 5, the answer is Neither; for a live result it would be Resister.
BattleStrategyResultDialog::Viewer BattleStrategyResultDialog::getViewer() const {
    if (isPlayer(m_result.attackUid)) return Viewer::Attacker;
    if (m_live || isPlayer(m_result.resistUid)) return Viewer::Resister;
    return Viewer::Neither;
}

// The sequence starts here and not in prepareShow, so that it plays on a dialog already fully
// shown.
void BattleStrategyResultDialog::onShowDidEnd() {
    PopupDialog::onShowDidEnd();
    GuideManager::getInstance()->triggerSignal(GuideSignal::BATTLE_RESULT_DIALOG_SHOW);
    showTopAnimation();
}

void BattleStrategyResultDialog::onHideDidEnd() { PopupDialog::onHideDidEnd(); }

// Result 0 is a win for the attacker and 1 a win for the resister. Another code, such as 2, takes
// the lose animation on both sides, while resultTextKey words it as a draw.
void BattleStrategyResultDialog::showTopAnimation() {
    switch (getViewer()) {
    case Viewer::Attacker:
        if (m_result.result == 0)
            showWinAnimation();
        else
            showLoseAnimation();
        break;
    case Viewer::Resister:
        if (m_result.result == 1)
            showWinAnimation();
        else
            showLoseAnimation();
        break;
    // An outsider has neither won nor lost, so the steps that normally follow the animation run at
    // once.
    case Viewer::Neither:
        showExpAdd();
        showGotResource();
        break;
    }
}

void BattleStrategyResultDialog::showWinAnimation() { showResultAnimation(true); }

void BattleStrategyResultDialog::showLoseAnimation() { showResultAnimation(false); }

void BattleStrategyResultDialog::showResultAnimation(bool win) {
    // A previous animation is taken off, and the pointer cleared, before a new one is created. If
    // creation then fails, m_animation is null and doesn't point at a removed node.
    if (m_animation) m_animation->removeFromParent();
    m_animation = nullptr;
    engine::SkeletonAnimation* skeleton =
        engine::SkeletonAnimation::createWithFile(win ? kWinSkeleton : kLoseSkeleton, win ? kWinAtlas : kLoseAtlas, 1.f);
    AudioManager::getInstance()->playEffect(win ? kWinSound : kLoseSound, 1.f);
    // The rest of the sequence hangs on the animation's end, so without a skeleton that end is
    // called directly. The text is left out then, as it has no node to sit on.
    if (!skeleton) {
        engine::log("BattleStrategyResultDialog: no result animation %s", win ? kWinSkeleton : kLoseSkeleton);
        onResultAnimationEnd();
        return;
    }
    skeleton->setSkin("default");
    skeleton->setPosition(engine::Point(488, 630));
    addChild(skeleton, 1);
    // Set before the animation starts, because onResultAnimationEnd attaches the result text to
    // m_animation.
    m_animation = skeleton;
    skeleton->setCompleteListener([this](int, int) { onResultAnimationEnd(); });
    // An animation that can't start would send no completion, and the experience and captives
    // would never follow.
    if (!skeleton->setAnimation(0, "animation", false)) onResultAnimationEnd();
}

// Turns the result code into the viewer's wording: code 1 is a win for the resister and a loss for
// the attacker, and a code other than 0 or 1 is a draw for both. Neither gives an empty key, which
// means no text.
std::string BattleStrategyResultDialog::resultTextKey() const {
    const int result = m_result.result;
    switch (getViewer()) {
    case Viewer::Attacker:
        return result == 0 ? "ui_battlereplay_message_battle_win"
                           : result == 1 ? "ui_battlereplay_message_battle_lost" : "ui_battlereplay_message_battle_draw";
    case Viewer::Resister:
        return result == 1 ? "ui_battlereplay_message_battle_win"
                           : result == 0 ? "ui_battlereplay_message_battle_lost" : "ui_battlereplay_message_battle_draw";
    case Viewer::Neither: break;
    }
    return "";
}

void BattleStrategyResultDialog::onResultAnimationEnd() {
    const std::string key = resultTextKey();
    // m_resultText doubles as the mark that the text has been added, so a repeated call doesn't
    // put a second label on the animation.
    if (m_animation && !key.empty() && m_resultText.empty()) {
        m_resultText = LocalizationManager::getInstance()->getString(key);
        engine::Label* label = engine::Label::create(m_resultText, "", 28, engine::Size(),
                                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        if (label) {
            label->setAnchorPoint(engine::Point(0.5f, 1.f));
            label->setColor(engine::Color3B(255, 255, 255));
            m_animation->addChild(label);
        }
    }
    showExpAdd();
    showGotResource();
}

void BattleStrategyResultDialog::showExpAdd() {
    // Both flags are cleared before either item starts, because an item with nothing to animate
    // reports its end inside showExpAddEffect. Clearing the second flag after the first call would
    // be harmless, but clearing the first one there would lose that report.
    m_attackHeroDone = false;
    m_resistHeroDone = false;
    m_attackHero->showExpAddEffect();
    m_resistHero->showExpAddEffect();
}

// Waits for both heroes, in whichever order they finish, before the first captive opens.
void BattleStrategyResultDialog::onHeroExpAddEnd(BattleStrategyResultHeroItem* item) {
    if (item == m_attackHero) m_attackHeroDone = true;
    if (item == m_resistHero) m_resistHeroDone = true;
    if (m_attackHeroDone && m_resistHeroDone) {
        // Once for both ends.
        m_attackHeroDone = false;
        m_resistHeroDone = false;
        showCaptiveHero();
    }
}

// Queues the player's gains for the scroll effect. Resources go to the attacker alone, while
// dropped goods and task things are taken from the list of the player's own side. An outsider gets
// nothing.
void BattleStrategyResultDialog::showGotResource() {
    AcquireScrollEffectManager* gains = AcquireScrollEffectManager::getInstance();
    const bool attacker = isPlayer(m_result.attackUid);
    if (!attacker && !isPlayer(m_result.resistUid)) return;
    if (attacker) {
        const std::pair<int, int> resources[] = {
            {1, m_result.food}, {2, m_result.wood}, {3, m_result.stone}, {4, m_result.iron}, {0, m_result.gold}};
        // Amounts of 0 or less are skipped: with food 300 and the others 0, one resource entry is
        // queued.
        for (const auto& resource : resources)
            if (resource.second > 0) gains->addScrollElement(resource.first, resource.second);
    }
    for (const MemGood& goods : attacker ? m_result.attackDropGoodsList : m_result.resistDropGoodsList)
        gains->addScrollElement(goods.name, goods.count);
    for (const MemThing& thing : attacker ? m_result.attackTaskDropThingsList : m_result.resistTaskDropThingsList)
        gains->addScrollElement(thing.name, thing.count);
}

// Opens one captive and removes him from m_result. The captive dialog calls this again once it has
// hidden, so the list shrinks by one per showing and an empty list ends the chain. Captives count
// as won for the attacker and lost for the resister.
void BattleStrategyResultDialog::showCaptiveHero() {
    bool lost = false;
    if (isPlayer(m_result.attackUid))
        lost = false;
    else if (isPlayer(m_result.resistUid))
        lost = true;
    else
        return;
    if (m_result.captiveHeroList.empty()) return;
    BattleStrategyResultCaptiveHeroDialog* dialog = BattleStrategyResultCaptiveHeroDialog::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow(lost, m_result.captiveHeroList.front());
    // The entry is erased last, as prepareShow takes it by reference and makes its own copy. If no
    // dialog could be created, the list stays as it is.
    m_result.captiveHeroList.erase(m_result.captiveHeroList.begin());
}

// Quit closes the battle's other dialogs along with this one. Replay either turns a finished live
// battle into a replay dialog or restarts the replay that is already open.
void BattleStrategyResultDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_quit) {
        // The guide gets both signals before the dialogs are hidden.
        GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_CLOSE_BATTLE_DIALOG);
        GuideManager::getInstance()->triggerSignal(GuideSignal::CLOSE_BATTLE_DIALOG);
        for (int battleType : {BattleDialogTypeStrategyReplay, BattleDialogTypeStrategyControl, BattleDialogTypeStrategyLog,
                               BattleDialogTypeStrategyGuide})
            view->hideDialog(battleType);
        instantHideDialog();
    } else if (sender == m_replay) {
        hideDialog();
        // The live control dialog is looked for first; the replay dialog is used only if there is
        // none. With neither open, the button just hides this dialog.
        if (auto* live = view->getDialogOf<BattleStrategyControlDialog>(BattleDialogTypeStrategyControl)) {
            // Read before the control dialog is hidden, so nothing is asked of it afterwards.
            const int battleId = live->getBattleId();
            live->hideDialog();
            BattleStrategyReplayDialog* replay = BattleStrategyReplayDialog::create();
            if (!replay) return;
            view->showDialog(replay);
            replay->prepareShow(m_hideLocations, m_reportId, battleId);
            // The code goes over unchanged, as the result of a live battle, and follows
            // prepareShow, which sets up the replay.
            replay->setBattleControlResult(m_result.result);
        } else if (auto* replay = view->getDialogOf<BattleStrategyReplayDialog>(BattleDialogTypeStrategyReplay)) {
            replay->resetReplay();
        }
    }
}

VH_REGISTER_DIALOG(BattleStrategyResultDialog, BattleDialogTypeStrategyResult)
