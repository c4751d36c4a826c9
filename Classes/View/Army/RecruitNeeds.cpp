#include "View/Army/RecruitNeeds.h"

#include <string>

#include "Util/LocalizationManager.h"
#include "View/Widget/THNeedPanel.h"

namespace RecruitNeeds {

namespace {
constexpr int kBuildingNeedType = 6;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

THNeedPanel* addPanel(engine::ui::Widget* holder, bool fitWidth) {
    if (!holder) return nullptr;
    THNeedPanel* panel = THNeedPanel::create();
    if (!panel) return nullptr;
    panel->setNameTitle(text("hotel_recruit_need_name"));
    panel->setNeedTitle(text("hotel_recruit_need_need"));
    panel->setHight(holder->getSize().height);
    if (fitWidth && panel->getSize().width > 0) panel->setScaleX(holder->getSize().width / panel->getSize().width);
    panel->setPosition(engine::Point(0, 0));
    holder->addChild(panel);
    return panel;
}

void addSlotRow(THNeedPanel* panel, int freeSlots) {
    if (!panel) return;
    THNeedItem* row = THNeedItem::create();
    if (!row) return;
    row->prepare(text("recruithall_slot"), "1", std::to_string(freeSlots), freeSlots > 0, kBuildingNeedType);
    panel->addItem(row);
}

void addPriceRow(THNeedPanel* panel, const char* nameKey, int need, int own, int type) {
    if (!panel) return;
    THNeedItem* row = THNeedItem::create();
    if (!row) return;
    row->prepare(text(nameKey), need, own, type);
    panel->addItem(row);
}

} // namespace RecruitNeeds
