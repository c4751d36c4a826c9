/*
 * Binds a help record to a row: title with the level change, count and bar, and for other members
 * also face, name and position. The derived row reuses the base init and extends the lookup and
 * prepareShow, calling the base version first in each.
 */
#include "View/Union/UnionHelpItem.h"

#include <algorithm>
#include <cstdint>

#include "Util/SaturatingMath.h"
#include "Util/UnionUtil.h"
#include "View/Widget/FaceBase.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

// Both calls are virtual, so the derived row loads its own layout and finds its own widgets
// through this init. Lookup runs only once the layout has loaded.
bool UnionHelpMyItem::init() { return initWithLayoutFile(getLayoutFileName()) && lookUpWidgets(); }

bool UnionHelpMyItem::lookUpWidgets() {
    m_bar = child<engine::ui::LoadingBar>("img_back/bar_score");
    m_title = child<engine::ui::Text>("img_back/lbl_title");
    m_progress = child<engine::ui::Text>("img_back/lbl_progress");
    return m_bar && m_title && m_progress;
}

std::string UnionHelpMyItem::titleOf(const MemUnionHelpListItem& record) {
    const int next = record.type == 2 ? SaturatingMath::subtract32(record.level, 1) : SaturatingMath::add32(record.level, 1);
    return record.helpName + " (Lv." + std::to_string(record.level) + " -> Lv." + std::to_string(next) + ")";
}

void UnionHelpMyItem::prepareShow(const MemUnionHelpListItem& record) {
    m_title->setText(titleOf(record));
    // A needed count below 1 becomes 1, which avoids dividing by zero.
    const int needed = record.maxHelpCount < 1 ? 1 : record.maxHelpCount;
    m_progress->setText(std::to_string(record.helpCount) + "/" + std::to_string(needed));
    // 3 of 8 gives 300 / 8 = 37; 9 of 8 would give 112 and is held at 100.
    m_bar->setPercent(static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(record.helpCount) * 100 / needed, 0, 100)));
}

bool UnionHelpItem::lookUpWidgets() {
    // The derived layout must therefore also contain the base row's img_back widgets.
    if (!UnionHelpMyItem::lookUpWidgets()) return false;
    m_positionIcon = child<engine::ui::ImageView>("img_position_icon");
    m_name = child<engine::ui::Text>("lbl_name");
    m_face = UnionScreens::addUserFace(child<engine::ui::Widget>("pnl_face"), nullptr);
    return m_positionIcon && m_name && m_face;
}

void UnionHelpItem::prepareShow(const MemUnionHelpListItem& record) {
    UnionHelpMyItem::prepareShow(record);
    m_face->refresh(record.face);
    m_name->setText(record.userName);
    const std::string icon = UnionUtil::getUnionPositionIcon(record.unionPos);
    // Set both ways because rows are reused: a hidden icon must return when the next record has
    // one.
    m_positionIcon->setVisible(!icon.empty());
    if (!icon.empty()) m_positionIcon->loadTexture(icon);
}
