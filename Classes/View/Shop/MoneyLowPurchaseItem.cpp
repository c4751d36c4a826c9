/*
 * Fills the small row's reward column with just the union gift.
 */
#include "View/Shop/MoneyLowPurchaseItem.h"

#include "View/Shop/MoneyRewardGoodsItem.h"

void MoneyLowPurchaseItem::fillRewards() {
    if (MoneyRewardGoodsItem* gift = addReward(0.f)) gift->showGold(m_pack.unionGiftType);
}
