/*
 * Supplies the parts of a gold pack row that differ for featured packs: pictures, reward list,
 * starting time and what happens at zero. fillRewards picks the look by the pack's UI type and
 * decides between a full list and a shortened one whose remainder opens in a popup. The countdown
 * runs to the pack's expiry when it has one and otherwise follows the base row. At zero the row
 * asks the gold shop to remove the pack, guarded so that it does so once.
 */
#include "View/Shop/MoneyHighPurchaseItem.h"

#include <cmath>
#include <string>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Shop/GetGoodsDialog.h"
#include "View/Shop/MoneyRewardGoodsItem.h"
#include "View/Shop/MoneyShopDialog.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "MoneyHighPurchaseItem";
const std::string kShopImages = "TarnholtUI/shop_ui/";

struct TypeLook {
    int uiType;
    const char* topBar;
    const char* mainBottom;
    const char* backTop;
    const char* backBottom;
    const char* backMiddle;
    bool bestValue;
};

// Entries are found by uiType, not by position. Types 2 and 3 share everything but the bottom
// picture, and just type 1 carries the best-value mark.
const TypeLook kLooks[] = {
    {1, "main_shop_ui_high_common.png", "main_shop_ui_bottom_common.png", "main_shop_ui_high_common_back_top.jpg",
     "main_shop_ui_high_common_back_bottom.jpg", "main_shop_ui_high_common_back_middle.jpg", true},
    {2, "main_shop_ui_high.png", "main_shop_ui_bottom_build.png", "main_shop_ui_high_back_top.jpg",
     "main_shop_ui_high_back_bottom.jpg", "main_shop_ui_high_back_middle.jpg", false},
    {3, "main_shop_ui_high.png", "main_shop_ui_bottom_war.png", "main_shop_ui_high_back_top.jpg",
     "main_shop_ui_high_back_bottom.jpg", "main_shop_ui_high_back_middle.jpg", false},
};

} // namespace

bool MoneyHighPurchaseItem::init() {
    if (!initItem(kLayoutFile, kOwner,
                  {"img_gold_type", "img_top_redbar/lbl_name", "img_gold_type/lbl_description",
                   "img_top_redbar/pnl_time_back/lbl_time"}))
        return false;
    m_topBar = widgetAt<engine::ui::ImageView>(this, "img_top_redbar", kOwner);
    m_mainBottom = widgetAt<engine::ui::ImageView>(this, "img_main_bottom", kOwner);
    m_backTop = widgetAt<engine::ui::ImageView>(this, "pnl_back/img_back_top", kOwner);
    m_backBottom = widgetAt<engine::ui::ImageView>(this, "pnl_back/img_back_bottom", kOwner);
    m_bestValue = widgetAt<engine::ui::ImageView>(this, "img_best_value", kOwner);
    // Every picture is checked during init, because refreshUIByType loads textures into them
    // without testing.
    if (!m_topBar || !m_mainBottom || !m_backTop || !m_backBottom || !m_bestValue ||
        !WidgetLookup::childAt(this, "img_top_redbar/pnl_time_back", kOwner))
        return false;
    // The layout counts these pictures from 1, so index 0 is img_back_1 and index 6 is img_back_7.
    for (int i = 0; i < kBackMiddleCount; ++i) {
        m_backMiddle[i] =
            widgetAt<engine::ui::ImageView>(this, "pnl_back/img_back_" + std::to_string(i + 1), kOwner);
        if (!m_backMiddle[i]) return false;
    }
    return true;
}

void MoneyHighPurchaseItem::refreshUIByType(int uiType) {
    for (const TypeLook& look : kLooks) {
        if (look.uiType != uiType) continue;
        m_topBar->loadTexture(kShopImages + look.topBar);
        m_mainBottom->loadTexture(kShopImages + look.mainBottom);
        m_backTop->loadTexture(kShopImages + look.backTop);
        m_backBottom->loadTexture(kShopImages + look.backBottom);
        for (engine::ui::ImageView* middle : m_backMiddle) middle->loadTexture(kShopImages + look.backMiddle);
        m_bestValue->setEnabled(look.bestValue);
        return;
    }
}

int MoneyHighPurchaseItem::initialRemaining(long long nowSeconds) const {
    // An expiry of 1000 at time 940 leaves 60 seconds. The difference is taken in 64 bits and only
    // then brought to int, the type of the countdown.
    if (m_pack.expireTime > 0) return SaturatingMath::to32(SaturatingMath::subtract(m_pack.expireTime, nowSeconds));
    return MoneyPurchaseItem::initialRemaining(nowSeconds);
}

void MoneyHighPurchaseItem::fillRewards() {
    refreshUIByType(m_pack.uiType);
    const std::size_t goods = m_pack.extraGoodsList.size();
    // Slots are filled from the top down: with six slots shown, the list starts at 6 ×
    // kSlotHeight, and the place below the sixth goods is 0.
    const float top = kShownGoods * kSlotHeight;
    // Up to six goods are all shown, and the union gift takes the slot after the last one, which
    // addGoods returns.
    if (goods <= static_cast<std::size_t>(kShownGoods)) {
        const float next = addGoods(goods, top);
        if (MoneyRewardGoodsItem* gift = addReward(next)) gift->showGold(m_pack.unionGiftType);
        return;
    }
    // With seven goods or more the panel becomes tappable, as some of the rewards are out of
    // sight.
    m_rewardPanel->setTouchEnabled(true);
    m_rewardPanel->addTouchEventListener(this, &MoneyPurchaseItem::onButtonClick);
    addGoods(kShownGoods, top);
    // Position 0 is the slot under the six goods. The "more" entry takes the place of the union
    // gift, which the popup shows instead.
    if (MoneyRewardGoodsItem* more = addReward(0.f)) more->showMore();
}

void MoneyHighPurchaseItem::onCountdownEnd() {
    // The display is set to zero ahead of all the checks, so it reads zero even when no reload
    // follows.
    m_time->setText(TimeUtil::formatTimeSecondsToHMS(0));
    m_remaining = 0;
    if (m_askedReload) return;
    const bool expires = m_pack.expireTime > 0;
    // A pack with neither expiry nor cycle has nothing to reload for.
    if (!expires && m_pack.countdownTime <= 0) return;
    auto* shop = ViewController::getInstance()->getDialogOf<MoneyShopDialog>(MoneyShopDialog::kDialogType);
    // Leaving before m_askedReload is set keeps the row's one request unspent while the shop is
    // not open.
    if (!shop) return;
    const double now = GameController::getInstance()->getCurrentTimeSeconds();
    // The count can reach zero a moment before the real expiry: at 999.4 with an expiry of 1000
    // the row returns and may still ask later.
    if (expires && now < m_pack.expireTime) return;
    // An expired pack the server still lists reloads the shop once, not with every new row.
    if (expires && !shop->firstReloadForExpiry(m_pack.id, m_pack.expireTime)) return;
    // Set before the removal, which takes this pack's item out of the shop, so that no member has
    // to be touched afterwards.
    m_askedReload = true;
    shop->removeItemAtId(m_pack.id);
}

void MoneyHighPurchaseItem::onRewardPanelTap() {
    GetGoodsDialog* popup = GetGoodsDialog::create();
    if (!popup) return;
    // The popup gets the whole list, including the six goods already in the row, together with the
    // union gift that the shortened row leaves out.
    popup->prepareShowShop(m_pack.extraGoodsList, m_pack.unionGiftType);
    popup->setTitle(LocalizationManager::getInstance()->getString("shop_ui_extra_reward"));
    ViewController::getInstance()->showDialog(popup);
}
