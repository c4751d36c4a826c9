/*
 * Fills two kinds of small cells, one for soldiers and one for defences, each with a count and
 * pictures chosen by type number. init loads the layout into the cell itself and looks up its
 * widgets, and it has to succeed before a prepareShow call, which uses those widgets unchecked.
 * The record overloads reduce their input to a type and a count and pass it to one shared method
 * per cell.
 */
#include "View/Admin/MilitaryCells.h"

#include <cstdio>
#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

// Each format must hold exactly one %d for the type: army type 3 gives
// "TarnholtUI/barrack_ui/army_3_big.png". A path longer than 127 characters would be cut off.
std::string imageOf(const char* format, int type) {
    char path[128];
    std::snprintf(path, sizeof(path), format, type);
    return path;
}

std::string countText(int count) { return StringUtil::intToFormatString(count, 1); }

} // namespace

bool MilitaryArmyItem::init() {
    static const char* const kOwner = "MilitaryArmyItem";
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_count = widgetAt<engine::ui::Text>(this, "lbl_count", kOwner);
    m_golden = widgetAt<engine::ui::ImageView>(this, "img_golden", kOwner);
    m_avatar = widgetAt<engine::ui::ImageView>(this, "img_avatar", kOwner);
    // The last two widgets are not kept, but a layout lacking them still makes init fail.
    return m_count && m_golden && m_avatar && widgetAt<engine::ui::Widget>(this, "pnl_avator", kOwner) &&
           widgetAt<engine::ui::Widget>(this, "img_bottom_back", kOwner);
}

// A null record leaves the cell showing what it had; the other record overloads do the same.
void MilitaryArmyItem::prepareShow(const MemSoldierOwned* soldier) {
    if (soldier) prepareShow(soldier->sid, soldier->count);
}

void MilitaryArmyItem::prepareShow(const MemOutTroopOwned* soldier) {
    if (soldier) prepareShow(soldier->sid, soldier->count);
}

void MilitaryArmyItem::prepareShow(const MemUnionStayTroop* soldier) {
    if (soldier) prepareShow(soldier->sid, soldier->count);
}

void MilitaryArmyItem::prepareShow(int soldierType, int count) {
    m_type = soldierType;
    m_count->setText(countText(count));
    // Both pictures are picked by the same type number, so a new soldier type needs an image file
    // in each of the two folders.
    m_golden->loadTexture(imageOf("TarnholtUI/battlecontrol_ui/soldier_gold_icon_big_%d.png", soldierType));
    m_avatar->loadTexture(imageOf("TarnholtUI/barrack_ui/army_%d_big.png", soldierType));
}

bool MilitaryArmyDeItem::init() {
    static const char* const kOwner = "MilitaryArmyDeItem";
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_count = widgetAt<engine::ui::Text>(this, "lbl_count", kOwner);
    m_avatar = widgetAt<engine::ui::ImageView>(this, "img_avatar", kOwner);
    return m_count && m_avatar && widgetAt<engine::ui::Widget>(this, "pnl_avator", kOwner) &&
           widgetAt<engine::ui::Widget>(this, "img_bottom_back", kOwner);
}

// A did is already a defence number, so it goes to show without the shift that the overload below
// applies.
void MilitaryArmyDeItem::prepareShow(const MemDefenceOwned* defence) {
    if (defence) show(defence->did, defence->count);
}

// Here the type comes from a numbering in which defences follow the soldiers, so the soldier kinds
// are taken off first: kSoldierKinds + 2 shows defence 2.
void MilitaryArmyDeItem::prepareShow(int type, int count) { show(SaturatingMath::subtract32(type, kSoldierKinds), count); }

void MilitaryArmyDeItem::show(int defenceType, int count) {
    // Holds the defence number after any shift, the same one that names the picture.
    m_type = defenceType;
    m_count->setText(countText(count));
    m_avatar->loadTexture(imageOf("TarnholtUI/barrack_ui/defence_%d_big.jpg", defenceType));
}
