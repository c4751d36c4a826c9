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

int Utils::gzdecompress(const uint8_t* bytes, std::size_t length, std::shared_ptr<ByteBuffer> out,
                        std::size_t maxOutput)
{
    if (!out || (!bytes && length > 0) || length > UINT_MAX / 2)
        return -1;
    z_stream strm;
    std::memset(&strm, 0, sizeof strm);
    // 47: a 32 KiB window, zlib or gzip header detected.
    if (inflateInit2(&strm, 47) != Z_OK)
        return -1;

    std::size_t chunkSize = 2 * length;
    if (chunkSize < kMinInflateChunk)
        chunkSize = kMinInflateChunk;
    std::unique_ptr<uint8_t[]> chunk(new uint8_t[chunkSize]);
    // Replies compress several times over; room reserved up front spares regrowing copies
    // (untouched room costs no memory pages).
    const std::size_t expected = out->size() + (length * 8 < maxOutput ? length * 8 : maxOutput);
    if (expected <= UINT32_MAX)
        out->reserve(static_cast<uint32_t>(expected));
    strm.next_in = const_cast<Bytef*>(bytes);
    strm.avail_in = static_cast<uInt>(length);

    std::size_t produced = 0;
    bool overCap = false;
    while (true) {
        strm.next_out = chunk.get();
        strm.avail_out = static_cast<uInt>(chunkSize);
        int ret = inflate(&strm, Z_SYNC_FLUSH);
        if (ret != Z_OK && ret != Z_STREAM_END)
            break;
        const std::size_t pass = chunkSize - strm.avail_out;
        if (produced + pass > maxOutput) {
            overCap = true;
            break;
        }
        out->putBytes(chunk.get(), static_cast<uint32_t>(pass));
        produced += pass;
        if (ret == Z_STREAM_END)
            break;
    }

    int endRet = inflateEnd(&strm);
    if (endRet != Z_OK) {
        engine::log("net: inflateEnd error %d", endRet);
        return -1;
    }
    return overCap ? -1 : 0;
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
