#pragma once
// Where the network side leaves what it received for the game thread: a message queue and a
// sink for connection events, each installed at start by the layer that owns it. The wire
// itself owns neither, so a message or event that arrives before its owner is installed (or
// after it went) is dropped with a log line. Any thread.

#include "Net/ConcurrentQueue.h"
#include "Net/NetControlEvent.h"

#include <memory>

class AppMessage;

namespace NetInbox {

using MessageQueue = ConcurrentQueue<std::shared_ptr<AppMessage>>;

void setMessageQueue(MessageQueue* queue);
// Uninstalls the queue if it is the one installed now (its owner going away).
void releaseMessageQueue(MessageQueue* queue);
bool hasMessageQueue();

// An empty sink uninstalls.
void setControlSink(NetControlSink sink);

// Into the installed queue; a null message is ignored.
void deliver(std::shared_ptr<AppMessage> message);
void deliverControl(NetControlEvent event);

} // namespace NetInbox
