/*
 * Loads the row layouts, paints battle data into them and turns finished taps into a listener
 * call. init has to succeed first, because it binds the child widgets that the later steps write
 * to. For a soldier row, prepareShow stores the record, swaps the textures and then greys or
 * restores the pictures; a later tap reads the stored sid and enabled flag. The resister row adds
 * mirroring after these steps, and the defence row plays its effects on the icon's render node.
 */
#include "View/Battle/BattleStrategySoldierItems.h"

#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "View/Battle/BattleStrategyUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

// The picture node of an image: shaders and tints act on it.
engine::Node* rendererOf(engine::ui::ImageView* image) { return image ? image->getVirtualRenderer() : nullptr; }

void loadImage(engine::ui::ImageView* image, const std::string& file) {
    // A null image is skipped, so callers need no test of their own.
    if (image) image->loadTexture(file);
}

} // namespace

// ---- soldier rows ----

bool BattleStrategyBaseSoldierItem::init() {
    if (!Layout::init()) return false;
    // The virtual call lets this shared init load the attacker's or the resister's layout,
    // depending on the row being created.
    const char* file = getLayoutFile();
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, file)) return false;
    const char* owner = file;
    m_select = widgetAt<engine::ui::ImageView>(this, "imageview_select", owner);
    m_smallIcon = widgetAt<engine::ui::ImageView>(this, "imageview_soldier_small_icon", owner);
    m_bigIcon = widgetAt<engine::ui::ImageView>(this, "imageview_soldier_big_icon", owner);
    m_action = widgetAt<engine::ui::ImageView>(this, "imageview_bottom_bg/imageview_action", owner);
    m_count = widgetAt<engine::ui::Text>(this, "imageview_bottom_bg/text_count", owner);
    m_background = widgetAt<engine::ui::ImageView>(this, "imageview_bg", owner);
    // One missing child fails the whole init. Later code such as mirrorImages relies on this and
    // uses the pointers unchecked.
    if (!m_select || !m_smallIcon || !m_bigIcon || !m_action || !m_count || !m_background) return false;
    setTouchEnabled(true);
    // The base method is pure virtual, but a call through a member pointer still dispatches
    // virtually, so the subclass's reaction runs.
    addTouchEventListener(this, &BattleStrategyBaseSoldierItem::onButtonClick);
    m_select->setEnabled(false);
    m_target = nullptr;
    m_member = nullptr;
    m_enabled = false;
    m_selected = false;
    return true;
}

void BattleStrategyBaseSoldierItem::prepareShow(const BattleSoldierControlData* data) {
    // A null record leaves the row with its former pictures, count and flags.
    if (!data) return;
    m_soldier.position = data->position;
    m_soldier.action = data->action;
    m_soldier.target = data->target;
    m_soldier.sid = data->sid;
    m_soldier.type = data->type;
    m_soldier.count = data->count;
    m_soldier.hp = data->hp;
    m_enabled = data->enabled;
    m_selected = data->selected;
    loadImage(m_smallIcon, BattleStrategyUtil::getTargetIconSmall(m_soldier.target));
    // A group with nobody left shows the dead picture instead of its order: count 0 gives the dead
    // image, count 1 the icon of its action.
    loadImage(m_action, m_soldier.count < 1 ? std::string(ResourceName::Image::BATTLECONTROL_UI_EDIT_ITEM_ACTION_DEAD)
                                            : BattleStrategyUtil::getActionIcon(m_soldier.action));
    loadImage(m_bigIcon, ResourceUtil::getSoldierIconBig(BattleStrategyUtil::convertSoldierIdToSoldierType(m_soldier.sid)));
    m_count->setText(std::to_string(m_soldier.count));
    m_select->setEnabled(m_selected);
    // Comes last because it reads the m_enabled stored above and works on the pictures just
    // loaded.
    refreshControlView();
}

void BattleStrategyBaseSoldierItem::fireItemPressEvent(bool flag) {
    // The press is dropped if either half of the listener is missing. The flag tells the side:
    // attacker rows pass true, resister rows false.
    if (m_target && m_member) (m_target->*m_member)(this, flag, m_soldier.sid);
}

