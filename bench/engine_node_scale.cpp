// The cost per node of work that touches one node at a time, for 1,000, 10,000 and 100,000
// nodes: each of n nodes runs one action, finds it by tag and is freed (which stops its
// actions); n layout roots are built with a record each and freed. A step for one node that
// walked every live one would make the cost per node grow with n; after the runs the program
// prints each case's CPU time per node and its largest n's over its smallest n's.

#include <benchmark/benchmark.h>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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

// n nodes made, each running one action found by its tag when `withAction`, then freed.
void buildAndFreeNodes(benchmark::State& state, bool withAction) {
    freshEngine();
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::Node*> nodes(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (engine::Node*& node : nodes) {
            node = engine::Node::create();
            node->retain();
            if (!withAction) continue;
            engine::Action* action = engine::DelayTime::create(10.f);
            action->setTag(kTag);
            node->runAction(action);
        }
        engine::AutoreleasePool::getInstance().clear();
        if (withAction)
            for (engine::Node* node : nodes) benchmark::DoNotOptimize(node->getActionByTag(kTag));
        for (engine::Node* node : nodes) node->release();
    }
    if (engine::Director::getInstance()->getActionManager()->actionCount() != 0)
        state.SkipWithError("actions outlived their nodes");
    perNode(state);
}

// n roots built, each with a record when `animation` is given, then freed in build order.
void buildAndFreeLayoutRoots(benchmark::State& state, const rapidjson::Value* animation) {
    freshEngine();
    const int n = static_cast<int>(state.range(0));
    engine::ui::LayoutAnimationManager* records = engine::ui::LayoutAnimationManager::getInstance();
    records->clear();
    std::vector<engine::ui::Widget*> roots(static_cast<std::size_t>(n));
    for (auto _ : state) {
        for (engine::ui::Widget*& root : roots) {
            root = engine::ui::Layout::create();
            root->retain();
            if (animation) records->initWithDictionary("TarnholtUI/bench.json", *animation, root);
        }
        engine::AutoreleasePool::getInstance().clear();
        for (engine::ui::Widget* root : roots) root->release();
    }
    if (!records->getRecords().empty()) state.SkipWithError("records outlived their roots");
    perNode(state);
}

// Repeated, and each size read at its fastest run: on a shared machine a slow run is the
// neighbours' work, not ours.
void scaling(benchmark::internal::Benchmark* bench) {
    bench->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5);
}

void BM_ActionPerNode(benchmark::State& state) { buildAndFreeNodes(state, true); }
BENCHMARK(BM_ActionPerNode)->Apply(scaling);

void BM_LayoutRootPerNode(benchmark::State& state) {
    rapidjson::Document animation;
    animation.Parse(R"({"actionlist":[]})");
    buildAndFreeLayoutRoots(state, &animation);
}
BENCHMARK(BM_LayoutRootPerNode)->Apply(scaling);

// Beside each case, what its nodes cost bare, and a root's record without an animation object
// (a copied animation holds its own allocator's first block): the part of the growth that the
// allocator and the caches add, whatever the bookkeeping does.
void BM_BareNodes(benchmark::State& state) { buildAndFreeNodes(state, false); }
BENCHMARK(BM_BareNodes)->Apply(scaling);

void BM_LayoutRootWithoutAnimation(benchmark::State& state) {
    const rapidjson::Value none;
    buildAndFreeLayoutRoots(state, &none);
}
BENCHMARK(BM_LayoutRootWithoutAnimation)->Apply(scaling);

void BM_BareLayoutRoots(benchmark::State& state) { buildAndFreeLayoutRoots(state, nullptr); }
BENCHMARK(BM_BareLayoutRoots)->Apply(scaling);

// Keeps the fastest run's CPU time per node by case and n.
class PerNodeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const long n = std::stol(run.run_name.args);
            const double ns = run.GetAdjustedCPUTime() * 1e6 / static_cast<double>(n); // ms per iteration to ns per node
            auto [at, added] = perNodeNs[run.run_name.function_name].emplace(n, ns);
            if (!added && ns < at->second) at->second = ns;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<long, double>> perNodeNs;
};

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Each iteration frees everything it built; left to itself the allocator hands that memory
    // back to the system whenever the earlier runs left the heap's top free, and the next
    // iteration pays a page fault per page: a cost of the loop's shape and of the order of the
    // runs, not of the work.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PerNodeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    using ByCount = std::map<long, double>;
    auto print = [](const std::string& line, const ByCount& byCount) {
        std::printf("%s", line.c_str());
        for (const auto& [n, ns] : byCount) std::printf("  n=%ld %.1f ns", n, ns);
        if (byCount.size() > 1) {
            const double growth = byCount.rbegin()->second / byCount.begin()->second;
            std::printf("  largest / smallest %.2f%s", growth, growth > 1.5 ? " (over 1.5)" : "");
        }
        std::printf("\n");
    };
    for (const auto& [name, byCount] : reporter.perNodeNs) print(name + ": cpu per node", byCount);
    // Each case less its bare objects: what the bookkeeping itself costs a node.
    const std::pair<const char*, const char*> bareOf[] = {{"BM_ActionPerNode", "BM_BareNodes"},
                                                          {"BM_LayoutRootPerNode", "BM_BareLayoutRoots"},
                                                          {"BM_LayoutRootWithoutAnimation", "BM_BareLayoutRoots"}};
    for (const auto& [name, bare] : bareOf) {
        const auto withWork = reporter.perNodeNs.find(name);
        const auto without = reporter.perNodeNs.find(bare);
        if (withWork == reporter.perNodeNs.end() || without == reporter.perNodeNs.end()) continue;
        ByCount beyond;
        for (const auto& [n, ns] : withWork->second)
            if (without->second.count(n)) beyond[n] = ns - without->second.at(n);
        print(std::string(name) + " beyond " + bare, beyond);
    }
    return 0;
}
