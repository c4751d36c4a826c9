#pragma once
// Records the requests the game hands to the socket manager's send while it lives, as
// "Type.action" or, with fields, "Type.action {json}"; the default sender comes back after.

#include <memory>
#include <string>
#include <vector>

class AppMessage;

namespace varnhelm::test {

class SentRequests {
public:
    SentRequests();
    ~SentRequests();
    SentRequests(const SentRequests&) = delete;
    SentRequests& operator=(const SentRequests&) = delete;

    const std::vector<std::string>& all() const { return m_sent; }
    // The requests recorded since the last take, then forgotten.
    std::vector<std::string> take();
    // How many recorded requests carry the pair, e.g. "Mail.getUnreadCount".
    int count(const std::string& typeAndAction) const;
    // The last recorded request of the pair with its fields, or "".
    std::string last(const std::string& typeAndAction) const;

private:
    void record(const std::shared_ptr<AppMessage>& request);

    std::vector<std::string> m_sent;
};

} // namespace varnhelm::test
