/*
 * Runs a dialog about a single goods id: it shows the number owned and offers either to use one or
 * to buy one. initGoodsUse has to succeed first, since it stores the id and finds the widgets that
 * prepareShow's replies fill. Requests go out through ask and come back to onResponse. A stock
 * reply picks the button, an offer reply sets the price, a purchase leads to a new stock request,
 * and a use reply ends in onUsed.
 */
#include "View/Dialog/GoodsUseDialog.h"

#include <set>
#include <string>

#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "Util/LocalizationManager.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ScreenRequests.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using BuildingDialogUtil::setActive;
using BuildingDialogUtil::widgetAt;

namespace {
constexpr int kShopBuyType = 1;
} // namespace

// Returns the loaded layout, or null when the slide setup, the layout or a required widget fails.
engine::ui::Widget* GoodsUseDialog::initGoodsUse(int goodsId, const char* layoutFile, const char* owner,
                                                 DialogSlideDirection direction, const GoodsUseLayout& paths) {
    m_goodsId = goodsId;
    m_offerStyle = paths.offer;
    if (!initWithSlideDirection(direction, kDefaultDuration)) return nullptr;
    m_layout = BuildingDialogUtil::addLayout(this, layoutFile);
    if (!m_layout) return nullptr;
    using engine::ui::Button;
    using engine::ui::Text;
    m_close = widgetAt<Button>(m_layout, paths.close);
    m_icon = widgetAt<engine::ui::ImageView>(m_layout, paths.icon);
    m_ownCount = widgetAt<Text>(m_layout, paths.ownCount);
    // The requirement line is optional: without a path m_requirement is not touched here, and
    // showStock tests it before writing.
    if (paths.requirement) m_requirement = widgetAt<Text>(m_layout, paths.requirement);
    // A layout without the requirement line has nothing there to miss.
    const void* requirement = paths.requirement ? static_cast<const void*>(m_requirement) : m_layout;
    m_confirm = widgetAt<Button>(m_layout, paths.confirm);
    m_buy = widgetAt<Button>(m_layout, paths.buy);
    m_price = widgetAt<Text>(m_layout, paths.price);
    if (!BuildingDialogUtil::foundAll(owner, layoutFile, {m_close, m_icon, m_ownCount, requirement, m_confirm, m_buy, m_price}))
        return nullptr;
    GoodsUtil::loadGoodsIcon(m_icon, m_goodsId);
    // Neither button is offered until the first stock reply tells which one applies.
    offer(m_buy, false);
    offer(m_confirm, false);
    for (Button* button : {m_close, m_confirm, m_buy})
        button->addTouchEventListener(this, &GoodsUseDialog::onButtonClick);
    return m_layout;
}

// Applies the style chosen by the layout's paths: Active goes through the shared setActive helper,
// while Enabled only switches the button's enabled flag.
void GoodsUseDialog::offer(engine::ui::Button* button, bool offered) const {
    switch (m_offerStyle) {
    case GoodsUseLayout::Offer::Active: setActive(button, offered); break;
    case GoodsUseLayout::Offer::Enabled: button->setEnabled(offered); break;
    }
}

void GoodsUseDialog::ask(std::shared_ptr<AppMessage> request) {
    ScreenRequests::ask(this, std::move(request), &GoodsUseDialog::onResponse);
}

void GoodsUseDialog::askStock() { ask(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(m_goodsId)); }

void GoodsUseDialog::askOffer() {
    ask(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{m_goodsId}));
}

// The two replies may arrive in either order, because one sets the count and buttons and the other
// only the price.
void GoodsUseDialog::prepareShow() {
    askStock();
    askOffer();
}

void GoodsUseDialog::showStock(const MemGood& goods) {
    m_goods = goods;
    m_ownCount->setText(std::to_string(goods.count));
    // The text is the localized prefix, the goods name and a fixed amount: goods named Torch end
    // it with "Torch x 1".
    if (m_requirement)
        m_requirement->setText(LocalizationManager::getInstance()->getString("goods_special_txt_use") + goods.name +
                               " x 1");
    // The two conditions are opposites, so exactly one button is offered: a count of 0 gives buy,
    // 2 gives confirm.
    offer(m_buy, goods.count <= 0);
    offer(m_confirm, goods.count > 0);
}

void GoodsUseDialog::onConfirm() {
    // The dialog's own goods, whatever offer was kept (none leaves the offer's id at 0).
    ask(std::make_shared<Protocol::Goods::UseGoodsRequest>(m_goodsId, 0));
}

void GoodsUseDialog::onUsed(AppMessage&) { hideDialog(); }

void GoodsUseDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) hideDialog();
    else if (sender == m_buy) ask(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, kShopBuyType));
    else if (sender == m_confirm) onConfirm();
}

void GoodsUseDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // An error reply leaves the dialog open and unchanged, so the player can press again.
    if (isError || !message) return;
    AppMessage& reply = *message;
    if (auto* stock = dynamic_cast<Protocol::Goods::GetSingleGoodsResponse*>(&reply)) {
        showStock(stock->goods);
    } else if (auto* offers = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(&reply)) {
        // Only an offer for these goods is kept; otherwise the layout's price stays.
        if (offers->goodsList.empty() || !offers->goodsList.front() || offers->goodsList.front()->gid != m_goodsId)
            return;
        // The offer is copied out of the message because a later press on buy needs its id.
        m_offer = *offers->goodsList.front();
        m_price->setText(std::to_string(m_offer.price));
    } else if (dynamic_cast<Protocol::Shop::BuyGoodsResponse*>(&reply)) {
        // The new count comes from a fresh stock request, whose reply replaces buy with confirm
        // once one is owned.
        askStock();
    } else if (dynamic_cast<Protocol::Goods::UseGoodsResponse*>(&reply)) {
        onUsed(reply);
    } else {
        // Replies of any other type are handed on instead of being dropped.
        onOtherReply(reply);
    }
}
