#include "Model/RecordReadB.h"

#include "Net/CommaText.h"

#include <algorithm>
#include <vector>

namespace RecordRead {

int32_t decimalOf(const std::string& text)
{
    // A piece of comma text reads exactly so; only what comes before a comma counts.
    const std::vector<int> first = CommaText::splitInts(text.substr(0, text.find(',')));
    return first.empty() ? 0 : first.front();
}

void addTriples(const std::string& text, RecordCommaText::IntHashMap& map)
{
    const std::vector<int> numbers = CommaText::splitInts(text);
    if (numbers.empty())
        return;
    const int64_t claimed = numbers[0];
    const std::size_t present = (numbers.size() - 1) / 3;
    const std::size_t groups = claimed <= 0 ? 0 : std::min<std::size_t>(present, static_cast<std::size_t>(claimed));
    for (std::size_t i = 0; i < groups; ++i)
        map.emplace(numbers[1 + 3 * i], numbers[2 + 3 * i]);
}

} // namespace RecordRead

namespace Field {

void IntHashTriples::write(Json::Value& o, const char* k, const type& v)
{
    // Sorted, so equal maps give equal text.
    std::vector<std::pair<int32_t, int32_t>> sorted(v.begin(), v.end());
    std::sort(sorted.begin(), sorted.end());
    std::string text = std::to_string(sorted.size());
    for (const auto& entry : sorted)
        text += ',' + std::to_string(entry.first) + ',' + std::to_string(entry.second) + ",0";
    detail::target(o, k) = text;
}

} // namespace Field
