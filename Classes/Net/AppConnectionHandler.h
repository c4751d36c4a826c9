#pragma once
// Connection changes of the network thread, reported to the game thread as connection events.

#include "Net/NetControlEvent.h"
#include "Net/NetInbox.h"

#include <boost/system/error_code.hpp>

class AbstractConnectionHandler {
public:
    virtual ~AbstractConnectionHandler() = default;
    virtual void onStartConnect() {}
    virtual void onConnected(const boost::system::error_code&) {}
    virtual void onClosed(const boost::system::error_code&) {}
};

class AppConnectionHandler : public AbstractConnectionHandler {
public:
    // By default the events go to the sink installed in the inbox; a test may listen in between.
    explicit AppConnectionHandler(NetControlSink sink = &NetInbox::deliverControl);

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
