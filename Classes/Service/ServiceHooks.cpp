/*
 * Defines the two hooks and the plain functions that call them, so callers need not know who
 * handles a request or a toast.
 */
#include "Service/ServiceHooks.h"

#include "Net/AppMessage.h"
#include "Net/NetSocketManager.h"

namespace ServiceHooks {

Hook<void(std::shared_ptr<AppMessage>)> requestSender("ServiceHooks::requestSender",
                                                      [](std::shared_ptr<AppMessage> request) {
                                                          // The manager is looked up at each send, not when
                                                          // this global is built.
                                                          NetSocketManager::getInstance()->send(std::move(request));
                                                      });
Hook<void(int, const std::string&)> toastSink("ServiceHooks::toastSink");

void sendRequest(std::shared_ptr<AppMessage> request)
{
    // A null request ends here and never reaches the hook.
    if (request)
        requestSender(std::move(request));
}

void showToast(int toastType, const std::string& text) { toastSink(toastType, text); }

} // namespace ServiceHooks
