/*
 * Checks conversion between standard UTF-8 and the modified UTF-8 of JNI, where NUL takes two
 * bytes and a character above U+FFFF becomes two 3-byte surrogates. One table is converted in both
 * directions and must also pass the strict decoder without an error. The other tests cover UTF-16
 * units, the strict decoder's messages and the replacement of bad input.
 */
#include <gtest/gtest.h>

#include "Java/ModifiedUtf8.h"

namespace {

struct Conversion {
    const char* name;
    std::string utf8;
    std::string modified;
};

// The nul row gives its length because a C string would end after the a, and splits its literal
// because \x80b would be read as one escape.
const Conversion kConversions[] = {
    {"ascii", "key_1", "key_1"},
    {"nul", std::string("a\0b", 3), "a\xC0\x80" "b"},
    {"two_byte", "\xC3\xA9", "\xC3\xA9"},                                 // é
    {"three_byte", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},                       // 中
    {"emoji", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},            // U+1F600 as a surrogate pair
    {"mixed", "a\xF0\x9F\x98\x80z", "a\xED\xA0\xBD\xED\xB8\x80z"},
};

TEST(ModifiedUtf8, ConvertsBothWays) {
    for (const Conversion& c : kConversions) {
        EXPECT_EQ(java::toModifiedUtf8(c.utf8), c.modified) << c.name;
        EXPECT_EQ(java::fromModifiedUtf8(c.modified), c.utf8) << c.name;
        std::string error;
        java::modifiedUtf8ToUtf16(c.modified, &error);
        EXPECT_EQ(error, "") << c.name;
    }
}

TEST(ModifiedUtf8, EmojiIsTwoUtf16Units) {
    EXPECT_EQ(java::utf8ToUtf16("\xF0\x9F\x98\x80"), std::u16string({0xD83D, 0xDE00}));
}

TEST(ModifiedUtf8, StrictDecodingReportsBadSequences) {
    struct Bad {
        std::string input;
        const char* expected;
    };
    const Bad kBad[] = {
        {"\xF0\x9F\x98\x80", "4-byte sequence at byte 0"}, // standard UTF-8 emoji
        {"ab\x80", "malformed sequence at byte 2"},         // stray continuation
        {"\xC3", "malformed 2-byte sequence at byte 0"},    // truncated
        {"\xC1\xBF", "malformed 2-byte sequence at byte 0"}, // overlong
        {"\xE4\xB8", "malformed 3-byte sequence at byte 0"},
        {"\xE0\x81\x81", "malformed 3-byte sequence at byte 0"},
    };
    for (const Bad& b : kBad) {
        std::string error;
        const std::u16string decoded = java::modifiedUtf8ToUtf16(b.input, &error);
        EXPECT_EQ(error, b.expected) << b.input;
        // Strict decoding reports the error and still returns text, with U+FFFD in place of the
        // bad bytes.
        EXPECT_NE(decoded.find(u'\uFFFD'), std::u16string::npos) << b.input;
    }
}

TEST(ModifiedUtf8, InvalidInputBecomesReplacementCharacter) {
    EXPECT_EQ(java::toModifiedUtf8("a\xFFz"), "a\xEF\xBF\xBDz");
    // A lone surrogate is legal in Java but has no UTF-8 form.
    EXPECT_EQ(java::fromModifiedUtf8("\xED\xA0\xBD"), "\xEF\xBF\xBD");
}

} // namespace
