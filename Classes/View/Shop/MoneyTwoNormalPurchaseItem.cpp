#include "View/Shop/MoneyTwoNormalPurchaseItem.h"

#include "View/Shop/MoneyRewardGoodsItem.h"

void MoneyTwoNormalPurchaseItem::fillRewards() {
    // Every extra goods takes the upper slot; the pack kind has at most one.
    for (const MemGood& goods : m_pack.extraGoodsList)
        if (MoneyRewardGoodsItem* entry = addReward(kSlotHeight)) entry->prepareShow(&goods, true);
    if (MoneyRewardGoodsItem* gift = addReward(0.f)) gift->showGold(m_pack.unionGiftType);
}
