#pragma once
// Two services called from places built before their owners: the socket manager's send, and
// the toast overlay, which comes later. Each is a hook, so tests record what was asked and the
// overlay plugs in where it is built.

#include <memory>
#include <string>

#include "Base/Hook.h"

class AppMessage;

namespace ServiceHooks {

// The toast kinds the services raise (the overlay's numbering).
constexpr int kTreasureToast = 0;
constexpr int kSuccessToast = 1;

// Sends a request to the game server without a response listener. Not installed:
// NetSocketManager::send.
extern Hook<void(std::shared_ptr<AppMessage> request)> requestSender;
void sendRequest(std::shared_ptr<AppMessage> request);

// Shows a toast of a kind with its text. Nothing is shown until the toast overlay installs
// itself.
extern Hook<void(int toastType, const std::string& text)> toastSink;
void showToast(int toastType, const std::string& text);

} // namespace ServiceHooks
