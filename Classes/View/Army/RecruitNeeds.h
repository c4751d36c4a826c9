#pragma once
// The two conditions of hiring a hero, a free hero slot and the price, as a requirement panel.

#include "Model/RecordCommaText.h"

namespace engine::ui {
class Widget;
}

class THNeedPanel;
struct MemSummonHeroCondition;

namespace RecruitNeeds {

// A panel with the hiring column titles, as tall as the holder, added to it at (0, 0); scaled
// to the holder's width when fitWidth. Null when it cannot be made.
THNeedPanel* addPanel(engine::ui::Widget* holder, bool fitWidth);
// The same with these column titles.
THNeedPanel* addPanel(engine::ui::Widget* holder, bool fitWidth, const char* nameKey, const char* needKey);
// The slot row: "recruithall_slot", needs 1, met while a slot is free (a building need).
void addSlotRow(THNeedPanel* panel, int freeSlots);
// A price row of that need kind with the amounts.
void addPriceRow(THNeedPanel* panel, const char* nameKey, int need, int own, int type);

// The owned count of the goods in the map; 0 when it has no entry.
int ownedCount(int gid, const RecordCommaText::IntHashMap& owned);
// What winning over or calling back a hero needs: the slot row first (made once, refreshed on a
// later reply), then gold, each treasure and the nobility rank from row 1 on.
void showCondition(THNeedPanel* panel, const MemSummonHeroCondition& condition, int freeSlots);

} // namespace RecruitNeeds
