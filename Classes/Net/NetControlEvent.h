#pragma once
// The connection events the network thread hands to the game thread.

#include <cstdint>
#include <functional>

enum NetControlEvent : int32_t {
    NetControlClosed = 0,
    NetControlStartConnect = 1,
    NetControlConnected = 2,
    NetControlDuplicateLogin = 3,
    NetControlAborted = 4,
};

// Where connection events go.
using NetControlSink = std::function<void(NetControlEvent)>;
