// Saving "PrivateMessage.json" off the game thread: the bytes, the newest text winning, leaving
// the game and logging in again right after a line, the bounded wait, and kills at any moment.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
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

// The file as it is this moment, without waiting for the writer.
std::string bytesNow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A write that takes a while, as a slow flash would make it.
void slowWrites(std::chrono::milliseconds each) {
    java::setAtomicWriteHookForTest([each](const std::string&) {
        std::this_thread::sleep_for(each);
        return true;
    });
}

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
    std::function<void()> leave;
};

class ChatHistoryLeave : public ChatStoreFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ChatHistoryLeave, TheLineJustFiledIsOnDiskWhenLeavingReturns) {
    provideStringFile("Strings/en_us.json", R"({"hello":"Hello"})");
    launch();
    DataManager::getInstance()->getUser()->uid = kAnnUid;
    DataManager::getInstance()->getUser()->name = "Ann";
    slowWrites(std::chrono::milliseconds(200));

    ChatUtil::addMessage(lineFrom("Bob", 10, "last words"), false);
    GetParam().leave();

    const Json::Value file = parseJson(bytesNow(historyPath()));
    ASSERT_EQ(file["msg"].size(), 1u);
    EXPECT_EQ(file["msg"][0]["chatMessage"].asString(), "last words");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChatHistoryLeave,
    ::testing::Values(LeaveCase{"Destroyed", [] { destroyGameApplication(); }},
                      LeaveCase{"ToTheBackground", [] { getGameApplication()->applicationDidEnterBackground(); }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

// A login reads the file: the line filed just before must be in what it reads, or the next
// save would drop it for good.
TEST_F(ChatHistorySave, ALoginRightAfterALineReadsItBack) {
    slowWrites(std::chrono::milliseconds(100));
    ChatUtil::addMessage(lineFrom("Bob", 10, "just now"), false);
    ChatUtil::loadLocalMessage();
    EXPECT_EQ(timesOf("Bob"), std::vector<int>{10});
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
// left behind reads back whole as a state its store once held.
TEST_F(ChatHistorySave, AKillAtAnyMomentLeavesAStateTheStoreHeld) {
    constexpr int kKills = 30;
    const std::string dir = writableDir() + "child/";
    std::filesystem::create_directories(dir);
    const std::string path = dir + ChatUtil::kFileName;
    std::mt19937 random(84);
    std::uniform_int_distribution<int> killAfterUs(0, 25000);
    // Each kill's file, by the number of lines of its state.
    std::multimap<int, Json::Value> files;

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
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

        // The first line was handed over before the byte, but may not have reached the disk.
        if (files.empty() && !std::filesystem::exists(path)) continue;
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

    // The same lines again, here: each file is the store after as many lines as its newest names.
    int filed = 0;
    for (const auto& [lines, file] : files) {
        while (filed < lines) ChatUtil::addMessage(killLine(++filed), false);
        EXPECT_EQ(file, ChatUtil::encodeHistory()) << "after " << lines << " lines";
    }
}

} // namespace
} // namespace varnhelm::test
