#include "View/Admin/ProgressBoostItem.h"

#include <memory>
#include <string>

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "Service/ServiceHooks.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideManager.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ProgressBoostItem";

} // namespace

bool ProgressBoostItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_icon", kOwner);
    m_name = widgetAt<engine::ui::Text>(this, "text_name", kOwner);
    m_description = widgetAt<engine::ui::Text>(this, "text_description", kOwner);
    m_count = widgetAt<engine::ui::Text>(this, "imageview_own_count/text_count", kOwner);
    m_use = widgetAt<engine::ui::Button>(this, "btn_use", kOwner);
    m_buy = widgetAt<engine::ui::Button>(this, "btn_buy", kOwner);
    m_price = widgetAt<engine::ui::Text>(this, "btn_buy/imageview_cost/text_cost", kOwner);
    if (!m_icon || !m_name || !m_description || !m_count || !m_use || !m_buy || !m_price) return false;
    m_use->addTouchEventListener(this, &ProgressBoostItem::onButtonClick);
    m_buy->addTouchEventListener(this, &ProgressBoostItem::onButtonClick);
    return true;
}

void ProgressBoostItem::prepareShow(const MemGood* goods) {
    if (!goods) return;
    m_goods = *goods;
    m_name->setText(m_goods.name);
    m_description->setText(m_goods.description);
    m_count->setText(std::to_string(m_goods.count));
    GoodsUtil::loadGoodsIcon(m_icon, m_goods.gid);
    const bool owned = m_goods.count >= 1;
    BuildingDialogUtil::setActive(m_buy, !owned);
    BuildingDialogUtil::setActive(m_use, owned);
}

void ProgressBoostItem::setCorrespondsShopInfo(const MemShopInfo* offer) {
    if (!offer) return;
    m_offer = *offer;
    if (m_goods.count >= 1) return;
    BuildingDialogUtil::setActive(m_buy, true);
    BuildingDialogUtil::setActive(m_use, false);
    m_price->setText(std::to_string(m_offer.price));
}

void ProgressBoostItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    if (sender == m_use) {
        GuideManager::getInstance()->triggerSignal(GuideSignal::TOUCH_USE_GOOD_BUTTON);
        if (auto* dialog = view->getDialogOf<ProgressBoostDialog>(ProgressBoostDialog::kDialogType))
            dialog->onUseGood(&m_goods);
    } else if (sender == m_buy) {
        if (auto* dialog = view->getDialogOf<ProgressBoostDialog>(ProgressBoostDialog::kDialogType))
            GameController::getInstance()->addResponseEventListener("Shop", "buyGoods", dialog,
                                                                    &ProgressBoostDialog::onResponse, true,
                                                                    BuildingDialogUtil::kReplyTimeoutMillis);
        ServiceHooks::sendRequest(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
    }
}
