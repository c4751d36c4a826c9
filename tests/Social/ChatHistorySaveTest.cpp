// Saving "PrivateMessage.json" off the game thread: the bytes, the newest text winning, leaving
// the game and logging in again right after a line, the bounded wait, and kills at any moment.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <poll.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <json/json.h>

#include "App/GameApplication.h"
#include "App/JniEntry.h"
#include "Java/AtomicFile.h"
#include "Service/ChatHistoryWriter.h"
#include "Social/ChatKillLines.h"
#include "Social/ChatStoreFixture.h"
#include "common/ReplyFeeder.h"
#include "platform/FileUtils.h"

extern char** environ;

namespace varnhelm::test {
namespace {

using ChatHistorySave = ChatStoreFixture;

constexpr int kAlways = -1;

// Writes that take a while, as a slow flash would make them, the first `failures` of them
// failing (kAlways: all of them).
void slowWrites(std::chrono::milliseconds each, int failures = 0) {
    auto left = std::make_shared<std::atomic<int>>(failures);
    java::setAtomicWriteHookForTest([each, failures, left](const std::string&) {
        std::this_thread::sleep_for(each);
        return failures != kAlways && left->fetch_sub(1) <= 0;
    });
}

// The threads of this process that carry the name.
int threadsNamed(const std::string& name) {
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string line;
        if (std::getline(comm, line) && line == name) ++count;
    }
    return count;
}

// A joined thread may still be listed for a moment after the join returns.
bool noThreadNamed(const std::string& name) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (threadsNamed(name) > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int linesWith(const engine::LogCapture& logs, const std::string& fragment) {
    const std::vector<std::string> lines = logs.lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

// A hook that holds every write inside until released.
struct WriteGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false, released = false;

    void install() {
        java::setAtomicWriteHookForTest([this](const std::string&) {
            std::unique_lock<std::mutex> lock(mutex);
            inside = true;
            changed.notify_all();
            changed.wait(lock, [&] { return released; });
            return true;
        });
    }
    bool waitInside() {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return inside; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    ~WriteGate() {
        release();
        java::setAtomicWriteHookForTest(nullptr);
    }
};

// Every share type of the history fixture, a line the server has not confirmed, bytes that are
// not UTF-8 and text that needs escapes, then a rename.
TEST_F(ChatHistorySave, BytesOnDiskAreTheStyledHistory) {
    const Json::Value fixture = parseJson(chatFixture("history.json"));
    for (const Json::Value& line : fixture["msg"]) {
        MemChatMessageItem m;
        m.decode(line);
        ChatUtil::addMessage(m, false);
    }
    MemChatMessageItem pending = lineTo("Bob", 400, "on its way");
    pending.storeLocally = false;
    ChatUtil::addMessage(pending, false);
    ChatUtil::addMessage(lineFrom("D\xe9v", 410, "tab\tquote\" back\\ \xff\xfe"), false);
    ChatUtil::onChangeUserName("Annika");

    EXPECT_EQ(historyBytes(), chatFixture("history_written.json"));
}

// The first write is held inside; the lines that come meanwhile leave one text waiting, the
// newest, and the file ends as the store.
TEST_F(ChatHistorySave, LinesDuringAWriteLeaveOnlyTheNewestToWrite) {
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false, released = false;
    int writes = 0, inFlight = 0, mostInFlight = 0;
    java::setAtomicWriteHookForTest([&](const std::string&) {
        std::unique_lock<std::mutex> lock(mutex);
        ++writes;
        mostInFlight = std::max(mostInFlight, ++inFlight);
        inside = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
        --inFlight;
        return true;
    });

    ChatUtil::addMessage(lineFrom("Bob", 1), false);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return inside; }));
    }
    for (int t = 2; t <= 60; ++t) ChatUtil::addMessage(lineFrom("P" + std::to_string(t % 12), t), false);
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    ASSERT_TRUE(ChatUtil::waitForSave());
    java::setAtomicWriteHookForTest(nullptr);

    EXPECT_EQ(writes, 2);
    EXPECT_EQ(mostInFlight, 1);
    EXPECT_EQ(ChatUtil::historyWriter().writesDone(), 2u);
    EXPECT_EQ(parseJson(historyBytes()), ChatUtil::encodeHistory());
}

struct LeaveCase {
    const char* name;
    bool destroy; // else the move to the background
    int failures; // writes that fail first; kAlways: every one
};

