/*
 * Offers two ways to take a building down: one level through a slot request, or all at once with a
 * fire barrel. prepareShow keeps the building's id, fills the texts and asks for the barrel count
 * and the shop offer. The replies meet in onResponse, where the count decides whether use or buy
 * is active. A purchase only asks for the count again, so the switch from buy to use takes the
 * same path as the first display.
 */
#include "View/Dialog/DestroyDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "Core/Layout/UISoundButton.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

namespace {

// The two places of the number label differ only in y, by 8 units; onResponse picks one by whether
// a barrel is owned.
const engine::Point kNumberWithBarrels(-63.f, -48.f);
const engine::Point kNumberWithoutBarrels(-63.f, -40.f);

} // namespace

bool DestroyDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    using engine::ui::Button;
    using engine::ui::Text;
    m_descriptionLabel = widgetAt<Text>(layout, "img_back/lbl_description");
    m_decreaseLabel = widgetAt<Text>(layout, "img_back/img_left/lbl_decrease");
    m_destroyLabel = widgetAt<Text>(layout, "img_back/img_right/lbl_destroy");
    m_timeLabel = widgetAt<Text>(layout, "img_back/img_left/lbl_time");
    m_numberLabel = widgetAt<Text>(layout, "img_back/img_right/lbl_number");
    m_costLabel = widgetAt<Text>(layout, "btn_buy/imageview_cost/lbl_cost");
    m_closeButton = widgetAt<Button>(layout, "img_back/btn_close");
    m_decreaseButton = widgetAt<Button>(layout, "img_back/img_left/btn_decrease");
    m_useButton = widgetAt<Button>(layout, "img_back/img_right/btn_destroy");
    m_buyButton = widgetAt<Button>(layout, "btn_buy");
    // Every widget must be present before init succeeds, because the other methods use these
    // pointers without checking them.
    if (!foundAll("DestroyDialog", kLayoutFile,
                  {m_descriptionLabel, m_decreaseLabel, m_destroyLabel, m_timeLabel, m_numberLabel,
                   m_costLabel, m_closeButton, m_decreaseButton, m_useButton, m_buyButton}))
        return false;
    // The destroy sound is set only if the layout built this button as a UISoundButton; any other
    // button is left as it is.
    if (auto* sound = dynamic_cast<UISoundButton*>(m_useButton)) sound->setClickSound(kDestroySound);
    for (Button* button : {m_closeButton, m_decreaseButton, m_useButton, m_buyButton})
        button->addTouchEventListener(this, &DestroyDialog::onButtonClick);
    // Use and buy both start inactive and stay so until the count reply arrives, since only then
    // is it known which applies.
    setActive(m_useButton, false);
    setActive(m_buyButton, false);
    return true;
}

// Looks the record up afresh at each press instead of keeping a pointer while the dialog is open.
// The result can be null, so callers check it.
MemBuilding* DestroyDialog::getBuilding() const {
    return DataManager::getInstance()->getBuilding(m_buildingId);
}

void DestroyDialog::prepareShow(MemBuilding* building, const std::string&, double seconds) {
    if (!building) return;
    m_buildingId = building->id;
    LocalizationManager* strings = LocalizationManager::getInstance();
    // Adding 0.5 before the conversion rounds to the nearest second: 89.6 becomes 90.1 and then
    // 90.
    m_timeLabel->setText(TimeUtil::getDurationFullStringSeconds(engine::realToIntSaturated<long long>(seconds + 0.5)));
    // Both labels use the same string with a from and a to level: a level 5 building gives 5 and 4
    // here, and 5 and 0 for full destruction.
    m_decreaseLabel->setText(strings->getFormattedString("common_destroy_lbl_level", {building->level, SaturatingMath::subtract32(building->level, 1)}));
    m_destroyLabel->setText(strings->getFormattedString("common_destroy_lbl_level", {building->level, 0}));
    m_decreaseButton->setTitleText(text("common_destroy_btn_decrease"));
    m_useButton->setTitleText(text("common_destroy_btn_use"));
    requestBarrelCount();
    // The listener is registered before the request goes out, so that the reply finds it waiting.
    GameController::getInstance()->addResponseEventListener("Shop", "getShopInfoByGids", this,
                                                            &DestroyDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{kFireBarrelGoodsId}));
}

void DestroyDialog::requestBarrelCount() {
    GameController::getInstance()->addResponseEventListener("Goods", "getSingleGoods", this,
                                                            &DestroyDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Goods::GetSingleGoodsRequest>(kFireBarrelGoodsId));
}

void DestroyDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    // A failed reply changes nothing: the buttons, the price and the dialog stay as they were.
    if (isError || !message) return;
    if (auto* goods = dynamic_cast<Protocol::Goods::GetSingleGoodsResponse*>(message.get())) {
        const int count = goods->goods.count;
        m_numberLabel->setText(
            LocalizationManager::getInstance()->getFormattedString("common_destroy_lbl_number", {count}));
        // Exactly one of the two buttons is active after this: a count of 0 gives buy, 1 or more
        // gives use.
        const bool owned = count >= 1;
        m_numberLabel->setPosition(owned ? kNumberWithBarrels : kNumberWithoutBarrels);
        setActive(m_useButton, owned);
        setActive(m_buyButton, !owned);
    } else if (auto* shop = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        // Only the first entry is looked at. If it is absent or for other goods, m_hasShopInfo
        // keeps its value, and until a matching offer has come a press on buy does nothing.
        if (shop->goodsList.empty() || !shop->goodsList.front() || shop->goodsList.front()->gid != kFireBarrelGoodsId)
            return;
        // Copied by value, so the offer outlives the message that carried it.
        m_shopInfo = *shop->goodsList.front();
        m_hasShopInfo = true;
        m_costLabel->setText(std::to_string(m_shopInfo.price));
    } else if (message->getType() == "Goods" && message->getAction() == "useFireBarrel") {
        hideBuildingFrame();
        hideDialog();
    } else if (message->getType() == "Shop" && message->getAction() == "buyGoods") {
        // The count is asked for again rather than raised here; its reply then swaps buy for use.
        requestBarrelCount();
    }
}

void DestroyDialog::onButtonClick(engine::Ref* sender, TouchEventType event) {
    if (event != TouchEventType::ENDED) return;
    if (sender == m_closeButton) {
        hideDialog();
        return;
    }
    MemBuilding* building = getBuilding();
    if (sender == m_decreaseButton) {
        // The queue check comes first and may end the press by itself. Otherwise the building must
        // still exist and be in state 0, or nothing is sent and the dialog stays open.
        if (openBoostWhenQueuesBusy() || !building || building->state != 0) return;
        sendSlotRequest<Protocol::Building::DestroyRequest>(*building);
        // This way closes the dialog and the frame at once, without waiting for a reply; the
        // barrel way closes them only when its reply arrives.
        hideDialog();
        hideBuildingFrame();
    } else if (sender == m_useButton) {
        if (!building) return;
        GameController::getInstance()->addResponseEventListener("Goods", "useFireBarrel", this,
                                                                &DestroyDialog::onResponse, true, kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Goods::UseFireBarrelRequest>(building->id));
    } else if (sender == m_buyButton) {
        if (!m_hasShopInfo) return;
        GameController::getInstance()->addResponseEventListener("Shop", "buyGoods", this, &DestroyDialog::onResponse,
                                                                true, kReplyTimeoutMillis);
        // The purchase names the shop offer's own id, not the goods id, which is why it needs the
        // stored offer.
        send(std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_shopInfo.id, 1, 1));
    }
}

VH_REGISTER_DIALOG(DestroyDialog, DestroyDialog::kDialogType)
