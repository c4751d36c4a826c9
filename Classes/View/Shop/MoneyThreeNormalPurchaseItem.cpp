#include "View/Shop/MoneyThreeNormalPurchaseItem.h"

#include <iterator>

#include "View/Shop/MoneyRewardGoodsItem.h"

void MoneyThreeNormalPurchaseItem::fillRewards() {
    addGoods(2, 2 * kSlotHeight);
    // A third goods shares the lowest slot with the gift; further goods are not shown.
    if (m_pack.extraGoodsList.size() >= 3) {
        const MemGood& goods = *std::next(m_pack.extraGoodsList.begin(), 2);
        if (MoneyRewardGoodsItem* third = addReward(0.f)) third->prepareShow(&goods, false);
    }
    if (MoneyRewardGoodsItem* gift = addReward(0.f)) gift->showGold(m_pack.unionGiftType);
}
