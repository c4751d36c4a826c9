// Factory plus dispatch of 10,000 small replies per iteration, as messages per second: each
// reply is parsed and built on the "network" side, queued, then dispatched to its handler and
// to a waiting listener.

#include "Handler/BaseNetHandler.h"
#include "Net/AppMessageFactory.h"
#include "Net/MessageFields.h"
#include "Net/MessageRegistry.h"
#include "Dispatch/NetMessageController.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

#define BENCH_FIELDS_CityInfo(F) \
    F(Int, cityId, "cityId") \
    F(Str, cityName, "cityName") \
    F(Int64, updated, "updated")
class CityInfoResponse : public AppMessage {
    VH_RESPONSE(CityInfoResponse, "User", "getCityInfo", BENCH_FIELDS_CityInfo)
};

class CountingHandler : public BaseNetHandler {
public:
    const char* getType() const override { return "User"; }
    void dispatch(std::shared_ptr<AppMessage>) override { ++handled; }
    long handled = 0;
};

struct Listener {
    long calls = 0;
    void onResponse(bool, std::shared_ptr<AppMessage>) { ++calls; }
};

constexpr int kReplies = 10000;

void FactoryAndDispatch(benchmark::State& state)
{
    MessageRegistry registry;
    registry.add<CityInfoResponse>();
    AppMessageFactory factory(registry);
    NetMessageController controller;
    auto* handler = new CountingHandler();
    controller.addNetHandler(handler);
    Listener listener;

    std::vector<std::vector<uint8_t>> payloads;
    for (int i = 0; i < kReplies; ++i) {
        std::string text = "{\"type\":\"User\",\"action\":\"getCityInfo\",\"ret\":0,\"cityId\":" + std::to_string(i) +
                           ",\"cityName\":\"city " + std::to_string(i) + "\",\"updated\":1767225600000}";
        payloads.emplace_back(text.begin(), text.end());
    }

    for (auto _ : state) {
        for (int i = 0; i < kReplies; ++i)
            controller.addResponseEventListener("User", "getCityInfo", &listener, &Listener::onResponse, false, 0);
        for (auto& payload : payloads)
            controller.getMessageQueue()->put(factory.create(payload, 0));
        controller.checkPerFrame();
    }
    if (listener.calls != static_cast<long>(state.iterations()) * kReplies || handler->handled != listener.calls)
        state.SkipWithError("not every reply reached its handler and listener");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kReplies);
    state.SetLabel("items/s = messages per second");
}
BENCHMARK(FactoryAndDispatch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
