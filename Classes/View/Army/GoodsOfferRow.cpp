/*
 * Builds a goods row from a JSON layout and fills it, leaving what a press does to the derived
 * class. initRow has to succeed first, because showGoods and showBuy use the widget pointers it
 * stores without checking them. Presses on both buttons pass through onTouch to the pure virtual
 * onButtonClick.
 */
#include "View/Army/GoodsOfferRow.h"

#include "Core/Layout/MyGUIReader.h"
#include "Service/GoodsUtil.h"
#include "Util/ResourceName.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool GoodsOfferRow::initRow(const char* owner) {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_icon", owner);
    m_name = widgetAt<Text>(this, "text_name", owner);
    m_description = widgetAt<Text>(this, "text_description", owner);
    m_count = widgetAt<Text>(this, "imageview_own_count/text_count", owner);
    m_use = widgetAt<engine::ui::Button>(this, "btn_use", owner);
    m_buy = widgetAt<engine::ui::Button>(this, "btn_buy", owner);
    m_cost = widgetAt<Text>(this, "btn_buy/imageview_cost/text_cost", owner);
    // One absent widget makes initRow fail here, before a listener is attached to either button.
    if (!BuildingDialogUtil::foundAll(owner, kLayoutFile, {m_icon, m_name, m_description, m_count, m_use, m_buy, m_cost}))
        return false;
    m_use->addTouchEventListener(this, &GoodsOfferRow::onTouch);
    m_buy->addTouchEventListener(this, &GoodsOfferRow::onTouch);
    return true;
}

void GoodsOfferRow::showGoods(int gid, const std::string& name, const std::string& description, int count) {
    m_name->setText(name);
    m_description->setText(description);
    m_count->setText(std::to_string(count));
    if (gid == 0) {
        m_icon->loadTexture(ResourceName::Image::RESOURCE_DLG_SILVER_ICON);
    } else {
        GoodsUtil::loadGoodsIcon(m_icon, gid);
    }
}

void GoodsOfferRow::showBuy(bool buy) {
    // The two buttons get opposite states, so a row offers either use or buy and not both at once.
    BuildingDialogUtil::setActive(m_buy, buy);
    BuildingDialogUtil::setActive(m_use, !buy);
}
