#pragma once
// The game server connection: socket, message factory and handlers.

#include "Core/Singleton.h"

class NetSocketManager {
    VARNHELM_DECLARE_SINGLETON(NetSocketManager)

public:
    virtual ~NetSocketManager() = default;
    virtual bool init();
    void close();

private:
    NetSocketManager() = default;
};
