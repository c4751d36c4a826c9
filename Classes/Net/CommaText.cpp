/*
 * Turns integer lists and integer maps into comma-separated text and back. Map text is read
 * through splitInts, so a count, a key and a value follow the same rules for odd pieces as a list
 * element does. Nothing here keeps state or reports bad text: a malformed piece still becomes a
 * number.
 */
#include "Net/CommaText.h"

#include <climits>
#include <cstdlib>

namespace CommaText {

namespace {

int readPiece(const std::string& piece)
{
    char* end = nullptr;
    // On overflow strtoll saturates instead of wrapping, so a very long run of digits still ends
    // at the right limit below.
    long long v = std::strtoll(piece.c_str(), &end, 10);
    if (end == piece.c_str())
        return 0;
    if (*end == '.' || *end == 'e' || *end == 'E') {
        // A real ("1e19", "4.9e-324"): its value, cut toward zero, not the digits before the mark.
        const double real = std::strtod(piece.c_str(), nullptr);
        // The limits are tested on the double first, because casting a double outside the int
        // range is undefined.
        if (real >= INT_MAX)
            return INT_MAX;
        if (real <= INT_MIN)
            return INT_MIN;
        return static_cast<int>(real);
    }
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

std::string joinInts(const std::vector<int>& values)
{
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

std::vector<int> splitInts(const std::string& text)
{
    std::vector<int> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            if (start < text.size())
                out.push_back(readPiece(text.substr(start)));
            break;
        }
        // An empty piece between two separators keeps its place as 0: "3,,17" gives 3, 0, 17.
        out.push_back(readPiece(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

std::string joinIntMap(const std::map<int, int>& values)
{
    std::string out = std::to_string(values.size());
    for (const auto& entry : values) {
        out += ',';
        out += std::to_string(entry.first);
        out += ',';
        out += std::to_string(entry.second);
    }
    return out;
}

std::map<int, int> splitIntMap(const std::string& text)
{
    std::map<int, int> out;
    std::vector<int> numbers = splitInts(text);
    if (numbers.empty())
        return out;
    // The count comes from the text: the loop is bounded by the numbers actually present.
    long long count = numbers[0];
    for (long long i = 1; i <= count; ++i) {
        // Pair i sits at 2i-1 and 2i: in "2,1,10,4,40" the second pair is numbers[3] and
        // numbers[4]. A last key without a value is dropped.
        std::size_t k = static_cast<std::size_t>(2 * i - 1);
        if (k + 1 >= numbers.size())
            break;
        out.emplace(numbers[k], numbers[k + 1]);
    }
    return out;
}

} // namespace CommaText
