#include "TransportSupport.h"

#include "Core/GameController.h"
#include "Net/JsonRead.h"
#include "Protocol/ProtocolModules.h"

#include <thread>

namespace transport_test {

ProbeMessage::ProbeMessage(std::string type, std::string action, Json::Value fields)
    : AppMessage(std::move(type), std::move(action)), m_body(std::move(fields))
{
}

bool ProbeMessage::encode(Json::Value& obj)
{
    if (m_body.isObject())
        for (const std::string& name : m_body.getMemberNames())
            obj[name] = m_body[name];
    return true;
}

bool ProbeMessage::decode(Json::Value& obj)
{
    m_body = obj;
    return true;
}

int ProbeMessage::seq() const
{
    return JsonRead::getInt(m_body, "seq", -1);
}

namespace {

template <int N>
std::unique_ptr<AppMessage> makeProbe()
{
    static const char* const kPairs[][2] = {{"Test", "echo"}, {"User", "duplicateLogin"}, {"Notify", "Notify"}};
    return std::make_unique<ProbeMessage>(kPairs[N][0], kPairs[N][1]);
}

} // namespace

const MessageRegistry& probeRegistry()
{
    static const MessageRegistry registry = [] {
        MessageRegistry r;
        Protocol::registerErrorResponse(r);
        r.addCreator("Test", "echo", &makeProbe<0>);
        r.addCreator("User", "duplicateLogin", &makeProbe<1>);
        r.addNotifyCreator(2004, &makeProbe<2>);
        return r;
    }();
    return registry;
}

NetControlSink EventRecorder::sink()
{
    return [this](NetControlEvent event) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(event);
        }
        m_cv.notify_all();
        NetInbox::deliverControl(event);
    };
}

std::vector<NetControlEvent> EventRecorder::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

bool EventRecorder::waitFor(NetControlEvent event, size_t times, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, timeout, [&] {
        size_t seen = 0;
        for (NetControlEvent e : m_events)
            seen += e == event;
        return seen >= times;
    });
}

void EventRecorder::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}

std::vector<std::shared_ptr<AppMessage>> takeMessages(size_t count, std::chrono::milliseconds timeout)
{
    auto* queue = GameController::getInstance()->getNetMessageController()->getMessageQueue();
    std::vector<std::shared_ptr<AppMessage>> out;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::shared_ptr<AppMessage> message;
        if (queue->poll(message))
            out.push_back(message);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return out;
}

std::vector<std::shared_ptr<AppMessage>> takeUntilSentinel(bool& arrived, std::chrono::milliseconds timeout)
{
    auto* queue = GameController::getInstance()->getNetMessageController()->getMessageQueue();
    std::vector<std::shared_ptr<AppMessage>> out;
    arrived = false;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::shared_ptr<AppMessage> message;
        if (!queue->poll(message)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        auto* probe = dynamic_cast<ProbeMessage*>(message.get());
        if (probe && probe->seq() == kSentinelSeq) {
            arrived = true;
            break;
        }
        out.push_back(message);
    }
    return out;
}

std::vector<std::shared_ptr<AppMessage>> takeSettled()
{
    std::this_thread::sleep_for(kSettle);
    return takeQueued();
}

std::vector<std::shared_ptr<AppMessage>> takeQueued()
{
    auto* queue = GameController::getInstance()->getNetMessageController()->getMessageQueue();
    std::vector<std::shared_ptr<AppMessage>> out;
    for (std::shared_ptr<AppMessage> message; queue->poll(message);)
        out.push_back(message);
    return out;
}

std::vector<int> seqsOf(const std::vector<std::shared_ptr<AppMessage>>& messages)
{
    std::vector<int> seqs;
    for (const auto& message : messages) {
        auto* probe = dynamic_cast<ProbeMessage*>(message.get());
        seqs.push_back(probe ? probe->seq() : -1);
    }
    return seqs;
}

Json::Value echo(int seq)
{
    Json::Value value(Json::objectValue);
    value["type"] = "Test";
    value["action"] = "echo";
    value["ret"] = 0;
    value["seq"] = seq;
    return value;
}

} // namespace transport_test
