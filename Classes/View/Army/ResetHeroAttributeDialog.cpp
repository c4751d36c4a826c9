/*
 * Lets the player clear a hero's points in exchange for goods, or buy the goods that are lacking.
 * prepareShow copies the hero and sends two requests, one for the owned goods and one for the shop
 * offer; their replies can be handled in either order. The goods reply decides whether the confirm
 * or the buy button is active, and the shop reply fills in the price. A purchase triggers a new
 * goods request, which decides between the buttons again. The dialog closes itself when the reply
 * to the clearing request arrives.
 */
#include "View/Army/ResetHeroAttributeDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/OfficeMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "Service/RecruitUtil.h"
#include "Util/SaturatingMath.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

bool ResetHeroAttributeDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "panel_header/btn_close");
    m_confirm = widgetAt<engine::ui::Button>(layout, "btn_confirm");
    m_buy = widgetAt<engine::ui::Button>(layout, "btn_buy");
    m_cost = widgetAt<engine::ui::Text>(layout, "btn_buy/imageview_cost/lbl_cost");
    m_icon = widgetAt<engine::ui::ImageView>(layout, "imageview_content_bg/imageview_goods_icon");
    m_ownCount = widgetAt<engine::ui::Text>(layout, "imageview_content_bg/imageview_own_bg/text_own_count");
    m_requirement = widgetAt<engine::ui::Text>(layout, "imageview_content_bg/lbl_requirement");
    if (!foundAll("ResetHeroAttributeDialog", kLayoutFile,
                  {m_close, m_confirm, m_buy, m_cost, m_icon, m_ownCount, m_requirement}))
        return false;
    // Which button applies is unknown until the goods reply, so both start inactive.
    setActive(m_buy, false);
    setActive(m_confirm, false);
    for (engine::ui::Button* button : {m_close, m_confirm, m_buy})
        button->addTouchEventListener(this, &ResetHeroAttributeDialog::onButtonClick);
    GoodsUtil::loadGoodsIcon(m_icon, kResetGoodsId);
    return true;
}

void ResetHeroAttributeDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(
        GoodsBought, this, &ResetHeroAttributeDialog::onTriggerEvent);
}

void ResetHeroAttributeDialog::prepareShow(const MemHero* hero) {
    if (!hero) return;
    // Keeps a copy, so the cost and the final request do not depend on the caller's hero staying
    // alive.
    m_hero = *hero;
    requestGoods();
    // The listener is registered before the request is sent, so the reply finds it in place.
    GameController::getInstance()->addResponseEventListener("Shop", "getShopInfoByGids", this,
                                                            &ResetHeroAttributeDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{kResetGoodsId}));
}

// Uses the level copied in prepareShow; a level gained while the dialog is open does not change
// the cost.
int ResetHeroAttributeDialog::getItemCostCount() const { return RecruitUtil::getResetPointCost(m_hero.level); }

void ResetHeroAttributeDialog::requestGoods() {
    GameController::getInstance()->addResponseEventListener("Goods", "getSingleGoods", this,
                                                            &ResetHeroAttributeDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(kResetGoodsId));
}

// All three replies arrive here and are told apart by their type. An error or an empty message
// leaves the dialog as it was, still open.
void ResetHeroAttributeDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* goods = dynamic_cast<Protocol::Goods::GetSingleGoodsResponse*>(message.get())) {
        m_goods = goods->goods;
        m_ownCount->setText(std::to_string(m_goods.count));
        // Stored because the buy button later works out the missing amount from it.
        m_needed = getItemCostCount();
        m_requirement->setText(text("goods_special_txt_use") + m_goods.name + " x " + std::to_string(m_needed));
        // Exactly one of the two buttons ends up active. With 3 needed and 1 owned it is buy;
        // after buying 2, the repeated request finds 3 >= 3 and switches to confirm.
        const bool enough = m_goods.count >= m_needed;
        setActive(m_buy, !enough);
        setActive(m_confirm, enough);
    } else if (auto* shop = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        // Only the first entry is looked at, and it must be the goods asked for. Otherwise the
        // previous offer and price label stay.
        if (shop->goodsList.empty() || !shop->goodsList.front() || shop->goodsList.front()->gid != kResetGoodsId)
            return;
        m_shopInfo = *shop->goodsList.front();
        m_cost->setText(std::to_string(m_shopInfo.price));
    } else if (dynamic_cast<Protocol::Office::ClearHeroPointResponse*>(message.get())) {
        hideDialog();
    }
}

void ResetHeroAttributeDialog::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event != TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_confirm) {
        GameController::getInstance()->addResponseEventListener("Office", "clearHeroPoint", this,
                                                                &ResetHeroAttributeDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
        // The dialog is not closed here but on the reply, so after an error it is still open.
        send(std::make_shared<Protocol::Office::ClearHeroPointRequest>(m_hero.cid, m_hero.hid));
    } else if (sender == m_buy) {
        // Without an offer the multi-buy gets an empty entry and the server refuses the purchase.
        BundleData args;
        args.addInt("id", m_shopInfo.id);
        args.addInt("gid", m_shopInfo.gid);
        args.addInt("price", m_shopInfo.price);
        // Suggests just the missing amount: 3 needed and 1 owned gives 2. Both numbers come from
        // the goods reply, which is also what makes this button active.
        args.addInt("defaultNumber", SaturatingMath::subtract32(m_needed, m_goods.count));
        ViewController::getInstance()->openDialog(DialogTypes::kBuyMultiGoods, args, "BuyMultiGoodsDialog");
    }
}

void ResetHeroAttributeDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // Reacts to a purchase of any goods, since the arguments are not looked at; the fresh count
    // settles whether it mattered.
    if (event == GoodsBought) requestGoods();
}

VH_REGISTER_DIALOG(ResetHeroAttributeDialog, ResetHeroAttributeDialog::kDialogType)
