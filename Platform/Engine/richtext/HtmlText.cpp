/*
 * Turns label markup into styled runs and works out which run lies under a point. parse scans the
 * markup once, keeping open font and link tags on two stacks, and Builder joins neighbouring text
 * of equal style. HtmlLayout::build joins the runs' text, wraps it into lines of code points and
 * notes the run of each code point; runAt then goes from a point to a line, a column and a run.
 * Positions in lines count code points, not bytes, so the line table and the run table share one
 * index. build must come before runAt, which gives -1 on an empty layout.
 */
#include "richtext/HtmlText.h"

#include "label/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine::html {

namespace {

struct Style {
    bool hasColor = false;
    HtmlColor color;
    bool isLink = false;
    LinkInfo link;
};

// Colour and link details count only when their flags are set, so leftover values behind a false
// flag don't split a run.
bool sameStyle(const HtmlRun& run, const Style& s) {
    if (run.hasColor != s.hasColor || run.isLink != s.isLink) return false;
    if (s.hasColor && run.color != s.color) return false;
    if (s.isLink && (run.link.id != s.link.id || run.link.name != s.link.name || run.link.href != s.link.href))
        return false;
    return true;
}

class Builder {
public:
    // Extends the last run when the style is unchanged, so two adjacent red font tags around "x"
    // and "y" give one run "xy". Empty text adds nothing, which lets parse flush at a tag without
    // checking first.
    void append(const std::string& text, const Style& style) {
        if (text.empty()) return;
        if (m_runs.empty() || !sameStyle(m_runs.back(), style)) {
            HtmlRun run;
            run.hasColor = style.hasColor;
            run.color = style.color;
            run.isLink = style.isLink;
            run.link = style.link;
            m_runs.push_back(std::move(run));
        }
        m_runs.back().text += text;
    }
    std::vector<HtmlRun> take() { return std::move(m_runs); }

private:
    std::vector<HtmlRun> m_runs;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Near the end of the string compare sees a shorter piece, which simply doesn't match; at must not
// exceed the size.
bool startsWith(const std::string& s, std::size_t at, const char* prefix) {
    return s.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// A tag's name and its attributes; quoted values may hold '>'.
struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::size_t end = 0; // index just past '>'

    // The first of several equal keys wins. An attribute written without a value gives an empty
    // string, not null. The pointer is into this Tag and lives no longer than its list.
    const std::string* attribute(const char* key) const {
        for (const auto& a : attributes)
            if (a.first == key) return &a.second;
        return nullptr;
    }
};

// Reads the tag whose '<' is at index at. False means it is no complete tag (no letter or digit
// after '<', no '>', or an unclosed quote), and tag may then be partly filled, so callers start
// with a fresh one. In "a < b" the space after '<' ends the attempt at once.
bool readTag(const std::string& s, std::size_t at, Tag& tag) {
    std::size_t i = at + 1;
    const std::size_t n = s.size();
    if (i < n && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    std::size_t nameStart = i;
    while (i < n && (std::isalnum(static_cast<unsigned char>(s[i])))) ++i;
    if (i == nameStart) return false;
    tag.name = lower(s.substr(nameStart, i - nameStart));
    while (i < n) {
        while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= n) return false;
        if (s[i] == '>') {
            tag.end = i + 1;
            return true;
        }
        if (s[i] == '/' && i + 1 < n && s[i + 1] == '>') {
            tag.end = i + 2;
            return true;
        }
        std::size_t keyStart = i;
        while (i < n && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '=' && s[i] != '>' && s[i] != '/')
            ++i;
        // A stray '=' or '/' leaves the key empty; giving up here also keeps the loop from
        // standing still on it.
        if (i == keyStart) return false;
        std::string key = lower(s.substr(keyStart, i - keyStart));
        while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::string value;
        if (i < n && s[i] == '=') {
            ++i;
            while (i < n && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            if (i < n && (s[i] == '\'' || s[i] == '"')) {
                char quote = s[i++];
                // Searching for the same quote character lets the value hold '>' and the other
                // kind of quote.
                std::size_t close = s.find(quote, i);
                if (close == std::string::npos) return false;
                value = s.substr(i, close - i);
                i = close + 1;
            } else {
                std::size_t valueStart = i;
                while (i < n && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '>') ++i;
                value = s.substr(valueStart, i - valueStart);
            }
        }
        tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    return false;
}

// The five standard entities; anything else after '&' stays literal.
bool readEntity(const std::string& s, std::size_t at, std::string& out, std::size_t& length) {
    static const struct { const char* name; const char* text; } kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
    };
    for (const auto& e : kEntities) {
        if (startsWith(s, at, e.name)) {
            out = e.text;
            length = std::char_traits<char>::length(e.name);
            return true;
        }
    }
    return false;
}

} // namespace

// Leaves out untouched on failure. For "#ff8000" the '#' is dropped, the value is 0xFF8000, and
// the shifts give 255, 128 and 0.
bool parseColor(const std::string& text, HtmlColor& out) {
    std::string hex = text;
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() != 6) return false;
    // Checked digit by digit because strtoul would also accept a sign, leading spaces or a \"0x\"
    // prefix.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
    out.r = static_cast<uint8_t>((v >> 16) & 0xFF);
    out.g = static_cast<uint8_t>((v >> 8) & 0xFF);
    out.b = static_cast<uint8_t>(v & 0xFF);
    return true;
}

std::vector<HtmlRun> parse(const std::string& s) {
    Builder builder;
    std::vector<Style> fontStack;
    std::vector<Style> linkStack;
    Style current;
    // Rebuilds the style from the tops of both stacks, so fonts and links may overlap without
    // strict nesting: closing a link leaves the colour of a font that is still open.
    auto restyle = [&]() {
        current = Style();
        if (!fontStack.empty()) {
            current.hasColor = fontStack.back().hasColor;
            current.color = fontStack.back().color;
        }
        if (!linkStack.empty()) {
            current.isLink = true;
            current.link = linkStack.back().link;
        }
    };

    std::string pending;
    // Must run before a font or link tag changes current, since the pending text belongs to the
    // style in force until then.
    auto flush = [&]() {
        builder.append(pending, current);
        pending.clear();
    };

    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        char c = s[i];
        if (c == '&') {
            std::string text;
            std::size_t length = 0;
            if (readEntity(s, i, text, length)) {
                // The decoded text is not scanned again: "&amp;lt;" gives '&' and then the plain
                // characters "lt;", so it shows as "&lt;".
                pending += text;
                i += length;
                continue;
            }
            pending += c;
            ++i;
            continue;
        }
        if (c != '<') {
            pending += c;
            ++i;
            continue;
        }
        // Tested before readTag, which would reject the '!'. The content is copied without looking
        // for tags or entities; with no "]]>" the rest of the markup is taken as content.
        if (startsWith(s, i, "<![CDATA[")) {
            std::size_t start = i + 9;
            std::size_t close = s.find("]]>", start);
            if (close == std::string::npos) {
                pending += s.substr(start);
                i = n;
            } else {
                pending += s.substr(start, close - start);
                i = close + 3;
            }
            continue;
        }
        Tag tag;
        // Only the '<' becomes text here; scanning goes on with the next character, so entities
        // and tags after it still work.
        if (!readTag(s, i, tag)) {
            pending += c;
            ++i;
            continue;
        }
        if (tag.name == "br" && !tag.closing) {
            pending += '\n';
        } else if (tag.name == "font") {
            flush();
            if (tag.closing) {
                if (!fontStack.empty()) fontStack.pop_back();
            } else {
                // Starts from the enclosing font, so a tag with a missing or unreadable colour
                // keeps the outer one. It is pushed even so, to pair with its closing tag.
                Style style = fontStack.empty() ? Style() : fontStack.back();
                HtmlColor color;
                if (const std::string* value = tag.attribute("color"); value && parseColor(*value, color)) {
                    style.hasColor = true;
                    style.color = color;
                }
                fontStack.push_back(style);
            }
            restyle();
        } else if (tag.name == "a") {
            flush();
            if (tag.closing) {
                if (!linkStack.empty()) linkStack.pop_back();
            } else {
                Style style;
                style.isLink = true;
                // atoi gives 0 for an id that doesn't begin with a number, the same as for a link
                // without an id.
                if (const std::string* id = tag.attribute("id")) style.link.id = std::atoi(id->c_str());
                if (const std::string* name = tag.attribute("name")) style.link.name = *name;
                if (const std::string* href = tag.attribute("href")) style.link.href = *href;
                linkStack.push_back(style);
            }
            restyle();
        } else {
            // Unknown markup is shown as it was written.
            pending += s.substr(i, tag.end - i);
        }
        i = tag.end;
    }
    flush();
    return builder.take();
}

