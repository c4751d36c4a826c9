/*
 * Answers requests from memory and can park them in between. perform() logs the URL, waits if a
 * held prefix matches, then takes its reply from the table, the responder or a -1 fallback. One
 * mutex guards the state that perform() shares with the threads steering it. Letting requests go
 * means storing an outcome, advancing the epoch and notifying; the prefixes stay, so later
 * matching requests wait again until clearHolds().
 */
#include "Http/FakeTransport.h"

#include "Http/HttpClient.h"

namespace engine::network {

std::shared_ptr<FakeTransport> FakeTransport::install() {
    auto fake = std::make_shared<FakeTransport>();
    HttpClient::getInstance()->setTransport(fake);
    return fake;
}

std::shared_ptr<FakeTransport> FakeTransport::current() {
    // Null when the client's transport is of another type.
    return std::dynamic_pointer_cast<FakeTransport>(HttpClient::getInstance()->getTransport());
}

void FakeTransport::setReply(const std::string& url, long status, const std::string& body) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies[url] = Reply{status, body, std::string()};
}

void FakeTransport::setResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

void FakeTransport::hold(const std::string& prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_holds.push_back(prefix);
}

void FakeTransport::clearHolds() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Requests already waiting stay parked; only later ones pass freely.
    m_holds.clear();
}

void FakeTransport::releaseHeld() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = Outcome::Release;
    // Each waiter compares the epoch with the one it saw on arrival: those that saw 3 go on when
    // it becomes 4, while a request arriving afterwards records 4 and waits.
    ++m_epoch;
    m_waiting = 0; // released at once, even before their threads wake
    m_changed.notify_all();
}

void FakeTransport::timeOutHeld() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_outcome = Outcome::TimeOut;
    ++m_epoch;
    m_waiting = 0;
    m_changed.notify_all();
}

std::size_t FakeTransport::heldCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting;
}

std::vector<std::string> FakeTransport::urls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_urls;
}

void FakeTransport::clearUrls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_urls.clear();
}

bool FakeTransport::isBlocked() const { return heldCount() > 0; }

void FakeTransport::cancel() {
    // Without the mutex, the notification could fall between a waiter's check of its flag and its
    // sleep, and be lost.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_changed.notify_all();
}

// Needs the mutex held. An empty prefix matches every URL.
bool FakeTransport::isHeld(const std::string& url) const {
    for (const std::string& prefix : m_holds)
        if (url.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

// Called with the mutex held; the responder runs without it, so it may use the fake.
FakeTransport::Reply FakeTransport::replyFor(std::unique_lock<std::mutex>& lock, const std::string& url) {
    auto it = m_replies.find(url);
    if (it != m_replies.end()) return it->second;
    if (m_responder) {
        // Copied because setResponder() may replace the member while the lock is open.
        Responder responder = m_responder;
        lock.unlock();
        Reply reply = responder(url);
        lock.lock();
        return reply;
    }
    return Reply{-1, std::string(), "no fake reply for the URL"};
}

HttpTransferResult FakeTransport::perform(const HttpTransfer& transfer) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_urls.push_back(transfer.url);
    HttpTransferResult result;
    if (isHeld(transfer.url)) {
        const unsigned long epoch = m_epoch;
        ++m_waiting;
        m_changed.wait(lock, [&] { return m_epoch != epoch || (transfer.cancelled && transfer.cancelled->load()); });
        // An unchanged epoch means the cancel flag ended the wait. Only then is the count lowered
        // here, since a release has already set it to 0 and another decrement would wrap around.
        if (m_epoch == epoch) {
            --m_waiting;
            result.error = "cancelled";
            return result;
        }
        if (m_outcome == Outcome::TimeOut) {
            result.error = "Timeout was reached";
            return result;
        }
    }
    Reply reply = replyFor(lock, transfer.url);
    result.status = reply.status;
    result.body.assign(reply.body.begin(), reply.body.end());
    // A negative status always carries a text.
    result.error = reply.status < 0 && reply.error.empty() ? "no status" : reply.error;
    return result;
}

} // namespace engine::network
