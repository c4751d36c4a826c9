#include "Net/NetSettings.h"

namespace {

const char* const kDefaultScrambleKey = "QWKRTZPLMVHDGSBNX";

std::string& currentKey()
{
    static std::string key = kDefaultScrambleKey;
    return key;
}

} // namespace

const std::string& NetSettings::scrambleKey()
{
    return currentKey();
}

void NetSettings::setScrambleKey(const std::string& key)
{
    currentKey() = key.empty() ? std::string(kDefaultScrambleKey) : key;
}
