#pragma once
// The goods lists of the speed-up and production boost dialogs: rows reconciled in place with
// a new reply, and a row filled from an item and the first shop offer of its goods.

#include <memory>
#include <vector>

#include "Model/GoodsRecords.h"
#include "View/Dialog/GoodsBoostRow.h"

namespace GoodsBoostLists {

// Existing rows refreshed, missing ones appended, surplus ones removed from the end.
template <class List> void reconcileRows(List* list, int count) {
    for (int i = 0; i < count; ++i) {
        if (i < list->getItemCount()) list->forceRefreshItem(i);
        else list->pushBackItem();
    }
    while (list->getItemCount() > count) list->removeLastItem();
}

template <class List> void refreshAllRows(List* list) {
    for (int i = 0; i < list->getItemCount(); ++i) list->forceRefreshItem(i);
}

template <class Record> std::vector<Record> copyOf(const std::vector<std::unique_ptr<Record>>& list) {
    std::vector<Record> out;
    for (const auto& record : list)
        if (record) out.push_back(*record);
    return out;
}

// Row index shows item index, with the first offer of its goods id (none: no offer).
void showRow(engine::ui::Widget* widget, int index, const std::vector<MemGood>& goods,
             const std::vector<MemShopInfo>& offers);

} // namespace GoodsBoostLists
