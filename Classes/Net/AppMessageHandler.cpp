#include "Net/AppMessageHandler.h"

#include "Net/AppMessage.h"

AppMessageHandler::AppMessageHandler(NetControlSink control, MessageSink messages)
    : m_control(std::move(control)), m_messages(std::move(messages))
{
}

void AppMessageHandler::onMessage(std::shared_ptr<AppMessage> message, std::shared_ptr<SocketClient>)
{
    if (!message)
        return;
    if (message->typeRef() == "User" && message->actionRef() == "duplicateLogin")
        m_control(NetControlDuplicateLogin);
    m_messages(std::move(message));
}
