#pragma once
// The comma texts inside records: "count,key,value,key,value..." maps and fixed runs of
// numbers. Every walk is bounded by the numbers actually present, whatever count the text
// claims, so a text like "2000000000" finishes at once.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace RecordCommaText {

using IntHashMap = std::unordered_map<int32_t, int32_t>;

// Buckets that the troop records' soldier and technic maps start with.
constexpr std::size_t kStartBuckets = 100;

// Adds the pairs that follow the leading count to map; a key already there keeps its
// value, a pair short of its value ends the walk, and a text without numbers leaves the
// map alone.
void addPairs(const std::string& text, IntHashMap& map);

// The first `count` numbers of the text in order; pieces the text lacks read as 0.
std::vector<int32_t> leadingNumbers(const std::string& text, std::size_t count);

} // namespace RecordCommaText
