#pragma once
// Two services called from places built before their owners: the socket manager's send, and
// the toast overlay, which comes later. Each is one replaceable function, so tests record
// what was asked and the overlay plugs in where it is built.

#include <functional>
#include <memory>
#include <string>

class AppMessage;

namespace ServiceHooks {

// Sends a request to the game server without a response listener.
using RequestSender = std::function<void(std::shared_ptr<AppMessage>)>;
// An empty function restores the default, NetSocketManager::send.
void setRequestSender(RequestSender sender);
void sendRequest(std::shared_ptr<AppMessage> request);

// Shows a toast of a kind (1 is success) with its text. Nothing is shown until the toast
// overlay registers itself.
using ToastSink = std::function<void(int toastType, const std::string& text)>;
void setToastSink(ToastSink sink);
void showToast(int toastType, const std::string& text);

// Back to the defaults (a fresh game in tests).
void reset();

} // namespace ServiceHooks
