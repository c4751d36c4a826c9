#pragma once
// Shared pieces of the network tests: a scrambling key of the tests' own, byte helpers and
// plain zlib calls that do not go through the code under test.

#include "Net/NetSettings.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nettest {

using Bytes = std::vector<uint8_t>;

inline const std::string kTestKey = "ZYXWVUTSRQPONMLKJ";

// Installs the tests' key for one test and puts the default back afterwards.
class TestKeyScope {
public:
    TestKeyScope() { NetSettings::setScrambleKey(kTestKey); }
    ~TestKeyScope() { NetSettings::setScrambleKey(std::string()); }
};

inline Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
inline std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

inline Bytes xorWithKey(Bytes data, const std::string& key)
{
    for (size_t i = 0; i < data.size(); ++i)
        data[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    return data;
}

// A plain gzip writer: one deflate call into a buffer sized by deflateBound.
inline Bytes plainGzip(const Bytes& in)
{
    z_stream s{};
    EXPECT_EQ(deflateInit2(&s, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&s, in.size()) + 32);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// A plain gzip reader; ok is false unless the stream ends cleanly.
inline Bytes plainGunzip(const Bytes& in, bool& ok)
{
    z_stream s{};
    ok = false;
    if (inflateInit2(&s, 31) != Z_OK)
        return {};
    Bytes out;
    Bytes chunk(65536);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    int ret;
    do {
        s.next_out = chunk.data();
        s.avail_out = static_cast<uInt>(chunk.size());
        ret = inflate(&s, Z_NO_FLUSH);
        out.insert(out.end(), chunk.begin(), chunk.begin() + (chunk.size() - s.avail_out));
    } while (ret == Z_OK);
    ok = ret == Z_STREAM_END;
    inflateEnd(&s);
    return out;
}

// Text of the given length that does not compress well (so a frame stays near its size).
inline std::string noisyText(size_t length, uint32_t seed = 7)
{
    std::string text;
    text.reserve(length);
    uint32_t x = seed;
    for (size_t i = 0; i < length; ++i) {
        x = x * 1664525u + 1013904223u;
        text += static_cast<char>('a' + (x >> 24) % 26);
    }
    return text;
}

} // namespace nettest
