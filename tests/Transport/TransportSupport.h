#pragma once
// What the transport tests share: a message class that keeps whatever it is given, a small
// message table, a recorder of connection events, and waits on the game thread's queue.

#include "Net/NetControlEvent.h"
#include "Net/AppConnectionHandler.h"
#include "Net/AppMessage.h"
#include "Net/MessageRegistry.h"

#include <json/value.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace transport_test {

constexpr std::chrono::milliseconds kWait{3000};
// How long a test waits before it concludes that nothing more arrives, where no sentinel can
// follow (half a frame, teardown).
constexpr std::chrono::milliseconds kSettle{80};
// The seq of the echo sent after the frames under check: TCP keeps order, so once it has come
// everything sent before it has been read, however slow the machine.
constexpr int kSentinelSeq = 424242;

// A request or reply of any (type, action): encodes the given members, keeps the reply whole.
class ProbeMessage : public AppMessage {
public:
    ProbeMessage(std::string type, std::string action, Json::Value fields = Json::Value());
    bool encode(Json::Value& obj) override;
    bool decode(Json::Value& obj) override;
    void dump() override {}
    const Json::Value& body() const { return m_body; }
    int seq() const;

private:
    Json::Value m_body;
};

// ("Test", "echo"), ("User", "duplicateLogin") and notification 2004.
const MessageRegistry& probeRegistry();

// Connection events in arrival order, recorded on the network thread and forwarded to the inbox.
class EventRecorder {
public:
    NetControlSink sink();
    std::vector<NetControlEvent> events() const;
    // Until `event` has arrived `times` times.
    bool waitFor(NetControlEvent event, size_t times = 1, std::chrono::milliseconds timeout = kWait) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<NetControlEvent> m_events;
};

// Takes messages off the game controller's queue until `count` have come (or time runs out).
std::vector<std::shared_ptr<AppMessage>> takeMessages(size_t count, std::chrono::milliseconds timeout = kWait);
// Everything queued now; and everything queued after a short settle time.
std::vector<std::shared_ptr<AppMessage>> takeQueued();
std::vector<std::shared_ptr<AppMessage>> takeSettled();
// Messages taken until the sentinel echo comes, without it; `arrived` tells whether it came.
std::vector<std::shared_ptr<AppMessage>> takeUntilSentinel(bool& arrived, std::chrono::milliseconds timeout = kWait);
std::vector<int> seqsOf(const std::vector<std::shared_ptr<AppMessage>>& messages);

Json::Value echo(int seq);

} // namespace transport_test
