#pragma once
// Text conversions at the JNI boundary. Java strings hold UTF-16; JNI's string calls speak
// "modified UTF-8": NUL as C0 80 and characters above U+FFFF as two 3-byte surrogates.

#include <string>

namespace java {

// Standard UTF-8 to modified UTF-8. Invalid input bytes become U+FFFD.
std::string toModifiedUtf8(const std::string& utf8);
// Modified UTF-8 back to standard UTF-8. Lenient: bad sequences and lone surrogates become U+FFFD.
std::string fromModifiedUtf8(const std::string& modified);

std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);
std::string utf16ToModifiedUtf8(const std::u16string& utf16);
// Strict decoding, as checked JNI does: a 4-byte or malformed sequence sets *error (when given)
// to a description with its byte offset; the bad byte decodes as U+FFFD so the caller can go on.
std::u16string modifiedUtf8ToUtf16(const std::string& modified, std::string* error = nullptr);

} // namespace java
