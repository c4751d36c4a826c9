#include "Net/AppMessageHandler.h"

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Dispatch/NetMessageController.h"

AppMessageHandler::AppMessageHandler(NetControlSink sink) : m_sink(std::move(sink)) {}

void AppMessageHandler::onMessage(std::shared_ptr<AppMessage> message, std::shared_ptr<SocketClient>)
{
    if (!message)
        return;
    if (message->typeRef() == "User" && message->actionRef() == "duplicateLogin")
        m_sink(NetControlDuplicateLogin);
    GameController::getInstance()->getNetMessageController()->getMessageQueue()->put(message);
}
