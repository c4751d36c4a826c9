#pragma once
// The configuration tables the server sends with the login reply.

#include "Core/Singleton.h"

class ConfigManager {
    VARNHELM_DECLARE_SINGLETON(ConfigManager)

public:
    virtual ~ConfigManager() = default;
    virtual bool init();
    void clear();

private:
    ConfigManager() = default;
};
