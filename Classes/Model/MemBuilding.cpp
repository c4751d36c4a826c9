#include "Model/MemBuilding.h"

void MemBuilding::afterDecode(const Json::Value& obj)
{
    // Integer division truncating toward zero: 123 is inner city (2, 3), 23 outer city (2, 3).
    const int32_t v = JsonRead::getInt(obj, "xy");
    inner = (v / 100) % 10;
    x = (v / 10) % 10;
    y = v % 10;
}
