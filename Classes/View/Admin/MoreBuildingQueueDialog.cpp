#include "View/Admin/MoreBuildingQueueDialog.h"

#include <set>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

namespace {

void listen(MoreBuildingQueueDialog* dialog, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, dialog, &MoreBuildingQueueDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
}

} // namespace

bool MoreBuildingQueueDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    using engine::ui::Button;
    using engine::ui::Text;
    m_close = widgetAt<Button>(layout, "panel_header/btn_close");
    m_icon = widgetAt<engine::ui::ImageView>(layout, "imageview_content_bg/imageview_goods_icon");
    m_ownCount = widgetAt<Text>(layout, "imageview_content_bg/imageview_own_bg/text_own_count");
    m_requirement = widgetAt<Text>(layout, "imageview_content_bg/text_requirement");
    m_introduction = widgetAt<Text>(layout, "lbl_introduction");
    m_confirm = widgetAt<Button>(layout, "btn_confirm");
    m_buy = widgetAt<Button>(layout, "btn_buy");
    m_price = widgetAt<Text>(layout, "btn_buy/imageview_cost/lbl_cost");
    if (!foundAll("MoreBuildingQueueDialog", kLayoutFile,
                  {m_close, m_icon, m_ownCount, m_requirement, m_introduction, m_confirm, m_buy, m_price}))
        return false;
    setActive(m_buy, false);
    setActive(m_confirm, false);
    for (Button* button : {m_close, m_confirm, m_buy})
        button->addTouchEventListener(this, &MoreBuildingQueueDialog::onButtonClick);
    GoodsUtil::loadGoodsIcon(m_icon, kQueueGoodsId);
    return true;
}

void MoreBuildingQueueDialog::prepareShow() {
    requestGoods();
    listen(this, "Shop", "getShopInfoByGids");
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{kQueueGoodsId}));
}

void MoreBuildingQueueDialog::requestGoods() {
    listen(this, "Goods", "getSingleGoods");
    send(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(kQueueGoodsId));
}

void MoreBuildingQueueDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    AppMessage* reply = message.get();
    if (dynamic_cast<Protocol::Goods::UseGoodsResponse*>(reply)) {
        hideDialog();
    } else if (auto* single = dynamic_cast<Protocol::Goods::GetSingleGoodsResponse*>(reply)) {
        m_goods = single->goods;
        m_introduction->setText(m_goods.description);
        m_ownCount->setText(std::to_string(m_goods.count));
        m_requirement->setText(text("goods_special_txt_use") + m_goods.name + " x 1");
        setActive(m_confirm, m_goods.count > 0);
        setActive(m_buy, m_goods.count <= 0);
    } else if (auto* offers = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(reply)) {
        if (offers->goodsList.empty() || !offers->goodsList.front() || offers->goodsList.front()->gid != kQueueGoodsId)
            return;
        m_offer = *offers->goodsList.front();
        m_price->setText(std::to_string(m_offer.price));
    } else if (dynamic_cast<Protocol::Shop::BuyGoodsResponse*>(reply)) {
        requestGoods();
    }
}

void MoreBuildingQueueDialog::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_confirm) {
        listen(this, "Goods", "useGoods");
        send(std::make_shared<Protocol::Goods::UseGoodsRequest>(kQueueGoodsId,
                                                                DataManager::getInstance()->getCurrentCityId()));
    } else if (sender == m_buy) {
        listen(this, "Shop", "buyGoods");
        send(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
    }
}

VH_REGISTER_DIALOG(MoreBuildingQueueDialog, MoreBuildingQueueDialog::kDialogType)
