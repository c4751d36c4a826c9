#include "View/Login/AccountManager.h"

VARNHELM_DEFINE_SINGLETON(AccountManager)

bool AccountManager::init() {
    return true;
}
