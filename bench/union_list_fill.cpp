// Filling a 50-row union search list: every row's texts and its flag (four part frames from the
// sprite-frame cache, four tints and the icon), beside the same list whose rows fill only their
// texts, so the flag's share of a fill shows. And the member tab's group panel building and
// culling 100, 200 and 500 members one row a frame: time per tick and frames until all rows exist.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Model/UnionRecords.h"
#include "Util/UnionUtil.h"
#include "View/Union/RankUnionItem.h"
#include "View/Union/UnionMemberNormalPanel.h"
#include "View/Widget/DynamicVListView.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"
#include "BenchFixtures.h"

namespace {

constexpr int kRows = 50;
constexpr float kRowHeight = 200;

// The rows read their layouts from the test fixtures.
bool useFixtureAssets() {
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(benchfixtures::root());
    return engine::FileUtils::getInstance()->isFileExist(RankUnionItem::kLayoutFile);
}

std::vector<MemSearchUnionListItem> unions() {
    std::vector<MemSearchUnionListItem> records(kRows);
    for (int i = 0; i < kRows; ++i) {
        records[i].id = 100 + i;
        records[i].name = "Union " + std::to_string(i);
        records[i].tag = "U" + std::to_string(i % 10);
        records[i].leaderName = "Leader";
        records[i].member = i;
        records[i].max_member = 50;
        records[i].rank = 1000 + i;
        records[i].language = i % 2 ? "en" : "";
        records[i].flag = UnionUtil::randomFlagId();
    }
    return records;
}

// The same texts a union row fills, without a flag.
class TextOnlyRow : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TextOnlyRow)
    bool init() override {
        if (!Layout::init()) return false;
        setSize(engine::Size(720, kRowHeight));
        for (engine::ui::Text*& label : m_labels) {
            label = engine::ui::Text::create();
            addChild(label);
        }
        return true;
    }
    void fill(const MemSearchUnionListItem& r) {
        m_labels[0]->setText(std::to_string(r.rank));
        m_labels[1]->setText("[" + r.tag + "]");
        m_labels[2]->setText(r.name);
        m_labels[3]->setText(r.leaderName);
        m_labels[4]->setText(std::to_string(r.member) + "/" + std::to_string(r.max_member));
        m_labels[5]->setText(r.language.empty() ? std::string("--") : r.language);
    }

protected:
    engine::ui::Widget* createCloneInstance() override { return TextOnlyRow::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::Text* m_labels[6] = {};
};

// A list tall enough to show all its rows, each filled as it comes into view.
template <class Row, class Fill> void fillList(benchmark::State& state, Row* model, Fill fill) {
    if (!model) {
        state.SkipWithError("the row's layout is not among the fixtures");
        return;
    }
    const std::vector<MemSearchUnionListItem> records = unions();
    DynamicVListView* list = DynamicVListView::create();
    list->retain();
    list->setSize(engine::Size(720, kRowHeight * kRows));
    list->setItemModel(model);
    list->addItemShowEventListener([&](DynamicVListView*, int index, engine::ui::Widget* row) {
        if (auto* typed = dynamic_cast<Row*>(row)) fill(typed, records[index]);
    });
    for (int i = 0; i < kRows; ++i) list->pushBackItem();
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) list->forceRefreshItem(i);
        benchmark::DoNotOptimize(list->getCreatedWidgetCount());
    }
    state.counters["rows"] = static_cast<double>(list->getCreatedWidgetCount());
    state.SetItemsProcessed(state.iterations() * kRows);
    list->release();
    engine::AutoreleasePool::getInstance().clear();
}

void BM_UnionListFillWithFlags(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    fillList(state, useFixtureAssets() ? RankUnionItem::create() : nullptr,
             [](RankUnionItem* row, const MemSearchUnionListItem& r) { row->prepareShow(r, false); });
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_UnionListFillWithFlags)->Unit(benchmark::kMicrosecond);

void BM_UnionListFillWithoutFlags(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    fillList(state, useFixtureAssets() ? TextOnlyRow::create() : nullptr,
             [](TextOnlyRow* row, const MemSearchUnionListItem& r) { row->fill(r); });
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_UnionListFillWithoutFlags)->Unit(benchmark::kMicrosecond);

// Each iteration is one frame's tick; a panel that has built all its rows is replaced by a fresh
// one outside the timing.
void BM_UnionMemberPanelTick(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    if (!useFixtureAssets()) {
        state.SkipWithError("the member panel's layouts are not among the fixtures");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<MemUnionMemberInfo> records(count);
    std::vector<MemUnionMemberInfo*> members;
    for (int i = 0; i < count; ++i) {
        records[i].uid = 1000 + i;
        records[i].name = "Member " + std::to_string(i);
        records[i].prestige = 1000 * i;
        records[i].cityCount = 1 + i % 5;
        members.push_back(&records[i]);
    }
    UnionMemberNormalPanel* panel = nullptr;
    auto fresh = [&]() {
        if (panel) panel->release();
        engine::AutoreleasePool::getInstance().clear();
        panel = UnionMemberNormalPanel::create();
        if (!panel) return false;
        panel->retain();
        panel->prepareShow(members, 0);
        return true;
    };
    if (!fresh()) {
        state.SkipWithError("the member panel cannot be made");
        return;
    }
    int frames = 0;
    int framesToBuild = 0;
    for (auto _ : state) {
        panel->update(1.f / 60);
        ++frames;
        if (panel->getQueuedCount() == 0) {
            state.PauseTiming();
            framesToBuild = frames;
            frames = 0;
            fresh();
            state.ResumeTiming();
        }
    }
    state.counters["frames_to_build"] = framesToBuild;
    if (panel) panel->release();
    engine::AutoreleasePool::getInstance().clear();
    engine::Director::getInstance()->reset();
}
BENCHMARK(BM_UnionMemberPanelTick)->Arg(100)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
