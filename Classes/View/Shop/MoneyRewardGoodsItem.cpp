/*
 * Shows one reward entry in one of three forms. init finds the five parts and disables them, so a
 * new entry has nothing enabled until prepareShow, showGold or showMore enables the parts its form
 * needs. The first two share enableContent and set the separator themselves.
 */
#include "View/Shop/MoneyRewardGoodsItem.h"

#include <initializer_list>
#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Service/GoodsUtil.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {
const char* const kOwner = "MoneyRewardGoodsItem";
constexpr int kFirstGift = 1;
constexpr int kLastGift = 5;
} // namespace

bool MoneyRewardGoodsItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = widgetAt<engine::ui::Text>(this, "lbl_name", kOwner);
    m_count = widgetAt<engine::ui::Text>(this, "lbl_count", kOwner);
    m_more = widgetAt<engine::ui::Text>(this, "lbl_more", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_icon", kOwner);
    m_separator = widgetAt<engine::ui::ImageView>(this, "img_sep", kOwner);
    if (!m_name || !m_count || !m_more || !m_icon || !m_separator) return false;
    const std::initializer_list<engine::ui::Widget*> parts = {m_name, m_count, m_more, m_icon, m_separator};
    for (engine::ui::Widget* widget : parts) widget->setEnabled(false);
    return true;
}

void MoneyRewardGoodsItem::enableContent() {
    m_name->setEnabled(true);
    m_count->setEnabled(true);
    m_icon->setEnabled(true);
}

void MoneyRewardGoodsItem::prepareShow(const MemGood* goods, bool separator) {
    // A null goods leaves the parts as they were, which on a new entry means disabled.
    if (!goods) return;
    enableContent();
    GoodsUtil::loadGoodsIcon(m_icon, goods->gid);
    m_name->setText(goods->name);
    m_count->setText("x" + std::to_string(goods->count));
    m_separator->setEnabled(separator);
}

void MoneyRewardGoodsItem::showMore() { m_more->setEnabled(true); }

void MoneyRewardGoodsItem::showGold(int giftType) {
    enableContent();
    m_separator->setEnabled(false);
    m_count->setText("x1");
    // The count is already set, so a level outside 1 to 5 still gets it. The return keeps such a
    // level from reaching the list index and the icon lookup below.
    if (giftType < kFirstGift || giftType > kLastGift) {
        engine::log("MoneyRewardGoodsItem: no union gift of level %d", giftType);
        m_name->setText("");
        return;
    }
    // Levels count from 1 and the list from 0: level 1 reads index 0, level 5 index 4.
    m_name->setText(LocalizationManager::getInstance()->getString("union_ui_union_gift_list", giftType - 1));
    m_icon->loadTexture(GoodsUtil::getUnionGiftIcon(giftType));
}
