#pragma once
// The peer's own frame format code, written apart from the client's codec on purpose so that a
// fault on either side shows up in the tests: kind byte, 32-bit big-endian length, payload
// scrambled with the key and gzip-compressed above 4096 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace varnhelm::peer {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kPlainFrame = 4;
constexpr uint8_t kGzipFrame = 8;
constexpr size_t kHeaderSize = 5;
constexpr size_t kCompressAbove = 4096;

// XOR with the key, byte i with key[i % key length]; the same call undoes it.
void scrambleInPlace(Bytes& data, const std::string& key);

bool gzipBytes(const Bytes& in, Bytes& out);
// Inflates a gzip or zlib stream; false on any broken or truncated stream.
bool gunzipBytes(const Bytes& in, Bytes& out);

// Header and payload as given, no scrambling: the building block for bad frames.
Bytes rawFrame(uint8_t kind, const Bytes& payload);
// A header that announces `length` payload bytes, with none following.
Bytes headerOnly(uint8_t kind, uint32_t length);

// A frame as the server sends it: scrambled, gzip when longer than 4096 bytes (or when forced).
Bytes encodeFrame(const std::string& text, const std::string& key, bool forceGzip = false);

struct DecodedFrame {
    uint8_t kind = 0;
    uint32_t length = 0;  // as the header says
    bool ok = false;      // known kind, inflated and unscrambled
    std::string text;
};
// Decodes one whole frame (header included).
DecodedFrame decodeFrame(const Bytes& frame, const std::string& key);

// Cuts whole frames from a byte stream; what is left waits for more bytes.
class FrameCutter {
public:
    void append(const uint8_t* data, size_t size);
    bool next(Bytes& frame);
    size_t pending() const { return m_buffer.size(); }

private:
    Bytes m_buffer;
};

} // namespace varnhelm::peer
