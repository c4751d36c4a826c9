/*
 * Checks the line breaking and measuring beneath the labels, without an engine fixture because
 * both work on plain strings and numbers. Each table row goes through layoutText, which returns
 * the lines, and measureText, which only counts them; the two must agree or a label's size would
 * not match its lines. The last test fixes how damaged UTF-8 is counted, on which the widths
 * depend.
 */
#include <gtest/gtest.h>

#include "label/TextLayout.h"

using engine::layoutText;

TEST(LabelTextLayout, MeasuresByTheRule) {
    // A code point is half the font size wide, and a maxWidth of 0 means no limit. The space at a
    // break is dropped: five spaces at width 10 become two, one dropped, two. Spacing goes between
    // lines only, so three lines of 10 with spacing 8 are 30 + 16 = 46 high. A width too small for
    // one code point still takes one per line, which keeps the loop moving and lets the measured
    // width exceed the limit.
    struct Case {
        const char* what;
        std::string text;
        float fontSize, maxWidth, lineSpacing;
        std::vector<std::string> lines;
        float width, height;
    } cases[] = {
        {"empty text", "", 20, 0, 0, {}, 0, 0},
        {"empty text with a width", "", 20, 100, 8, {}, 0, 0},
        {"one line", "abcd", 20, 0, 0, {"abcd"}, 40, 20},
        {"code points, not bytes", "h\xC3\xA9llo \xE4\xB8\xAD", 10, 0, 0, {"h\xC3\xA9llo \xE4\xB8\xAD"}, 35, 10},
        {"newlines break", "ab\ncdef\n", 10, 0, 0, {"ab", "cdef", ""}, 20, 30},
        {"a lone newline is two empty lines", "\n", 10, 0, 0, {"", ""}, 0, 20},
        {"fits exactly", "abcde", 10, 25, 0, {"abcde"}, 25, 10},
        {"breaks at the last space that fits", "aa bb cc dd", 10, 30, 0, {"aa bb", "cc dd"}, 25, 20},
        {"a space just past the width still breaks", "aaa bbb", 10, 15, 0, {"aaa", "bbb"}, 15, 20},
        {"long word breaks between code points", "abcdefgh", 10, 15, 0, {"abc", "def", "gh"}, 15, 30},
        {"long word after a short one", "ab cdefghij", 10, 20, 0, {"ab", "cdef", "ghij"}, 20, 30},
        {"multi-byte long word", "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 10, 10, 0,
         {"\xE4\xB8\xAD\xE4\xB8\xAD", "\xE4\xB8\xAD"}, 10, 20},
        {"width below one code point still progresses", "abc", 10, 2, 0, {"a", "b", "c"}, 5, 30},
        {"wrapping inside paragraphs", "aa bb\ncc", 10, 10, 0, {"aa", "bb", "cc"}, 10, 30},
        {"line spacing between lines", "a\nb\nc", 10, 0, 8, {"a", "b", "c"}, 5, 46},
        {"long ascii runs around multi-byte and bad bytes", "abcdefghij\xC3\xA9klmnopqrstu\xC3vwxyz0123", 10, 0, 0,
         {"abcdefghij\xC3\xA9klmnopqrstu\xC3vwxyz0123"}, 160, 10},
        {"long ascii lines broken", "abcdefghijklmnop qrstuvwxyz\nABCDEFGHIJKLMNOPQRSTU", 10, 60, 0,
         {"abcdefghijkl", "mnop", "qrstuvwxyz", "ABCDEFGHIJKL", "MNOPQRSTU"}, 60, 50},
        {"spaces only", "     ", 10, 10, 0, {"  ", "  "}, 10, 20},
        {"double space and multi-byte words", "ab  cd \xC3\xA9\xC3\xA9 e", 10, 15, 0,
         {"ab ", "cd", "\xC3\xA9\xC3\xA9", "e"}, 15, 40},
    };
    for (const auto& c : cases) {
        const auto layout = layoutText(c.text, c.fontSize, c.maxWidth, c.lineSpacing);
        EXPECT_EQ(layout.lines, c.lines) << c.what;
        EXPECT_FLOAT_EQ(layout.width, c.width) << c.what;
        EXPECT_FLOAT_EQ(layout.height, c.height) << c.what;
        // The measure alone agrees with the lines it does not make.
        const auto measure = engine::measureText(c.text, c.fontSize, c.maxWidth, c.lineSpacing);
        EXPECT_EQ(measure.lines, c.lines.size()) << c.what;
        EXPECT_FLOAT_EQ(measure.width, c.width) << c.what;
        EXPECT_FLOAT_EQ(measure.height, c.height) << c.what;
    }
}

// A bad byte counts as one code point and counting goes on at the very next byte, so the bracket
// after \xC3 is counted and not swallowed.
TEST(LabelTextLayout, MalformedUtf8CountsEachBadByteOnce) {
    EXPECT_EQ(engine::countCodePoints("a\xC3"), 2u);          // truncated sequence
    EXPECT_EQ(engine::countCodePoints("\xC3\x28"), 2u);       // bad continuation
    EXPECT_EQ(engine::countCodePoints("\xF0\x9F\x98\x80"), 1u); // emoji, four bytes
    EXPECT_EQ(engine::countCodePoints("\x80\x80"), 2u);
}
