// The game-server connection under load: one small request's round trip through the game thread,
// the network thread and the loopback peer back to its listener, and the throughput of many
// small replies from the peer to dispatch.

#include "Core/GameController.h"
#include "Net/AppConnectionHandler.h"
#include "Net/AppMessageFactory.h"
#include "Net/JsonRead.h"
#include "Net/MessageRegistry.h"
#include "Dispatch/NetMessageController.h"
#include "Net/NetSettings.h"
#include "Net/NetSocketManager.h"
#include "Net/SocketClient.h"
#include "peer/GamePeer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace {

using varnhelm::peer::GamePeer;

// Serves as both request and reply: seq is the one field that travels, written by encode and read
// back by decode.
class EchoMessage : public AppMessage {
public:
    EchoMessage() : AppMessage("Test", "echo") {}
    bool encode(Json::Value& obj) override
    {
        obj["seq"] = seq;
        return true;
    }
    bool decode(Json::Value& obj) override
    {
        seq = JsonRead::getInt(obj, "seq");
        return true;
    }
    void dump() override {}
    int seq = 0;
};

std::unique_ptr<AppMessage> makeEcho()
{
    return std::make_unique<EchoMessage>();
}

const MessageRegistry& echoRegistry()
{
    // Built once, on the first call, and kept until the program ends, so the reference outlasts
    // every Connection.
    static const MessageRegistry registry = [] {
        MessageRegistry r;
        r.addCreator("Test", "echo", &makeEcho);
        return r;
    }();
    return registry;
}

// A connected manager and peer for one benchmark run.
class Connection {
public:
    Connection()
    {
        // The key is set before either end starts, so it is in place for the first frame.
        NetSettings::setScrambleKey(varnhelm::peer::kTestScrambleKey);
        peer.start();
        // The peer copies the request's seq into its answer, giving one reply per request.
        peer.respond("Test", "echo", [](const Json::Value& request) {
            Json::Value reply = GamePeer::message("Test", "echo");
            reply["seq"] = request["seq"];
            return std::vector<Json::Value>{reply};
        });
        GameController::getInstance()->receiveFromNetwork();
        manager = NetSocketManager::getInstance();
        manager->initWithFactory(new AppMessageFactory(echoRegistry()));
        // The handler captures this, so the object must stay where it is and outlive the manager's
        // use of it. The destructor destroys the manager first for that reason.
        manager->getSession()->regConnectionHandler(new AppConnectionHandler([this](NetControlEvent event) {
            if (event == NetControlConnected)
                connected = true;
        }));
        manager->setHost("127.0.0.1", peer.port());
        manager->connect();
        while (!connected)
            std::this_thread::yield();
        // The event above reports the client's end. This waits for the peer's end as well, which
        // pushTogether needs before it has anyone to write to.
        peer.waitForConnections(1);
    }
    ~Connection()
    {
        // The client goes while the peer and the connected flag still exist. The key is
        // process-wide, so it changes after both ends are down.
        NetSocketManager::destroyInstance();
        peer.stop();
        NetSettings::setScrambleKey("");
    }

    GamePeer peer;
    NetSocketManager* manager = nullptr;
    std::atomic<bool> connected{false};
};

void BM_RoundTripToListener(benchmark::State& state)
{
    Connection connection;
    NetMessageController* controller = GameController::getInstance()->getNetMessageController();
    int token = 0;
    int seq = 0;
    for (auto _ : state) {
        bool answered = false;
        // The listener is in place before the request leaves, so a fast reply cannot find none. It
        // is added anew each pass because it refers to that pass's own answered flag.
        controller->addListener("Test", "echo", &token,
                                [&answered](bool, std::shared_ptr<AppMessage>) { answered = true; }, false, 0);
        auto* request = new EchoMessage();
        request->seq = ++seq;
        connection.manager->send(request);
        // The network side does not call the benchmark back by itself; polling the controller here
        // is what brings the reply to the listener.
        while (!answered)
            controller->checkPerFrame();
    }
    // The time of one iteration is the round trip; the rate is round trips per second.
    state.SetItemsProcessed(state.iterations());
}
// Much of the wait is spent on other threads, so wall-clock time is used; this thread's CPU time
// would miss their work.
BENCHMARK(BM_RoundTripToListener)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_RepliesToDispatch(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Connection connection;
    NetMessageController* controller = GameController::getInstance()->getNetMessageController();
    // The JSON values are built once before the loop, which keeps their construction out of the
    // measured time.
    std::vector<Json::Value> replies;
    for (int i = 0; i < count; ++i) {
        Json::Value reply = GamePeer::message("Test", "echo");
        reply["seq"] = i;
        replies.push_back(reply);
    }
    int token = 0;
    for (auto _ : state) {
        // Adding the listeners falls inside the timed body, so the figure covers registration as
        // well as delivery.
        int dispatched = 0;
        // One listener per reply, so dispatch does its full work for each.
        for (int i = 0; i < count; ++i)
            controller->addListener("Test", "echo", &token,
                                    [&dispatched](bool, std::shared_ptr<AppMessage>) { ++dispatched; }, false, 0);
        connection.peer.pushTogether(replies);
        while (dispatched < count)
            controller->checkPerFrame();
    }
    const double messages = static_cast<double>(state.iterations()) * count;
    state.SetItemsProcessed(static_cast<int64_t>(messages));
    // The rate turned upside down is seconds per message: 30000 messages in 0.06 s are 500000 a
    // second, shown as 2 microseconds each.
    state.counters["per_message"] =
        benchmark::Counter(messages, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RepliesToDispatch)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
