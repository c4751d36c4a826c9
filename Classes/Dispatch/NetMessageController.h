#pragma once
// Where received messages meet the game thread: the queue the network thread fills, the
// per-frame dispatch to the handler of each message's type and then to the first one-shot
// listener of its (type, action), and the time-out of listeners that show the requesting
// overlay, measured on the monotonic clock.

#include "Dispatch/ListenerNodePool.h"
#include "Net/AppMessage.h"
#include "Net/ConcurrentQueue.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class BaseNetHandler;
class LogicMessageController;

namespace Protocol {
class ErrorResponse;
}

// A member function bound to its object without a heap block: the object, the member
// pointer's bytes and a call made for their types.
struct BoundResponseMethod {
    struct Probe {
        void method(bool, std::shared_ptr<AppMessage>);
    };
    using Call = void (*)(const BoundResponseMethod&, bool isError, std::shared_ptr<AppMessage>);

    void* object = nullptr;
    alignas(void*) unsigned char method[sizeof(&Probe::method)] = {};
    Call call = nullptr;
};

// One registered listener: a bound member function, or else a callback.
struct ResponseCallBack {
    std::string type;
    std::string action;
    const void* target = nullptr;                                  // the listening object
    BoundResponseMethod bound;
    std::function<void(bool isError, std::shared_ptr<AppMessage>)> callback;
    bool showRequesting = false;
    bool givenBack = false;                                        // its screen stopped waiting
    int64_t created = 0;                                           // monotonic ms; timed ones only
    int64_t timeout = 0;                                           // ms; 0 or less: none
};

class NetMessageController {
public:
    using MessageQueue = ConcurrentQueue<std::shared_ptr<AppMessage>>;
    using ErrorSink = std::function<void(std::shared_ptr<Protocol::ErrorResponse>)>;

    NetMessageController();
    NetMessageController(const NetMessageController&) = delete;
    NetMessageController& operator=(const NetMessageController&) = delete;
    virtual ~NetMessageController();

    // Makes the handlers of the handler table and registers each under its type.
    void init();
    // A type that is already present keeps its first handler; the controller owns handler.
    void addNetHandler(BaseNetHandler* handler);
    BaseNetHandler* getNetHandler(const std::string& type) const;

    // Where refused requests go (the error handler); where event 39 is raised.
    void setErrorHandler(ErrorSink sink) { m_errorSink = std::move(sink); }
    void setLogicMessageController(LogicMessageController* bus) { m_bus = bus; }

    MessageQueue* getMessageQueue() { return &m_queue; }
    // Makes the queue the one the network side delivers into, until this controller goes.
    void receiveFromNetwork();
    void putMessage(std::shared_ptr<AppMessage> message);

    // Once per frame: dispatches queued messages until the queue is empty.
    void checkPerFrame();
    void dispatch(std::shared_ptr<AppMessage> message);

    // A one-shot listener for the next message of (type, action). With showRequesting the
    // requesting overlay shows until it is served or removed, and a positive timeoutMs lets
    // the once-a-second check drop all listeners when it has waited that long.
    template <class T>
    void addResponseEventListener(std::string type, std::string action, T* target,
                                  void (T::*callback)(bool, std::shared_ptr<AppMessage>), bool requesting,
                                  int64_t timeoutMs)
    {
        if (!target || !callback)
            return;
        using Method = void (T::*)(bool, std::shared_ptr<AppMessage>);
        BoundResponseMethod bound;
        static_assert(sizeof(Method) <= sizeof(bound.method), "a member pointer fits the bound record");
        bound.object = target;
        std::memcpy(bound.method, &callback, sizeof(Method));
        bound.call = [](const BoundResponseMethod& b, bool isError, std::shared_ptr<AppMessage> message) {
            Method method;
            std::memcpy(&method, b.method, sizeof(Method));
            (static_cast<T*>(b.object)->*method)(isError, std::move(message));
        };
        ResponseCallBack& listener = addListenerRecord(std::move(type), std::move(action), identity(target),
                                                       requesting, timeoutMs);
        listener.bound = bound;
    }
    void addListener(std::string type, std::string action, const void* target,
                     std::function<void(bool, std::shared_ptr<AppMessage>)> callback, bool requesting,
                     int64_t timeoutMs);

    template <class T>
    void removeResponseEventListener(T* target)
    {
        removeListenersOf(identity(target));
    }
    void removeListenersOf(const void* target);
    void clearResponseEventListener();
    // The screen of target stopped waiting for its (type, action) reply: the listener stays for
    // a late reply until a newer request of the pair registers, which then takes the reply.
    void giveBackListener(const void* target, const std::string& type, const std::string& action);
    bool hasListener(const void* target, const std::string& type, const std::string& action) const;

    // Once a second: the first flagged listener past its time-out clears all listeners and
    // raises event 39 with its type and action.
    void checkForTimeoutResponseCallback();

    int getPendingCount() const { return m_pending; }
    // How many times a time-out has dropped every listener (event 39).
    uint64_t getTimeOutCount() const { return m_timeOutCount; }
    std::size_t getListenerCount() const { return m_listeners.size(); }
    // The (type, action) of every waiting listener, in registration order.
    template <class Fn>
    void forEachListenerPair(Fn&& fn) const
    {
        for (const ResponseCallBack& listener : m_listeners)
            fn(listener.type, listener.action);
    }

    // The address by which a target is registered and removed: the most-derived object, so
    // registering through one base and removing through another finds the same listeners.
    template <class T>
    static const void* identity(T* target)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return target ? dynamic_cast<const void*>(target) : nullptr;
        else
            return static_cast<const void*>(target);
    }

protected:
    // The requesting overlay, through the view's hooks.
    virtual void showRequesting();
    virtual void hideRequesting();

private:
    ResponseCallBack& addListenerRecord(std::string type, std::string action, const void* target, bool requesting,
                                        int64_t timeoutMs);
    void removeIf(const std::function<bool(const ResponseCallBack&)>& match);
    void hideRequestingWhenIdle();

    MessageQueue m_queue;
    using ListenerList = std::list<ResponseCallBack, ListenerNodeAllocator<ResponseCallBack>>;
    ListenerList newListenerList() { return ListenerList(m_listeners.get_allocator()); }
    // Removes the pair's given-back listeners, as a newer request of the pair registers.
    void dropGivenBack(const std::string& type, const std::string& action);
    // Takes a given-back listener that is leaving out of the index.
    void forgetGivenBack(ListenerList::iterator listener);

    // Listeners live in the list's nodes; one leaves by a splice, without a copy. The pool
    // outlives every list of its nodes.
    ListenerNodePool m_listenerNodes;
    ListenerList m_listeners{ListenerNodeAllocator<ResponseCallBack>(m_listenerNodes)};
    // The given-back listeners by (type, action), so that a registration finds the ones it
    // drops without walking the others; empty while none is given back.
    using GivenBackIndex = std::map<std::pair<std::string, std::string>, std::vector<ListenerList::iterator>>;
    GivenBackIndex m_givenBack;
    std::unordered_map<std::string, std::unique_ptr<BaseNetHandler>> m_handlers;
    int m_pending = 0;
    uint64_t m_timeOutCount = 0;
    ErrorSink m_errorSink;
    LogicMessageController* m_bus = nullptr;
};
