/*
 * Both readers split the text once, and a claimed count never makes them read past the result.
 */
#include "Model/RecordCommaText.h"

#include "Net/CommaText.h"

#include <algorithm>

namespace RecordCommaText {

void addPairs(const std::string& text, IntHashMap& map)
{
    const std::vector<int> numbers = CommaText::splitInts(text);
    if (numbers.empty())
        return;
    // The count is the text's claim; the pairs present bound the walk.
    const int64_t claimed = numbers[0];
    // "3,5,10,7" holds four numbers, so (4 - 1) / 2 = 1 pair: 5 maps to 10 and the lone 7 is
    // dropped.
    const std::size_t present = (numbers.size() - 1) / 2;
    // A negative claim is caught before the cast, which would make it huge.
    const std::size_t pairs = claimed <= 0 ? 0 : std::min<std::size_t>(present, static_cast<std::size_t>(claimed));
    for (std::size_t i = 0; i < pairs; ++i)
        map.emplace(numbers[1 + 2 * i], numbers[2 + 2 * i]);
}

std::vector<int32_t> leadingNumbers(const std::string& text, std::size_t count)
{
    std::vector<int> numbers = CommaText::splitInts(text);
    numbers.resize(count, 0);
    return std::vector<int32_t>(numbers.begin(), numbers.end());
}

} // namespace RecordCommaText
