/*
 * Shows one soldier or defence kind with its order and target, and opens the editor when tapped.
 * The setters each take the record of one battle kind and pass its numbers to fill, which updates
 * the widgets and remembers battle type and kind. No pointer to the record is kept: update calls
 * refresh at intervals, which uses those two values to look the record up again in the current
 * TacticPanel and runs the same setter. Changed or reloaded records thus appear in the row without
 * a call to it.
 */
#include "View/Army/TacticSoldierItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/MemTactic.h"
#include "Util/ResourceName.h"
#include "View/Army/SoldierTacticDialog.h"
#include "View/Army/TacticImages.h"
#include "View/Army/TacticPanel.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ArmyAvatar.h"
#include "ui/ImageView.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "TacticSoldierItem";
constexpr float kHolderOffsetY = 23.f;
const engine::Size kHolderSize(82.f, 54.f);
constexpr int kNoJoin = -1;
} // namespace

bool TacticSoldierItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_actionBack = childAt(this, "img_prop_back/img_action_back");
    m_action = widgetAt<engine::ui::ImageView>(this, "img_prop_back/img_action_back/img_action");
    m_targetBack = childAt(this, "img_prop_back/img_target_back");
    m_target = widgetAt<engine::ui::ImageView>(this, "img_prop_back/img_target_back/img_target");
    m_joinBack = childAt(this, "img_prop_back/img_jion_back");
    m_join = widgetAt<engine::ui::ImageView>(this, "img_prop_back/img_jion_back/img_jion");
    engine::ui::Widget* back = childAt(this, "img_back");
    m_avatarHolder = childAt(this, "pnl_avatar");
    m_avatar = ArmyAvatar::create();
    // The avatar is created before this test so that a failed create ends init as well.
    if (!foundAll(kOwner, kLayoutFile,
                  {m_actionBack, m_action, m_targetBack, m_target, m_joinBack, m_join, back, m_avatarHolder, m_avatar}))
        return false;
    // Fits the avatar to the holder's width: 200 into 100 gives a scale of 0.5. An avatar of width
    // 0 keeps its scale, as the division would have no result.
    if (m_avatar->getSize().width > 0.f) m_avatar->setScale(m_avatarHolder->getSize().width / m_avatar->getSize().width);
    m_avatarHolder->addChild(m_avatar);
    setTouchEnabled(true);
    addTouchEventListener(this, &TacticSoldierItem::onTouch);
    return true;
}

void TacticSoldierItem::onEnter() {
    Layout::onEnter();
    // onExit stops the updates again, so a row refreshes only while it is on stage.
    scheduleUpdate();
}

void TacticSoldierItem::onExit() {
    unscheduleUpdate();
    Layout::onExit();
}

void TacticSoldierItem::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed <= kRefreshSeconds) return;
    m_elapsed = 0.f;
    refresh();
}

void TacticSoldierItem::setBattleType(BattleType type) {
    m_battleType = type;
    // Every row shows action and target; the join order shows in the avatar alone.
    m_joinBack->setEnabled(false);
    m_targetBack->setPosition(engine::Point(0.f, kHolderOffsetY));
    m_actionBack->setPosition(engine::Point(0.f, -kHolderOffsetY));
    m_targetBack->setSize(kHolderSize);
    m_actionBack->setSize(kHolderSize);
}

void TacticSoldierItem::setActionImage(int action) {
    // The shown value changes only together with the picture, so an order without an icon leaves
    // both at the last one that had it.
    if (const char* image = TacticImages::actionIcon(action)) {
        m_action->loadTexture(image);
        m_shownAction = action;
    }
}

void TacticSoldierItem::setTargetImage(int target) {
    if (const char* image = TacticImages::targetIconBig(target)) {
        m_target->loadTexture(image);
        m_shownTarget = target;
    }
}

void TacticSoldierItem::setTacticImage(int join) {
    // 0 turns the avatar grey and 1 gives it its colour back; other values change neither the
    // avatar nor m_shownJoin.
    if (join != 0 && join != 1) return;
    m_avatar->setGrayScale(join == 0);
    m_shownJoin = join;
}

void TacticSoldierItem::fill(BattleType type, int kind, int action, int target, int join) {
    m_battleType = type;
    m_kind = kind;
    // The last flag is true for wall defences alone, because their kinds share numbers with the
    // soldiers: 3 can be either.
    m_avatar->prepareShow(kind, 1, false, type == BattleTypeWallDefence);
    setActionImage(action);
    setTargetImage(target);
    // Records without a join order pass kNoJoin, which leaves the avatar's colour alone.
    if (join != kNoJoin) setTacticImage(join);
    setBattleType(type);
}

