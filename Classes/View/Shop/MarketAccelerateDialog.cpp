/*
 * Carries one trade through a chain of server replies. prepareShow keeps the trade and asks for
 * the goods, their reply asks for the matching shop offer, and the offer reply builds the list's
 * single row from the stored goods, trade and offer. The row's own use and buy requests are
 * answered here as well: a purchase rebuilds the row, a completed speed-up closes the dialog.
 * onResponse tells the steps apart by the type of the reply, so each step must store its data
 * before it starts the next.
 */
#include "View/Shop/MarketAccelerateDialog.h"

#include <set>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Net/JsonRead.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/MarketMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/StringUtil.h"
#include "View/Shop/MarketAccelerateGoodItem.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/WidgetLookup.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {
const char* const kOwner = "MarketAccelerateDialog";
}

bool MarketAccelerateDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = widgetAt<engine::ui::Button>(root, "btn_close", kOwner);
    m_shop = widgetAt<engine::ui::Button>(root, "imageview_detail/btn_shop", kOwner);
    m_gold = widgetAt<engine::ui::Text>(root, "imageview_detail/imageview_money_count_bg/text_gold_count", kOwner);
    engine::ui::Widget* listPanel = WidgetLookup::childAt(root, "panel_listview_goods", kOwner);
    MarketAccelerateGoodItem* model = MarketAccelerateGoodItem::create();
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    // One check covers every lookup and both created widgets, so the other methods can use m_gold
    // and m_list without testing them again. It has to stay ahead of the first use below.
    if (!m_close || !m_shop || !m_gold || !listPanel || !model || !m_list) return false;
    listPanel->addChild(m_list);
    m_list->setSize(listPanel->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &MarketAccelerateDialog::onItemShow);
    m_close->addTouchEventListener(this, &MarketAccelerateDialog::onButtonClick);
    m_shop->addTouchEventListener(this, &MarketAccelerateDialog::onButtonClick);
    return true;
}

void MarketAccelerateDialog::prepareShowWith(const BundleData& args) {
    const Json::Value& trade = JsonRead::member(args.getValue(), DialogTypes::kMarketAccelerateTradeKey);
    // Returning here leaves the chain unstarted: no request goes out, so no reply comes to build
    // the row.
    if (!trade.isObject()) {
        engine::log("MarketAccelerateDialog: opened without a trade");
        return;
    }
    // A local is enough, because prepareShow copies the trade into m_trade before it returns.
    MemTrade decoded;
    decoded.decode(trade);
    prepareShow(&decoded);
}

void MarketAccelerateDialog::listen(const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, this, &MarketAccelerateDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
}

void MarketAccelerateDialog::showGold() {
    const MemUser* user = DataManager::getInstance()->getUser();
    // Without a user record the label reads 0 rather than keeping the layout's text.
    m_gold->setText(StringUtil::formatIntWithComma(user ? user->money : 0));
}

void MarketAccelerateDialog::prepareShow(const MemTrade* trade) {
    // A null trade keeps the one stored earlier; the gold and the goods request go ahead either
    // way.
    if (trade) m_trade = *trade;
    showGold();
    // The listener is in place before the request leaves, so the reply cannot come ahead of it.
    listen("Goods", "getSingleGoods");
    ServiceHooks::sendRequest(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(kSpeedUpGoodsId));
}

void MarketAccelerateDialog::refresh() {
    // Emptying the list first keeps it at one row however often this runs. onItemShow fills the
    // new row from m_goods, m_trade and m_offer, so these must be current before the call.
    m_list->removeAllItems();
    m_list->pushBackItem();
    showGold();
}

void MarketAccelerateDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<MarketAccelerateGoodItem*>(row);
    if (!item || index != 0) return;
    // The row gets the goods and trade first, then the offer it needs for buying.
    item->prepareShow(&m_goods, &m_trade);
    item->setCorrespondsShopInfo(&m_offer);
}

void MarketAccelerateDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed reply stops the chain where it stands and leaves the dialog open with what it
    // already shows.
    if (isError || !message) return;
    using namespace Protocol;
    AppMessage* reply = message.get();
    if (auto* single = dynamic_cast<Goods::GetSingleGoodsResponse*>(reply)) {
        m_goods = single->goods;
        listen("Shop", "getShopInfoByGids");
        // Asks by the gid the server returned, not by kSpeedUpGoodsId, so that the offer can be
        // matched against m_goods below.
        ServiceHooks::sendRequest(std::make_shared<Shop::GetShopInfoByGidsRequest>(std::set<int>{m_goods.gid}));
    } else if (auto* offers = dynamic_cast<Shop::GetShopInfoByGidsResponse*>(reply)) {
        // Just the first offer counts, and its gid must equal that of the goods, so an offer for
        // other goods is never stored.
        const MemShopInfo* first = offers->goodsList.empty() ? nullptr : offers->goodsList.front().get();
        if (!first || first->gid != m_goods.gid) return;
        m_offer = *first;
        refresh();
    } else if (auto* bought = dynamic_cast<Shop::BuyGoodsResponse*>(reply)) {
        // The purchase reply brings the new goods record. The offer stays as fetched before, so no
        // second shop request is needed.
        m_goods = bought->goods;
        refresh();
    } else if (dynamic_cast<Market::AccelerateSellRespons*>(reply)) {
        hideDialog();
    }
}

void MarketAccelerateDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) hideDialog();
    else if (sender == m_shop) {
        if (MoneyShopDialog* shop = MoneyShopDialog::create()) ViewController::getInstance()->showDialog(shop);
    }
}

VH_REGISTER_DIALOG(MarketAccelerateDialog, MarketAccelerateDialog::kDialogType)
