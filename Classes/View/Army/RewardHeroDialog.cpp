#include "View/Army/RewardHeroDialog.h"

#include <set>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/OfficeMessages.h"
#include "Protocol/ShopMessages.h"
#include "View/Army/HeroBufferGoodItem.h"
#include "View/Army/LargessGoodsItem.h"
#include "View/Widget/ListRows.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool RewardHeroDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "btn_close");
    m_shopButton = widgetAt<engine::ui::Button>(layout, "imageview_detail/btn_shop");
    m_gold = widgetAt<engine::ui::Text>(layout, "imageview_detail/imageview_money_count_bg/text_gold_count");
    m_description = widgetAt<engine::ui::Text>(layout, "img_des_back/lbl_des");
    m_barBack = childAt(layout, "imageview_loadingbar_bg");
    m_bar = widgetAt<engine::ui::LoadingBar>(layout, "imageview_loadingbar_bg/loadingbar_exp");
    m_rate = widgetAt<engine::ui::Text>(layout, "imageview_loadingbar_bg/loadingbar_exp/text_exp_rate");
    m_loyaltyLabel = widgetAt<engine::ui::Text>(layout, "lbl_loyalty");
    engine::ui::Widget* holder = childAt(layout, "panel_listview_goods");
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    if (!foundAll("RewardHeroDialog", kLayoutFile,
                  {m_close, m_shopButton, m_gold, m_description, m_barBack, m_bar, m_rate, m_loyaltyLabel, holder,
                   m_list}))
        return false;
    m_barBack->setVisible(false);
    m_loyaltyLabel->setVisible(false);
    m_list->setSize(holder->getSize());
    holder->addChild(m_list);
    m_close->addTouchEventListener(this, &RewardHeroDialog::onButtonClick);
    m_shopButton->addTouchEventListener(this, &RewardHeroDialog::onButtonClick);
    scheduleUpdate();
    return true;
}

void RewardHeroDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, this,
                                                                           &RewardHeroDialog::onTriggerEvent);
}

void RewardHeroDialog::update(float dt) {
    SlideDialog::update(dt);
    const MemUser* user = DataManager::getInstance()->getUser();
    m_gold->setText(std::to_string(user ? user->money : 0));
}

void RewardHeroDialog::prepareShow(int cityId, int heroId, bool bufferMode, int loyalty) {
    const bool modeChanged = !m_prepared || bufferMode != m_bufferMode;
    m_prepared = true;
    m_cityId = cityId;
    m_heroId = heroId;
    m_bufferMode = bufferMode;
    m_loyalty = loyalty;
    if (bufferMode) {
        m_description->setText(text("recruithall_dlg_hero_add_buffer_des"));
        if (modeChanged) {
            m_list->removeAllItems();
            m_list->setItemModel(HeroBufferGoodItem::create());
            m_list->addItemShowEventListener(this, &RewardHeroDialog::onBufferItemShow);
        }
        GameController::getInstance()->addResponseEventListener("Office", "getHeroBufferGoods", this,
                                                                &RewardHeroDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Office::GetHeroBufferGoodsRequest>(cityId, heroId));
        return;
    }
    m_description->setText(text("recruithall_dlg_hero_add_loyalty_des"));
    m_barBack->setVisible(true);
    m_loyaltyLabel->setVisible(true);
    m_rate->setText(std::to_string(loyalty) + "/100");
    m_loyaltyLabel->setText(text("recruithall_hero_info_txt_loyalty") + std::to_string(loyalty));
    m_bar->setPercent(static_cast<float>(loyalty < 0 ? 0 : loyalty > 100 ? 100 : loyalty));
    if (modeChanged) {
        m_list->removeAllItems();
        m_list->setItemModel(LargessGoodsItem::create());
        m_list->addItemShowEventListener(this, &RewardHeroDialog::onItemShow);
    }
    GameController::getInstance()->addResponseEventListener("Office", "getLargessInfo", this,
                                                            &RewardHeroDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Office::GetLargessInfoRequest>(cityId, heroId));
}

bool RewardHeroDialog::isHasShopInfo(int gid) const { return shopInfoOf(gid) != nullptr; }

const MemShopInfo* RewardHeroDialog::shopInfoOf(int gid) const {
    for (const MemShopInfo& entry : m_shop)
        if (entry.gid == gid) return &entry;
    return nullptr;
}

void RewardHeroDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<LargessGoodsItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_offers.size())) return;
    row->prepareShow(m_cityId, m_heroId, &m_offers[index]);
    if (const MemShopInfo* entry = shopInfoOf(m_offers[index].gid)) row->setCorrespondsShopInfo(entry);
}

void RewardHeroDialog::onBufferItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<HeroBufferGoodItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_offers.size())) return;
    row->prepareShow(m_cityId, m_heroId, &m_offers[index]);
    if (const MemShopInfo* entry = shopInfoOf(m_offers[index].gid)) row->setCorrespondsShopInfo(entry);
}

void RewardHeroDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    const std::vector<std::unique_ptr<MemLargessInfo>>* offers = nullptr;
    if (auto* largess = dynamic_cast<Protocol::Office::GetLargessInfoResponse*>(message.get())) {
        offers = &largess->infoList;
    } else if (auto* buffers = dynamic_cast<Protocol::Office::GetHeroBufferGoodsResponse*>(message.get())) {
        offers = &buffers->infoList;
    } else if (auto* shop = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        m_shop.clear();
        for (const auto& entry : shop->goodsList)
            if (entry) m_shop.push_back(*entry);
        for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
        return;
    } else if (message->getAction() == "largessHero" || message->getAction() == "useHeroBufferGoods") {
        hideDialog();
        return;
    } else {
        return;
    }
    m_offers.clear();
    for (const auto& offer : *offers)
        if (offer) m_offers.push_back(*offer);
    ListRows::sync(m_list, static_cast<int>(m_offers.size()));
    // Buffer offers are priced whether owned or not; largess only asks for the unowned.
    std::set<int> gids;
    for (const MemLargessInfo& offer : m_offers)
        if (m_bufferMode || (offer.ownCount < 1 && !isHasShopInfo(offer.gid))) gids.insert(offer.gid);
    if (gids.empty()) return;
    GameController::getInstance()->addResponseEventListener("Shop", "getShopInfoByGids", this,
                                                            &RewardHeroDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(gids));
}

void RewardHeroDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_shopButton) {
        ViewController::getInstance()->openDialog(DialogTypes::kMoneyShop);
    }
}

void RewardHeroDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == GoodsBought) prepareShow(m_cityId, m_heroId, m_bufferMode, m_loyalty);
}

VH_REGISTER_DIALOG(RewardHeroDialog, RewardHeroDialog::kDialogType)