void BattleStrategyBaseSoldierItem::refreshControlView() {
    for (engine::ui::ImageView* image : {m_bigIcon, m_smallIcon, m_background}) {
        // Both branches are needed because a row can be filled again: one greyed for a disabled
        // record must get its default shader back for an enabled one.
        if (m_enabled)
            GraphicsUtil::setDefaultShader(rendererOf(image));
        else
            GraphicsUtil::grayScale(rendererOf(image));
    }
}

void BattleStrategyBaseSoldierItem::mirrorImages() {
    // Sets the flip instead of toggling it, so repeated calls do not turn the pictures back.
    for (engine::ui::ImageView* image : {m_select, m_smallIcon, m_bigIcon, m_action}) image->setFlipX(true);
}

void BattleStrategyAttackSoldierItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    // Only the release of a touch counts, and a disabled row sends neither guide signals nor a
    // press.
    if (type != engine::ui::TouchEventType::ENDED || !m_enabled) return;
    // The guide hears of sids 4 and 6 before the listener runs; other sids go straight to the
    // press event.
    if (m_soldier.sid == 4) GuideManager::getInstance()->triggerSignal(GuideSignal::OPEN_SOLDIER_1_PANEL);
    if (m_soldier.sid == 6) GuideManager::getInstance()->triggerSignal(GuideSignal::OPEN_SOLDIER_2_PANEL);
    fireItemPressEvent(true);
}

bool BattleStrategyResistSoldierItem::init() {
    if (!BattleStrategyBaseSoldierItem::init()) return false;
    // Must follow the base init, which binds the four pictures flipped here.
    mirrorImages();
    return true;
}

void BattleStrategyResistSoldierItem::prepareShow(const BattleSoldierControlData* data) {
    BattleStrategyBaseSoldierItem::prepareShow(data);
    // A new texture comes unmirrored.
    mirrorImages();
}

void BattleStrategyResistSoldierItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || !m_enabled) return;
    fireItemPressEvent(false);
}

// ---- defence row ----

bool BattleStrategyDefenceItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_icon", kLayoutFile);
    m_count = widgetAt<engine::ui::Text>(this, "imageview_count_bg/text_count", kLayoutFile);
    return m_icon && m_count;
}

void BattleStrategyDefenceItem::prepareShow(const MemBattleSoldier* defence) {
    if (!defence) return;
    m_defence = *defence;
    m_count->setText(std::to_string(m_defence.count));
    loadImage(m_icon, BattleStrategyUtil::getDefenceCardIcon(m_defence.sid));
}

void BattleStrategyDefenceItem::showFlashEffect() {
    engine::Node* image = rendererOf(m_icon);
    if (!image) return;
    // Stops a flash that is still running, so repeated calls leave one loop on the icon instead of
    // several competing ones.
    image->stopActionByTag(kFlashTag);
    // One cycle lasts 0.25 + 0.25 = 0.5 seconds and ends at the brightness it began with, 1, so
    // the loop repeats without a jump.
    auto* flash = engine::RepeatForever::create(engine::Sequence::create(
        ChangeBrightnessAction::create(0.25f, 1.f, 2.f), ChangeBrightnessAction::create(0.25f, 2.f, 1.f)));
    flash->setTag(kFlashTag);
    image->runAction(flash);
}

void BattleStrategyDefenceItem::hideFlashEffect() {
    engine::Node* image = rendererOf(m_icon);
    if (!image) return;
    image->stopActionByTag(kFlashTag);
    // The loop may be stopped in mid-cycle, so the default shader is put back at once instead of
    // leaving the picture partly brightened.
    GraphicsUtil::setDefaultShader(image);
}

void BattleStrategyDefenceItem::showHitEffect() {
    engine::Node* image = rendererOf(m_icon);
    if (!image) return;
    // The icon turns red at once and fades back to white, the neutral tint, within half a second.
    image->setColor(engine::Color3B(255, 0, 0));
    image->runAction(engine::TintTo::create(0.5f, 255, 255, 255));
}
