/*
 * Lists the goods that speed up one resource's production and closes once one is used. prepareShow
 * turns the resource into a speed type and asks for the goods; the reply fills the rows and
 * requests shop offers for those not owned, and the offers then redraw the rows. A purchase event
 * starts the same round again with the stored speed type.
 */
#include "View/Admin/ResourceBoostDialog.h"

#include <set>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/ServiceHooks.h"
#include "View/Admin/GoodsBoostLists.h"
#include "View/Admin/ResourceBoostItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

const char* const kOwner = "ResourceBoostDialog";

// Called before each send, so that the reply finds onResponse already registered for its action.
void listen(ResourceBoostDialog* dialog, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, dialog, &ResourceBoostDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
}

} // namespace

bool ResourceBoostDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "btn_close");
    m_shop = widgetAt<engine::ui::Button>(layout, "imageview_detail/btn_shop");
    m_gold = widgetAt<engine::ui::Text>(layout, "imageview_detail/imageview_money_count_bg/text_gold_count");
    engine::ui::Widget* listPanel = childAt(layout, "panel_listview_goods");
    ResourceBoostItem* model = ResourceBoostItem::create();
    m_list = DynamicAnimateVListView::createWithConfig(0.f, 0.f, 0.f, DAVListStickTop);
    // Has to come before the widgets are used below, since a layout lacking one of them would
    // otherwise lead to a null pointer.
    if (!foundAll(kOwner, kLayoutFile, {m_close, m_shop, m_gold, listPanel, model, m_list})) return false;
    listPanel->addChild(m_list);
    m_list->setSize(listPanel->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &ResourceBoostDialog::onItemShow);
    m_close->addTouchEventListener(this, &ResourceBoostDialog::onButtonClick);
    m_shop->addTouchEventListener(this, &ResourceBoostDialog::onButtonClick);
    scheduleUpdate();
    return true;
}

void ResourceBoostDialog::onEnter() {
    SlideDialog::onEnter();
    // Registered on every entry, because the base class drops subscriptions when the dialog
    // leaves.
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, this,
                                                                           &ResourceBoostDialog::onTriggerEvent);
}

void ResourceBoostDialog::update(float) {
    const MemUser* user = DataManager::getInstance()->getUser();
    // Without a user record 0 is shown.
    m_gold->setText(std::to_string(user ? user->money : 0));
}

// The server's speed types are numbered differently from ResourceType: gold gives 5, wood 1, rock
// 2 and iron 3. Any type not listed gives 0.
int ResourceBoostDialog::speedTypeOf(int type) {
    switch (type) {
    case ResourceTypeGold: return 5;
    case ResourceTypeWood: return 1;
    case ResourceTypeRock: return 2;
    case ResourceTypeIron: return 3;
    default: return 0;
    }
}

void ResourceBoostDialog::prepareShow(ResourceType type) {
    m_speedType = speedTypeOf(type);
    requestGoods();
}

// Relies on m_speedType, so prepareShow has to set it before the first call.
void ResourceBoostDialog::requestGoods() {
    listen(this, "Goods", "getProductSpeedGoods");
    send(std::make_shared<Protocol::Goods::GetProductSpeedGoodsRequest>(m_speedType));
}

// Tells the replies apart by their class; an error or an empty message leaves the list as it was.
void ResourceBoostDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    using namespace Protocol;
    AppMessage* reply = message.get();
    if (auto* list = dynamic_cast<Goods::GetProductSpeedGoodsResponse*>(reply)) {
        // Copied because the records belong to the reply, while the rows read m_goods later.
        m_goods = GoodsBoostLists::copyOf(list->goodsList);
        GoodsBoostLists::reconcileRows(m_list, static_cast<int>(m_goods.size()));
        // Offers only for what the player does not own.
        std::set<int> unowned;
        for (const MemGood& goods : m_goods)
            if (goods.count <= 0) unowned.insert(goods.gid);
        // With everything owned there is no price to fetch, and m_offers stays as it was.
        if (unowned.empty()) return;
        listen(this, "Shop", "getShopInfoByGids");
        send(std::make_shared<Shop::GetShopInfoByGidsRequest>(unowned));
    } else if (auto* offers = dynamic_cast<Shop::GetShopInfoByGidsResponse*>(reply)) {
        m_offers = GoodsBoostLists::copyOf(offers->goodsList);
        // The rows were shown before the prices came, so they are drawn again.
        GoodsBoostLists::refreshAllRows(m_list);
    } else if (dynamic_cast<Goods::UseGoodsResponse*>(reply)) {
        // One successful use ends the dialog, so no count is lowered here.
        hideDialog();
    }
    // A purchase comes back through event 42.
}

void ResourceBoostDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    GoodsBoostLists::showRow(row, index, m_goods, m_offers);
}

void ResourceBoostDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    // The whole list is fetched again instead of adding to one count, which also renews the set of
    // unowned goods.
    if (event == GoodsBought) requestGoods();
}

void ResourceBoostDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Acts only when the touch ends, so one tap does not trigger twice.
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) hideDialog();
    else if (sender == m_shop) ViewController::getInstance()->openDialog(DialogTypes::kMoneyShop);
}

VH_REGISTER_DIALOG(ResourceBoostDialog, ResourceBoostDialog::kDialogType)
