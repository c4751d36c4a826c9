/*
 * Runs one row for a usable item: it shows the owned count, offers either use or purchase, and
 * keeps the count current. prepareShow binds the goods and asks for their shop offer; a button
 * sends a request, and onResponse applies the reply and shows the row again. Purchases also arrive
 * as a trigger event, which is where the bought number is added. The row writes into the caller's
 * MemGood, so that object must outlive the binding.
 */
#include "View/Widget/BufferGoodRow.h"

#include <string>

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Net/JsonRead.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "Service/ServiceHooks.h"
#include "Util/SaturatingMath.h"
#include "View/Widget/GoodsFace.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "BufferGoodRow";
constexpr int64_t kReplyTimeoutMillis = 20000;

// Changes all three flags together, so a hidden button takes no touches either.
void light(engine::ui::Widget* button, bool on) {
    button->setEnabled(on);
    button->setVisible(on);
    button->setTouchEnabled(on);
}
} // namespace

bool BufferGoodRow::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    using WidgetLookup::widgetAt;
    m_name = widgetAt<engine::ui::Text>(this, "lbl_name", kOwner);
    m_intro = widgetAt<engine::ui::Text>(this, "lbl_intro", kOwner);
    m_own = widgetAt<engine::ui::Text>(this, "lbl_own", kOwner);
    m_use = widgetAt<engine::ui::Button>(this, "btn_use", kOwner);
    m_buy = widgetAt<engine::ui::Button>(this, "btn_buy", kOwner);
    m_gold = widgetAt<engine::ui::Text>(this, "btn_buy/img_gold_back/lbl_gold", kOwner);
    m_icon = widgetAt<engine::ui::ImageView>(this, "img_icon", kOwner);
    if (!m_name || !m_intro || !m_own || !m_use || !m_buy || !m_gold || !m_icon ||
        !WidgetLookup::childAt(this, "lbl_own_title", kOwner))
        return false;
    // The row itself listens too, so a tap beside the buttons opens the description.
    setTouchEnabled(true);
    addTouchEventListener(this, &BufferGoodRow::onButtonClick);
    m_use->addTouchEventListener(this, &BufferGoodRow::onButtonClick);
    m_buy->addTouchEventListener(this, &BufferGoodRow::onButtonClick);
    return true;
}

void BufferGoodRow::onEnter() {
    Layout::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, this,
                                                                           &BufferGoodRow::onTriggerEvent);
}

void BufferGoodRow::onExit() {
    // Asks whether the controller still exists first, so that leaving the scene during shutdown
    // does not call on one that is gone. Dropping both kinds of listener keeps late events and
    // replies from reaching a row that has left.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
    Layout::onExit();
}

// The listener is added before the request is sent, so the reply cannot be missed. type and action
// name the reply to wait for and must fit the message given.
void BufferGoodRow::request(std::shared_ptr<AppMessage> message, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, this, &BufferGoodRow::onResponse, true,
                                                            kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::move(message));
}

// One button is lit at a time: a count of 0 shows buy, 1 or more shows use.
void BufferGoodRow::showCount() {
    m_own->setText(std::to_string(m_goods->count));
    light(m_use, m_goods->count >= 1);
    light(m_buy, m_goods->count < 1);
}

// Null unbinds the row: the old texts stay, but the handlers then return early.
void BufferGoodRow::prepareShow(MemGood* goods) {
    m_goods = goods;
    if (!m_goods) return;
    m_name->setText(goods->name);
    m_intro->setText(goods->description);
    GoodsUtil::loadGoodsIcon(m_icon, goods->gid);
    showCount();
    // The offer is dropped until the new reply arrives, so a row bound to other goods cannot buy
    // with the previous offer's id.
    m_offer.id = 0;
    m_offer.price = 0;
    request(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{goods->gid}), "Shop",
            "getShopInfoByGids");
}

void BufferGoodRow::refreshPrice() { m_gold->setText(std::to_string(m_offer.price)); }

void BufferGoodRow::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message || !m_goods) return;
    if (auto* offers = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        // With no offer in the reply the id stays 0, which blocks buying, and the price reads 0.
        if (!offers->goodsList.empty() && offers->goodsList.front()) m_offer = *offers->goodsList.front();
        refreshPrice();
    } else if (auto* bought = dynamic_cast<Protocol::Shop::BuyGoodsResponse*>(message.get())) {
        // The reply's count is the number bought, already added on event 42.
        const int owned = m_goods->count;
        *m_goods = bought->goods;
        // Puts back the count saved above, since the assignment replaced the whole record. With 0
        // owned and 1 bought, the event has made it 1 and it stays 1 instead of counting twice.
        m_goods->count = owned;
        prepareShow(m_goods);
        onGoodsBought(*m_goods);
    } else if (auto* used = dynamic_cast<Protocol::Goods::UseGoodsResponse*>(message.get())) {
        // A use reply for other goods is ignored, so this row's count drops only for its own item.
        if (used->goods.gid != m_goods->gid) return;
        m_goods->count = SaturatingMath::subtract32(m_goods->count, 1);
        prepareShow(m_goods);
        // The end time is read from the "endtime" member of "goods" in the reply's data and handed
        // to the hook after the row has been redrawn.
        onGoodsUsed(used->goods, JsonRead::toInt64(JsonRead::member(JsonRead::member(used->data, "goods"), "endtime")));
    }
}

void BufferGoodRow::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != GoodsBought || !m_goods) return;
    const MemGood* bought = args.getPointer<MemGood>(0);
    // Compared by gid and not by pointer, as the event may carry another object for the same
    // goods.
    if (!bought || bought->gid != m_goods->gid) return;
    // The event's count is the number bought.
    m_goods->count = SaturatingMath::add32(m_goods->count, bought->count);
    showCount();
}

// Does nothing until goods are bound. For a purchase buyOtherwise is asked first; if it returns
// true, no shop request is sent. Otherwise one piece is bought with the current offer.
void BufferGoodRow::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || !m_goods) return;
    if (sender == m_use) {
        request(std::make_shared<Protocol::Goods::UseGoodsRequest>(m_goods->gid, 0), "Goods", "useGoods");
    } else if (sender == m_buy) {
        // Without an offer there is nothing the server could sell.
        if (!buyOtherwise() && m_offer.id > 0)
            request(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1), "Shop", "buyGoods");
    } else {
        // Any other sender is the row itself. The description opens from the icon's position in
        // world coordinates.
        GoodsFace::Description description;
        description.name = m_goods->name;
        description.description = m_goods->description;
        description.extra = m_goods->special;
        description.ownCount = m_goods->count;
        description.goodsId = m_goods->gid;
        description.kind = 0;
        description.origin = m_icon->getWorldPosition();
        GoodsFace::descriptionOpener(description);
    }
}