void TacticSoldierItem::setMemResistDeplunder(const MemResistDeplunder* entry) {
    if (entry) fill(BattleTypeResistPlunder, entry->stype, entry->action, entry->target, entry->join);
}

void TacticSoldierItem::setMemResistDeinvade(const MemResistDeinvade* entry, BattleType type) {
    if (!entry) return;
    // The record keeps two pairs of orders, action2 and target2 for the street and the plain pair
    // for the wall, but one join, so both rows of a kind turn grey together. A type other than the
    // street counts as the wall.
    if (type == BattleTypeResistInvadeStreet) fill(type, entry->stype, entry->action2, entry->target2, entry->join);
    else fill(BattleTypeResistInvadeWall, entry->stype, entry->action, entry->target, entry->join);
}

void TacticSoldierItem::setMemResistDefence(const MemResistDefence* entry) {
    if (entry) fill(BattleTypeWallDefence, entry->stype, entry->action, entry->target, kNoJoin);
}

void TacticSoldierItem::setMemResistDepatrol(const MemResistDepatrol* entry) {
    // There is one patrol record rather than one per kind, so the row takes a fixed value as its
    // kind, and refresh fetches the record without it.
    if (entry) fill(BattleTypeResistPatrol, kPatrolRowValue, entry->action, entry->target, entry->join);
}

void TacticSoldierItem::setMemAttackPlunder(const MemAttackBase* entry) {
    if (entry) fill(BattleTypeAttackPlunder, entry->stype, entry->action, entry->target, kNoJoin);
}

void TacticSoldierItem::setMemAttackInvade(const MemAttackInvade* entry, BattleType type) {
    if (!entry) return;
    if (type == BattleTypeSiegeStreet) fill(type, entry->stype, entry->action2, entry->target2, kNoJoin);
    else fill(BattleTypeSiegeWall, entry->stype, entry->action, entry->target, kNoJoin);
}

void TacticSoldierItem::setMemAttackField(const MemAttackBase* entry) {
    if (entry) fill(BattleTypeField, entry->stype, entry->action, entry->target, kNoJoin);
}

void TacticSoldierItem::setMemAttackPatrol(const MemAttackBase* entry) {
    if (entry) fill(BattleTypePatrol, kPatrolRowValue, entry->action, entry->target, kNoJoin);
}

void TacticSoldierItem::refresh() {
    // With another tab shown current() is null, and the row keeps what it last showed. The same
    // holds when a lookup finds no record, as the setters ignore null.
    TacticPanel* panel = TacticPanel::current();
    MemResistTactic* resist = panel ? panel->getResistTactic() : nullptr;
    MemAttackTactic* attack = panel ? panel->getAttackTactic() : nullptr;
    switch (m_battleType) {
    case BattleTypeResistPlunder:
        if (resist) setMemResistDeplunder(resist->getMemResistDeplunderBySid(m_kind));
        break;
    case BattleTypeResistInvadeWall:
    case BattleTypeResistInvadeStreet:
        // The row's own type goes along so that it stays on its pair of orders, wall or street.
        if (resist) setMemResistDeinvade(resist->getMemResistDeinvadeBySid(m_kind), m_battleType);
        break;
    case BattleTypeWallDefence:
        if (resist) setMemResistDefence(resist->getMemResistDefenceBySid(m_kind));
        break;
    case BattleTypeResistPatrol:
        if (resist) setMemResistDepatrol(resist->getMemResistDepatrol());
        break;
    case BattleTypeAttackPlunder:
        if (attack) setMemAttackPlunder(attack->getMemAttackPlunderBySid(m_kind));
        break;
    case BattleTypeSiegeWall:
    case BattleTypeSiegeStreet:
        if (attack) setMemAttackInvade(attack->getMemAttackInvadeBySid(m_kind), m_battleType);
        break;
    case BattleTypeField:
        if (attack) setMemAttackField(attack->getMemAttackFieldBySid(m_kind));
        break;
    case BattleTypePatrol:
        if (attack) setMemAttackPatrol(attack->getMemAttackPatrol());
        break;
    }
}

void TacticSoldierItem::onTouch(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    SoldierTacticDialog* editor = SoldierTacticDialog::create();
    if (!editor) return;
    ViewController::getInstance()->showDialog(editor);
    // The editor receives the row itself, not a record, and only after showDialog has taken the
    // editor.
    editor->setItem(this);
}
