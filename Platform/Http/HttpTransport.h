#pragma once
// How the client's worker moves one request: libcurl in the program, a fake in tests.
// perform() runs on the worker thread and sees only plain data, never engine objects.

#include <atomic>
#include <string>
#include <vector>

namespace engine::network {

struct HttpTransfer {
    std::string url;
    bool isGet = true;
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;
    // Set when the client shuts down; a transfer in progress gives up.
    const std::atomic<bool>* cancelled = nullptr;
};

struct HttpTransferResult {
    long status = -1; // -1: no HTTP status arrived
    std::vector<char> body;
    std::string error;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpTransferResult perform(const HttpTransfer& transfer) = 0;
    // Wakes transfers that wait, after the transfer's cancelled flag was set.
    virtual void cancel() {}
    // True while a transfer waits on purpose (a test holding it); the client counts as idle then.
    virtual bool isBlocked() const { return false; }
};

} // namespace engine::network
