#pragma once
// What the market's tabs and pages share: the market building and its trade limit, the city's
// resources by trade index, the resource icons and the images the tabs switch between.

#include <string>

class VirtualListBase;

namespace engine::ui {
class Text;
class Widget;
} // namespace engine::ui

namespace MarketCommon {

// The market's building kind.
constexpr int kMarketKind = 13;
// Gold one trade may move per market level.
constexpr long long kLimitPerLevel = 100000;

// Player trades number the resources 0 food, 1 wood, 2 rock, 3 iron.
constexpr int kTradeResourceCount = 4;

constexpr const char* kTabTwoOn = "TarnholtUI/common_ui/common_ui_tab_secondary_two_on.png";
constexpr const char* kTabTwo = "TarnholtUI/common_ui/common_ui_tab_secondary_two.png";
constexpr const char* kTabThreeOn = "TarnholtUI/common_ui/common_ui_tab_secondary_three_on.png";
constexpr const char* kTabThree = "TarnholtUI/common_ui/common_ui_tab_secondary_three.png";
constexpr const char* kBadgeBack = "TarnholtUI/common_ui/common_badge_back.png";

// The level of the city's market; 0 without one.
int marketLevel();
bool hasMarket();
// The market level times the limit per level; 0 without a market.
long long marketLimit();

int currentCityId();
// The city's amount of a trade resource (0..3); 0 for other indexes.
double cityAmountOf(int tradeIndex);
// The icon of a trade resource (0..3); null for other indexes.
const char* tradeIcon(int tradeIndex);

std::string text(const char* key);
// "%d" filled with the market limit.
std::string outOfLimitText();
void toast(int type, const std::string& text);

// The five resource labels ("img_res_back/lbl_silver", ..."lbl_iron") under root: gold, food,
// wood, rock and iron of the current city in the short form, white. Labels not found stay null.
struct ResourceLabels {
    engine::ui::Text* labels[5] = {};
    bool find(engine::ui::Widget* root, const char* owner);
    void show();
};

// The list's empty panel on, light, with the key's text alone.
void showEmptyPanel(VirtualListBase* list, const char* key);

// "%.2f".
std::string twoDecimals(double value);

// The whole part of a float, 0 for NaN and saturated at the 64-bit range.
long long wholePart(double value);

} // namespace MarketCommon