std::string plainText(const std::vector<HtmlRun>& runs) {
    std::string text;
    for (const auto& run : runs) text += run.text;
    return text;
}

std::size_t codePointCount(const std::string& utf8) { return engine::countCodePoints(utf8); }

std::vector<TextLine> wrapLines(const std::string& utf8, float fontSize, float width) {
    std::vector<TextLine> lines;
    if (utf8.empty()) return lines;
    std::vector<std::size_t> offsets = engine::codePointOffsets(utf8);
    const std::size_t total = offsets.size();
    // The end of the text is added as one more offset, after total was taken, so total still
    // counts only code points.
    offsets.push_back(utf8.size());
    // More columns than any paragraph can have, so nothing wraps unless a width and a font size
    // are given.
    std::size_t maxColumns = total + 1;
    if (width > 0 && fontSize > 0) {
        const float advance = fontSize / 2;
        // With font size 20 and width 100, a code point takes 10 and 10 columns fit. The small
        // addend keeps a quotient that rounding left just under a whole number from losing a
        // column.
        maxColumns = static_cast<std::size_t>(std::floor(static_cast<double>(width) / advance + 1e-6));
        // With no columns the wrapping loop below would never advance.
        if (maxColumns < 1) maxColumns = 1;
    }
    auto charAt = [&](std::size_t cp) { return utf8[offsets[cp]]; };

    std::size_t start = 0;
    // Reaching total is allowed so that text ending in a newline gets its empty last line: "a\n"
    // gives {0, 1} and {2, 0}.
    while (start <= total) {
        std::size_t end = start;
        while (end < total && charAt(end) != '\n') ++end;
        // One paragraph [start, end), wrapped greedily.
        std::size_t lineStart = start;
        while (end - lineStart > maxColumns) {
            std::size_t breakAt = std::string::npos;
            // The search starts one past the last column, since a space there is dropped and needs
            // no room. With 10 columns, "hello big world" breaks at index 9, giving {0, 9} and
            // {10, 5}. A space at lineStart is skipped, as breaking there would make an empty
            // line.
            for (std::size_t k = lineStart + maxColumns; k > lineStart; --k) {
                if (charAt(k) == ' ') {
                    breakAt = k;
                    break;
                }
            }
            if (breakAt != std::string::npos) {
                lines.push_back({lineStart, breakAt - lineStart});
                lineStart = breakAt + 1;
            } else {
                lines.push_back({lineStart, maxColumns});
                lineStart += maxColumns;
            }
        }
        lines.push_back({lineStart, end - lineStart});
        if (end >= total) break;
        start = end + 1;
    }
    return lines;
}

