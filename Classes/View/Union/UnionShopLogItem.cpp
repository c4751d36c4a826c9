/*
 * Fills one log row: the entry's type picks the sentence, the escaped names go into it as markup,
 * and the time is set in a label of its own. The labels found in init must exist before
 * prepareShow is called, since it uses them unchecked.
 */
#include "View/Union/UnionShopLogItem.h"

#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/TimeUtil.h"
#include "ui/Text.h"

bool UnionShopLogItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_content = child<engine::ui::Text>("lbl_content");
    m_time = child<engine::ui::Text>("lbl_time");
    if (!m_content || !m_time) return false;
    m_content->setHtmlEnabled(true);
    return true;
}

void UnionShopLogItem::prepareShow(const MemUnionShopLogItem& entry) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    // Member and goods names go into markup.
    const std::string name = MarkupEscape::escape(entry.name);
    const std::string goods = MarkupEscape::escape(entry.goodsName);
    // Type 1 takes the buying sentence with two arguments; any other type takes the stocking
    // sentence, which also gets the count.
    m_content->setText(entry.type == 1
                           ? strings->formatString("union_ui_shop_log_item_buy_content", {name, goods})
                           : strings->formatString("union_ui_shop_log_item_stock_content",
                                                   {name, goods, std::to_string(entry.count)}));
    m_time->setText(TimeUtil::formatTimeSecondsToDataTime(entry.time));
}
