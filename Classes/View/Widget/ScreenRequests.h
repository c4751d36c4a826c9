#pragma once
// A screen's request sent after its one-shot reply listener: the owner's member registered for
// the request's (type, action) with the requesting overlay and the usual time-out.

#include <memory>

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Service/ServiceHooks.h"

namespace ScreenRequests {

constexpr int64_t kReplyTimeoutMillis = 20000;

template <class T>
void ask(T* owner, std::shared_ptr<AppMessage> request, void (T::*member)(bool, std::shared_ptr<AppMessage>)) {
    GameController::getInstance()->addResponseEventListener(request->getType(), request->getAction(), owner,
                                                            member, true, kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::move(request));
}

} // namespace ScreenRequests
