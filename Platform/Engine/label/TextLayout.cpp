#include "label/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Length of the UTF-8 sequence starting at i, or 1 when it is malformed.
std::size_t sequenceLength(const std::string& s, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    if (lead >= 0xC2 && lead <= 0xDF) len = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) len = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) len = 4;
    else return 1;
    if (i + len > s.size()) return 1;
    for (std::size_t k = 1; k < len; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return len;
}

// Breaks one paragraph (no "\n") into lines of at most maxFit code points.
void wrapParagraph(const std::string& text, std::size_t maxFit, std::vector<std::string>& lines) {
    const std::vector<std::size_t> offsets = codePointOffsets(text);
    const std::size_t count = offsets.size();
    auto byteAt = [&](std::size_t cp) { return cp < count ? offsets[cp] : text.size(); };
    std::size_t start = 0;
    do {
        if (count - start <= maxFit) {
            lines.push_back(text.substr(byteAt(start)));
            return;
        }
        // The last space after the line's start that has at most maxFit code points before it.
        std::size_t breakAt = start;
        for (std::size_t k = start + 1; k <= start + maxFit && k < count; ++k)
            if (text[byteAt(k)] == ' ') breakAt = k;
        if (breakAt > start) {
            lines.push_back(text.substr(byteAt(start), byteAt(breakAt) - byteAt(start)));
            start = breakAt + 1;
        } else {
            lines.push_back(text.substr(byteAt(start), byteAt(start + maxFit) - byteAt(start)));
            start += maxFit;
        }
    } while (start < count);
}

} // namespace

std::vector<std::size_t> codePointOffsets(const std::string& utf8) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < utf8.size(); i += sequenceLength(utf8, i)) offsets.push_back(i);
    return offsets;
}

std::size_t countCodePoints(const std::string& utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); i += sequenceLength(utf8, i)) ++n;
    return n;
}

TextLayout layoutText(const std::string& utf8, float fontSize, float maxWidth, float lineSpacing) {
    TextLayout layout;
    if (utf8.empty()) return layout;
    const float charWidth = fontSize / 2.0f;
    std::size_t maxFit = 0; // 0: no wrapping
    if (maxWidth > 0.0f && charWidth > 0.0f) {
        // A tiny epsilon so that 10 code points fit exactly into 10 × F/2.
        const double fit = std::floor(static_cast<double>(maxWidth) / charWidth + 1e-6);
        maxFit = static_cast<std::size_t>(std::max(1.0, std::min(fit, 1e9)));
    }
    std::size_t begin = 0;
    if (utf8.find('\n') == std::string::npos) {
        // One paragraph: no copy of it before it is broken.
        if (maxFit == 0) layout.lines.push_back(utf8);
        else wrapParagraph(utf8, maxFit, layout.lines);
        begin = std::string::npos;
    }
    while (begin != std::string::npos) {
        const std::size_t end = utf8.find('\n', begin);
        std::string paragraph = utf8.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (maxFit == 0 || paragraph.empty()) layout.lines.push_back(std::move(paragraph));
        else wrapParagraph(paragraph, maxFit, layout.lines);
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    std::size_t widest = 0;
    for (const std::string& line : layout.lines) widest = std::max(widest, countCodePoints(line));
    const std::size_t n = layout.lines.size();
    layout.width = static_cast<float>(widest) * charWidth;
    layout.height = static_cast<float>(n) * fontSize + static_cast<float>(n - 1) * lineSpacing;
    return layout;
}

Size labelContentSize(const std::string& utf8, float fontSize, const Size& dimensions, TextLayout* layoutOut) {
    const bool fixedWidth = dimensions.width > 0.f;
    TextLayout layout = layoutText(utf8, fontSize, fixedWidth ? dimensions.width : 0.f);
    Size size(layout.width, layout.height);
    if (fixedWidth) {
        size.width = dimensions.width;
        if (dimensions.height > 0.f) size.height = dimensions.height;
    }
    if (layoutOut) *layoutOut = std::move(layout);
    return size;
}

} // namespace engine
