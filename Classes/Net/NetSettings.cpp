/*
 * Keeps one process-wide scramble key behind a mutex, handing out copies and never a reference.
 */
#include "Net/NetSettings.h"

#include <mutex>

namespace {

const char* const kDefaultScrambleKey = "QWKRTZPLMVHDGSBNX";

std::mutex g_keyMutex;

// Callers must hold g_keyMutex for as long as they use the returned reference.
std::string& currentKey()
{
    static std::string key = kDefaultScrambleKey;
    return key;
}

} // namespace

std::string NetSettings::scrambleKey()
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    return currentKey();
}

void NetSettings::setScrambleKey(const std::string& key)
{
    std::lock_guard<std::mutex> lock(g_keyMutex);
    currentKey() = key.empty() ? std::string(kDefaultScrambleKey) : key;
}
