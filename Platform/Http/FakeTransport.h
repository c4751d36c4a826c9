#pragma once
// A transport for tests: answers from a table of URL -> (status, body) or from a function, with
// -1 for a URL it does not know. Requests to held URLs wait until the test releases them or
// times them out. Every URL asked for is logged in order.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Http/HttpTransport.h"

namespace engine::network {

class FakeTransport : public HttpTransport {
public:
    struct Reply {
        long status = -1;
        std::string body;
        std::string error;
    };
    using Responder = std::function<Reply(const std::string& url)>;

    // A fresh fake set on the client; the one the client uses now, when it is a fake.
    static std::shared_ptr<FakeTransport> install();
    static std::shared_ptr<FakeTransport> current();

    void setReply(const std::string& url, long status, const std::string& body);
    // Asked for every URL without a table entry.
    void setResponder(Responder responder);

    // Requests whose URL starts with prefix wait until releaseHeld() or timeOutHeld().
    void hold(const std::string& prefix);
    void clearHolds();
    // Lets the waiting requests go on with their normal replies.
    void releaseHeld();
    // Ends the waiting requests as a read time-out does: -1, "Timeout was reached".
    void timeOutHeld();
    std::size_t heldCount() const;

    std::vector<std::string> urls() const;
    void clearUrls();

    HttpTransferResult perform(const HttpTransfer& transfer) override;
    void cancel() override;
    bool isBlocked() const override;

private:
    enum class Outcome { Release, TimeOut };
    Reply replyFor(std::unique_lock<std::mutex>& lock, const std::string& url);
    bool isHeld(const std::string& url) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Reply> m_replies;
    Responder m_responder;
    std::vector<std::string> m_holds;
    std::vector<std::string> m_urls;
    std::size_t m_waiting = 0;
    unsigned long m_epoch = 0;
    Outcome m_outcome = Outcome::Release;
};

} // namespace engine::network
