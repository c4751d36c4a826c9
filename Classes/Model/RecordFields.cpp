#include "Model/RecordFields.h"

#include <map>

namespace Field {

namespace detail {

int32_t lowBits32(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

bool intFlag(const Json::Value& value)
{
    if (value.isBool())
        return value.asBool();
    return JsonRead::toInt64(value) != 0;
}

} // namespace detail

void IntHashCsv::write(Json::Value& o, const char* k, const type& v)
{
    // Sorted, so the text is the same for equal maps.
    detail::target(o, k) = CommaText::joinIntMap(std::map<int, int>(v.begin(), v.end()));
}

} // namespace Field
