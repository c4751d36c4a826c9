#pragma once
// The connection events the network thread hands to the game thread.

#include <cstdint>

enum NetControlEvent : int32_t {
    NetControlClosed = 0,
    NetControlStartConnect = 1,
    NetControlConnected = 2,
    NetControlDuplicateLogin = 3,
    NetControlAborted = 4,
};
