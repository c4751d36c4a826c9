#pragma once
// Opens the multi-buy popup of the shop by type with a copy of an offer.

#include "Model/GoodsRecords.h"

namespace MultiBuyOpener {
void open(const MemShopInfo& offer);
}
