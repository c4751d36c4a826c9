/*
 * Hashes the bytes in one libcrypto call and writes each digest byte as two digits, so SHA-256's
 * 32 bytes become 64 characters.
 */
#include "Java/Sha256.h"

#include <openssl/evp.h>

#include "base/Log.h"

namespace java {

std::string sha256Hex(const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        engine::log("sha256: libcrypto refused the digest");
        return std::string();
    }
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3A gives '3', then 'a'.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xF]);
    }
    return out;
}

} // namespace java
