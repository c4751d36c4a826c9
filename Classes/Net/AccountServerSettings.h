#pragma once
// The account servers' base addresses (scheme and host, no path), in the order requests fail
// over between them. A setting with its default kept here; tests and the host set their own.

#include <string>
#include <vector>

class AccountServerSettings {
public:
    static std::vector<std::string> baseAddresses();
    // An empty list restores the default.
    static void setBaseAddresses(const std::vector<std::string>& addresses);
};
