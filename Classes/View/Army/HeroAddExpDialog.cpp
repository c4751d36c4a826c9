#include "View/Army/HeroAddExpDialog.h"

#include <set>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/RecruitUtil.h"
#include "View/Army/AddExpGoodsItem.h"
#include "View/Widget/ListRows.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool HeroAddExpDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_close = widgetAt<engine::ui::Button>(layout, "btn_close");
    m_shopButton = widgetAt<engine::ui::Button>(layout, "imageview_detail/btn_shop");
    m_gold = widgetAt<engine::ui::Text>(layout, "imageview_detail/imageview_money_count_bg/text_gold_count");
    m_expBar = widgetAt<engine::ui::LoadingBar>(layout, "imageview_loadingbar_bg/loadingbar_exp");
    m_rate = widgetAt<engine::ui::Text>(layout, "imageview_loadingbar_bg/loadingbar_exp/text_exp_rate");
    m_level = widgetAt<engine::ui::Text>(layout, "lbl_level");
    engine::ui::Widget* holder = childAt(layout, "panel_listview_goods");
    AddExpGoodsItem* model = AddExpGoodsItem::create();
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    if (!foundAll("HeroAddExpDialog", kLayoutFile,
                  {m_close, m_shopButton, m_gold, m_expBar, m_rate, m_level, holder, model, m_list}))
        return false;
    m_list->setSize(holder->getSize());
    m_list->setItemModel(model);
    m_list->addItemShowEventListener(this, &HeroAddExpDialog::onItemShow);
    holder->addChild(m_list);
    m_close->addTouchEventListener(this, &HeroAddExpDialog::onButtonClick);
    m_shopButton->addTouchEventListener(this, &HeroAddExpDialog::onButtonClick);
    scheduleUpdate();
    return true;
}

void HeroAddExpDialog::onEnter() {
    SlideDialog::onEnter();
    LogicMessageController* events = GameController::getInstance()->getLogicMessageController();
    for (LogicTriggerEvent event : {GoodsBought, HeroExpAdded})
        events->regTrigger(event, this, &HeroAddExpDialog::onTriggerEvent);
}

void HeroAddExpDialog::update(float dt) {
    SlideDialog::update(dt);
    const MemUser* user = DataManager::getInstance()->getUser();
    m_gold->setText(std::to_string(user ? user->money : 0));
}

void HeroAddExpDialog::prepareShow(int cityId, int heroId, const MemHero& hero) {
    m_hero = hero;
    freshExp(&m_hero);
    m_cityId = cityId;
    m_heroId = heroId;
    requestBooks();
}

void HeroAddExpDialog::prepareShow(int cityId, int heroId, const MemHero* hero) {
    if (hero) prepareShow(cityId, heroId, *hero);
}

void HeroAddExpDialog::requestBooks() {
    GameController::getInstance()->addResponseEventListener("Goods", "getHeroExpGoodsList", this,
                                                            &HeroAddExpDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Goods::GetHeroExpGoodsListRequest>());
}

void HeroAddExpDialog::freshExp(const MemHero* hero) {
    if (!hero) return;
    if (hero != &m_hero) m_hero = *hero;
    // The top level, and a level row that needs nothing, show a full bar.
    const RecruitUtil::ExpProgress progress = RecruitUtil::getExpProgress(m_hero);
    m_expBar->setPercent(static_cast<float>(progress.percent));
    m_rate->setVisible(!progress.top);
    m_rate->setText(progress.top ? "" : std::to_string(progress.gained) + "/" + std::to_string(progress.needed));
    m_level->setText(text("recruithall_hero_item_txt_level") + " " + std::to_string(m_hero.level));
}

bool HeroAddExpDialog::isHasShopInfo(int gid) const {
    for (const MemShopInfo& entry : m_shop)
        if (entry.gid == gid) return true;
    return false;
}

void HeroAddExpDialog::onItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* widget) {
    auto* row = dynamic_cast<AddExpGoodsItem*>(widget);
    if (!row || index < 0 || index >= static_cast<int>(m_books.size())) return;
    const MemGood& book = m_books[index];
    row->prepareShow(m_cityId, m_heroId, &book);
    for (const MemShopInfo& entry : m_shop) {
        if (entry.gid != book.gid) continue;
        row->setCorrespondsShopInfo(&entry);
        break;
    }
}

void HeroAddExpDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    if (auto* books = dynamic_cast<Protocol::Goods::GetHeroExpGoodsListResponse*>(message.get())) {
        m_books.assign(books->goodsList.begin(), books->goodsList.end());
        std::set<int> unpriced;
        for (const MemGood& book : m_books)
            if (book.count < 1 && !isHasShopInfo(book.gid)) unpriced.insert(book.gid);
        ListRows::sync(m_list, static_cast<int>(m_books.size()));
        if (unpriced.empty()) return;
        GameController::getInstance()->addResponseEventListener("Shop", "getShopInfoByGids", this,
                                                                &HeroAddExpDialog::onResponse, true,
                                                                kReplyTimeoutMillis);
        send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(unpriced));
    } else if (auto* shop = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        m_shop.clear();
        for (const auto& entry : shop->goodsList)
            if (entry) m_shop.push_back(*entry);
        for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
    } else if (auto* used = dynamic_cast<Protocol::Goods::UseAddHeroExpBookResponse*>(message.get())) {
        freshExp(&used->hero);
    }
}

void HeroAddExpDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_shopButton) {
        ViewController::getInstance()->openDialog(DialogTypes::kMoneyShop);
    }
}

void HeroAddExpDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == GoodsBought) {
        prepareShow(m_cityId, m_heroId, m_hero);
    } else if (event == HeroExpAdded) {
        requestBooks();
    }
}

VH_REGISTER_DIALOG(HeroAddExpDialog, HeroAddExpDialog::kDialogType)
