// The private chat store at its full size (10 partners of 10 lines, each line sharing a hero):
// one more line for a partner, and what the game thread pays for it now that the file is handed
// to the writer thread, beside what the writer pays for the write (temporary file written,
// synced, renamed, folder synced) and what the game thread paid when it waited for that write
// itself. Wall time, as the disk's syncs cost little CPU. Beside them, what the rewrite would
// cost if it encoded the whole store each time instead of putting the file together from the
// lines' kept texts: the store's JSON value, and that value as styled text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <json/json.h>

#include "BenchRatio.h"
#include "Model/ChatRecords.h"
#include "Model/DataManager.h"
#include "Service/ChatHistoryWriter.h"
#include "View/Social/ChatUtil.h"
#include "platform/FileUtils.h"

namespace {

constexpr int kUid = 501;
// What one more line may cost the game thread.
constexpr double kGoalMs = 0.2;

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

// Files one more line for the next partner in turn, then runs `after`; the wall time of both.
template <class After>
double fileNextLine(int& time, After after) {
    const MemChatMessageItem line = heroLine(time % 10, time);
    ++time;
    const auto start = std::chrono::steady_clock::now();
    ChatUtil::addMessage(line, false);
    after();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One more line with the writer at work: the game thread's wall time for the call. The writer
// writes meanwhile, taking the newest text each time it is free.
void BM_GameThreadFilesALine(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_chat_store";
    int time = fillStore(dir);
    const std::size_t writesBefore = ChatUtil::historyWriter().writesDone();

    double seconds = 0.0;
    for (auto _ : state) seconds += fileNextLine(time, [] {});
    ChatUtil::waitForSave();
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_per_call"] = n > 0 ? seconds * 1000.0 / n : 0.0;
    state.counters["share_of_goal"] = n > 0 ? seconds * 1000.0 / n / kGoalMs : 0.0;
    state.counters["writes_per_line"] =
        n > 0 ? static_cast<double>(ChatUtil::historyWriter().writesDone() - writesBefore) / n : 0.0;
    ChatUtil::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameThreadFilesALine)->Unit(benchmark::kMicrosecond);

// One more line, then waiting until it is on disk, as the game thread did when it wrote the file
// itself; the writer's own time for each of these writes beside it.
void BM_GameThreadWaitsForTheDisk(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_chat_store_sync";
    int time = fillStore(dir);
    const ChatHistoryWriter& writer = ChatUtil::historyWriter();
    const std::size_t writesBefore = writer.writesDone();
    const double writingBefore = writer.secondsWriting();

    double seconds = 0.0;
    for (auto _ : state) seconds += fileNextLine(time, [] { ChatUtil::waitForSave(); });
    const double n = static_cast<double>(state.iterations());
    const double writes = static_cast<double>(writer.writesDone() - writesBefore);
    state.counters["ms_per_call"] = n > 0 ? seconds * 1000.0 / n : 0.0;
    state.counters["writer_ms_per_write"] = writes > 0 ? (writer.secondsWriting() - writingBefore) * 1000.0 / writes : 0.0;
    ChatUtil::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameThreadWaitsForTheDisk)->Unit(benchmark::kMicrosecond);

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

int main(int argc, char** argv) {
    if (!benchratio::initialize(argc, argv)) return 1;
    benchratio::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double game = reporter.counter("BM_GameThreadFilesALine", "ms_per_call");
    const double waited = reporter.counter("BM_GameThreadWaitsForTheDisk", "ms_per_call");
    const double writer = reporter.counter("BM_GameThreadWaitsForTheDisk", "writer_ms_per_write");
    if (game > 0.0 && waited > 0.0)
        std::printf("one more line at the full store, wall time (median): game thread %.3f ms (goal %.1f ms), "
                    "the writer's write %.3f ms, the old synchronous path %.3f ms\n",
                    game, kGoalMs, writer, waited);
    return 0;
}
