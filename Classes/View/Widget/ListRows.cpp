/*
 * Works upwards by index, so appended rows follow the refreshed ones; going from 5 rows to 3
 * removes two.
 */
#include "View/Widget/ListRows.h"

#include "View/Widget/DynamicAnimateVListView.h"

void ListRows::sync(DynamicAnimateVListView* list, int count) {
    if (!list) return;
    for (int i = 0; i < count; ++i) {
        if (i < list->getItemCount()) {
            list->forceRefreshItem(i);
        } else {
            list->pushBackItem();
        }
    }
    while (list->getItemCount() > count) list->removeLastItem();
}
