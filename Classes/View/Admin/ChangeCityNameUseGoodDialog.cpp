/*
 * Runs the rename that costs one goods item. Showing the dialog asks the server for the owned
 * count and for the shop's offer; the replies come back through onResponse, which fills the labels
 * and decides whether buying or confirming is possible. A purchase does not touch the count
 * locally: its reply sets off a new count request, so the buttons follow the server's number.
 * Clicks and replies that concern neither the goods nor the shop are passed on to the base dialog.
 */
#include "View/Admin/ChangeCityNameUseGoodDialog.h"

#include <set>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

// The callers register here before they send, and the replies share one handler that tells them
// apart by message class.
void listen(ChangeCityNameUseGoodDialog* dialog, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, dialog,
                                                            &ChangeCityNameUseGoodDialog::onResponse, true,
                                                            kReplyTimeoutMillis);
}

} // namespace

bool ChangeCityNameUseGoodDialog::init() {
    // Must come first, because it also finds the shared widgets, among them m_confirm, which is
    // used further down.
    engine::ui::Widget* layout =
        initLayout(SlideFromBottom, kDefaultDuration,
                   {"panel_header/btn_close", "btn_confirm", "panel_input/btn_clear", "text_notification",
                    "panel_input/panel_content", EditTextIMEOptionDefault, 20});
    if (!layout) return false;
    using engine::ui::Text;
    auto* title = widgetAt<Text>(layout, "label_change_username");
    auto* message = widgetAt<Text>(layout, "label_message");
    m_icon = widgetAt<engine::ui::ImageView>(layout, "imageview_content_bg/imageview_goods_icon");
    m_ownCount = widgetAt<Text>(layout, "imageview_content_bg/imageview_own_bg/text_own_count");
    m_requirement = widgetAt<Text>(layout, "imageview_content_bg/text_requirement");
    m_buy = widgetAt<engine::ui::Button>(layout, "btn_buy");
    m_price = widgetAt<Text>(layout, "btn_buy/imageview_cost/lbl_cost");
    // The lookups above are tested together here, before the first of them is dereferenced; later
    // methods rely on that and do not check again.
    if (!foundAll("ChangeCityNameUseGoodDialog", kLayoutFile,
                  {title, message, m_icon, m_ownCount, m_requirement, m_buy, m_price}))
        return false;
    title->setText(text("goods_special_changename_city_txt_title"));
    message->setText(text("goods_special_changename_city_txt_condition"));
    // Both buttons start inactive, since which of them applies is known only once the owned count
    // arrives.
    setActive(m_buy, false);
    setActive(m_confirm, false);
    m_buy->addTouchEventListener(this, &ChangeCityNameUseGoodDialog::onButtonClick);
    return true;
}

void ChangeCityNameUseGoodDialog::prepareShow(const std::string& name, CityInfoPanel* panel) {
    ChangeCityNameDialog::prepareShow(name, panel);
    GoodsUtil::loadGoodsIcon(m_icon, kRenameGoodsId);
    requestGoods();
    listen(this, "Shop", "getShopInfoByGids");
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{kRenameGoodsId}));
}

void ChangeCityNameUseGoodDialog::requestGoods() {
    listen(this, "Goods", "getSingleGoods");
    send(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(kRenameGoodsId));
}

void ChangeCityNameUseGoodDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (sender == m_buy) {
        if (type != engine::ui::TouchEventType::ENDED) return;
        listen(this, "Shop", "buyGoods");
        // The purchase names the id of the shop's offer, not kRenameGoodsId.
        send(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, 1));
        return;
    }
    ChangeCityNameDialog::onButtonClick(sender, type);
}

void ChangeCityNameUseGoodDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed or empty reply leaves labels and buttons as they were.
    if (isError || !message) return;
    AppMessage* reply = message.get();
    if (auto* single = dynamic_cast<Protocol::Goods::GetSingleGoodsResponse*>(reply)) {
        const MemGood& goods = single->goods;
        m_requirement->setText(text("goods_special_txt_use") + goods.name + " x 1");
        m_ownCount->setText(std::to_string(goods.count));
        // A count of 0 activates buying and blocks confirming; a count of 2 does the reverse.
        const bool owned = goods.count != 0;
        setActive(m_buy, !owned);
        setActive(m_confirm, owned);
        // Usable only once the name check allows it.
        if (owned) setLit(m_confirm, false);
    } else if (auto* offers = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(reply)) {
        // The offer is taken only if the first entry exists, is not null and is for the rename
        // goods; otherwise the former offer and price stay.
        if (offers->goodsList.empty() || !offers->goodsList.front() ||
            offers->goodsList.front()->gid != kRenameGoodsId)
            return;
        m_offer = *offers->goodsList.front();
        m_price->setText(std::to_string(m_offer.price));
    } else if (dynamic_cast<Protocol::Shop::BuyGoodsResponse*>(reply)) {
        requestGoods();
    } else {
        ChangeCityNameDialog::onResponse(isError, message);
    }
}

// kDialogType is inherited, so this dialog has the same type number as the first-rename dialog.
VH_REGISTER_SHARED_DIALOG(ChangeCityNameUseGoodDialog, ChangeCityNameUseGoodDialog::kDialogType)
