#pragma once
// The cached account and the last server the player logged in to.

#include "Core/Singleton.h"

class AccountManager {
    VARNHELM_DECLARE_SINGLETON(AccountManager)

public:
    virtual ~AccountManager() = default;
    virtual bool init();

private:
    AccountManager() = default;
};
