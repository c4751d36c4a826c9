#pragma once
// The byte work of the frame codec: scrambling, gzip in both directions, header fields.

#include "Net/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Utils {
public:
    // Byte i becomes itself XOR key[i mod keyLength]; the same call undoes it.
    static void XOR(uint8_t* bytes, std::size_t length, const uint8_t* key, std::size_t keyLength);
    // 0 with the gzip stream in out, or -1 with out untouched.
    static int gzcompress(const uint8_t* bytes, std::size_t length, std::vector<uint8_t>& out);
    // 0 with the inflated bytes appended to out (a stream that breaks off gives what came
    // before the break), or -1. Inflation stops with -1 once out would pass maxOutput bytes.
    // Inflates in place into out, sized from a gzip trailer and grown only when it is wrong.
    static int gzdecompress(const uint8_t* bytes, std::size_t length, std::vector<uint8_t>& out,
                            std::size_t maxOutput);
    static int gzdecompress(const uint8_t* bytes, std::size_t length, std::shared_ptr<ByteBuffer> out,
                            std::size_t maxOutput);
    static int gzdecompress(const uint8_t* bytes, std::size_t length, std::shared_ptr<ByteBuffer> out);
    static uint32_t readInt(const uint8_t* bytes);
    static uint8_t readByte(const uint8_t* bytes);
};
