/*
 * Carries the common part of dialogs that list goods with shop prices. A derived dialog calls
 * initFrame, looks up its own widgets in the returned layout, and passes them to finishFrame. Once
 * its goods are known it calls requestShopInfo, and its onResponse offers incoming messages to
 * takeShopInfo, which refreshes the rows.
 */
#include "View/Army/HeroGoodsDialog.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/ShopMessages.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

// A returned layout does not mean that the shared widgets were found; they may still be null until
// finishFrame has checked them.
engine::ui::Widget* HeroGoodsDialog::initFrame(const char* layoutFile) {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return nullptr;
    engine::ui::Widget* layout = addLayout(this, layoutFile);
    if (!layout) return nullptr;
    m_close = widgetAt<engine::ui::Button>(layout, "btn_close");
    m_shopButton = widgetAt<engine::ui::Button>(layout, "imageview_detail/btn_shop");
    m_gold = widgetAt<engine::ui::Text>(layout, "imageview_detail/imageview_money_count_bg/text_gold_count");
    m_rate = widgetAt<engine::ui::Text>(layout, "imageview_loadingbar_bg/loadingbar_exp/text_exp_rate");
    m_holder = childAt(layout, "panel_listview_goods");
    m_list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    return layout;
}

bool HeroGoodsDialog::finishFrame(const char* owner, const char* layoutFile, std::initializer_list<const void*> own) {
    if (!foundAll(owner, layoutFile, {m_close, m_shopButton, m_gold, m_rate, m_holder, m_list}) ||
        !foundAll(owner, layoutFile, own))
        return false;
    m_list->setSize(m_holder->getSize());
    m_holder->addChild(m_list);
    m_close->addTouchEventListener(this, &HeroGoodsDialog::onButtonClick);
    m_shopButton->addTouchEventListener(this, &HeroGoodsDialog::onButtonClick);
    // Updates are scheduled only after the checks, since update writes to m_gold without testing
    // it.
    scheduleUpdate();
    return true;
}

void HeroGoodsDialog::update(float dt) {
    SlideDialog::update(dt);
    // The gold is read again on each update, so a change shows up without a message. With no user
    // it reads 0.
    const MemUser* user = DataManager::getInstance()->getUser();
    m_gold->setText(std::to_string(user ? user->money : 0));
}

// The result points into m_shop, so it must not be kept past the next takeShopInfo, which clears
// that vector.
const MemShopInfo* HeroGoodsDialog::shopInfoOf(int gid) const {
    auto found = m_shopByGid.find(gid);
    return found == m_shopByGid.end() ? nullptr : &m_shop[found->second];
}

bool HeroGoodsDialog::isHasShopInfo(int gid) const { return shopInfoOf(gid) != nullptr; }

void HeroGoodsDialog::requestShopInfo(const std::set<int>& gids) {
    if (gids.empty()) return;
    GameController::getInstance()->addResponseEventListener("Shop", "getShopInfoByGids", this,
                                                            &HeroGoodsDialog::onResponse, true, kReplyTimeoutMillis);
    send(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(gids));
}

bool HeroGoodsDialog::takeShopInfo(AppMessage* message) {
    auto* shop = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message);
    if (!shop) return false;
    // A new reply replaces the earlier offers instead of adding to them.
    m_shop.clear();
    m_shopByGid.clear();
    for (const auto& entry : shop->goodsList) {
        if (!entry) continue;
        // The size before push_back is the index the entry is about to get, and emplace keeps the
        // first index of a repeated gid. Gids 7, 9, 7 give 7 at 0 and 9 at 1; the third is stored
        // at 2 but not indexed.
        m_shopByGid.emplace(entry->gid, m_shop.size());
        m_shop.push_back(*entry);
    }
    // Rows may have been filled before the prices came, so they are refreshed once both containers
    // are complete.
    for (int i = 0; i < m_list->getItemCount(); ++i) m_list->forceRefreshItem(i);
    return true;
}

void HeroGoodsDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_shopButton) {
        ViewController::getInstance()->openDialog(DialogTypes::kMoneyShop);
    }
}
