/*
 * Builds the requirement panel that sets what is needed against what the player has. Callers
 * either make a panel with addPanel and append rows themselves, or hand a whole condition to
 * showCondition. The latter keeps the slot row at index 0 and lets everything else follow from row
 * 1, so that order must hold. The row functions do nothing when given a null panel.
 */
#include "View/Army/RecruitNeeds.h"

#include <string>

#include "Model/MemSummonHeroCondition.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/THNeedPanel.h"

namespace RecruitNeeds {

namespace {
constexpr int kBuildingNeedType = 6;

constexpr int kTreasureNeedType = -1;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// Shared by the first creation and later updates of the slot row, so both show the same text and
// the same rule.
void prepareSlotRow(THNeedItem* row, int freeSlots) {
    row->prepare(text("recruithall_slot"), "1", std::to_string(freeSlots), freeSlots > 0, kBuildingNeedType);
}
} // namespace

THNeedPanel* addPanel(engine::ui::Widget* holder, bool fitWidth) {
    return addPanel(holder, fitWidth, "hotel_recruit_need_name", "hotel_recruit_need_need");
}

THNeedPanel* addPanel(engine::ui::Widget* holder, bool fitWidth, const char* nameKey, const char* needKey) {
    if (!holder) return nullptr;
    THNeedPanel* panel = THNeedPanel::create();
    if (!panel) return nullptr;
    panel->setNameTitle(text(nameKey));
    panel->setNeedTitle(text(needKey));
    panel->setHight(holder->getSize().height);
    // Stretches the width only; the height was set above. A holder 600 wide and a panel 480 wide
    // give a scale of 1.25. The width check avoids dividing by zero.
    if (fitWidth && panel->getSize().width > 0) panel->setScaleX(holder->getSize().width / panel->getSize().width);
    panel->setPosition(engine::Point(0, 0));
    holder->addChild(panel);
    return panel;
}

void addSlotRow(THNeedPanel* panel, int freeSlots) {
    if (!panel) return;
    THNeedItem* row = THNeedItem::create();
    if (!row) return;
    prepareSlotRow(row, freeSlots);
    panel->addItem(row);
}

void addPriceRow(THNeedPanel* panel, const char* nameKey, int need, int own, int type) {
    if (!panel) return;
    THNeedItem* row = THNeedItem::create();
    if (!row) return;
    row->prepare(text(nameKey), need, own, type);
    panel->addItem(row);
}

int ownedCount(int gid, const RecordCommaText::IntHashMap& owned) {
    const auto found = owned.find(gid);
    return found == owned.end() ? 0 : found->second;
}

void showCondition(THNeedPanel* panel, const MemSummonHeroCondition& condition, int freeSlots) {
    if (!panel) return;
    // A repeated call finds the row at index 0 and rewrites it instead of adding a second one.
    if (THNeedItem* slot = panel->getItem(0)) {
        prepareSlotRow(slot, freeSlots);
    } else {
        addSlotRow(panel, freeSlots);
    }
    std::list<MemTHNeedItem> amounts;
    amounts.push_back({text("recruithall_need_gold"), condition.needGold, condition.currentGold, THNeedGold});
    for (const MemGood& goods : condition.needTreasureList)
        amounts.push_back({goods.name, goods.count, ownedCount(goods.gid, condition.currentTreasure), kTreasureNeedType});
    MemTHNeedItem2 rank;
    rank.name = text("recruithall_need_nobility");
    rank.needText = condition.needNobility.name;
    rank.ownText = condition.currentNobility.name;
    // Ranks are compared by id and the names are only for display: id 3 meets a need of 3, id 2
    // does not.
    rank.met = condition.currentNobility.id >= condition.needNobility.id;
    // A kind without a live amount, so the tick never writes an amount over the rank names.
    rank.type = kTreasureNeedType;
    panel->refreshItemsFromOne(amounts, {rank});
}

} // namespace RecruitNeeds
