#include "Net/NetDebugLog.h"

#include <atomic>

namespace {
std::atomic<bool> g_enabled{false};
}

bool NetDebugLog::enabled()
{
    return g_enabled.load(std::memory_order_relaxed);
}

void NetDebugLog::setEnabled(bool on)
{
    g_enabled.store(on, std::memory_order_relaxed);
}

bool NetDebugLog::isCredentialAction(const std::string& action)
{
    static const char* const kActions[] = {"doLogin", "loginByEmail", "loginByFacebook", "bindEmail", "bindFacebook"};
    for (const char* a : kActions)
        if (action == a)
            return true;
    return false;
}
