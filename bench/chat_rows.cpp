// Cost of the chat list: making one row of each share type (one is made per frame), the
// per-frame cull when 500 messages were handed to the list, and a frame of a busy channel
// (one message arrives, its row is made and every row is laid out and culled) over 5,000
// messages, each against the 60 Hz frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Model/ChatRecords.h"
#include "Model/DataManager.h"
#include "View/Social/ChatEmotionManager.h"
#include "View/Social/ChatMessageListView.h"
#include "View/Social/ChatMessagePanel.h"
#include "base/AutoreleasePool.h"
#include "base/Director.h"
#include "Util/LocalizationManager.h"
#include "platform/FileUtils.h"
#include "BenchFixtures.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;

void useFixtureAssets() {
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(benchfixtures::root());
    DataManager::getInstance()->init();
    ChatEmotionManager::getInstance()->init();
    LocalizationManager::getInstance()->loadData(R"({"chat_share_detail_report": "Report %s",
        "chat_share_detail_hero": "Hero %s", "chat_share_detail_union": "Union %s",
        "chat_share_detail_city": "City %d,%d", "report_title": ["Attack"]})");
}

MemChatMessageItem messageOf(int shareType, int i) {
    MemChatMessageItem m;
    m.uid = 700 + i % 3;
    m.userName = "Bob" + std::to_string(i % 3);
    m.unionTag = "AB";
    m.unionId = 12;
    m.id = "m" + std::to_string(i);
    m.shareType = shareType;
    m.storeLocally = true;
    m.chatMessage = i % 7 == 0 ? "[smile]" : "A line of chat that wraps over more than one line of the bubble.";
    m.inviteContent = "Look at this";
    m.sharedHero.name = "Ulf";
    m.sharedUnion.name = "Wolves";
    m.sharedX = 30;
    m.sharedY = 205;
    m.sharedText = "Bob joined the union";
    m.unionRequest.resNeed = "5,1,1000,2,300,3,0,4,0,5,200";
    return m;
}

// Percent of one 60 Hz frame that one iteration takes.
void reportBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0)
        state.counters["frame_%"] = seconds / static_cast<double>(state.iterations()) / kFrameBudgetSeconds * 100;
}

void BM_ChatRowMake(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    useFixtureAssets();
    const int shareType = static_cast<int>(state.range(0));
    MemChatMessageItem message = messageOf(shareType, 1);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ChatMessagePanel* row = ChatMessagePanel::create();
        row->prepareShow(&message, 0);
        benchmark::DoNotOptimize(row->getRowHeight());
        engine::AutoreleasePool::getInstance().clear();
    }
    reportBudget(state, start);
}
BENCHMARK(BM_ChatRowMake)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(99);

void BM_ChatListCull(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    useFixtureAssets();
    const int rows = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<MemChatMessageItem>> held;
    std::list<MemChatMessageItem*> queued;
    for (int i = 0; i < rows; ++i) {
        held.push_back(std::make_unique<MemChatMessageItem>(messageOf(i % 5, i)));
        queued.push_back(held.back().get());
    }
    ChatMessageListView* list = ChatMessageListView::create();
    list->retain();
    list->setSize(engine::Size(720, 1000));
    list->addBtmMessages(queued);
    while (list->getPendingCount() > 0) list->updatePerFrame(0);
    engine::AutoreleasePool::getInstance().clear();
    const float lowest = list->getSize().height - list->getInnerContainerSize().height;
    float y = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        y -= 40;
        if (y < lowest) y = 0;
        list->getInnerContainer()->setPositionY(y);
        list->dealItemsVisible();
    }
    reportBudget(state, start);
    list->release();
}
BENCHMARK(BM_ChatListCull)->Arg(500);

// A list already showing 200 rows gets one message and one frame per iteration, as an open
// channel does in a busy evening: the mean over the 5,000 frames tells whether a frame costs
// more the longer the channel stays open.
void BM_ChatListBusyEvening(benchmark::State& state) {
    engine::Director::getInstance()->reset();
    useFixtureAssets();
    constexpr int kShownBefore = 200;
    std::vector<std::unique_ptr<MemChatMessageItem>> held;
    for (int i = 0; i < kShownBefore + static_cast<int>(state.max_iterations); ++i)
        held.push_back(std::make_unique<MemChatMessageItem>(messageOf(0, i)));
    ChatMessageListView* list = ChatMessageListView::create();
    list->retain();
    list->setSize(engine::Size(720, 1000));
    std::size_t next = 0;
    for (; next < kShownBefore; ++next) {
        list->addBtmMessages({held[next].get()});
        list->updatePerFrame(0);
    }
    engine::AutoreleasePool::getInstance().clear();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        list->addBtmMessages({held[next++].get()});
        list->updatePerFrame(0);
        engine::AutoreleasePool::getInstance().clear();
    }
    reportBudget(state, start);
    state.counters["rows_at_end"] = static_cast<double>(list->getRows().size());
    list->release();
}
BENCHMARK(BM_ChatListBusyEvening)->Iterations(5000);

} // namespace

BENCHMARK_MAIN();
