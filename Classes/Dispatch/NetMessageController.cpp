/*
 * Takes messages from the queue and gives each to its type's handler, or to the error sink if it
 * is an error, and then to the first listener waiting for its type and action. Three pieces of
 * state must agree: the listener list, the index of given-back listeners, which holds iterators
 * into that list, and m_pending, the number of listeners that keep the requesting overlay up.
 * Whatever takes a listener out must therefore update all three. Records leave by splicing into a
 * local list, so they stay alive until the work is done.
 */
#include "Dispatch/NetMessageController.h"

#include "Service/LogicMessageController.h"
#include "Service/ViewHooks.h"
#include "Handler/BaseNetHandler.h"
#include "Dispatch/NetHandlerTable.h"
#include "Net/NetInbox.h"
#include "Protocol/ErrorResponse.h"
#include "base/Clock.h"
#include "base/Log.h"

#include <typeinfo>

NetMessageController::NetMessageController() = default;

NetMessageController::~NetMessageController()
{
    // The network side must let go of the queue before the member is destroyed.
    NetInbox::releaseMessageQueue(&m_queue);
}

void NetMessageController::receiveFromNetwork()
{
    NetInbox::setMessageQueue(&m_queue);
}

void NetMessageController::init()
{
    for (NetHandlerTable::HandlerFactory make : NetHandlerTable::factories())
        addNetHandler(make());
    setErrorHandler(&NetHandlerTable::handleError);
}

void NetMessageController::addNetHandler(BaseNetHandler* handler)
{
    if (!handler)
        return;
    std::unique_ptr<BaseNetHandler> owned(handler);
    const char* type = owned->getType();
    // For a type already present, the new handler is destroyed with its unique_ptr and the first
    // one stays.
    m_handlers.emplace(type ? type : "", std::move(owned));
}

BaseNetHandler* NetMessageController::getNetHandler(const std::string& type) const
{
    auto it = m_handlers.find(type);
    return it == m_handlers.end() ? nullptr : it->second.get();
}

void NetMessageController::putMessage(std::shared_ptr<AppMessage> message)
{
    if (message)
        m_queue.put(std::move(message));
}

void NetMessageController::checkPerFrame()
{
    // What arrived is taken under one lock, then dispatched in order; messages queued meanwhile
    // (a handler may put one) come in the next round, before the frame ends.
    std::deque<std::shared_ptr<AppMessage>> batch;
    while (m_queue.drain(batch)) {
        for (auto& message : batch) {
            dispatch(std::move(message));
            message.reset();
        }
        // Emptied so that the next drain does not bring back messages already served.
        batch.clear();
    }
}

void NetMessageController::dispatch(std::shared_ptr<AppMessage> message)
{
    if (!message)
        return;
    message->dump();

    // The served listener leaves the list at once (a callback may add or remove others).
    ListenerList served = newListenerList();
    // Both references point into the message, so they are used only before it is moved to the
    // listener.
    const std::string& type = message->typeRef();
    const std::string& action = message->actionRef();
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if (it->type == type && it->action == action) {
            // The index entry goes first; otherwise it would keep an iterator to a record
            // destroyed at the end of this call.
            if (it->givenBack)
                forgetGivenBack(it);
            // One message serves one listener: with two waiting for the same pair, the first reply
            // goes to the older and the second reply to the other.
            served.splice(served.end(), m_listeners, it);
            break;
        }
    }
    ResponseCallBack* listener = served.empty() ? nullptr : &served.front();

    bool isError = false;
    // ErrorResponse is final: its exact type is the whole test.
    const AppMessage& made = *message;
    // An error skips the type's handler, but the waiting listener is still called, with isError
    // true.
    if (typeid(made) == typeid(Protocol::ErrorResponse)) {
        isError = true;
        if (m_errorSink)
            m_errorSink(std::static_pointer_cast<Protocol::ErrorResponse>(message));
    } else if (BaseNetHandler* handler = getNetHandler(type)) {
        // The handler runs before the listener, so the listener sees whatever state the handler
        // has updated.
        handler->dispatch(message);
    }

    if (listener) {
        if (listener->bound.call)
            listener->bound.call(listener->bound, isError, std::move(message));
        else if (listener->callback)
            listener->callback(isError, std::move(message));
        // The record is no longer in the list, so a removal made inside the callback cannot count
        // it down as well.
        if (listener->showRequesting)
            --m_pending;
    }
    // Tested after the callback: if that registered a new requesting listener, m_pending went from
    // 1 to 2 and back to 1, and the overlay stays.
    if (m_pending < 1)
        hideRequesting();
}

void NetMessageController::addListener(std::string type, std::string action, const void* target,
                                       std::function<void(bool, std::shared_ptr<AppMessage>)> callback,
                                       bool requesting, int64_t timeoutMs)
{
    addListenerRecord(std::move(type), std::move(action), target, requesting, timeoutMs).callback =
        std::move(callback);
}

