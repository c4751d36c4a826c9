/*
 * Turns a press on a buffer goods row into a use or a buy request. prepareShow copies the offer
 * and picks the button by owned count, and setCorrespondsShopInfo supplies the price and the shop
 * id that a purchase sends.
 */
#include "View/Army/HeroBufferGoodItem.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "View/Army/RewardHeroDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

void HeroBufferGoodItem::prepareShow(int cityId, int heroId, const MemLargessInfo* offer) {
    if (!offer) return;
    m_cityId = cityId;
    m_heroId = heroId;
    m_info = *offer;
    showGoods(m_info.gid, m_info.name, m_info.description, m_info.ownCount);
    showBuy(m_info.ownCount < 1);
}

void HeroBufferGoodItem::setCorrespondsShopInfo(const MemShopInfo* entry) {
    if (!entry) return;
    m_offer = *entry;
    // The shop entry is stored even for owned goods, but their row keeps the use button and shows
    // no price.
    if (m_info.ownCount >= 1) return;
    showBuy(true);
    m_cost->setText(std::to_string(m_offer.price));
}

void HeroBufferGoodItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    const bool use = sender == m_use;
    if (!use && sender != m_buy) return;
    // The reply listener is bound to the open reward dialog rather than to this row, and is
    // registered before the request goes out.
    if (auto* dialog = ViewController::getInstance()->getDialogOf<RewardHeroDialog>(RewardHeroDialog::kDialogType))
        GameController::getInstance()->addResponseEventListener(use ? "Goods" : "Shop",
                                                                use ? "useHeroBufferGoods" : "buyGoods", dialog,
                                                                &RewardHeroDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
    if (use) {
        send(std::make_shared<Protocol::Goods::UseHeroBufferGoodsRequest>(m_cityId, m_heroId, m_info.gid));
    } else {
        send(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
    }
}
