#pragma once
// Received messages, handed from the network thread to the game thread's message queue.

#include "Net/AppConnectionHandler.h"

#include <memory>

class AppMessage;
class SocketClient;

class AbstractMessageHandler {
public:
    virtual ~AbstractMessageHandler() = default;
    virtual void onMessage(std::shared_ptr<AppMessage> message, std::shared_ptr<SocketClient> session) = 0;
};

class AppMessageHandler : public AbstractMessageHandler {
public:
    explicit AppMessageHandler(NetControlSink sink = gameControllerSink());

    // A ("User", "duplicateLogin") message first raises NetControlDuplicateLogin; every message,
    // that one included, goes into the message controller's queue.
    void onMessage(std::shared_ptr<AppMessage> message, std::shared_ptr<SocketClient> session) override;

private:
    NetControlSink m_sink;
};
