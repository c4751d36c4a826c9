#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Util/StringUtil.h"

namespace {

TEST(StringUtil, IntToFormatStringRoundsDownWithItsSuffix) {
    struct Case {
        long long value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {999, 1, "999"},          {1000, 1, "1.0k"},        {1000, 0, "1k"},
        {12340, 1, "12.3k"},      {1999, 1, "1.9k"},        {2500000, 1, "2.5m"},
        {1234567890, 2, "1.23g"}, {999999, 1, "1000.0k"},   {-5000, 1, "-5000"},
        {999999999, 1, "1000.0m"}, {0, 2, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::intToFormatString(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(StringUtil, FormatIntWithCommaGroupsThousandsOfTheMagnitude) {
    EXPECT_EQ(StringUtil::formatIntWithComma(-1234567), "-1,234,567");
    EXPECT_EQ(StringUtil::formatIntWithComma(999), "999");
    EXPECT_EQ(StringUtil::formatIntWithComma(1000), "1,000");
    EXPECT_EQ(StringUtil::formatIntWithComma(0), "0");
    EXPECT_EQ(StringUtil::formatIntWithComma(LLONG_MIN), "-9,223,372,036,854,775,808");
}

TEST(StringUtil, FloatToStringNegativeDecimalsMeanTwo) {
    EXPECT_EQ(StringUtil::floatToString(2.5f, -1), "2.50");
    EXPECT_EQ(StringUtil::floatToString(2.5f, 0), "2");
    EXPECT_EQ(StringUtil::floatToString(1.25f, 3), "1.250");
    EXPECT_EQ(StringUtil::intToString(-9000000000LL), "-9000000000");
}

TEST(StringUtil, SplitIntListReadsEachPieceLikeAtoi) {
    struct Case {
        const char* text;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {"1,,3", {1, 0, 3}},
        {"1,2,", {1, 2}},
        {"", {}},
        {",", {0}},
        {" 7,-2,x9,12abc,+4", {7, -2, 0, 12, 4}},
        {"99999999999,-99999999999", {INT_MAX, INT_MIN}},
    };
    for (const Case& c : cases) {
        std::vector<int> asVector;
        StringUtil::splitStringToIntList(",", c.text, asVector);
        EXPECT_EQ(asVector, c.numbers) << '"' << c.text << '"';
        std::list<int> asList;
        StringUtil::splitStringToIntList(",", c.text, asList);
        EXPECT_EQ(std::vector<int>(asList.begin(), asList.end()), c.numbers) << '"' << c.text << '"';
    }
}

TEST(StringUtil, SplitAppendsToWhatTheContainerHolds) {
    std::vector<int> numbers = {9};
    StringUtil::splitStringToIntList(",", "1,2", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{9, 1, 2}));
    std::vector<std::string> pieces = {"x"};
    StringUtil::splitStringToStringList("|", "a||b|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"x", "a", "", "b"}));
}

TEST(StringUtil, SplitHashmapReadsTheCountThenPairs) {
    struct Case {
        const char* text;
        std::map<int, int> entries;
    };
    const Case cases[] = {
        {"2,5,7,9,11", {{5, 7}, {9, 11}}},
        {"3,5,7", {{5, 7}}},          // stops at the first missing pair
        {"", {}},
        {"0,5,7", {}},
        {"-1,5,7", {}},
        {"2,5,7,5,9", {{5, 7}}},      // a repeated key keeps its first value
        {"2147483647,1,2", {{1, 2}}}, // a count beyond the text is bounded by it
        {"2,5", {}},
    };
    for (const Case& c : cases) {
        std::unordered_map<int, int> map;
        StringUtil::splitStringToHashmap(",", c.text, map);
        EXPECT_EQ((std::map<int, int>(map.begin(), map.end())), c.entries) << '"' << c.text << '"';
    }
}

TEST(StringUtil, SplitHashmapKeepsKeysAlreadyInTheMap) {
    std::unordered_map<int, int> map = {{5, 1}};
    StringUtil::splitStringToHashmap(",", "2,5,7,6,8", map);
    EXPECT_EQ(map.at(5), 1);
    EXPECT_EQ(map.at(6), 8);
}

TEST(StringUtil, ConcatOfAMapSplitsBackToTheSameMap) {
    EXPECT_EQ(StringUtil::getConcatString(",", std::unordered_map<int, int>()), "0");
    const std::unordered_map<int, int> map = {{1001, 1700000000}, {7, -3}, {42, 0}};
    const std::string text = StringUtil::getConcatString(",", map);
    EXPECT_EQ(text.substr(0, 2), "3,");
    std::unordered_map<int, int> back;
    StringUtil::splitStringToHashmap(",", text, back);
    EXPECT_EQ(back, map);
}

TEST(StringUtil, ConcatJoinsListsInOrder) {
    EXPECT_EQ(StringUtil::getConcatString(",", std::vector<int>{1, -2, 3}), "1,-2,3");
    EXPECT_EQ(StringUtil::getConcatString(",", std::list<int>{}), "");
    EXPECT_EQ(StringUtil::getConcatString(" | ", std::list<std::string>{"a", "", "b"}), "a |  | b");
    std::vector<int> back;
    StringUtil::splitStringToIntList(",", StringUtil::getConcatString(",", std::vector<int>{4, 0, 6}), back);
    EXPECT_EQ(back, (std::vector<int>{4, 0, 6}));
}

TEST(StringUtil, ReplaceAllGoesOnAfterEachReplacement) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, // the inserted text is not scanned again
        {"<0> and <0>", "<0>", "x", "x and x"},
        {"abc", "", "x", "abc"},      // an empty pattern changes nothing
        {"abab", "ab", "", ""},
        {"none", "z", "y", "none"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        StringUtil::replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text;
    }
}

TEST(StringUtil, ReplaceAllWithinStopsBeforeTheTextPassesItsBound) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        std::size_t maxSize;
        const char* result;
        bool whole;
    };
    const Case cases[] = {
        {"a-a-a", "a", "bb", 8, "bb-bb-bb", true},  // exactly the bound
        {"a-a-a", "a", "bb", 7, "bb-bb-a", false},  // the last one would pass it
        {"a-a-a", "a", "bb", 5, "a-a-a", false},    // none fits: the text is as it was
        {"aaa", "a", "", 0, "", true},              // shrinking always fits
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(StringUtil::replaceAllWithin(text, c.from, c.to, c.maxSize), c.whole) << c.text << " " << c.maxSize;
        EXPECT_EQ(text, c.result) << c.text << " " << c.maxSize;
    }
    // 21,845 matches in 64 KiB are one pass, not a move of the rest at every match.
    std::string markers;
    for (int i = 0; i < 21845; ++i) markers += "]]>";
    StringUtil::replaceAll(markers, "]]>", "] ]>");
    EXPECT_EQ(markers.size(), 21845u * 4);
}

TEST(StringUtil, CountUtf8CountsByLeadByteUpToAZeroByte) {
    struct Case {
        std::string text;
        int count;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xE4\xB8\xAD\xE6\x96\x87", 2},          // two 3-byte characters
        {"a\xF0\x9F\x98\x80" "b", 3},             // a 4-byte emoji
        {std::string("ab\0cd", 5), 2},            // stops at the zero byte
        {"\xFE\xFF", 2},                          // bytes that lead nothing count one each
        {"\xE4", 1},                              // a cut sequence still counts once
        {"\xC3\xA9t\xC3\xA9", 3},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::countUTF8(c.text), c.count) << c.text;
}

TEST(StringUtil, IsValidEmailChecksShapeAndCharacters) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"ab@c.de", true},
        {"first.last-1_x@mail.example.co", true},
        {"a@b.c", true},
        {"a@b.", false},           // ends with a dot
        {"a@@b.cd", false},        // two "@"
        {"ab@c@d.ef", false},
        {"ab@.cd", false},         // "@."
        {"ab.@cd.ef", false},      // ".@"
        {"ab@c.d.e.f.g", false},   // four dots after "@"
        {"ab@c.d.e.fg", true},     // three
        {"abcd@efgh", false},      // no dot after "@"
        {"a@b", false},            // not longer than 4 bytes
        {"_ab@cd.ef", false},      // first character not a letter or digit
        {"ab c@de.fg", false},
        {"ab+c@de.fg", false},
        {"\xC3\xA9" "ab@cd.ef", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::isValidEmail(c.text), c.valid) << c.text;
}

TEST(StringUtil, ToIntSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(StringUtil::toInt("2147483648"), INT_MAX);
    EXPECT_EQ(StringUtil::toInt("-2147483648"), INT_MIN);
    EXPECT_EQ(StringUtil::toInt("  -12x"), -12);
    EXPECT_EQ(StringUtil::toInt("- 3"), 0);
}

} // namespace
