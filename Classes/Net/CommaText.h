#pragma once
// Integer lists and integer maps as the server writes them in one string: "3,17,250" and,
// for a map, the entry count followed by each key and value ("2,1,10,4,40").

#include <map>
#include <string>
#include <vector>

namespace CommaText {

std::string joinInts(const std::vector<int>& values);
// Each piece read as a decimal integer (blanks and a sign allowed, no digits give 0, a real cut
// toward zero, out of range saturates); a trailing separator or an empty text adds nothing.
std::vector<int> splitInts(const std::string& text);

std::string joinIntMap(const std::map<int, int>& values);
// Reads the count, then that many pairs while numbers remain; a repeated key keeps its
// first value.
std::map<int, int> splitIntMap(const std::string& text);

} // namespace CommaText
