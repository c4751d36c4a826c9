#pragma once
// HTML-style label markup: parsing into styled runs, and laying the runs out by the text
// measuring rule (F/2 per code point, F per line) so sizes and link hits are computable.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::html {

struct HtmlColor {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    bool operator==(const HtmlColor& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const HtmlColor& o) const { return !(*this == o); }
};

struct LinkInfo {
    int id = 0;
    std::string name;
    std::string href;
};

// One stretch of text with a single look. Text outside any font tag has no colour of its
// own and shows in the label's colour.
struct HtmlRun {
    std::string text;
    bool hasColor = false;
    HtmlColor color;
    bool isLink = false;
    LinkInfo link;
};

// Font tags (either quote style, nestable), links, <br/>, CDATA and the five standard
// entities are interpreted; any other tag stays literal text.
std::vector<HtmlRun> parse(const std::string& markup);
std::string plainText(const std::vector<HtmlRun>& runs);

// "#rrggbb" (or "rrggbb"); false for anything else.
bool parseColor(const std::string& text, HtmlColor& out);

std::size_t codePointCount(const std::string& utf8);

// One laid-out line: the code points [first, first + count) of the plain text.
struct TextLine {
    std::size_t first = 0;
    std::size_t count = 0;
};

// Breaks at "\n"; with width > 0 also wraps after the last space that fits (dropping it),
// or between code points inside a longer word.
std::vector<TextLine> wrapLines(const std::string& utf8, float fontSize, float width);

struct TextExtent {
    float width = 0;
    float height = 0;
};

// Widest line × (n·F + (n − 1)·lineSpacing); empty text is 0 × 0.
TextExtent measure(const std::string& utf8, float fontSize, float width, float lineSpacing = 0);

// A laid-out text for hit tests: coordinates are the label's own, origin bottom left, y up.
class HtmlLayout {
public:
    // hAlign 0 left, 1 centre, 2 right; vAlign 0 top, 1 centre, 2 bottom, inside boxWidth × boxHeight.
    void build(const std::vector<HtmlRun>& runs, float fontSize, float wrapWidth, float lineSpacing,
               float boxWidth, float boxHeight, int hAlign = 0, int vAlign = 0);

    const TextExtent& extent() const { return m_extent; }
    const std::vector<TextLine>& lines() const { return m_lines; }
    // The index of the run under the point, or -1.
    int runAt(float x, float y) const;

private:
    std::vector<TextLine> m_lines;
    std::vector<int> m_runOfCodePoint;
    std::vector<float> m_lineX;
    TextExtent m_extent;
    float m_fontSize = 0;
    float m_lineSpacing = 0;
    float m_top = 0;
};

} // namespace engine::html
