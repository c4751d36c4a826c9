#pragma once
// Received messages, handed from the network thread to the game thread's message queue.

#include "Net/AppConnectionHandler.h"
#include "Net/NetInbox.h"

#include <functional>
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
    using MessageSink = std::function<void(std::shared_ptr<AppMessage>)>;

    // By default both go to the inbox, whose queue and event sink their owners install.
    explicit AppMessageHandler(NetControlSink control = &NetInbox::deliverControl,
                               MessageSink messages = &NetInbox::deliver);

    // A ("User", "duplicateLogin") message first raises NetControlDuplicateLogin; every message,
    // that one included, then goes to the message sink.
    void onMessage(std::shared_ptr<AppMessage> message, std::shared_ptr<SocketClient> session) override;

private:
    NetControlSink m_control;
    MessageSink m_messages;
};
