/*
 * Connects the byte-level session to typed messages. Outgoing ones are serialized by the factory
 * into a transport payload and passed to send; incoming payloads go through the same factory and
 * on to the message handler. Connection changes are forwarded, or ignored while no handler is
 * registered.
 */
#include "Net/SocketClient.h"

#include "Net/AbstractMessageFactory.h"
#include "Net/AppConnectionHandler.h"
#include "Net/AppMessageHandler.h"
#include "Net/NetDebugLog.h"
#include "Net/TransportMessage.h"

SocketClient::SocketClient(AbstractMessageFactory* factory) : m_factory(factory) {}

// Defined here, where the handler and factory types are complete, since the unique_ptr members
// must delete them.
SocketClient::~SocketClient() = default;

void SocketClient::regConnectionHandler(AbstractConnectionHandler* handler)
{
    m_connectionHandler.reset(handler);
}

void SocketClient::regMessageHandler(AbstractMessageHandler* handler)
{
    m_messageHandler.reset(handler);
}

void SocketClient::pushAsync(std::shared_ptr<AppMessage> message)
{
    if (!message || !m_factory)
        return;
    auto transport = std::make_shared<TransportMessage>(TransportMessage::kPlain);
    if (m_factory->serialize(message, transport->getPayload(), 0) <= 0)
        return;
    // Credential actions are kept out of the hex print even while debug logging is on.
    const bool hexPrint = NetDebugLog::enabled() && !NetDebugLog::isCredentialAction(message->actionRef());
    send(transport, hexPrint);
}

void SocketClient::onMessage(std::shared_ptr<TransportMessage> message)
{
    if (!m_messageHandler || !m_factory)
        return;
    std::shared_ptr<AppMessage> built = m_factory->create(message->getPayload(), 0);
    // shared_from_this needs this session to be owned by a shared_ptr already.
    if (built)
        m_messageHandler->onMessage(built, shared_from_this());
}

void SocketClient::onStartConnect()
{
    if (m_connectionHandler)
        m_connectionHandler->onStartConnect();
}

void SocketClient::onConnected(const boost::system::error_code& ec)
{
    if (m_connectionHandler)
        m_connectionHandler->onConnected(ec);
}

void SocketClient::onClosed(const boost::system::error_code& ec)
{
    if (m_connectionHandler)
        m_connectionHandler->onClosed(ec);
}
