#pragma once
// The game-server session: turns received frames into typed messages through the factory and
// hands them and the connection changes to the registered handlers; frames outgoing messages.

#include "Net/CAsyn_session.h"

#include <memory>

class AbstractConnectionHandler;
class AbstractMessageFactory;
class AbstractMessageHandler;
class AppMessage;

class SocketClient : public CAsyn_session, public std::enable_shared_from_this<SocketClient> {
public:
    // Takes ownership of the factory.
    explicit SocketClient(AbstractMessageFactory* factory);
    ~SocketClient() override;

    // Both take ownership; a later registration replaces (and frees) the earlier handler.
    void regConnectionHandler(AbstractConnectionHandler* handler);
    void regMessageHandler(AbstractMessageHandler* handler);

    // Game thread: serializes and frames the message and hands it to the network thread.
    void pushAsync(std::shared_ptr<AppMessage> message);

    void onStartConnect();
    void onMessage(std::shared_ptr<TransportMessage> message) override;
    void onConnected(const boost::system::error_code& ec) override;
    void onClosed(const boost::system::error_code& ec) override;

private:
    std::unique_ptr<AbstractMessageFactory> m_factory;
    std::unique_ptr<AbstractConnectionHandler> m_connectionHandler;
    std::unique_ptr<AbstractMessageHandler> m_messageHandler;
};
