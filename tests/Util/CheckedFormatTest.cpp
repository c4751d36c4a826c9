#include <gtest/gtest.h>

#include <string>

#include "Util/CheckedFormat.h"
#include "base/Log.h"

namespace {

TEST(CheckedFormat, FillsSpecifiersThatMatchTheirArguments) {
    EXPECT_EQ(formatChecked("Level %d", {7}), "Level 7");
    EXPECT_EQ(formatChecked("%s has %d gold (%.1f%%)", {"Ann", 1200, 12.25}), "Ann has 1200 gold (12.2%)");
    EXPECT_EQ(formatChecked("[%-4d|%05d|%x]", {12, 42, 255}), "[12  |00042|ff]");
    EXPECT_EQ(formatChecked("%lld and %ld", {9000000000LL, 3}), "9000000000 and 3");
    EXPECT_EQ(formatChecked("%c%s", {'A', std::string("BC")}), "ABC");
    EXPECT_EQ(formatChecked("[%3c|%-2c]", {'A', 'B'}), "[  A|B ]");
    EXPECT_EQ(formatChecked("100%% sure", {}), "100% sure");
}

// The format comes back unfilled, formatMatches agrees and a line says why.
void expectRefused(const char* format, std::initializer_list<FormatArg> args) {
    engine::LogCapture logs;
    bool ok = true;
    EXPECT_EQ(formatChecked(format, args, &ok), format) << format;
    EXPECT_FALSE(ok) << format;
    EXPECT_FALSE(formatMatches(format, args)) << format;
    EXPECT_TRUE(logs.contains("format left unfilled")) << format;
}

TEST(CheckedFormat, RefusesAMismatchAndGivesTheFormatUnfilled) {
    expectRefused("%s minutes", {5}); // a text specifier given an integer
    expectRefused("%d minutes", {"five"});
    expectRefused("%f", {5});
    expectRefused("%d and %d", {1}); // too few arguments
    expectRefused("%d", {1, 2});     // too many
    expectRefused("%n", {1});
    expectRefused("%p", {1});
    expectRefused("%*d", {3, 4});
    expectRefused("%99999d", {1});
    expectRefused("%#s", {"x"});
    expectRefused("%05s", {"x"});
    expectRefused("%.2c", {'A'}); // C leaves a precision on %c undefined
    expectRefused("%5.c", {'A'});
    expectRefused("ends with %", {});
}

TEST(CheckedFormat, TextsGoInWholeWithWidthAndPrecisionInBytes) {
    const std::string withNul("Her\0o", 5);
    struct Case {
        const char* format;
        std::string expected;
    };
    const Case cases[] = {
        {"<%s>", "<" + withNul + ">"},
        {"<%7s>", "<  " + withNul + ">"},
        {"<%-7s>", "<" + withNul + "  >"},
        {"<%.4s>", std::string("<Her\0>", 6)},
        {"<%.s>", "<>"},
        {"<%3.1s>", "<  H>"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        EXPECT_EQ(formatChecked(c.format, {withNul}, &ok), c.expected) << c.format;
        EXPECT_TRUE(ok) << c.format;
    }
    EXPECT_EQ(formatChecked("%s met %s", {withNul, std::string("Ann")}), withNul + " met Ann");
}

TEST(CheckedFormat, LongResultsAreNotCut) {
    const std::string name(3000, 'n');
    EXPECT_EQ(formatChecked("<%s>", {name}), "<" + name + ">");
}

} // namespace
