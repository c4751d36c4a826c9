/*
 * Hands received messages and connection events to whatever queue and sink are installed at that
 * moment. One mutex guards both pointers, and each delivery holds it from the check to the end of
 * the call.
 */
#include "Net/NetInbox.h"

#include "Net/AppMessage.h"

#include "base/Log.h"

#include <mutex>

namespace NetInbox {

namespace {

// Deliveries run under the lock, so once an owner has uninstalled itself no delivery still
// reaches it.
std::mutex g_mutex;
MessageQueue* g_queue = nullptr;
NetControlSink g_control;

} // namespace

void setMessageQueue(MessageQueue* queue)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue = queue;
}

void releaseMessageQueue(MessageQueue* queue)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // A late release by an old owner leaves a newer owner's queue in place.
    if (g_queue == queue)
        g_queue = nullptr;
}

bool hasMessageQueue()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue != nullptr;
}

void setControlSink(NetControlSink sink)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_control = std::move(sink);
}

void deliver(std::shared_ptr<AppMessage> message)
{
    // Checked first because the log line below dereferences the message.
    if (!message)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_queue) {
        engine::log("net: dropped a %s.%s message, no queue is installed", message->typeRef().c_str(),
                    message->actionRef().c_str());
        return;
    }
    g_queue->put(std::move(message));
}

void deliverControl(NetControlEvent event)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_control) {
        engine::log("net: dropped connection event %d, no sink is installed", static_cast<int>(event));
        return;
    }
    // The sink runs with the non-recursive mutex held, so calling back into this namespace from it
    // would deadlock.
    g_control(event);
}

} // namespace NetInbox
