#include "Net/Utils.h"

#include "Net/NetSettings.h"
#include "base/Log.h"

#include <zlib.h>

#include <climits>
#include <cstring>

namespace {

constexpr std::size_t kDeflateChunk = 131072;
// A zero-length input still gets a chunk that zlib can write a header into.
constexpr std::size_t kMinInflateChunk = 64;
// Deflate turns one input byte into at most 1032 output bytes; a larger claim is a lie.
constexpr std::size_t kMaxInflateRatio = 1032;

// The size to inflate into: a gzip stream's trailer gives its length (mod 2^32), bounded by
// what the input can hold and by the cap; a zlib stream, which has none, gets a guess.
std::size_t inflatedSizeHint(const uint8_t* bytes, std::size_t length, std::size_t maxOutput)
{
    std::size_t hint = 4 * length;
    if (length >= 18 && bytes[0] == 0x1f && bytes[1] == 0x8b) {
        const uint8_t* trailer = bytes + length - 4;
        hint = static_cast<std::size_t>(trailer[0]) | (static_cast<std::size_t>(trailer[1]) << 8) |
               (static_cast<std::size_t>(trailer[2]) << 16) | (static_cast<std::size_t>(trailer[3]) << 24);
        if (hint > length * kMaxInflateRatio)
            hint = length * kMaxInflateRatio;
    }
    return hint < maxOutput ? hint : maxOutput;
}

} // namespace

void Utils::XOR(uint8_t* bytes, std::size_t length, const uint8_t* key, std::size_t keyLength)
{
    if (!bytes || !key || keyLength == 0)
        return;
    std::size_t k = 0;
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] ^= key[k];
        if (++k == keyLength)
            k = 0;
    }
}

int Utils::gzcompress(const uint8_t* bytes, std::size_t length, std::vector<uint8_t>& out)
{
    if ((!bytes && length > 0) || length > UINT_MAX)
        return -1;
    z_stream strm;
    std::memset(&strm, 0, sizeof strm);
    if (deflateInit2(&strm, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return -1;

    std::vector<uint8_t> result;
    std::vector<uint8_t> chunk(kDeflateChunk);
    auto restartChunk = [&] {
        strm.next_out = chunk.data();
        strm.avail_out = static_cast<uInt>(chunk.size());
    };
    auto flushFullChunk = [&] {
        if (strm.avail_out == 0) {
            result.insert(result.end(), chunk.begin(), chunk.end());
            restartChunk();
        }
    };
    strm.next_in = const_cast<Bytef*>(bytes);
    strm.avail_in = static_cast<uInt>(length);
    restartChunk();

    int ret = Z_OK;
    while (strm.avail_in > 0) {
        flushFullChunk();
        ret = deflate(&strm, Z_NO_FLUSH);
        if (ret != Z_OK) {
            deflateEnd(&strm);
            return -1;
        }
    }
    do {
        flushFullChunk();
        ret = deflate(&strm, Z_FINISH);
    } while (ret == Z_OK);

    if (ret != Z_STREAM_END) {
        deflateEnd(&strm);
        return -1;
    }
    result.insert(result.end(), chunk.begin(), chunk.begin() + (chunk.size() - strm.avail_out));
    deflateEnd(&strm);
    out.swap(result);
    return 0;
}

int Utils::gzdecompress(const uint8_t* bytes, std::size_t length, std::vector<uint8_t>& out,
                        std::size_t maxOutput)
{
    if ((!bytes && length > 0) || length > UINT_MAX / 2)
        return -1;
    z_stream strm;
    std::memset(&strm, 0, sizeof strm);
    // 47: a 32 KiB window, zlib or gzip header detected.
    if (inflateInit2(&strm, 47) != Z_OK)
        return -1;
    strm.next_in = const_cast<Bytef*>(bytes);
    strm.avail_in = static_cast<uInt>(length);

    // What a broken stream gives is what inflating in passes of twice the input gave, each
    // pass kept only when it ended without an error: the passes before the break. Inflation
    // itself runs in as few calls as the buffer allows.
    std::size_t pass = 2 * length;
    if (pass < kMinInflateChunk)
        pass = kMinInflateChunk;
    // Past the cap the pass holding the first byte too many still runs to its end (into a
    // discard chunk), to tell a stream that breaks there from one that is merely too long.
    const std::size_t overCapPassEnd = (maxOutput / pass + 1) * pass;
    const std::size_t base = out.size();
    out.resize(base + inflatedSizeHint(bytes, length, maxOutput));
    uint8_t discard[4096];

    std::size_t produced = 0;
    std::size_t committed = 0;
    bool overCap = false;
    while (true) {
        uint8_t* dest = discard;
        std::size_t room = overCapPassEnd - produced;
        if (room > sizeof discard)
            room = sizeof discard;
        if (produced < maxOutput) {
            if (base + produced == out.size()) {
                // The trailer was wrong: grow, never past the cap.
                std::size_t grown = produced < kMinInflateChunk ? kMinInflateChunk : 2 * produced;
                out.resize(base + (grown < maxOutput ? grown : maxOutput));
            }
            dest = out.data() + base + produced;
            room = out.size() - base - produced;
        }
        strm.next_out = dest;
        strm.avail_out = static_cast<uInt>(room);
        const uInt inBefore = strm.avail_in;
        // Z_FINISH spares the window copy of a call that ends the stream; a call that does
        // not end it reports Z_BUF_ERROR even after progress, which is no error.
        int ret = inflate(&strm, Z_FINISH);
        produced += room - strm.avail_out;
        if (ret == Z_BUF_ERROR && (strm.avail_in != inBefore || strm.avail_out != room))
            ret = Z_OK;
        if (ret != Z_OK && ret != Z_STREAM_END) {
            // An error found with the output at a pass's end belongs to that pass.
            committed = produced == 0 ? 0 : (produced - 1) / pass * pass;
            break;
        }
        // Done at the stream's end, when the input runs out, and past the cap at that pass's end.
        if (ret == Z_STREAM_END || strm.avail_out > 0 || produced == overCapPassEnd) {
            overCap = produced > maxOutput;
            committed = overCap ? (produced - 1) / pass * pass : produced;
            break;
        }
    }
    out.resize(base + committed);

    int endRet = inflateEnd(&strm);
    if (endRet != Z_OK) {
        engine::log("net: inflateEnd error %d", endRet);
        return -1;
    }
    return overCap ? -1 : 0;
}

int Utils::gzdecompress(const uint8_t* bytes, std::size_t length, std::shared_ptr<ByteBuffer> out,
                        std::size_t maxOutput)
{
    if (!out)
        return -1;
    std::vector<uint8_t> inflated;
    const int ret = gzdecompress(bytes, length, inflated, maxOutput);
    out->putBytes(inflated.data(), static_cast<uint32_t>(inflated.size()));
    return ret;
}

int Utils::gzdecompress(const uint8_t* bytes, std::size_t length, std::shared_ptr<ByteBuffer> out)
{
    return gzdecompress(bytes, length, std::move(out), NetSettings::kReceiveBufferSize);
}

uint32_t Utils::readInt(const uint8_t* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

uint8_t Utils::readByte(const uint8_t* bytes)
{
    return bytes[0];
}
