#include "View/Shop/MoneyTwoNormalPurchaseItem.h"

#include "Util/RowBound.h"
#include "View/Shop/MoneyRewardGoodsItem.h"

void MoneyTwoNormalPurchaseItem::fillRewards() {
    // Every extra goods takes the upper slot; the pack kind has at most one.
    const std::size_t shown = RowBound::rowsShown(m_pack.extraGoodsList.size(), "MoneyTwoNormalPurchaseItem");
    auto goods = m_pack.extraGoodsList.begin();
    for (std::size_t i = 0; i < shown; ++i, ++goods)
        if (MoneyRewardGoodsItem* entry = addReward(kSlotHeight)) entry->prepareShow(&*goods, true);
    if (MoneyRewardGoodsItem* gift = addReward(0.f)) gift->showGold(m_pack.unionGiftType);
}
