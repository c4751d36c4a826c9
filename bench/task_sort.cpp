// How the cost of ordering a task list by score grows with its length: a group's decode sorts
// its tasks, and the top bar's pick sorts the groups' first tasks every second. Scores repeat,
// as a server's do. The time per task should grow no faster than log n as n grows a
// hundredfold (500 to 50,000 tasks).
#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <string>

#include <json/json.h>

#include "Model/TaskRecords.h"
#include "Service/TaskUtil.h"

namespace {

std::string taskGroupJson(int n) {
    std::string text = R"({"taskGroup":{"id":2,"name":"Build"},"taskDetailList":[)";
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        text += R"({"tid":)" + std::to_string(i + 1) + R"(,"score":)" + std::to_string((i * 7919) % 97) + "}";
    }
    return text + "]}";
}

void BM_DecodeTaskGroup(benchmark::State& state) {
    const std::string text = taskGroupJson(static_cast<int>(state.range(0)));
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
    for (auto _ : state) {
        MemTaskGroupInfo group;
        group.decode(value);
        benchmark::DoNotOptimize(group.taskDetailList.front().tid);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeTaskGroup)->RangeMultiplier(10)->Range(500, 50000)->Complexity(benchmark::oNLogN);

void BM_SortTaskList(benchmark::State& state) {
    std::list<MemTaskItemInfo> tasks(static_cast<std::size_t>(state.range(0)));
    int i = 0;
    for (MemTaskItemInfo& task : tasks) {
        task.tid = ++i;
        task.score = (i * 7919) % 97;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::list<MemTaskItemInfo> copy = tasks;
        state.ResumeTiming();
        TaskUtil::sortMemTaskInfoItemList(copy);
        benchmark::DoNotOptimize(copy.front().tid);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortTaskList)->RangeMultiplier(10)->Range(500, 50000)->Complexity(benchmark::oNLogN);

} // namespace

BENCHMARK_MAIN();
