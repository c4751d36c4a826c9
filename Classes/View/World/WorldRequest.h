#pragma once
// A request of a world screen with its reply listener on the same pair, the requesting overlay
// and the usual time-out.

#include <cstdint>
#include <memory>

#include "Core/GameController.h"
#include "Net/AppMessage.h"
#include "Service/ServiceHooks.h"

namespace WorldRequest {

constexpr int64_t kTimeoutMillis = 20000;

template <class T>
void send(T* target, std::shared_ptr<AppMessage> message, void (T::*member)(bool, std::shared_ptr<AppMessage>)) {
    GameController::getInstance()->addResponseEventListener(message->getType(), message->getAction(), target, member,
                                                            true, kTimeoutMillis);
    ServiceHooks::sendRequest(std::move(message));
}

} // namespace WorldRequest
