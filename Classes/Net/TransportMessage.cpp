/*
 * Converts between a payload and a framed byte buffer. Encoding scrambles first and compresses
 * second, so decoding inflates first and unscrambles last; both ends need the same key. The
 * overloads without a key fetch the current setting and call the keyed ones.
 */
#include "Net/TransportMessage.h"

#include "Net/NetSettings.h"
#include "Net/Utils.h"
#include "base/Log.h"

namespace {

void scramble(std::vector<uint8_t>& bytes, const std::string& key)
{
    Utils::XOR(bytes.data(), bytes.size(), reinterpret_cast<const uint8_t*>(key.data()), key.size());
}

} // namespace

std::shared_ptr<ByteBuffer> TransportMessage::encode()
{
    return encode(NetSettings::scrambleKey());
}

bool TransportMessage::decode(std::shared_ptr<ByteBuffer> frame)
{
    return decode(std::move(frame), NetSettings::scrambleKey());
}

std::shared_ptr<ByteBuffer> TransportMessage::encode(const std::string& key)
{
    // XOR undoes itself, so a second encode of the same object with the same key would frame the
    // unscrambled payload; encode once per payload.
    scramble(m_payload, key);
    // Room for 4096 bytes at least, and for a whole uncompressed frame.
    const std::size_t room = m_payload.size() + kHeaderSize;
    auto frame = std::make_shared<ByteBuffer>(static_cast<uint32_t>(room > 4096 ? room : 4096));
    // The size before compression decides: 4096 bytes go out plain in a 4101-byte frame, 4097
    // bytes are compressed.
    if (m_payload.size() > NetSettings::kCompressThreshold) {
        std::vector<uint8_t> compressed;
        if (Utils::gzcompress(m_payload.data(), m_payload.size(), compressed) != 0) {
            engine::log("net: compressing a %zu-byte payload failed; nothing sent", m_payload.size());
            return nullptr;
        }
        frame->put(kCompressed);
        frame->putInt(static_cast<uint32_t>(compressed.size()));
        frame->putBytes(compressed.data(), static_cast<uint32_t>(compressed.size()));
    } else {
        frame->put(kPlain);
        frame->putInt(static_cast<uint32_t>(m_payload.size()));
        frame->putBytes(m_payload.data(), static_cast<uint32_t>(m_payload.size()));
    }
    return frame;
}

bool TransportMessage::decode(std::shared_ptr<ByteBuffer> frame, const std::string& key)
{
    if (!frame)
        return false;
    // Inflation appends to its output, so leftovers of an earlier decode must go first.
    m_payload.clear();
    m_kind = frame->get();
    const uint32_t length = frame->getInt();
    if (length == 0) {
        engine::log("net: dropped an empty frame of kind %u", static_cast<unsigned>(m_kind));
        return false;
    }
    // The length comes from the peer, so it is checked before any payload byte is read. With 10
    // bytes remaining, a claimed 11 is dropped; the upper limit is 5120000 - 5 = 5119995.
    if (length > frame->bytesRemaining() || length > NetSettings::kReceiveBufferSize - kHeaderSize) {
        engine::log("net: dropped a frame whose length %u passes its bytes", length);
        return false;
    }

    // Both kinds: the payload is the length bytes from the read position, the frame untouched.
    const uint8_t* payload = frame->bytes().data() + frame->getReadPos();
    if (m_kind == kPlain) {
        m_payload.assign(payload, payload + length);
    } else if (m_kind == kCompressed) {
        if (Utils::gzdecompress(payload, length, m_payload, NetSettings::kReceiveBufferSize) != 0 ||
            m_payload.empty()) {
            // A failed inflate can leave the part it managed to produce, which must not pass for a
            // payload.
            m_payload.clear();
            engine::log("net: dropped a compressed frame that did not inflate (%u bytes)", length);
            return false;
        }
    } else {
        engine::log("net: dropped a frame of unknown kind %u", static_cast<unsigned>(m_kind));
        return false;
    }
    scramble(m_payload, key);
    return true;
}
