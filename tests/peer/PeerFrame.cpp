#include "PeerFrame.h"

#include <zlib.h>

namespace varnhelm::peer {

void scrambleInPlace(Bytes& data, const std::string& key)
{
    if (key.empty())
        return;
    for (size_t i = 0; i < data.size(); ++i)
        data[i] ^= static_cast<uint8_t>(key[i % key.size()]);
}

bool gzipBytes(const Bytes& in, Bytes& out)
{
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out.assign(deflateBound(&zs, in.size()) + 32, 0);
    zs.next_in = const_cast<Bytes::value_type*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return rc == Z_STREAM_END;
}

bool gunzipBytes(const Bytes& in, Bytes& out)
{
    z_stream zs{};
    if (inflateInit2(&zs, 47) != Z_OK)
        return false;
    out.clear();
    zs.next_in = const_cast<Bytes::value_type*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_OK || rc == Z_STREAM_END)
            out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)
            rc = Z_DATA_ERROR; // input ended before the stream did
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

Bytes headerOnly(uint8_t kind, uint32_t length)
{
    return Bytes{kind, static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16),
                 static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
}

Bytes rawFrame(uint8_t kind, const Bytes& payload)
{
    Bytes frame = headerOnly(kind, static_cast<uint32_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes encodeFrame(const std::string& text, const std::string& key, bool forceGzip)
{
    Bytes payload(text.begin(), text.end());
    scrambleInPlace(payload, key);
    if (payload.size() <= kCompressAbove && !forceGzip)
        return rawFrame(kPlainFrame, payload);
    Bytes packed;
    gzipBytes(payload, packed);
    return rawFrame(kGzipFrame, packed);
}

DecodedFrame decodeFrame(const Bytes& frame, const std::string& key)
{
    DecodedFrame out;
    if (frame.size() < kHeaderSize)
        return out;
    out.kind = frame[0];
    out.length = (uint32_t(frame[1]) << 24) | (uint32_t(frame[2]) << 16) | (uint32_t(frame[3]) << 8) | frame[4];
    Bytes payload(frame.begin() + kHeaderSize, frame.end());
    if (out.kind == kGzipFrame) {
        Bytes inflated;
        if (!gunzipBytes(payload, inflated))
            return out;
        payload.swap(inflated);
    } else if (out.kind != kPlainFrame) {
        return out;
    }
    scrambleInPlace(payload, key);
    out.text.assign(payload.begin(), payload.end());
    out.ok = true;
    return out;
}

void FrameCutter::append(const uint8_t* data, size_t size)
{
    m_buffer.insert(m_buffer.end(), data, data + size);
}

bool FrameCutter::next(Bytes& frame)
{
    if (m_buffer.size() < kHeaderSize)
        return false;
    const uint64_t length = (uint64_t(m_buffer[1]) << 24) | (uint64_t(m_buffer[2]) << 16) |
                            (uint64_t(m_buffer[3]) << 8) | m_buffer[4];
    if (m_buffer.size() < kHeaderSize + length)
        return false;
    frame.assign(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(kHeaderSize + length));
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(kHeaderSize + length));
    return true;
}

} // namespace varnhelm::peer
