#include "View/Admin/CityItemDialogs.h"

#include <set>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

namespace {

void listen(CityGoodsItemDialog* dialog, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, dialog, &CityGoodsItemDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
}

} // namespace

bool CityGoodsItemDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, m_layoutFile);
    if (!layout) return false;
    using engine::ui::Button;
    using engine::ui::Text;
    m_close = widgetAt<Button>(layout, "btn_close");
    m_icon = widgetAt<engine::ui::ImageView>(layout, "panel/imageview_icon");
    m_use = widgetAt<Button>(layout, "panel/btn_use");
    m_buy = widgetAt<Button>(layout, "panel/btn_buy");
    m_price = widgetAt<Text>(layout, "panel/btn_buy/imageview_cost/text_cost");
    m_count = widgetAt<Text>(layout, "panel/imageview_own_count/text_count");
    m_name = widgetAt<Text>(layout, "panel/text_name");
    m_description = widgetAt<Text>(layout, "panel/text_description");
    if (!foundAll("CityGoodsItemDialog", m_layoutFile, {m_close, m_icon, m_use, m_buy, m_price, m_count, m_name,
                                                         m_description}))
        return false;
    m_use->setEnabled(false);
    m_buy->setEnabled(false);
    for (Button* button : {m_close, m_use, m_buy}) button->addTouchEventListener(this, &CityGoodsItemDialog::onButtonClick);
    GoodsUtil::loadGoodsIcon(m_icon, m_goodsId);
    return true;
}

void CityGoodsItemDialog::onEnter() { SlideDialog::onEnter(); }

void CityGoodsItemDialog::onExit() { SlideDialog::onExit(); }

void CityGoodsItemDialog::prepareShow() {
    requestGoods();
    listen(this, "Shop", "getShopInfoByGids");
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{m_goodsId}));
}

void CityGoodsItemDialog::requestGoods() {
    listen(this, "Goods", "getSingleGoods");
    send(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(m_goodsId));
}

void CityGoodsItemDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    AppMessage* reply = message.get();
    if (dynamic_cast<Protocol::Goods::UseGoodsResponse*>(reply)) {
        hideDialog();
    } else if (auto* single = dynamic_cast<Protocol::Goods::GetSingleGoodsResponse*>(reply)) {
        m_goods = single->goods;
        m_count->setText(std::to_string(m_goods.count));
        m_name->setText(m_goods.name);
        m_description->setText(m_goods.description);
        m_buy->setEnabled(m_goods.count <= 0);
        m_use->setEnabled(m_goods.count > 0);
    } else if (auto* offers = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(reply)) {
        if (offers->goodsList.empty() || !offers->goodsList.front() || offers->goodsList.front()->gid != m_goodsId)
            return;
        m_offer = *offers->goodsList.front();
        m_price->setText(std::to_string(m_offer.price));
    } else if (dynamic_cast<Protocol::Shop::BuyGoodsResponse*>(reply)) {
        requestGoods();
    }
}

void CityGoodsItemDialog::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event != TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_use) {
        listen(this, "Goods", "useGoods");
        send(std::make_shared<Protocol::Goods::UseGoodsRequest>(m_goodsId, 0));
    } else if (sender == m_buy) {
        // Without an offer the empty one goes out for the server to refuse.
        listen(this, "Shop", "buyGoods");
        send(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
    }
}

bool IntroductionDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    if (!foundAll("IntroductionDialog", kLayoutFile, {m_close})) return false;
    for (int i = 0; i < kParagraphs; ++i) {
        m_paragraphs[i] =
            widgetAt<engine::ui::Text>(layout, "img_back/lbl_cityinfo_description_" + std::to_string(i + 1));
        if (!m_paragraphs[i]) return foundAll("IntroductionDialog", kLayoutFile, {nullptr});
        m_paragraphs[i]->setHtmlEnabled(true);
    }
    m_close->addTouchEventListener(this, &IntroductionDialog::onButtonClick);
    return true;
}

void IntroductionDialog::onEnter() { SlideDialog::onEnter(); }

void IntroductionDialog::onExit() { SlideDialog::onExit(); }

void IntroductionDialog::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event == TouchEventType::ENDED && sender == m_close) hideDialog();
}

VH_REGISTER_DIALOG(IncreaseMoraleDialog, IncreaseMoraleDialog::kDialogType)
VH_REGISTER_DIALOG(AddPopulationDialog, AddPopulationDialog::kDialogType)
VH_REGISTER_DIALOG(IntroductionDialog, IntroductionDialog::kDialogType)
