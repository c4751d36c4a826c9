#pragma once
// The network debug switch: frame hex prints and full account-server URLs are written only while
// it is on (off by default), and never for the messages that carry credentials.

#include <string>

class NetDebugLog {
public:
    static bool enabled();
    static void setEnabled(bool on);
    // The login and bind actions, whose frames and URLs carry credentials.
    static bool isCredentialAction(const std::string& action);
};
