#include "Net/AccountServerSettings.h"

#include <mutex>

namespace {

std::vector<std::string> defaults()
{
    return {"https://account1.varnhelm.example", "https://account2.varnhelm.example",
            "https://account3.varnhelm.example", "https://account4.varnhelm.example"};
}

std::mutex g_mutex;
std::vector<std::string>& current()
{
    static std::vector<std::string> addresses = defaults();
    return addresses;
}

} // namespace

std::vector<std::string> AccountServerSettings::baseAddresses()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return current();
}

void AccountServerSettings::setBaseAddresses(const std::vector<std::string>& addresses)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    current() = addresses.empty() ? defaults() : addresses;
}
