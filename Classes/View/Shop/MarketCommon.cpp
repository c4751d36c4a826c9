/*
 * Gives the market views their shared numbers, icons and texts. Nothing is cached: each call reads
 * the current building or city record from the DataManager, so results follow the game state. A
 * missing record gives 0 or leaves the labels as they are.
 */
#include "View/Shop/MarketCommon.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "Model/MemCity.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/VirtualListBase.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace MarketCommon {

int marketLevel() {
    const MemBuilding* market = DataManager::getInstance()->getMemBuilding(kMarketKind);
    return market ? market->level : 0;
}

// Not the same as marketLevel() > 0: a market record at level 0 still counts as a market here.
bool hasMarket() { return DataManager::getInstance()->getMemBuilding(kMarketKind) != nullptr; }

long long marketLimit() {
    const int level = marketLevel();
    // Level 3 gives 3 × 100000 = 300000. The product is worked out in 64 bits, and a level of 0 or
    // below gives 0.
    return level > 0 ? static_cast<long long>(level) * kLimitPerLevel : 0;
}

int currentCityId() { return DataManager::getInstance()->getCurrentCityId(); }

double cityAmountOf(int tradeIndex) {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    if (!city) return 0;
    // Gold has no trade index, so these numbers run one behind the ResourceLabels slots: food is 0
    // here and 1 there.
    switch (tradeIndex) {
    case 0: return city->food;
    case 1: return city->wood;
    case 2: return city->rock;
    case 3: return city->iron;
    default: return 0;
    }
}

const char* tradeIcon(int tradeIndex) {
    switch (tradeIndex) {
    case 0: return ResourceName::Image::RESOURCE_DLG_FOOD_ICON;
    case 1: return ResourceName::Image::RESOURCE_DLG_WOOD_ICON;
    case 2: return ResourceName::Image::RESOURCE_DLG_STONE_ICON;
    case 3: return ResourceName::Image::RESOURCE_DLG_IRON_ICON;
    default: return nullptr;
    }
}

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

std::string outOfLimitText() {
    // The format takes an int, so the 64-bit limit is narrowed; it fits up to level 21474, which
    // gives 2147400000.
    return LocalizationManager::getInstance()->getFormattedString("market_user_out_of_limit",
                                                                  {static_cast<int>(marketLimit())});
}

void toast(int type, const std::string& text) { ServiceHooks::showToast(type, text); }

bool ResourceLabels::find(engine::ui::Widget* root, const char* owner) {
    static const char* const kPaths[5] = {"img_res_back/lbl_silver", "img_res_back/lbl_food", "img_res_back/lbl_wood",
                                          "img_res_back/lbl_rock", "img_res_back/lbl_iron"};
    bool all = true;
    // The loop goes on after a miss, so the labels that do exist are still filled by show(), while
    // the result reports that one is lacking.
    for (int i = 0; i < 5; ++i) {
        labels[i] = WidgetLookup::widgetAt<engine::ui::Text>(root, kPaths[i], owner);
        all = all && labels[i];
    }
    return all;
}

void ResourceLabels::show() {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    if (!city) return;
    // The order must match kPaths in find(): the first slot, lbl_silver, shows the city's gold.
    const double values[5] = {city->gold, city->food, city->wood, city->rock, city->iron};
    for (int i = 0; i < 5; ++i) {
        if (!labels[i]) continue;
        // The fraction is dropped before formatting, so 1999.9 counts as 1999 and the player never
        // sees more than the city holds.
        labels[i]->setText(StringUtil::intToFormatString(wholePart(values[i]), 1));
        labels[i]->setColor(engine::Color3B(255, 255, 255));
    }
}

void showEmptyPanel(VirtualListBase* list, const char* key) {
    if (!list) return;
    // A list without a panel object skips the styling but still has its empty panel switched on.
    if (EmptyListViewPanel* empty = list->getEmptyPanel()) {
        empty->setStyle(EmptyListViewPanelStyleLight);
        empty->setContentOnly(text(key));
    }
    list->setEmptyPanelEnabled(true);
}

std::string twoDecimals(double value) {
    // A huge double can need over 300 digits in this format; snprintf then cuts the text at 63
    // characters instead of writing past the buffer.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

long long wholePart(double value) {
    // NaN is the one value that differs from itself.
    if (!(value == value)) return 0;
    // Casting a double outside the 64-bit range is undefined, so the ends are caught first. The
    // bound 9.2e18 lies a little under 2^63, about 9.223e18, so values between the two already
    // give the maximum.
    if (value >= 9.2e18) return std::numeric_limits<long long>::max();
    if (value <= -9.2e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

} // namespace MarketCommon
