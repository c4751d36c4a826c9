// The private chat store at its full size (10 partners of 10 lines, each line sharing a hero):
// one more line for a partner, with the whole file rewritten through a temporary file (written,
// synced, renamed, directory synced), against the 2 ms a stored line may take. Beside it, what
// the rewrite would cost if it encoded the whole store each time instead of putting the file
// together from the lines' kept texts: the store's JSON value, and that value as styled text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <json/json.h>

#include "Model/ChatRecords.h"
#include "Model/DataManager.h"
#include "View/Social/ChatUtil.h"
#include "platform/FileUtils.h"

namespace {

constexpr int kUid = 501;
constexpr double kBudgetMs = 2.0;

MemChatMessageItem heroLine(int partner, int time) {
    MemChatMessageItem m;
    m.uid = 600 + partner;
    m.userName = "Partner " + std::to_string(partner);
    m.targetName = "Ann";
    m.targetUid = kUid;
    m.chatTime = time;
    m.chatMessage = "Look at this hero of mine, the finest in the realm";
    m.shareType = ChatShareHero;
    m.channel = ChatChannelPrivate;
    m.inviteContent = "He led the charge at the ford";
    m.sharedHero.hid = 1000 + time;
    m.sharedHero.name = "Aldric the Bold";
    m.sharedHero.introduce = "A knight of the northern marches, loyal and quick to anger.";
    m.sharedHero.level = 40;
    m.sharedHero.star = 5;
    m.storeLocally = true;
    return m;
}

// The full store, loaded without writing; returns the next free time.
int fillStore(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    engine::FileUtils::getInstance()->setWritablePath(dir.string() + "/");
    DataManager* data = DataManager::getInstance();
    data->init();
    data->getUser()->uid = kUid;
    data->getUser()->name = "Ann";
    ChatUtil::reset();
    int time = 1;
    for (int partner = 0; partner < 10; ++partner)
        for (int line = 0; line < 10; ++line) ChatUtil::addMessage(heroLine(partner, time++), true);
    return time;
}

void BM_AddMessageRewritesTheFullStore(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_chat_store";
    int time = fillStore(dir);

    double seconds = 0.0;
    for (auto _ : state) {
        const MemChatMessageItem line = heroLine(time % 10, time);
        ++time;
        const auto start = std::chrono::steady_clock::now();
        ChatUtil::addMessage(line, false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_per_call"] = n > 0 ? seconds * 1000.0 / n : 0.0;
    state.counters["share_of_budget"] = n > 0 ? seconds * 1000.0 / n / kBudgetMs : 0.0;
    state.counters["lines"] = 100;
    ChatUtil::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AddMessageRewritesTheFullStore)->Unit(benchmark::kMicrosecond);

// The whole store encoded and written as styled text, without the file.
void BM_EncodeTheFullStore(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_chat_store_encode";
    fillStore(dir);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["emitUTF8"] = true;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Json::writeString(builder, ChatUtil::encodeHistory());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
    ChatUtil::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EncodeTheFullStore)->Unit(benchmark::kMicrosecond);

// Only the JSON value of the file, before it is turned into text.
void BM_BuildTheFullStoreValue(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_chat_store_value";
    fillStore(dir);
    for (auto _ : state) {
        Json::Value v = ChatUtil::encodeHistory();
        benchmark::DoNotOptimize(&v);
    }
    ChatUtil::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BuildTheFullStoreValue)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
