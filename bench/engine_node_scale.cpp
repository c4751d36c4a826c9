// The cost per node of work that touches one node at a time, for 1,000, 10,000 and 100,000
// nodes: each of n nodes runs one action, finds it by tag and is freed (which stops its
// actions); n layout roots are built with a record each and freed. A step for one node that
// walked every live one would make the cost per node grow with n; after the runs the program
// prints each case's cost per node at the largest n over that at the smallest, which should
// stay within 1.5.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "2d/Node.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "base/Log.h"
#include "ui/Layout.h"
#include "ui/LayoutAnimationManager.h"

namespace {

constexpr int kTag = 7;

void freshEngine() {
    engine::setLogSink([](const std::string&) {});
    engine::Director::getInstance()->reset();
}

void perNode(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void BM_ActionPerNode(benchmark::State& state) {
    freshEngine();
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::Node*> nodes(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (engine::Node*& node : nodes) {
            node = engine::Node::create();
            node->retain();
            engine::Action* action = engine::DelayTime::create(10.f);
            action->setTag(kTag);
            node->runAction(action);
        }
        engine::AutoreleasePool::getInstance().clear();
        for (engine::Node* node : nodes) benchmark::DoNotOptimize(node->getActionByTag(kTag));
        for (engine::Node* node : nodes) node->release();
    }
    if (engine::Director::getInstance()->getActionManager()->actionCount() != 0)
        state.SkipWithError("actions outlived their nodes");
    perNode(state);
}
BENCHMARK(BM_ActionPerNode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LayoutRootPerNode(benchmark::State& state) {
    freshEngine();
    const int n = static_cast<int>(state.range(0));
    rapidjson::Document animation;
    animation.Parse(R"({"actionlist":[]})");
    engine::ui::LayoutAnimationManager* records = engine::ui::LayoutAnimationManager::getInstance();
    records->clear();
    std::vector<engine::ui::Widget*> roots(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (engine::ui::Widget*& root : roots) {
            root = engine::ui::Layout::create();
            root->retain();
            records->initWithDictionary("TarnholtUI/bench.json", animation, root);
        }
        engine::AutoreleasePool::getInstance().clear();
        for (engine::ui::Widget* root : roots) root->release();
    }
    if (!records->getRecords().empty()) state.SkipWithError("records outlived their roots");
    perNode(state);
}
BENCHMARK(BM_LayoutRootPerNode)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Keeps each run's CPU time per node by case and n.
class PerNodeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const long n = std::stol(run.run_name.args);
            perNodeNs[run.run_name.function_name][n] =
                run.GetAdjustedCPUTime() * 1e6 / static_cast<double>(n); // ms per iteration to ns per node
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<long, double>> perNodeNs;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PerNodeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, byCount] : reporter.perNodeNs) {
        std::printf("%s: cpu per node", name.c_str());
        for (const auto& [n, ns] : byCount) std::printf("  n=%ld %.1f ns", n, ns);
        if (byCount.size() > 1) {
            const double growth = byCount.rbegin()->second / byCount.begin()->second;
            std::printf("  largest / smallest %.2f%s", growth, growth > 1.5 ? " (over 1.5)" : "");
        }
        std::printf("\n");
    }
    return 0;
}
