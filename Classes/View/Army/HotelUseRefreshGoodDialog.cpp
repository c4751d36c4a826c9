#include "View/Army/HotelUseRefreshGoodDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/HotelMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "View/Army/HotelDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

bool HotelUseRefreshGoodDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "panel_header/btn_close");
    m_confirm = widgetAt<engine::ui::Button>(layout, "btn_confirm");
    m_buy = widgetAt<engine::ui::Button>(layout, "btn_buy");
    m_cost = widgetAt<engine::ui::Text>(layout, "btn_buy/imageview_cost/lbl_cost");
    m_icon = widgetAt<engine::ui::ImageView>(layout, "imageview_content_bg/imageview_goods_icon");
    m_ownCount = widgetAt<engine::ui::Text>(layout, "imageview_content_bg/imageview_own_bg/text_own_count");
    m_requirement = widgetAt<engine::ui::Text>(layout, "imageview_content_bg/text_requirement");
    if (!foundAll("HotelUseRefreshGoodDialog", kLayoutFile,
                  {m_close, m_confirm, m_buy, m_cost, m_icon, m_ownCount, m_requirement}))
        return false;
    setLit(m_buy, false);
    setLit(m_confirm, false);
    for (engine::ui::Button* button : {m_close, m_confirm, m_buy})
        button->addTouchEventListener(this, &HotelUseRefreshGoodDialog::onButtonClick);
    GoodsUtil::loadGoodsIcon(m_icon, kRefreshGoodsId);
    return true;
}

void HotelUseRefreshGoodDialog::prepareShow() {
    requestGoods();
    GameController::getInstance()->addResponseEventListener("Shop", "getShopInfoByGids", this,
                                                            &HotelUseRefreshGoodDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{kRefreshGoodsId}));
}

void HotelUseRefreshGoodDialog::requestGoods() {
    GameController::getInstance()->addResponseEventListener("Goods", "getSingleGoods", this,
                                                            &HotelUseRefreshGoodDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(kRefreshGoodsId));
}

void HotelUseRefreshGoodDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* goods = dynamic_cast<Protocol::Goods::GetSingleGoodsResponse*>(message.get())) {
        m_goods = goods->goods;
        m_ownCount->setText(std::to_string(m_goods.count));
        m_requirement->setText(text("goods_special_txt_use") + m_goods.name + " x 1");
        const bool owned = m_goods.count > 0;
        setLit(m_buy, !owned);
        setLit(m_confirm, owned);
    } else if (auto* shop = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        if (shop->goodsList.empty() || !shop->goodsList.front() || shop->goodsList.front()->gid != kRefreshGoodsId)
            return;
        m_shopInfo = *shop->goodsList.front();
        m_cost->setText(std::to_string(m_shopInfo.price));
    } else if (message->getType() == "Shop" && message->getAction() == "buyGoods") {
        requestGoods();
    }
}

void HotelUseRefreshGoodDialog::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event != TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_confirm) {
        if (auto* hotel = ViewController::getInstance()->getDialogOf<HotelDialog>(HotelDialog::kDialogType))
            GameController::getInstance()->addResponseEventListener("Hotel", "resetRecruitHero",
                                                                    static_cast<BuildingFunctionDialog*>(hotel),
                                                                    &BuildingFunctionDialog::onResponse, true,
                                                                    kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Hotel::ResetRecruitHeroRequest>(
            DataManager::getInstance()->getCurrentCityId()));
    } else if (sender == m_buy) {
        // Without an offer the id is 0 and the server refuses the purchase.
        GameController::getInstance()->addResponseEventListener("Shop", "buyGoods", this,
                                                                &HotelUseRefreshGoodDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_shopInfo.id, 1, 1));
    }
}

VH_REGISTER_DIALOG(HotelUseRefreshGoodDialog, HotelUseRefreshGoodDialog::kDialogType)
