/*
 * Fills one reward tile: the two prepareShow overloads differ only in where the picture comes from
 * and share showCount. init must have succeeded first, because it alone checks that both widgets
 * exist.
 */
#include "View/Progress/RewardItem.h"

#include "Service/GoodsUtil.h"
#include "Util/StringUtil.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool RewardItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_icon = child<engine::ui::ImageView>("img_outline/img_inicon");
    m_count = child<engine::ui::Text>("lbl_count");
    return m_icon && m_count;
}

void RewardItem::showCount(int count) { m_count->setText("x" + StringUtil::intToFormatString(count, 1)); }

void RewardItem::prepareShow(int gid, int count) {
    GoodsUtil::loadGoodsIcon(m_icon, gid);
    showCount(count);
}

void RewardItem::prepareShow(const std::string& iconPath, int count) {
    m_icon->loadTexture(iconPath);
    showCount(count);
}
