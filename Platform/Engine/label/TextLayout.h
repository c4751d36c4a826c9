#pragma once
// The one text measuring rule of the headless engine: at font size F every code point is F/2
// wide and every line F high. Fonts and styles never change the metrics.

#include <string>
#include <vector>

#include "math/Geometry.h"

namespace engine {

struct TextLayout {
    std::vector<std::string> lines; // the text as broken into lines, dropped break spaces removed
    float width = 0.0f;             // the widest line
    float height = 0.0f;            // n·F + (n − 1)·lineSpacing; 0 for empty text
};

// What layoutText measures, without making the lines.
struct TextMeasure {
    std::size_t lines = 0;
    float width = 0.0f;
    float height = 0.0f;
};

// UTF-8 code points; a byte that starts no valid sequence counts as one.
std::size_t countCodePoints(const std::string& utf8);
// Byte offsets of each code point's start.
std::vector<std::size_t> codePointOffsets(const std::string& utf8);

// "\n" always breaks. With maxWidth > 0 a line longer than maxWidth breaks after the last space
// that fits (that space is dropped), or, when no space fits, between code points.
TextLayout layoutText(const std::string& utf8, float fontSize, float maxWidth = 0.0f, float lineSpacing = 0.0f);
TextMeasure measureText(const std::string& utf8, float fontSize, float maxWidth = 0.0f, float lineSpacing = 0.0f);

// A label's content size: the dimensions when both are above 0; (width, n·F) when only the
// width is, wrapping at it; otherwise (widest line, n·F).
Size labelContentSize(const std::string& utf8, float fontSize, const Size& dimensions, TextLayout* layoutOut = nullptr);
Size labelContentSize(const std::string& utf8, float fontSize, const Size& dimensions, TextMeasure& measureOut);

} // namespace engine
