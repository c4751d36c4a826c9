/*
 * Encodes byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "Net/UrlEncodeUtil.h"

#include <cctype>

char UrlEncodeUtil::ToHex(unsigned char nibble)
{
    nibble &= 0x0F;
    return static_cast<char>(nibble > 9 ? 'A' + (nibble - 10) : '0' + nibble);
}

std::string UrlEncodeUtil::UrlEncode(const std::string& text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        // The range check keeps bytes above ASCII escaped even if the locale calls them letters.
        if (std::isalnum(c) && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += ToHex(c >> 4);
            // ToHex masks off the high bits: '/' is 0x2F and gives "%2F".
            out += ToHex(c);
        }
    }
    return out;
}
