#pragma once
// Connection changes of the network thread, reported to the game thread as connection events.

#include "Net/NetControlEvent.h"

#include <boost/system/error_code.hpp>

#include <functional>

// Where connection events go: the game controller's queue unless a test listens in between.
using NetControlSink = std::function<void(NetControlEvent)>;
NetControlSink gameControllerSink();

class AbstractConnectionHandler {
public:
    virtual ~AbstractConnectionHandler() = default;
    virtual void onStartConnect() {}
    virtual void onConnected(const boost::system::error_code&) {}
    virtual void onClosed(const boost::system::error_code&) {}
};

class AppConnectionHandler : public AbstractConnectionHandler {
public:
    explicit AppConnectionHandler(NetControlSink sink = gameControllerSink());

    // NetControlStartConnect, before the host is resolved.
    void onStartConnect() override;
    // NetControlClosed for a failed connect, NetControlConnected otherwise.
    void onConnected(const boost::system::error_code& ec) override;
    // NetControlAborted first when the cause was an abort or the end of the stream, then
    // always NetControlClosed.
    void onClosed(const boost::system::error_code& ec) override;

private:
    NetControlSink m_sink;
};
