/*
 * Builds one entry of the army list from its layout, fills it with a copied army record and reacts
 * to touches on it. The touch handler keeps no link to the dialog: it looks up the owner for the
 * wall or the barrack each time and asks the tab currently shown there to open the detail. init
 * has to succeed before prepareShow, which writes to the labels and the avatar directly.
 */
#include "View/Army/ArmyItem.h"

#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Army/ArmyTexts.h"
#include "View/Army/DraftPanel.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/ArmyAvatar.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ArmyItem";

} // namespace

bool ArmyItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = WidgetLookup::childAt(this, "img_back", kOwner);
    m_lock = WidgetLookup::childAt(this, "img_check_lock", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, "lbl_name", kOwner);
    m_ownCount = widgetAt<engine::ui::Text>(this, "img_count_back/lbl_own_count", kOwner);
    m_intro = widgetAt<engine::ui::Text>(this, "txt_intro", kOwner);
    engine::ui::Widget* avatarPos = WidgetLookup::childAt(this, "pnl_avatar", kOwner);
    m_avatar = ArmyAvatar::create();
    if (!m_back || !m_lock || !m_name || !m_ownCount || !m_intro || !avatarPos || !m_avatar) return false;
    m_avatar->setPosition(engine::Point(5, 6));
    avatarPos->addChild(m_avatar);
    m_intro->setTouchEnabled(false);
    setTouchEnabled(true);
    addTouchEventListener(this, &ArmyItem::onButtonClick);
    // The lock image takes touches itself, so it needs the same listener for a touch on it to open
    // the detail too.
    m_lock->setTouchEnabled(true);
    m_lock->addTouchEventListener(this, &ArmyItem::onButtonClick);
    return true;
}

void ArmyItem::prepareShow(int buildingId, const MemBarrackArmy* army, bool isWall) {
    if (!army) return;
    m_buildingId = buildingId;
    m_isWall = isWall;
    m_army = *army;
    m_name->setText(ArmyTexts::armyName(m_army, isWall));
    m_ownCount->setText(std::to_string(m_army.count));
    m_intro->setText(m_army.description);
    m_avatar->prepareShow(m_army, isWall);
}

void ArmyItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    ArmyBuildingOwner* owner = ArmyBuildingOwner::find(m_isWall);
    if (!owner) return;
    // The cast gives null when another tab is current, and the touch then does nothing. The
    // pointer handed over is to this item's own copy, so it is good only while the item lives.
    if (auto* panel = dynamic_cast<DraftPanel*>(owner->getOwnerDialog()->getCurrentTabPanel()))
        panel->showArmyDetail(&m_army);
}
