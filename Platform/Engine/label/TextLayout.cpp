#include "label/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Length of the UTF-8 sequence starting at p (before end), or 1 when it is malformed.
std::size_t sequenceLength(const char* p, const char* end) {
    const unsigned char lead = static_cast<unsigned char>(*p);
    if (lead < 0x80) return 1;
    std::size_t len = 1;
    if (lead >= 0xC2 && lead <= 0xDF) len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) len = 4;
    else return 1;
    if (len > static_cast<std::size_t>(end - p)) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(p[k]) & 0xC0) != 0x80) return 1;
    return len;
}

std::size_t countCodePoints(const char* p, const char* end) {
    std::size_t n = 0;
    while (p < end) {
        // Plain ASCII eight bytes at a time.
        std::uint64_t word;
        if (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ull) == 0)) {
            p += 8;
            n += 8;
            continue;
        }
        p += sequenceLength(p, end);
        ++n;
    }
    return n;
}

// Code points that fit a line of maxWidth at the font size; 0 for no wrapping.
std::size_t maxFitFor(float fontSize, float maxWidth) {
    const float charWidth = fontSize / 2.0f;
    if (maxWidth <= 0.0f || charWidth <= 0.0f) return 0;
    // A tiny epsilon so that 10 code points fit exactly into 10 × F/2.
    const double fit = std::floor(static_cast<double>(maxWidth) / charWidth + 1e-6);
    return static_cast<std::size_t>(std::max(1.0, std::min(fit, 1e9)));
}

// Breaks one paragraph [begin, end) (no "\n", not empty) into lines of at most maxFit code
// points, giving each line's bytes and code point count to emit.
template <class Emit> void wrapParagraph(const char* begin, const char* end, std::size_t maxFit, Emit& emit) {
    const char* line = begin;
    while (line < end) {
        // Up to maxFit code points on; the last space after the line's start that has at most
        // maxFit code points before it is where the line breaks.
        const char* at = line;
        std::size_t fit = 0;
        const char* space = nullptr;
        std::size_t beforeSpace = 0;
        while (fit < maxFit && at < end) {
            at += sequenceLength(at, end);
            ++fit;
            if (at < end && *at == ' ') {
                space = at;
                beforeSpace = fit;
            }
        }
        if (at >= end) {
            emit(line, end, fit);
            return;
        }
        if (space) {
            emit(line, space, beforeSpace);
            line = space + 1;
        } else {
            emit(line, at, fit);
            line = at;
        }
    }
}

// Every line of the text as the rule breaks it, in order: emit(begin, end, codePoints).
template <class Emit> void forEachLine(const std::string& utf8, std::size_t maxFit, Emit&& emit) {
    const char* const text = utf8.data();
    const char* const end = text + utf8.size();
    const char* paragraph = text;
    while (true) {
        const void* const found = std::memchr(paragraph, '\n', static_cast<std::size_t>(end - paragraph));
        const char* const newline = found ? static_cast<const char*>(found) : end;
        if (maxFit == 0 || paragraph == newline) emit(paragraph, newline, countCodePoints(paragraph, newline));
        else wrapParagraph(paragraph, newline, maxFit, emit);
        if (newline == end) return;
        paragraph = newline + 1;
    }
}

float heightOf(std::size_t lines, float fontSize, float lineSpacing) {
    return static_cast<float>(lines) * fontSize + static_cast<float>(lines - 1) * lineSpacing;
}

} // namespace

std::vector<std::size_t> codePointOffsets(const std::string& utf8) {
    std::vector<std::size_t> offsets;
    const char* const text = utf8.data();
    const char* const end = text + utf8.size();
    for (const char* p = text; p < end; p += sequenceLength(p, end)) offsets.push_back(static_cast<std::size_t>(p - text));
    return offsets;
}

std::size_t countCodePoints(const std::string& utf8) { return countCodePoints(utf8.data(), utf8.data() + utf8.size()); }

TextLayout layoutText(const std::string& utf8, float fontSize, float maxWidth, float lineSpacing) {
    TextLayout layout;
    if (utf8.empty()) return layout;
    std::size_t widest = 0;
    forEachLine(utf8, maxFitFor(fontSize, maxWidth), [&](const char* begin, const char* end, std::size_t codePoints) {
        layout.lines.emplace_back(begin, end);
        widest = std::max(widest, codePoints);
    });
    layout.width = static_cast<float>(widest) * (fontSize / 2.0f);
    layout.height = heightOf(layout.lines.size(), fontSize, lineSpacing);
    return layout;
}

TextMeasure measureText(const std::string& utf8, float fontSize, float maxWidth, float lineSpacing) {
    TextMeasure measure;
    if (utf8.empty()) return measure;
    std::size_t widest = 0;
    forEachLine(utf8, maxFitFor(fontSize, maxWidth), [&](const char*, const char*, std::size_t codePoints) {
        ++measure.lines;
        widest = std::max(widest, codePoints);
    });
    measure.width = static_cast<float>(widest) * (fontSize / 2.0f);
    measure.height = heightOf(measure.lines, fontSize, lineSpacing);
    return measure;
}

namespace {

Size contentSizeOf(float width, float height, const Size& dimensions) {
    Size size(width, height);
    if (dimensions.width > 0.f) {
        size.width = dimensions.width;
        if (dimensions.height > 0.f) size.height = dimensions.height;
    }
    return size;
}

float wrapWidthOf(const Size& dimensions) { return dimensions.width > 0.f ? dimensions.width : 0.f; }

} // namespace

Size labelContentSize(const std::string& utf8, float fontSize, const Size& dimensions, TextLayout* layoutOut) {
    TextLayout layout = layoutText(utf8, fontSize, wrapWidthOf(dimensions));
    const Size size = contentSizeOf(layout.width, layout.height, dimensions);
    if (layoutOut) *layoutOut = std::move(layout);
    return size;
}

Size labelContentSize(const std::string& utf8, float fontSize, const Size& dimensions, TextMeasure& measureOut) {
    measureOut = measureText(utf8, fontSize, wrapWidthOf(dimensions));
    return contentSizeOf(measureOut.width, measureOut.height, dimensions);
}

} // namespace engine
