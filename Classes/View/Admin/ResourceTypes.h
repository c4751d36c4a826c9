#pragma once
// The five resources of the city information: their numbering, icons and names, and the gold
// (the city's coin) production that the list and the breakdown both compute.

#include <string>

enum ResourceType {
    ResourceTypeGold = 0,
    ResourceTypeFood = 1,
    ResourceTypeWood = 2,
    ResourceTypeRock = 3,
    ResourceTypeIron = 4,
};

namespace ResourceTypes {

bool isResourceType(int type);
// The image and the name key of a type; null outside 0..4.
const char* iconOf(int type);
const char* nameKeyOf(int type);

// A server number truncated to an int: not finite gives 0, beyond the range its limit.
int truncToInt(double value);
// trunc(people × tax × 0.001 × 10), the product of the two integers taken in 64 bits.
int goldBase(int people, int tax);
// base × goldRate / 100 in 64 bits, saturating; the division an integer one.
long long goldGross(int base, int goldRate);
// trunc(float(base × goldRate / 100) − heroFee), the division an integer one.
int goldNet(int base, int goldRate, float heroFee);

// "1,234" followed by the localized per-hour postfix.
std::string perHour(long long value);
// "20%".
std::string percent(int value);

} // namespace ResourceTypes
