#pragma once
// SHA-256 (OpenSSL's libcrypto), so that a secret (the protected store's key) can name its
// entries without being written.

#include <string>

namespace java {

// Lower-case hexadecimal digest of the bytes; empty only when libcrypto fails.
std::string sha256Hex(const std::string& data);

} // namespace java
