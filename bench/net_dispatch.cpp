// Factory plus dispatch of 10,000 small replies per iteration, as messages per second: each
// reply is parsed and built on the "network" side, queued, then dispatched to its handler and
// to a waiting listener (registered beforehand, outside the timed part, as a request does).
// Beside it, jsoncpp alone parses the same texts with the network reader's settings (no
// comments, nesting capped), so the protocol's own share shows: after the runs the program
// prints how many times that parse the whole path costs (BenchRatio.h: alternating
// repetitions, CPU time).

#include "Handler/BaseNetHandler.h"
#include "Net/AppMessageFactory.h"
#include "Net/JsonRead.h"
#include "Net/MessageFields.h"
#include "Net/MessageRegistry.h"
#include "Dispatch/NetMessageController.h"
#include "BenchRatio.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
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

const std::vector<std::vector<uint8_t>>& payloads()
{
    static const std::vector<std::vector<uint8_t>> all = [] {
        std::vector<std::vector<uint8_t>> out;
        for (int i = 0; i < kReplies; ++i) {
            std::string text = "{\"type\":\"User\",\"action\":\"getCityInfo\",\"ret\":0,\"cityId\":" +
                               std::to_string(i) + ",\"cityName\":\"city " + std::to_string(i) +
                               "\",\"updated\":1767225600000}";
            out.emplace_back(text.begin(), text.end());
        }
        return out;
    }();
    return all;
}

// The floor: the same texts through a jsoncpp reader set up as the network's, each value
// built and dropped.
void BareParse(benchmark::State& state)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = JsonRead::kNetworkNestingLimit;
    builder["allowSpecialFloats"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        for (const auto& payload : payloads()) {
            const char* begin = reinterpret_cast<const char*>(payload.data());
            Json::Value value;
            benchmark::DoNotOptimize(reader->parse(begin, begin + payload.size(), &value, nullptr));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kReplies);
}
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);

void FactoryAndDispatch(benchmark::State& state)
{
    MessageRegistry registry;
    registry.add<CityInfoResponse>();
    AppMessageFactory factory(registry);
    NetMessageController controller;
    auto* handler = new CountingHandler();
    controller.addNetHandler(handler);
    Listener listener;

    std::vector<std::vector<uint8_t>> texts = payloads();
    for (auto _ : state) {
        // The listeners are registered when the requests go out, not on the reply path: their
        // cost is timed by ListenerRegistration alone.
        state.PauseTiming();
        for (int i = 0; i < kReplies; ++i)
            controller.addResponseEventListener("User", "getCityInfo", &listener, &Listener::onResponse, false, 0);
        state.ResumeTiming();
        for (auto& payload : texts)
            controller.getMessageQueue()->put(factory.create(payload, 0));
        controller.checkPerFrame();
    }
    if (listener.calls != static_cast<long>(state.iterations()) * kReplies || handler->handled != listener.calls)
        state.SkipWithError("not every reply reached its handler and listener");
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kReplies);
    state.SetLabel("items/s = messages per second");
}
BENCHMARK(FactoryAndDispatch)->Unit(benchmark::kMillisecond);

// What FactoryAndDispatch leaves out: one listener registered per reply, then all served.
void ListenerRegistration(benchmark::State& state)
{
    NetMessageController controller;
    Listener listener;
    for (auto _ : state) {
        for (int i = 0; i < kReplies; ++i)
            controller.addResponseEventListener("User", "getCityInfo", &listener, &Listener::onResponse, false, 0);
        state.PauseTiming();
        controller.clearResponseEventListener();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kReplies);
}
BENCHMARK(ListenerRegistration)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!benchratio::initialize(argc, argv))
        return 1;
    benchratio::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double parse = reporter.time("BareParse");
    const double whole = reporter.time("FactoryAndDispatch");
    if (parse > 0.0 && whole > 0.0)
        std::printf("%d replies: jsoncpp parse %.2f ms, whole path %.2f ms, whole / parse: %.2f\n", kReplies, parse,
                    whole, whole / parse);
    if (parse > 0.0 && reporter.time("ListenerRegistration") > 0.0)
        std::printf("registering %d listeners: %.2f ms, / parse: %.2f\n", kReplies,
                    reporter.time("ListenerRegistration"), reporter.time("ListenerRegistration") / parse);
    return 0;
}
