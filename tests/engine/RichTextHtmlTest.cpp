/*
 * Checks the rich-text helpers from markup to screen position: parse turns markup into runs,
 * plainText joins their text, measure and wrapLines size and break text, and HtmlLayout maps a
 * point back to a run index. The parse and measure checks read their input and expected values
 * from tables of literal rows, so a new case is a new row. The expected sizes rest on one rule: a
 * code point is half the font size wide and a line is one font size high. Tests share constants
 * but no changing state.
 */
#include <gtest/gtest.h>

#include "richtext/HtmlText.h"
#include "support/CaseName.h"

using namespace engine::html;

namespace {

// One expected run. The colour is compared just when hasColor is set and linkId just when isLink
// is set, so rows put filler in the fields that don't apply.
struct ExpectedRun {
    const char* text;
    bool hasColor;
    HtmlColor color;
    bool isLink;
    int linkId;
};

struct ParseCase {
    const char* name;
    const char* markup;
    const char* plain;
    std::vector<ExpectedRun> runs;
};

const HtmlColor kGreen{0x36, 0xff, 0x00};
const HtmlColor kBlue{0x47, 0x62, 0xa7};
// Default-constructed filler for runs without colour; its channel values take no part in a
// comparison.
const HtmlColor kWhite{};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, ProducesRunsAndPlainText) {
    const ParseCase& c = GetParam();
    std::vector<HtmlRun> runs = parse(c.markup);
    EXPECT_EQ(plainText(runs), c.plain);
    // ASSERT rather than EXPECT: the loop below indexes both lists by i, so unequal lengths must
    // end the test here.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_EQ(runs[i].hasColor, c.runs[i].hasColor);
        if (c.runs[i].hasColor) {
            EXPECT_EQ(runs[i].color, c.runs[i].color);
        }
        EXPECT_EQ(runs[i].isLink, c.runs[i].isLink);
        if (c.runs[i].isLink) {
            EXPECT_EQ(runs[i].link.id, c.runs[i].linkId);
        }
    }
}

