#include "Service/ServiceHooks.h"

#include "Net/AppMessage.h"
#include "Net/NetSocketManager.h"

namespace ServiceHooks {

namespace {

RequestSender& senderSlot()
{
    static RequestSender sender;
    return sender;
}

ToastSink& toastSlot()
{
    static ToastSink sink;
    return sink;
}

} // namespace

void setRequestSender(RequestSender sender)
{
    senderSlot() = std::move(sender);
}

void sendRequest(std::shared_ptr<AppMessage> request)
{
    if (!request)
        return;
    if (senderSlot())
        senderSlot()(std::move(request));
    else
        NetSocketManager::getInstance()->send(std::move(request));
}

void setToastSink(ToastSink sink)
{
    toastSlot() = std::move(sink);
}

void showToast(int toastType, const std::string& text)
{
    if (toastSlot())
        toastSlot()(toastType, text);
}

void reset()
{
    senderSlot() = nullptr;
    toastSlot() = nullptr;
}

} // namespace ServiceHooks
