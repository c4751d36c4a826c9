/*
 * Fills one list row from the item at its index and the matching shop offer.
 */
#include "View/Admin/GoodsBoostLists.h"

namespace GoodsBoostLists {

void showRow(engine::ui::Widget* widget, int index, const std::vector<MemGood>& goods,
             const std::vector<MemShopInfo>& offers) {
    auto* row = dynamic_cast<GoodsBoostRow*>(widget);
    // Another widget type or an index outside the goods leaves the row untouched.
    if (!row || index < 0 || index >= static_cast<int>(goods.size())) return;
    const MemGood& item = goods[static_cast<std::size_t>(index)];
    row->prepareShow(&item);
    for (const MemShopInfo& offer : offers) {
        if (offer.gid != item.gid) continue;
        row->setCorrespondsShopInfo(&offer);
        break;
    }
}

} // namespace GoodsBoostLists
