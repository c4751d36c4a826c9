/*
 * Fills a row from a goods record and a shop offer, then turns a tap into a use or a buy request.
 * prepareShow has to come before setCorrespondsShopInfo, because the offer's price is shown or
 * left out by the stored count. The row itself does not listen for the reply.
 */
#include "View/Army/AddExpGoodsItem.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "View/Army/HeroAddExpDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

void AddExpGoodsItem::prepareShow(int cityId, int hid, const MemGood* goods) {
    if (!goods) return;
    m_cityId = cityId;
    m_heroId = hid;
    // A copy, so the caller's record need not outlive this call.
    m_goods = *goods;
    showGoods(m_goods.gid, m_goods.name, m_goods.description, m_goods.count);
    showBuy(m_goods.count < 1);
}

void AddExpGoodsItem::setCorrespondsShopInfo(const MemShopInfo* offer) {
    if (!offer) return;
    m_offer = *offer;
    // The offer is kept either way, but a count of 3 stops here while a count of 0 goes on to the
    // price.
    if (m_goods.count > 0) return;
    showBuy(true);
    m_cost->setText(std::to_string(m_offer.price));
}

void AddExpGoodsItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    const bool use = sender == m_use;
    if (!use && sender != m_buy) return;
    // With no such dialog open the request below still goes out, only without a listener
    // registered here.
    if (auto* dialog = ViewController::getInstance()->getDialogOf<HeroAddExpDialog>(HeroAddExpDialog::kDialogType)) {
        GameController::getInstance()->addResponseEventListener(use ? "Goods" : "Shop",
                                                                use ? "useAddHeroExpBook" : "buyGoods", dialog,
                                                                &HeroAddExpDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
    }
    if (use) {
        send(std::make_shared<Protocol::Goods::UseAddHeroExpBookRequest>(m_heroId, m_goods.gid));
    } else {
        send(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
    }
}
