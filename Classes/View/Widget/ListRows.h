#pragma once
// Brings a reply's row count to a list: rows 0..count−1 refreshed where they exist and appended
// where not, surplus rows removed from the end.

class DynamicAnimateVListView;

namespace ListRows {
void sync(DynamicAnimateVListView* list, int count);
}
