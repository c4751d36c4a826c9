#pragma once
// Push registration with the server.

#include "Core/Singleton.h"

class GCMManager {
    VARNHELM_DECLARE_SINGLETON(GCMManager)

public:
    virtual ~GCMManager() = default;
    virtual bool init();
    // Asked every second while connected and logged in.
    void checkNeedRegister();

private:
    GCMManager() = default;
};
