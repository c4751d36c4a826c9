/*
 * Fills one goods row and offers use or buy by the number owned. prepareShow copies the goods and
 * sets both buttons; setCorrespondsShopInfo must follow it, because it reads the stored count to
 * decide whether the price matters. Finished presses go on to onUse or onBuy of the concrete row.
 */
#include "View/Dialog/GoodsBoostRow.h"

#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Service/GoodsUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

bool GoodsBoostRow::initRow(const char* layoutFile, const char* owner) {
    if (!Layout::init()) return false;
    // The layout is loaded into the row itself, so the widget paths below start at this object.
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, layoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_icon", owner);
    m_name = widgetAt<engine::ui::Text>(this, "text_name", owner);
    m_description = widgetAt<engine::ui::Text>(this, "text_description", owner);
    m_count = widgetAt<engine::ui::Text>(this, "imageview_own_count/text_count", owner);
    m_use = widgetAt<engine::ui::Button>(this, "btn_use", owner);
    m_buy = widgetAt<engine::ui::Button>(this, "btn_buy", owner);
    m_price = widgetAt<engine::ui::Text>(this, "btn_buy/imageview_cost/text_cost", owner);
    // A missing widget fails the whole row, since the later methods use these pointers unchecked.
    if (!m_icon || !m_name || !m_description || !m_count || !m_use || !m_buy || !m_price) return false;
    m_use->addTouchEventListener(this, &GoodsBoostRow::onButtonClick);
    m_buy->addTouchEventListener(this, &GoodsBoostRow::onButtonClick);
    return true;
}

void GoodsBoostRow::prepareShow(const MemGood* goods) {
    if (!goods) return;
    m_goods = *goods;
    m_name->setText(m_goods.name);
    m_description->setText(m_goods.description);
    m_count->setText(std::to_string(m_goods.count));
    GoodsUtil::loadGoodsIcon(m_icon, m_goods.gid);
    // A count of 0 leaves only buy active, 1 or more only use.
    const bool owned = m_goods.count >= 1;
    BuildingDialogUtil::setActive(m_buy, !owned);
    BuildingDialogUtil::setActive(m_use, owned);
}

void GoodsBoostRow::setCorrespondsShopInfo(const MemShopInfo* offer) {
    if (!offer) return;
    m_offer = *offer;
    // The offer is kept even when the goods are owned, but the buttons and the price label then
    // stay untouched.
    if (m_goods.count >= 1) return;
    BuildingDialogUtil::setActive(m_buy, true);
    BuildingDialogUtil::setActive(m_use, false);
    m_price->setText(std::to_string(m_offer.price));
}

void GoodsBoostRow::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_use) onUse();
    else if (sender == m_buy) onBuy();
}
