#pragma once
// Percent-encoding of query keys and values for the account-server requests.

#include <string>

class UrlEncodeUtil {
public:
    // Letters, digits and "-_.~" stay; a space becomes "+"; every other byte becomes "%XX".
    static std::string UrlEncode(const std::string& text);
    // The upper-case hexadecimal digit of a value 0..15.
    static char ToHex(unsigned char nibble);
};
