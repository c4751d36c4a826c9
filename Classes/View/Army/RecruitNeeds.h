#pragma once
// The two conditions of hiring a hero, a free hero slot and the price, as a requirement panel.

namespace engine::ui {
class Widget;
}

class THNeedPanel;

namespace RecruitNeeds {

// A panel with the hiring column titles, as tall as the holder, added to it at (0, 0); scaled
// to the holder's width when fitWidth. Null when it cannot be made.
THNeedPanel* addPanel(engine::ui::Widget* holder, bool fitWidth);
// The slot row: "recruithall_slot", needs 1, met while a slot is free (a building need).
void addSlotRow(THNeedPanel* panel, int freeSlots);
// A price row of that need kind with the amounts.
void addPriceRow(THNeedPanel* panel, const char* nameKey, int need, int own, int type);

} // namespace RecruitNeeds
