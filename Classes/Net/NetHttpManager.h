/*
 * Declares a singleton whose private constructor keeps outside code from creating one.
 */
#pragma once
// The account-server HTTP client.

#include "Core/Singleton.h"

class NetHttpManager {
    VARNHELM_DECLARE_SINGLETON(NetHttpManager)

public:
    virtual ~NetHttpManager() = default;
    virtual bool init();

private:
    NetHttpManager() = default;
};