ResponseCallBack& NetMessageController::addListenerRecord(std::string type, std::string action, const void* target,
                                                          bool requesting, int64_t timeoutMs)
{
    // A newer request of the pair went out: a listener whose screen gave up on it takes no reply.
    if (!m_givenBack.empty())
        dropGivenBack(type, action);
    // This follows the drop above, which may hide the overlay when the count reaches 0; the new
    // request then shows it again.
    if (requesting) {
        showRequesting();
        ++m_pending;
    }
    // A list node does not move, so the returned reference stays valid while the callers fill in
    // the callback.
    ResponseCallBack& listener = m_listeners.emplace_back();
    listener.type = std::move(type);
    listener.action = std::move(action);
    listener.target = target;
    listener.showRequesting = requesting;
    // Only a timed requesting listener is ever checked against its start.
    if (requesting && timeoutMs > 0)
        listener.created = engine::Clock::monotonicMillis();
    listener.timeout = timeoutMs;
    return listener;
}

void NetMessageController::dropGivenBack(const std::string& type, const std::string& action)
{
    auto found = m_givenBack.find(std::make_pair(type, action));
    if (found == m_givenBack.end())
        return;
    // The iterators are moved out before the entry that held them is erased.
    std::vector<ListenerList::iterator> stale = std::move(found->second);
    m_givenBack.erase(found);
    // Made with the allocator of m_listeners, because splicing between lists needs equal
    // allocators.
    ListenerList removed = newListenerList();
    for (ListenerList::iterator it : stale) {
        if (it->showRequesting)
            --m_pending;
        removed.splice(removed.end(), m_listeners, it);
    }
    hideRequestingWhenIdle();
}

void NetMessageController::forgetGivenBack(ListenerList::iterator listener)
{
    // The key is read from the record itself, so this must run while the record is still alive.
    auto found = m_givenBack.find(std::make_pair(listener->type, listener->action));
    if (found == m_givenBack.end())
        return;
    std::vector<ListenerList::iterator>& listed = found->second;
    for (auto it = listed.begin(); it != listed.end(); ++it) {
        if (*it == listener) {
            listed.erase(it);
            break;
        }
    }
    // Empty entries are erased so that m_givenBack is empty when nothing is given back, which lets
    // a registration skip the search.
    if (listed.empty())
        m_givenBack.erase(found);
}

void NetMessageController::removeIf(const std::function<bool(const ResponseCallBack&)>& match)
{
    // Records leave the list before any is destroyed, so a callback object that owns
    // something of the caller's goes only after the list is consistent again.
    ListenerList removed = newListenerList();
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        if (match(*it)) {
            if (it->showRequesting)
                --m_pending;
            if (it->givenBack)
                forgetGivenBack(it);
            // The successor is taken before the splice; afterwards it would be looked up in the
            // removed list.
            auto next = std::next(it);
            removed.splice(removed.end(), m_listeners, it);
            it = next;
        } else {
            ++it;
        }
    }
    hideRequestingWhenIdle();
}

void NetMessageController::removeListenersOf(const void* target)
{
    // Addresses are compared, so a caller that registered through the templates must pass the
    // value of identity here.
    removeIf([target](const ResponseCallBack& listener) { return listener.target == target; });
}

void NetMessageController::clearResponseEventListener()
{
    removeIf([](const ResponseCallBack&) { return true; });
}

void NetMessageController::giveBackListener(const void* target, const std::string& type, const std::string& action)
{
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        // A listener already given back is skipped, or its iterator would be indexed twice and a
        // later drop would count it down twice.
        if (it->givenBack || it->target != target || it->type != type || it->action != action)
            continue;
        it->givenBack = true;
        // List iterators stay valid while other records come and go, so they can be kept here. The
        // listener still counts in m_pending and can still time out.
        m_givenBack[std::make_pair(type, action)].push_back(it);
    }
}

bool NetMessageController::hasListener(const void* target, const std::string& type, const std::string& action) const
{
    // Given-back listeners count too, as they can still take a late reply.
    for (const ResponseCallBack& listener : m_listeners)
        if (listener.target == target && listener.type == type && listener.action == action)
            return true;
    return false;
}

void NetMessageController::showRequesting()
{
    ViewHooks::showRequesting();
}

void NetMessageController::hideRequesting()
{
    ViewHooks::hideRequesting();
}

void NetMessageController::hideRequestingWhenIdle()
{
    if (m_pending <= 0)
        hideRequesting();
}

void NetMessageController::checkForTimeoutResponseCallback()
{
    const int64_t now = engine::Clock::monotonicMillis();
    for (const auto& listener : m_listeners) {
        if (!listener.showRequesting || listener.timeout <= 0)
            continue;
        // With a start at 5000 and a time-out of 3000, the listener still waits at 7999 and has
        // timed out at 8000.
        if (now - listener.created < listener.timeout)
            continue;
        // Copied because the clearing below destroys the record, while the log and the event still
        // need both strings.
        const std::string type = listener.type;
        const std::string action = listener.action;
        clearResponseEventListener();
        ++m_timeOutCount;
        engine::log("net: no reply to %s.%s in time; all listeners dropped", type.c_str(), action.c_str());
        if (m_bus)
            m_bus->trigger(ResponseTimeOut, {type, action});
        // The loop must end here, since its list was emptied and its iterator no longer belongs to
        // it.
        return;
    }
}
