#include "Util/IdnaLabel.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace IdnaLabel {

namespace {

// Punycode's parameters.
constexpr uint32_t kBase = 36;
constexpr uint32_t kTMin = 1;
constexpr uint32_t kTMax = 26;
constexpr uint32_t kSkew = 38;
constexpr uint32_t kDamp = 700;
constexpr uint32_t kInitialBias = 72;
constexpr uint32_t kInitialN = 128;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;
constexpr uint32_t kMaxInt = UINT32_MAX;

struct Range {
    char32_t first;
    char32_t last;
};

bool inRanges(char32_t c, const Range* ranges, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (c >= ranges[i].first && c <= ranges[i].last) return true;
    return false;
}

template <std::size_t N> bool inRanges(char32_t c, const Range (&ranges)[N]) { return inRanges(c, ranges, N); }

// Combining marks of the common blocks (a label may not start with one; they keep a label's
// direction).
const Range kMarks[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711},
    {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x0900, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F},
    {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE20, 0xFE2F},
};

// Code points a browser maps, ignores or refuses in a host, so never valid in an encoded label:
// C1 controls, Latin-1 symbols and capitals, spaces, invisible and direction characters, other
// dots, capitals of Greek and Cyrillic, full-width forms, variation selectors, private use.
const Range kNeverValid[] = {
    {0x0080, 0x00BF}, {0x00C0, 0x00DE}, {0x00F7, 0x00F7}, {0x034F, 0x034F}, {0x0391, 0x03AB},
    {0x0400, 0x042F}, {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
    {0x2000, 0x206F}, {0x2E00, 0x2E7F}, {0x3000, 0x3002}, {0x3164, 0x3164}, {0xD800, 0xDFFF},
    {0xE000, 0xF8FF}, {0xFDD0, 0xFDEF}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFF00, 0xFFEF},
    {0xFFF0, 0xFFFF}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

// Right-to-left letters (Hebrew, Arabic, Syriac, Thaana, N'Ko and their presentation forms,
// the right-to-left planes), and the Arabic digits.
const Range kRightToLeft[] = {
    {0x0590, 0x05FF}, {0x0600, 0x065F}, {0x066D, 0x06EF}, {0x06FA, 0x08FF}, {0xFB1D, 0xFDFF},
    {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};
const Range kArabicDigits[] = {{0x0660, 0x0669}, {0x066B, 0x066C}};

// Bidirectional classes, coarsely: other letters count as left to right.
enum class Bidi { L, R, AN, EN, ES, NSM };

Bidi bidiOf(char32_t c) {
    if (c == '-') return Bidi::ES;
    if ((c >= '0' && c <= '9') || (c >= 0x06F0 && c <= 0x06F9)) return Bidi::EN;
    if (inRanges(c, kArabicDigits)) return Bidi::AN;
    if (inRanges(c, kMarks)) return Bidi::NSM;
    if (inRanges(c, kRightToLeft)) return Bidi::R;
    return Bidi::L;
}

bool readsRightToLeft(const std::u32string& label) {
    for (char32_t c : label) {
        const Bidi b = bidiOf(c);
        if (b == Bidi::R || b == Bidi::AN) return true;
    }
    return false;
}

// The right-to-left rule for one label of a host with a right-to-left label.
bool keepsBidiRule(const std::u32string& label) {
    if (label.empty()) return true;
    const Bidi first = bidiOf(label.front());
    if (first != Bidi::L && first != Bidi::R) return false;
    const bool rtl = first == Bidi::R;
    bool digits = false;
    bool arabicDigits = false;
    Bidi last = first;
    for (char32_t c : label) {
        const Bidi b = bidiOf(c);
        if (rtl ? b == Bidi::L : (b == Bidi::R || b == Bidi::AN)) return false;
        digits = digits || b == Bidi::EN;
        arabicDigits = arabicDigits || b == Bidi::AN;
        if (b != Bidi::NSM) last = b;
    }
    if (rtl) return (last == Bidi::R || last == Bidi::EN || last == Bidi::AN) && !(digits && arabicDigits);
    return last == Bidi::L || last == Bidi::EN;
}

uint32_t digitOf(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<uint32_t>(c - 'a');
    if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c - 'A');
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0') + 26;
    return kBase;
}

uint32_t adapt(uint32_t delta, uint32_t points, bool first) {
    delta = first ? delta / kDamp : delta / 2;
    delta += delta / points;
    uint32_t k = 0;
    while (delta > ((kBase - kTMin) * kTMax) / 2) {
        delta /= kBase - kTMin;
        k += kBase;
    }
    return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

bool startsWithAce(const std::u32string& label) {
    return label.size() >= 4 && label[0] == 'x' && label[1] == 'n' && label[2] == '-' && label[3] == '-';
}

// A decoded label a browser would load: not empty, not only ASCII, not itself "xn--", no mark
// first and no code point that is never valid.
bool isValidDecoded(const std::u32string& label) {
    if (label.empty() || startsWithAce(label) || inRanges(label.front(), kMarks)) return false;
    bool beyondAscii = false;
    for (char32_t c : label) {
        if (c >= 0x80) beyondAscii = true;
        if (inRanges(c, kNeverValid) || (c & 0xFFFE) == 0xFFFE) return false;
    }
    return beyondAscii;
}

std::vector<std::string> labelsOf(const std::string& host) {
    std::vector<std::string> labels;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t dot = host.find('.', start);
        const std::size_t end = dot == std::string::npos ? host.size() : dot;
        labels.push_back(host.substr(start, end - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return labels;
}

// The text the inserts make, each (position, code point) put at that position among those
// before it: the last takes the free slot of its position, and so on back (a Fenwick tree of
// free slots finds each in log n steps).
std::u32string placeInserts(const std::vector<std::pair<uint32_t, char32_t>>& inserts) {
    const std::size_t size = inserts.size();
    std::vector<uint32_t> tree(size + 1, 0);
    for (std::size_t slot = 1; slot <= size; ++slot) {
        tree[slot] += 1;
        const std::size_t parent = slot + (slot & (~slot + 1));
        if (parent <= size) tree[parent] += tree[slot];
    }
    std::size_t top = 1;
    while (top * 2 <= size) top *= 2;
    std::u32string out(size, U'\0');
    for (std::size_t k = size; k-- > 0;) {
        // The slot after which exactly `position` free slots lie.
        uint32_t rest = inserts[k].first;
        std::size_t at = 0;
        for (std::size_t step = top; step > 0; step /= 2) {
            if (at + step <= size && tree[at + step] <= rest) {
                at += step;
                rest -= tree[at];
            }
        }
        out[at] = inserts[k].second;
        for (std::size_t slot = at + 1; slot <= size; slot += slot & (~slot + 1)) tree[slot] -= 1;
    }
    return out;
}

} // namespace

std::optional<std::u32string> decodePunycode(const std::string& text) {
    // Each code point is inserted at a position among those before it. Inserting into the
    // text one by one is quadratic in a long label, so the positions are kept, and a second
    // pass places them from the last (which no later one shifts) into the free slots.
    std::vector<std::pair<uint32_t, char32_t>> inserts;
    const std::size_t delimiter = text.rfind('-');
    std::size_t in = 0;
    if (delimiter != std::string::npos) {
        for (std::size_t j = 0; j < delimiter; ++j) {
            const unsigned char c = static_cast<unsigned char>(text[j]);
            if (c >= 0x80) return std::nullopt;
            inserts.emplace_back(static_cast<uint32_t>(j), c);
        }
        in = delimiter + 1;
    }
    uint32_t n = kInitialN;
    uint32_t i = 0;
    uint32_t bias = kInitialBias;
    while (in < text.size()) {
        const uint32_t oldI = i;
        uint32_t w = 1;
        for (uint32_t k = kBase;; k += kBase) {
            if (in >= text.size()) return std::nullopt;
            const uint32_t digit = digitOf(text[in++]);
            if (digit >= kBase) return std::nullopt;
            if (digit > (kMaxInt - i) / w) return std::nullopt;
            i += digit * w;
            const uint32_t t = k <= bias ? kTMin : k >= bias + kTMax ? kTMax : k - bias;
            if (digit < t) break;
            if (w > kMaxInt / (kBase - t)) return std::nullopt;
            w *= kBase - t;
        }
        const uint32_t points = static_cast<uint32_t>(inserts.size()) + 1;
        bias = adapt(i - oldI, points, oldI == 0);
        if (i / points > kMaxCodePoint - n) return std::nullopt;
        n += i / points;
        i %= points;
        if (n > kMaxCodePoint) return std::nullopt;
        inserts.emplace_back(i, static_cast<char32_t>(n));
        ++i;
    }
    return placeInserts(inserts);
}

bool hostLabelsValid(const std::string& host) {
    std::vector<std::u32string> decoded;
    bool rightToLeft = false;
    for (const std::string& label : labelsOf(host)) {
        std::u32string codePoints;
        if (label.size() >= 4 && label.compare(0, 4, "xn--") == 0) {
            std::optional<std::u32string> text = decodePunycode(label.substr(4));
            if (!text || !isValidDecoded(*text)) return false;
            codePoints = std::move(*text);
        } else {
            codePoints.assign(label.begin(), label.end());
        }
        rightToLeft = rightToLeft || readsRightToLeft(codePoints);
        decoded.push_back(std::move(codePoints));
    }
    if (!rightToLeft) return true;
    for (const std::u32string& label : decoded)
        if (!keepsBidiRule(label)) return false;
    return true;
}

} // namespace IdnaLabel
