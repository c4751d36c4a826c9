/*
 * Maps resource numbers to their icon and name key, computes gold production and formats the
 * figures for display. Gold runs from goldBase through goldGross to goldNet, and fractions are cut
 * off along the way, so changing the order of the steps can change the result.
 */
#include "View/Admin/ResourceTypes.h"

#include <cmath>
#include <limits>

#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"

namespace ResourceTypes {

namespace {

struct Face {
    const char* icon;
    const char* nameKey;
};

// Indexed directly by ResourceType, so the rows must keep the order of the enum; isResourceType
// guards the index.
const Face kFaces[] = {
    {ResourceName::Image::RESOURCE_DLG_SILVER_ICON, "resource_name_gold"},
    {ResourceName::Image::RESOURCE_DLG_FOOD_ICON, "resource_name_food"},
    {ResourceName::Image::RESOURCE_DLG_WOOD_ICON, "resource_name_wood"},
    {ResourceName::Image::RESOURCE_DLG_STONE_ICON, "resource_name_stone"},
    {ResourceName::Image::RESOURCE_DLG_IRON_ICON, "resource_name_iron"},
};

} // namespace

bool isResourceType(int type) { return type >= ResourceTypeGold && type <= ResourceTypeIron; }

const char* iconOf(int type) { return isResourceType(type) ? kFaces[type].icon : nullptr; }

const char* nameKeyOf(int type) { return isResourceType(type) ? kFaces[type].nameKey : nullptr; }

int truncToInt(double value) {
    if (!std::isfinite(value)) return 0;
    // Limits are tested before the cast because converting an out-of-range double to int is
    // undefined.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int goldBase(int people, int tax) {
    const long long product = static_cast<long long>(people) * tax;
    // 1234 people at tax 15 give 18510, then 185.1, so 185.
    return truncToInt(static_cast<double>(product) * 0.001 * 10);
}

long long goldGross(int base, int goldRate) { return SaturatingMath::multiply(base, goldRate) / 100; }

int goldNet(int base, int goldRate, float heroFee) {
    // Base 185 at rate 125 gives 23125 / 100 = 231; a fee of 30.5 leaves 200.5, so 200. A fee
    // above the gross gives a negative net.
    const long long gross = goldGross(base, goldRate);
    return truncToInt(static_cast<double>(static_cast<float>(gross) - heroFee));
}

std::string perHour(long long value) {
    return StringUtil::formatIntWithComma(value) + LocalizationManager::getInstance()->getString("per_hour_postfix");
}

std::string percent(int value) { return std::to_string(value) + "%"; }

} // namespace ResourceTypes