// The labels' own rule, so a widget and its label always agree on the size.
TextExtent measure(const std::string& utf8, float fontSize, float width, float lineSpacing) {
    const TextMeasure measured = engine::measureText(utf8, fontSize, width, lineSpacing);
    return TextExtent{measured.width, measured.height};
}

// Wrapping uses wrapWidth while alignment uses the box, so the two may differ. Lines are aligned
// one by one by their own width; the block is aligned vertically as a whole.
void HtmlLayout::build(const std::vector<HtmlRun>& runs, float fontSize, float wrapWidth, float lineSpacing,
                       float boxWidth, float boxHeight, int hAlign, int vAlign) {
    const std::string text = plainText(runs);
    m_fontSize = fontSize;
    m_lineSpacing = lineSpacing;
    m_lines = wrapLines(text, fontSize, wrapWidth);
    m_extent = measure(text, fontSize, wrapWidth, lineSpacing);

    m_runOfCodePoint.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::size_t count = codePointCount(runs[r].text);
        // Newlines and spaces dropped by wrapping have entries too, which keeps this table in step
        // with TextLine::first.
        m_runOfCodePoint.insert(m_runOfCodePoint.end(), count, static_cast<int>(r));
    }

    const float advance = fontSize / 2;
    m_lineX.clear();
    for (const auto& line : m_lines) {
        float w = static_cast<float>(line.count) * advance;
        float x = 0;
        if (hAlign == 1) x = (boxWidth - w) / 2;
        else if (hAlign == 2) x = boxWidth - w;
        m_lineX.push_back(x);
    }
    // The y of the first line's upper edge. In a box 100 high, text 40 high starts at 100, 70 or
    // 40 for top, centre or bottom.
    m_top = boxHeight;
    if (vAlign == 1) m_top = boxHeight - (boxHeight - m_extent.height) / 2;
    else if (vAlign == 2) m_top = m_extent.height;
}

int HtmlLayout::runAt(float x, float y) const {
    if (m_fontSize <= 0 || m_lines.empty()) return -1;
    const float pitch = m_fontSize + m_lineSpacing;
    const float down = m_top - y;
    if (down < 0) return -1;
    std::size_t lineIndex = static_cast<std::size_t>(down / pitch);
    if (lineIndex >= m_lines.size()) return -1;
    // The spacing below a line belongs to no run.
    if (down - static_cast<float>(lineIndex) * pitch > m_fontSize) return -1;
    const TextLine& line = m_lines[lineIndex];
    const float column = (x - m_lineX[lineIndex]) / (m_fontSize / 2);
    // Checked before the cast below, because a negative float can't be converted to an unsigned
    // index. Empty lines have no columns and so never hit.
    if (column < 0 || column >= static_cast<float>(line.count)) return -1;
    std::size_t cp = line.first + static_cast<std::size_t>(column);
    if (cp >= m_runOfCodePoint.size()) return -1;
    return m_runOfCodePoint[cp];
}

} // namespace engine::html
