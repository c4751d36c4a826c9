#include "Net/CAsyn_session.h"

#include "Net/ATCP_Client.h"
#include "Net/ByteBuffer.h"
#include "Net/NetSettings.h"
#include "Net/TransportMessage.h"
#include "Net/Utils.h"

CAsyn_session::CAsyn_session() : m_sendKey(NetSettings::scrambleKey()), m_receiveKey(m_sendKey) {}

CAsyn_session::~CAsyn_session()
{
    // Handlers still queued in the io_context keep the client; they find it detached.
    if (std::shared_ptr<ATCP_Client> client = std::atomic_exchange(&m_tcpClient, std::shared_ptr<ATCP_Client>()))
        client->bindApp(nullptr);
}

std::shared_ptr<ATCP_Client> CAsyn_session::tcpClient() const
{
    return std::atomic_load(&m_tcpClient);
}

uint64_t CAsyn_session::beginAttempt(const std::string& key)
{
    m_sendKey = key;
    return ++m_attempt;
}

uint64_t CAsyn_session::markClosed()
{
    const uint64_t attempt = m_attempt.load();
    m_closedAttempt.store(attempt);
    return attempt;
}

void CAsyn_session::onMessageRcv(std::shared_ptr<ByteBuffer> frame)
{
    auto message = std::make_shared<TransportMessage>();
    if (message->decode(frame, m_receiveKey))
        onMessage(message);
}

void CAsyn_session::onConnected(const boost::system::error_code&) {}

void CAsyn_session::onClosed(const boost::system::error_code&) {}

uint64_t CAsyn_session::announcedFrameLength(const uint8_t* bytes, uint32_t length)
{
    if (length < kFrameHeaderSize)
        return 0;
    return kFrameHeaderSize + static_cast<uint64_t>(Utils::readInt(bytes + 1));
}

unsigned CAsyn_session::decode(const uint8_t* bytes, uint32_t length)
{
    // A bare header waits for one more byte, as the server expects of its clients.
    if (length <= kFrameHeaderSize)
        return 0;
    const uint64_t frameLength = announcedFrameLength(bytes, length);
    if (frameLength > length)
        return 0;
    auto frame = std::make_shared<ByteBuffer>(bytes, static_cast<uint32_t>(frameLength));
    onMessageRcv(frame);
    return static_cast<unsigned>(frameLength);
}

void CAsyn_session::connect(const std::string& host, uint16_t port, boost::asio::io_context& io,
                            const std::string& key, uint64_t attempt)
{
    m_receiveKey = key;
    m_startingAttempt = attempt;
    std::shared_ptr<ATCP_Client> client = tcpClient();
    if (!client) {
        client = std::make_shared<ATCP_Client>(io, this);
        std::atomic_store(&m_tcpClient, client);
    }
    client->start(host, port, io);
}

void CAsyn_session::close()
{
    if (std::shared_ptr<ATCP_Client> client = tcpClient())
        client->stop();
}

void CAsyn_session::closeFor(uint64_t attempt)
{
    std::shared_ptr<ATCP_Client> client = tcpClient();
    if (client && attempt >= client->startedAttempt())
        client->stop();
}

void CAsyn_session::send(std::shared_ptr<TransportMessage> message, bool hexPrint)
{
    std::shared_ptr<ByteBuffer> frame = message->encode(m_sendKey);
    if (!frame || frame->size() == 0)
        return;
    send(frame, hexPrint);
}

void CAsyn_session::send(std::shared_ptr<ByteBuffer> frame, bool hexPrint)
{
    std::shared_ptr<ATCP_Client> client = tcpClient();
    if (!client)
        return;
    // Printed before the hand-over: from then on the frame belongs to the network thread.
    if (hexPrint)
        frame->printHex();
    client->write(frame);
}
