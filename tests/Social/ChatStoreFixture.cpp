/*
 * Supports tests of the stored private chat and its history file. Lines are made with fixed
 * values, the store is turned into text for comparison, and the file is written, removed or read
 * around the store's own saving. Access to the file first waits for a running save, except where
 * the bytes of the moment are wanted.
 */
#include "Social/ChatStoreFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/ReplyFeeder.h"
#include "platform/FileUtils.h"

namespace varnhelm::test {

MemChatMessageItem chatLine(int senderUid, const std::string& from, const std::string& to, int time,
                            const std::string& text) {
    MemChatMessageItem m;
    m.uid = senderUid;
    m.userName = from;
    m.targetName = to;
    // Ann's lines go to the other player and everyone else's go to Ann. The id follows from the
    // time, so 5 gives "m5" and lines that need different ids need different times.
    m.targetUid = senderUid == kAnnUid ? kOtherUid : kAnnUid;
    m.chatTime = time;
    m.chatMessage = text;
    m.channel = ChatChannelPrivate;
    m.shareType = ChatShareText;
    m.id = "m" + std::to_string(time);
    m.storeLocally = true;
    return m;
}

namespace {

// Exact text: bytes that are not UTF-8 are compared as they are.
std::string exactText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // No indentation puts each message on a single line, which keeps snapshots easy to compare.
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

} // namespace

// Conversations and their lines appear in the store's order, so two snapshots differ when the
// order alone has changed.
std::string storeSnapshot() {
    std::string text;
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations()) {
        text += "[" + c.partner + "]\n";
        for (const MemChatMessageItem& m : c.lines) text += exactText(ChatUtil::encodeMessage(m));
    }
    text += "[loaded]\n";
    for (const MemChatMessageItem& m : ChatUtil::getLoadedMessages()) text += exactText(ChatUtil::encodeMessage(m));
    return text;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string bytesNow(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string chatFixture(const std::string& name) {
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/chat/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ChatStoreFixture::SetUp() {
    GameFixture::SetUp();
    DataManager* data = DataManager::getInstance();
    data->init();
    data->getUser()->uid = kAnnUid;
    data->getUser()->name = "Ann";
    // The store outlives a single test, so it is cleared here and again on the way out.
    ChatUtil::reset();
}

void ChatStoreFixture::TearDown() {
    ChatUtil::reset();
    GameFixture::TearDown();
}

void ChatStoreFixture::writeHistory(const std::string& text) {
    // Without the wait, a save still running could overwrite the text written here.
    EXPECT_TRUE(ChatUtil::waitForSave());
    std::ofstream out(historyPath(), std::ios::binary | std::ios::trunc);
    out << text;
}

void ChatStoreFixture::removeHistory() {
    EXPECT_TRUE(ChatUtil::waitForSave());
    std::filesystem::remove(historyPath());
}

bool ChatStoreFixture::historyExists() const {
    EXPECT_TRUE(ChatUtil::waitForSave());
    return std::filesystem::exists(historyPath());
}

std::string ChatStoreFixture::historyBytes() const {
    EXPECT_TRUE(ChatUtil::waitForSave());
    return historyBytesNow();
}

std::string ChatStoreFixture::historyBytesNow() const { return bytesNow(historyPath()); }

Json::Value ChatStoreFixture::readHistory() const {
    if (!historyExists()) return Json::Value();
    return parseJson(historyBytes());
}

std::vector<std::string> ChatStoreFixture::fileLines() const {
    std::vector<std::string> lines;
    const Json::Value file = readHistory();
    // Without a history file the value is null. Reading "msg" from a constant null value gives
    // null again, so the loop has nothing to visit and the result is empty.
    for (const Json::Value& m : file["msg"])
        lines.push_back(m["userName"].asString() + ">" + m["targetName"].asString() + ":" + m["chatMessage"].asString());
    return lines;
}

std::vector<std::string> ChatStoreFixture::partners() {
    std::vector<std::string> names;
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations()) names.push_back(c.partner);
    return names;
}

std::vector<int> ChatStoreFixture::timesOf(const std::string& partner) {
    std::vector<int> times;
    // A partner without a conversation gives an empty list, not a failure.
    if (const std::vector<MemChatMessageItem>* lines = ChatUtil::getMessagesOf(partner))
        for (const MemChatMessageItem& m : *lines) times.push_back(m.chatTime);
    return times;
}

void ChatStoreFixture::expectSaveAndReloadKeepTheStore() {
    // Loading first makes the file's content the starting point. Saving and loading again must
    // then give the same snapshot, so nothing is lost, added or reordered on the way.
    ChatUtil::loadLocalMessage();
    const std::string loaded = storeSnapshot();
    ChatUtil::saveMessage();
    ChatUtil::loadLocalMessage();
    EXPECT_EQ(storeSnapshot(), loaded);
}

} // namespace varnhelm::test
