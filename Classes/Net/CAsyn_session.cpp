#include "Net/CAsyn_session.h"

#include "Net/ATCP_Client.h"
#include "Net/ByteBuffer.h"
#include "Net/TransportMessage.h"
#include "Net/Utils.h"

CAsyn_session::CAsyn_session() = default;

CAsyn_session::~CAsyn_session()
{
    delete m_tcpClient.exchange(nullptr);
}

void CAsyn_session::onMessageRcv(std::shared_ptr<ByteBuffer> frame)
{
    auto message = std::make_shared<TransportMessage>();
    if (message->decode(frame))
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

void CAsyn_session::connect(const std::string& host, uint16_t port, boost::asio::io_context& io)
{
    ATCP_Client* client = m_tcpClient.load();
    if (!client) {
        client = new ATCP_Client(io, this);
        m_tcpClient.store(client);
    }
    client->start(host, port, io);
}

void CAsyn_session::close()
{
    if (ATCP_Client* client = m_tcpClient.load())
        client->stop();
}

void CAsyn_session::closeFor(uint64_t attempt)
{
    ATCP_Client* client = m_tcpClient.load();
    if (client && attempt >= client->startedAttempt())
        client->stop();
}

void CAsyn_session::send(std::shared_ptr<TransportMessage> message, bool hexPrint)
{
    std::shared_ptr<ByteBuffer> frame = message->encode();
    if (!frame || frame->size() == 0)
        return;
    send(frame, hexPrint);
}

void CAsyn_session::send(std::shared_ptr<ByteBuffer> frame, bool hexPrint)
{
    ATCP_Client* client = m_tcpClient.load();
    if (!client)
        return;
    // Printed before the hand-over: from then on the frame belongs to the network thread.
    if (hexPrint)
        frame->printHex();
    client->write(frame);
}
