#include "Java/ModifiedUtf8.h"

#include <cstdint>

namespace java {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

void appendCodePoint(std::u16string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::u16string utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::size_t len = 0;
        uint32_t cp = 0;
        uint32_t min = 0;
        if (c < 0x80) { len = 1; cp = c; }
        else if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; min = 0x80; }
        else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; min = 0x800; }
        else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; min = 0x10000; }
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if (!isContinuation(cc)) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        appendCodePoint(out, cp);
        i += len;
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const uint32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::string utf16ToModifiedUtf8(const std::u16string& utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (char16_t u : utf16) {
        if (u == 0) {
            out.push_back(static_cast<char>(0xC0));
            out.push_back(static_cast<char>(0x80));
        } else {
            appendUtf8(out, u); // surrogates are written one by one, 3 bytes each
        }
    }
    return out;
}

std::u16string modifiedUtf8ToUtf16(const std::string& modified, std::string* error) {
    std::u16string out;
    out.reserve(modified.size());
    auto fail = [&](const char* what, std::size_t at) {
        if (error && error->empty()) *error = std::string(what) + " at byte " + std::to_string(at);
        out.push_back(kReplacement);
    };
    const std::size_t n = modified.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(modified[i]);
        if (c == 0) {
            fail("raw NUL byte", i);
            ++i;
        } else if (c < 0x80) {
            out.push_back(c);
            ++i;
        } else if ((c & 0xE0) == 0xC0) {
            if (i + 1 < n && isContinuation(static_cast<unsigned char>(modified[i + 1]))) {
                const uint32_t cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(modified[i + 1]) & 0x3Fu);
                if (cp >= 0x80 || cp == 0) {
                    out.push_back(static_cast<char16_t>(cp));
                    i += 2;
                    continue;
                }
            }
            fail("malformed 2-byte sequence", i);
            ++i;
        } else if ((c & 0xF0) == 0xE0) {
            if (i + 2 < n && isContinuation(static_cast<unsigned char>(modified[i + 1])) &&
                isContinuation(static_cast<unsigned char>(modified[i + 2]))) {
                const uint32_t cp = ((c & 0x0Fu) << 12) |
                                    ((static_cast<unsigned char>(modified[i + 1]) & 0x3Fu) << 6) |
                                    (static_cast<unsigned char>(modified[i + 2]) & 0x3Fu);
                if (cp >= 0x800) {
                    out.push_back(static_cast<char16_t>(cp));
                    i += 3;
                    continue;
                }
            }
            fail("malformed 3-byte sequence", i);
            ++i;
        } else if ((c & 0xF8) == 0xF0) {
            fail("4-byte sequence", i);
            ++i;
            while (i < n && isContinuation(static_cast<unsigned char>(modified[i]))) ++i;
        } else {
            fail("malformed sequence", i);
            ++i;
        }
    }
    return out;
}

std::string toModifiedUtf8(const std::string& utf8) { return utf16ToModifiedUtf8(utf8ToUtf16(utf8)); }

std::string fromModifiedUtf8(const std::string& modified) {
    return utf16ToUtf8(modifiedUtf8ToUtf16(modified));
}

} // namespace java