// A closing font tag goes back to the enclosing colour, so z is green again after the blue y.
// Neighbouring text with the same look forms one run even across a CDATA border: ": " and "hi"
// come out as ": hi". An unknown tag, an unknown entity or a tag without its '>' stays in the text
// as written, while a stray </font> yields nothing. Case names become test names, so they must be
// unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        ParseCase{"PlainTextIsOneRun", "hello", "hello", {{"hello", false, kWhite, false, 0}}},
        ParseCase{"SingleQuotedColour",
                  "a<font color='#36ff00'>+5</font>b",
                  "a+5b",
                  {{"a", false, kWhite, false, 0}, {"+5", true, kGreen, false, 0}, {"b", false, kWhite, false, 0}}},
        ParseCase{"DoubleQuotedColour", "<font color=\"#4762a7\">(1,2)</font>", "(1,2)",
                  {{"(1,2)", true, kBlue, false, 0}}},
        ParseCase{"NestedFontRestoresOuterColour",
                  "<font color='#36ff00'>x<font color='#4762a7'>y</font>z</font>",
                  "xyz",
                  {{"x", true, kGreen, false, 0}, {"y", true, kBlue, false, 0}, {"z", true, kGreen, false, 0}}},
        ParseCase{"LinkInsideFontKeepsIdAndColour",
                  "<font color=\"#36ff00\"><a id=\"2000\" name=\"reload\" href=\"reload\" >(5, 7)</a></font>",
                  "(5, 7)",
                  {{"(5, 7)", true, kGreen, true, 2000}}},
        ParseCase{"CdataKeepsMarkupLiteral",
                  "<font color='#36ff00'><![CDATA[<b>&amp;]]></font>: <![CDATA[hi]]>",
                  "<b>&amp;: hi",
                  {{"<b>&amp;", true, kGreen, false, 0}, {": hi", false, kWhite, false, 0}}},
        ParseCase{"FiveEntitiesDecodeOthersStay", "&lt;&gt;&amp;&quot;&apos;&nbsp;", "<>&\"'&nbsp;",
                  {{"<>&\"'&nbsp;", false, kWhite, false, 0}}},
        ParseCase{"UnknownTagsStayLiteral", "<b>bold</b> <script>x</script>", "<b>bold</b> <script>x</script>",
                  {{"<b>bold</b> <script>x</script>", false, kWhite, false, 0}}},
        ParseCase{"BreakTagsBecomeNewlines", "a<br/>b<br>c<br />d", "a\nb\nc\nd",
                  {{"a\nb\nc\nd", false, kWhite, false, 0}}},
        ParseCase{"BadColourKeepsOuterLook", "<font color='red'>r</font>", "r", {{"r", false, kWhite, false, 0}}},
        ParseCase{"UnclosedTagAndStrayCloseAreHarmless", "a</font><font color='#36ff00'", "a<font color='#36ff00'",
                  {{"a<font color='#36ff00'", false, kWhite, false, 0}}},
        ParseCase{"UnterminatedCdataTakesTheRest", "<![CDATA[abc", "abc", {{"abc", false, kWhite, false, 0}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// ParseCase has no place for a link's name and href, so they are checked here. The text before the
// link is run 0, which makes the link run 1.
TEST(RichTextParse, LinkReportsNameAndHref) {
    std::vector<HtmlRun> runs = parse("go <a id='7' name='n' href='h'>there</a>");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[1].isLink);
    EXPECT_EQ(runs[1].link.id, 7);
    EXPECT_EQ(runs[1].link.name, "n");
    EXPECT_EQ(runs[1].link.href, "h");
}

struct MeasureCase {
    const char* text;
    float fontSize;
    float width;
    float spacing;
    float expectedWidth;
    float expectedHeight;
};

class RichTextMeasure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(RichTextMeasure, FollowsTheMeasuringRule) {
    const MeasureCase& c = GetParam();
    // A width of 0 sets no limit: the rows that pass it break at '\n' alone.
    TextExtent e = measure(c.text, c.fontSize, c.width, c.spacing);
    EXPECT_FLOAT_EQ(e.width, c.expectedWidth) << c.text;
    EXPECT_FLOAT_EQ(e.height, c.expectedHeight) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Rule, RichTextMeasure,
                         ::testing::Values(MeasureCase{"", 20, 0, 8, 0, 0},
                                           MeasureCase{"abcd", 20, 0, 0, 40, 20},
                                           // Code points, not bytes.
                                           MeasureCase{"\xC3\xA9\xE2\x82\xAC", 20, 0, 0, 20, 20},
                                           MeasureCase{"ab\ncdef", 10, 0, 0, 20, 20},
                                           // Line spacing only between lines.
                                           MeasureCase{"ab\ncd\nef", 10, 0, 8, 10, 46},
                                           // "hello world" at 5 per code point in 30: breaks at the space.
                                           MeasureCase{"hello world", 10, 30, 0, 25, 20},
                                           // A word longer than the width breaks between code points.
                                           MeasureCase{"abcdefgh", 10, 15, 0, 15, 30}),
                         ::varnhelm::test::CaseNameFrom([](const MeasureCase& c) {
                             const std::string words = ::varnhelm::test::casename::identifier(c.text);
                             // Several rows share width 0, so the text has to tell their names
                             // apart. Empty text is tested first, which keeps it distinct from
                             // text that leaves identifier() with nothing to return.
                             const char* text = *c.text == 0 ? "Empty" : words.empty() ? "Multibyte" : c.text;
                             return ::varnhelm::test::caseName(text, "Width", c.width);
                         }));

TEST(RichTextWrap, DropsTheSpaceItBreaksAt) {
    // At 5 per code point "aa bb" is exactly 25 wide and still fits. The space at index 5 belongs
    // to neither line, so the second line starts at 6.
    std::vector<TextLine> lines = wrapLines("aa bb cc", 10, 25);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, 0u);
    EXPECT_EQ(lines[0].count, 5u);  // "aa bb"
    EXPECT_EQ(lines[1].first, 6u);
    EXPECT_EQ(lines[1].count, 2u);  // "cc"
}

TEST(RichTextLayout, FindsTheLinkRunUnderAPoint) {
    // "go " then a link "there" on a second line.
    std::vector<HtmlRun> runs = parse("go<br/><a id='3'>there</a>");
    HtmlLayout layout;
    layout.build(runs, 20, 0, 8, 200, 48);  // two lines: 20 + 8 + 20
    ASSERT_EQ(layout.lines().size(), 2u);
    EXPECT_EQ(layout.runAt(5, 40), 0);     // first line, "g"
    EXPECT_EQ(layout.runAt(25, 10), 1);    // second line, "h"
    EXPECT_EQ(layout.runAt(5, 24), -1);    // in the spacing between lines
    EXPECT_EQ(layout.runAt(60, 10), -1);   // right of the link's end
    EXPECT_EQ(layout.runAt(5, 50), -1);    // above the text
}

TEST(RichTextLayout, CentredLinesShiftTheHitArea) {
    std::vector<HtmlRun> runs = parse("<a id='1'>ab</a>");
    HtmlLayout layout;
    // The last two arguments set the alignment. Left out, as in the test above, lines start at x =
    // 0; here the spare 80 is split, so hits begin at 40.
    layout.build(runs, 20, 0, 0, 100, 20, 1, 0);  // "ab" is 20 wide, centred in 100: [40, 60)
    EXPECT_EQ(layout.runAt(39, 10), -1);
    EXPECT_EQ(layout.runAt(41, 10), 0);
    EXPECT_EQ(layout.runAt(61, 10), -1);
}

} // namespace
