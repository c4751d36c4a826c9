// Received bytes -> the session's frame cutter -> the frame codec -> the message factory. The
// first byte picks how the stream is chunked, as the socket might hand it over; the receive
// buffer is the TCP client's: fixed, cut in place, a frame that could never fit closes it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Net/AppMessageFactory.h"
#include "Net/CAsyn_session.h"
#include "Net/NetSettings.h"
#include "Net/TransportMessage.h"
#include "Protocol/ProtocolModules.h"
#include "support/FuzzSupport.h"

namespace {

class FactorySession : public CAsyn_session {
public:
    void onMessage(std::shared_ptr<TransportMessage> message) override
    {
        std::shared_ptr<AppMessage> built = m_factory.create(message->getPayload(), 0);
        if (built)
            (void)built->describe();
    }

private:
    AppMessageFactory m_factory{Protocol::catalogue()};
};

// 1 to 16 bytes, then steps of 17 up to about 4 KiB; 255 hands everything over at once.
std::size_t chunkSize(uint8_t pick, std::size_t total)
{
    if (pick == 255)
        return std::max<std::size_t>(total, 1);
    if (pick < 16)
        return pick + 1u;
    return (pick - 15u) * 17u;
}

class ReceiveBuffer {
public:
    explicit ReceiveBuffer(FactorySession& session) : m_session(session), m_bytes(NetSettings::kReceiveBufferSize) {}

    void reset() { m_fill = 0; }

    // One completed read of `size` bytes.
    void receive(const uint8_t* data, std::size_t size)
    {
        while (size > 0) {
            const std::size_t room = m_bytes.size() - m_fill;
            const std::size_t n = std::min(room, size);
            if (n == 0) {
                // The client never reads into a full buffer: a frame that fits is always cut first.
                fuzz::fail("receive buffer full without a frame to cut");
            }
            std::memcpy(m_bytes.data() + m_fill, data, n);
            m_fill += n;
            data += n;
            size -= n;
            cut();
        }
    }

private:
    void cut()
    {
        std::size_t read = 0;
        while (read < m_fill) {
            const unsigned taken = m_session.decode(m_bytes.data() + read, static_cast<uint32_t>(m_fill - read));
            if (taken == 0)
                break;
            if (taken > m_fill - read)
                fuzz::fail("cutter took more bytes than it was given");
            read += taken;
        }
        const std::size_t left = m_fill - read;
        const uint64_t announced =
            CAsyn_session::announcedFrameLength(m_bytes.data() + read, static_cast<uint32_t>(left));
        if (announced > m_bytes.size()) {
            m_fill = 0; // the connection closes; what follows is a new connection's
            return;
        }
        std::memmove(m_bytes.data(), m_bytes.data() + read, left);
        m_fill = left;
    }

    FactorySession& m_session;
    std::vector<uint8_t> m_bytes;
    std::size_t m_fill = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::beginInput();
    static FactorySession session;
    static ReceiveBuffer buffer(session);
    buffer.reset();
    const std::size_t chunk = chunkSize(data[0], size - 1);
    for (std::size_t at = 1; at < size; at += chunk)
        buffer.receive(data + at, std::min(chunk, size - at));
    fuzz::endInput();
    return 0;
}