class ChatHistoryLeave : public ChatStoreFixture, public ::testing::WithParamInterface<LeaveCase> {};

// Leaving waits for the last line; a failed write is tried once more, and what still failed is
// said, not taken as written. A destroyed game leaves no writer thread behind.
TEST_P(ChatHistoryLeave, TheLineJustFiledIsOnDiskWhenLeavingReturnsOrTheWaitSaysItIsNot) {
    const LeaveCase& leave = GetParam();
    provideStringFile("Strings/en_us.json", R"({"hello":"Hello"})");
    launch();
    DataManager::getInstance()->getUser()->uid = kAnnUid;
    DataManager::getInstance()->getUser()->name = "Ann";
    slowWrites(std::chrono::milliseconds(200), leave.failures);

    ChatUtil::addMessage(lineFrom("Bob", 10, "last words"), false);
    ASSERT_EQ(threadsNamed(ChatHistoryWriter::kThreadName), 1);
    if (leave.destroy) destroyGameApplication();
    else getGameApplication()->applicationDidEnterBackground();
    java::setAtomicWriteHookForTest(nullptr);

    const int notOnDisk = linesWith(logs(), "the last text is not on disk, its write failed");
    if (leave.failures == kAlways) {
        EXPECT_EQ(notOnDisk, 2);
        EXPECT_FALSE(std::filesystem::exists(historyPath()));
    } else {
        EXPECT_EQ(notOnDisk, leave.failures);
        const Json::Value file = parseJson(historyBytesNow());
        ASSERT_EQ(file["msg"].size(), 1u);
        EXPECT_EQ(file["msg"][0]["chatMessage"].asString(), "last words");
    }
    if (leave.destroy) {
        EXPECT_TRUE(noThreadNamed(ChatHistoryWriter::kThreadName));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChatHistoryLeave,
    ::testing::Values(LeaveCase{"Destroyed", true, 0}, LeaveCase{"DestroyedAfterAFailedWrite", true, 1},
                      LeaveCase{"DestroyedWithEveryWriteFailing", true, kAlways},
                      LeaveCase{"ToTheBackground", false, 0}, LeaveCase{"ToTheBackgroundAfterAFailedWrite", false, 1},
                      LeaveCase{"ToTheBackgroundWithEveryWriteFailing", false, kAlways}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

// A login reads the file: the line filed just before must be in what it reads, or the next
// save would drop it for good.
TEST_F(ChatHistorySave, ALoginRightAfterALineReadsItBack) {
    slowWrites(std::chrono::milliseconds(100));
    ChatUtil::addMessage(lineFrom("Bob", 10, "just now"), false);
    ChatUtil::loadLocalMessage();
    EXPECT_EQ(timesOf("Bob"), std::vector<int>{10});
}

struct StaleLoginCase {
    const char* name;
    // Makes the write of the line before the login not reach the disk by the time it waits.
    std::function<void(WriteGate&)> behind;
};

class ChatHistoryStaleLogin : public ChatStoreFixture, public ::testing::WithParamInterface<StaleLoginCase> {};

// A login whose wait gave up, or whose last write failed, finds the file behind the store: the
// store's lines stay, and reach the disk with the next line.
TEST_P(ChatHistoryStaleLogin, KeepsTheLinesTheStoreHoldsForTheSameAccount) {
    ChatUtil::addMessage(lineFrom("Bob", 5, "on disk"), false);
    ASSERT_FALSE(historyBytes().empty());
    ChatUtil::reset(std::chrono::milliseconds(50));
    ChatUtil::loadLocalMessage();
    ASSERT_EQ(timesOf("Bob"), std::vector<int>{5});

    WriteGate gate;
    GetParam().behind(gate);
    ChatUtil::addMessage(lineFrom("Bob", 10, "in flight"), false);
    ASSERT_TRUE(gate.waitInside());
    ChatUtil::loadLocalMessage();

    EXPECT_EQ(timesOf("Bob"), (std::vector<int>{5, 10}));
    ASSERT_EQ(ChatUtil::getLoadedMessages().size(), 2u);
    EXPECT_EQ(ChatUtil::getLoadedMessages().front().chatMessage, "in flight");
    gate.release();
    ChatUtil::addMessage(lineFrom("Bob", 11, "next"), false);
    // The old writer ends only once it has written what it holds.
    ChatUtil::reset();
    EXPECT_EQ(fileLines(), (std::vector<std::string>{"Bob>Ann:on disk", "Bob>Ann:in flight", "Bob>Ann:next"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChatHistoryStaleLogin,
    ::testing::Values(StaleLoginCase{"WriteHeldPastTheWait", [](WriteGate& gate) { gate.install(); }},
                      StaleLoginCase{"WriteFailed",
                                     [](WriteGate& gate) {
                                         // Fails once, and says it was inside.
                                         auto failed = std::make_shared<std::atomic<bool>>(false);
                                         java::setAtomicWriteHookForTest([&gate, failed](const std::string&) {
                                             if (failed->exchange(true)) return true;
                                             {
                                                 std::lock_guard<std::mutex> lock(gate.mutex);
                                                 gate.inside = true;
                                             }
                                             gate.changed.notify_all();
                                             return false;
                                         });
                                     }}),
    [](const ::testing::TestParamInfo<StaleLoginCase>& info) { return info.param.name; });

// Another account's text that did not reach the disk is not written over the new account's file.
TEST_F(ChatHistorySave, AnotherAccountsFailedTextIsNotTriedAgain) {
    java::setAtomicWriteHookForTest([](const std::string&) { return false; });
    ChatUtil::addMessage(lineFrom("Bob", 10, "Ann's"), false);
    ASSERT_FALSE(ChatUtil::waitForSave());
    java::setAtomicWriteHookForTest(nullptr);
    const std::size_t writes = ChatUtil::historyWriter().writesDone();

    DataManager::getInstance()->getUser()->uid = 777;
    ChatUtil::loadLocalMessage();
    EXPECT_TRUE(ChatUtil::waitForSave());
    EXPECT_EQ(ChatUtil::historyWriter().writesDone(), writes);
    EXPECT_TRUE(ChatUtil::getConversations().empty());
}

struct StartCase {
    const char* name;
    // The try after the start that failed; the text it should write.
    std::function<void(ChatHistoryWriter&)> next;
    const char* written;
};

class ChatHistoryThreadStart : public ChatStoreFixture, public ::testing::WithParamInterface<StartCase> {};

// No thread to be had: one line, nothing thrown, and the text waits for the next try.
TEST_P(ChatHistoryThreadStart, AStartThatFailsLeavesTheTextForTheNextTry) {
    std::mutex mutex;
    std::vector<std::string> written;
    int starts = 0;
    ChatHistoryWriter writer(
        [&](const std::string&, const std::string& text) {
            std::lock_guard<std::mutex> lock(mutex);
            written.push_back(text);
            return true;
        },
        [&](std::function<void()> body) {
            if (++starts == 1) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(body));
        });

    EXPECT_NO_THROW(writer.write("history", "first"));
    EXPECT_EQ(linesWith(logs(), "the writer thread did not start"), 1);
    // Said at once, not after the whole limit.
    EXPECT_FALSE(writer.waitUntilWritten(std::chrono::minutes(5)));
    EXPECT_TRUE(logs().contains("no writer thread runs"));

    GetParam().next(writer);
    ASSERT_TRUE(writer.waitUntilWritten());
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(written, std::vector<std::string>{GetParam().written});
    EXPECT_EQ(linesWith(logs(), "the writer thread did not start"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChatHistoryThreadStart,
    ::testing::Values(StartCase{"NextText", [](ChatHistoryWriter& w) { w.write("history", "second"); }, "second"},
                      StartCase{"Leaving", [](ChatHistoryWriter& w) { EXPECT_TRUE(w.writeBeforeLeaving()); }, "first"}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// The rename is in place but may not outlast a power cut: a failed write, with the reason.
TEST_F(ChatHistorySave, AFolderSyncThatFailsIsAFailedWrite) {
    java::setFolderSyncForTest([](int) {
        errno = EIO;
        return -1;
    });
    ChatHistoryWriter writer;
    writer.write(historyPath(), "{}");
    EXPECT_FALSE(writer.waitUntilWritten());
    java::setFolderSyncForTest(nullptr);
    EXPECT_EQ(linesWith(logs(), "could not sync the folder of " + historyPath() + " (sync): " + std::strerror(EIO)), 1);
    EXPECT_TRUE(logs().contains("the last text is not on disk, its write failed"));
    EXPECT_EQ(historyBytesNow(), "{}");
}

// A write that hangs: the wait gives up with a line, the writer is let go when stopped, and
// the next text is written after the hung one, never beside it.
TEST_F(ChatHistorySave, AHungWriteIsWaitedForOnlySoLong) {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    int inFlight = 0, mostInFlight = 0;
    std::vector<std::string> written;
    auto write = [&](const std::string&, const std::string& text) {
        std::unique_lock<std::mutex> lock(mutex);
        mostInFlight = std::max(mostInFlight, ++inFlight);
        changed.wait(lock, [&] { return released; });
        written.push_back(text);
        --inFlight;
        return true;
    };
    ChatHistoryWriter writer(write);
    writer.write("history", "first");

    EXPECT_FALSE(writer.waitUntilWritten(std::chrono::milliseconds(30)));
    EXPECT_TRUE(logs().contains("did not end within 30 ms"));
    writer.stop(std::chrono::milliseconds(30));
    writer.write("history", "second");
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }
    ASSERT_TRUE(writer.waitUntilWritten());
    EXPECT_EQ(written, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(mostInFlight, 1);
    EXPECT_EQ(writer.writesDone(), 2u);
}

// The child files lines until it is killed at a random moment; whatever it was doing, the file
// left behind reads back whole as a state its store once held, and most kills find the writer
// well past the first line.
TEST_F(ChatHistorySave, AKillAtAnyMomentLeavesAStateTheStoreHeld) {
    constexpr int kKills = 30;
    const std::string dir = writableDir() + "child/";
    std::filesystem::create_directories(dir);
    const std::string path = dir + ChatUtil::kFileName;
    std::mt19937 random(84);
    // Early kills land inside the first writes after the first line; most come after several.
    std::uniform_int_distribution<int> killAfterUs(0, 200000);
    // Each kill's file, by the number of lines of its state.
    std::multimap<int, Json::Value> files;
    int pastFirst = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Each child starts without a file, so what is left is this child's own.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".tmp");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::string child = VARNHELM_CHAT_STORE_CHILD, fd = std::to_string(ready[1]), lines = "1000000";
        char* args[] = {child.data(), const_cast<char*>(dir.c_str()), fd.data(), lines.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, child.c_str(), nullptr, nullptr, args, environ), 0);
        ::close(ready[1]);
        pollfd wait{ready[0], POLLIN, 0};
        char byte = 0;
        const bool started = ::poll(&wait, 1, 30000) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started) std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "the child did not begin";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;

        // The first line was on disk before the byte.
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string bytes = bytesNow(path);
        Json::CharReaderBuilder strict;
        Json::CharReaderBuilder::strictMode(&strict.settings_);
        std::unique_ptr<Json::CharReader> reader(strict.newCharReader());
        Json::Value file;
        std::string errors;
        ASSERT_TRUE(reader->parse(bytes.data(), bytes.data() + bytes.size(), &file, &errors))
            << errors << " in " << bytes.size() << " bytes";
        int newest = 0;
        for (const Json::Value& line : file["msg"]) newest = std::max(newest, line["chatTime"].asInt());
        ASSERT_GT(newest, 0);
        if (newest > 1) ++pastFirst;

        // A fresh load takes all of it.
        engine::FileUtils* fileUtils = engine::FileUtils::getInstance();
        const std::string writable = fileUtils->getWritablePath();
        fileUtils->setWritablePath(dir);
        ChatUtil::reset();
        ChatUtil::loadLocalMessage();
        std::size_t loaded = 0;
        for (const ChatUtil::Conversation& c : ChatUtil::getConversations()) loaded += c.lines.size();
        EXPECT_EQ(loaded, file["msg"].size());
        ChatUtil::reset();
        fileUtils->setWritablePath(writable);
        files.emplace(newest, std::move(file));
    }
    ASSERT_FALSE(files.empty());
    // A writer that stopped after its first text would leave line 1 every time.
    EXPECT_GT(pastFirst, kKills / 2) << "kills that found a file past the first line";

    // The same lines again, here: each file is the store after as many lines as its newest names.
    int filed = 0;
    for (const auto& [lines, file] : files) {
        while (filed < lines) ChatUtil::addMessage(killLine(++filed), false);
        EXPECT_EQ(file, ChatUtil::encodeHistory()) << "after " << lines << " lines";
    }
}

} // namespace
} // namespace varnhelm::test
