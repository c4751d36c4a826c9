// Files the client stored earlier -> their loaders, then one write and a reload, which must give
// back exactly what was written. The first byte picks the files: even, the preference files (the
// next two bytes, big-endian, are the length of the plain file; the rest, up to the end, is the
// protected one); odd, the private chat history (the rest is the file).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>

#include <json/json.h>

#include "Java/FilePrefs.h"
#include "Model/DataManager.h"
#include "View/Social/ChatUtil.h"
#include "support/FuzzSupport.h"

namespace {

// Lets the target compare what two stores hold.
class OpenPrefs : public java::FilePrefs {
public:
    using java::FilePrefs::FilePrefs;
    bool sameAs(const OpenPrefs& other) const { return m_entries == other.m_entries && m_secure == other.m_secure; }
};

void preferenceFiles(const uint8_t* data, std::size_t size)
{
    if (size < 2)
        return;
    std::size_t plainSize = (std::size_t(data[0]) << 8) | data[1];
    data += 2;
    size -= 2;
    if (plainSize > size)
        plainSize = size;

    static const std::string dir = fuzz::writableDir() + "prefs";
    std::filesystem::create_directories(dir);
    const std::string plainPath = dir + "/" + java::FilePrefs::kFileName;
    const std::string securePath = dir + "/" + java::FilePrefs::kSecureFileName;
    fuzz::writeFile(plainPath, data, plainSize);
    fuzz::writeFile(securePath, data + plainSize, size - plainSize);
    ::chmod(securePath.c_str(), 0600);

    OpenPrefs loaded(dir);
    loaded.setString("fuzz.written", "after load");
    loaded.setSecureString("fuzz-store", "fuzz.secret", "after load");
    const OpenPrefs reloaded(dir);
    if (!reloaded.sameAs(loaded))
        fuzz::fail("the preference files read back differ from what was written");
    if (reloaded.getString("fuzz.written", "") != "after load" ||
        reloaded.getSecureString("fuzz-store", "fuzz.secret", "") != "after load")
        fuzz::fail("the write after loading was lost");
}

std::string exactText(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// Every stored line, encoded, by partner: a reload may file partners in another order.
std::map<std::string, std::string> linesByPartner()
{
    std::map<std::string, std::string> out;
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations())
        for (const MemChatMessageItem& line : c.lines)
            out[c.partner] += exactText(ChatUtil::encodeMessage(line)) + "\n";
    return out;
}

// The partners in filing order with their lines, then the loaded lines.
std::string storeText()
{
    std::string text;
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations()) {
        text += "[" + c.partner + "]\n";
        for (const MemChatMessageItem& line : c.lines)
            text += exactText(ChatUtil::encodeMessage(line)) + "\n";
    }
    text += "[loaded]\n";
    for (const MemChatMessageItem& line : ChatUtil::getLoadedMessages())
        text += exactText(ChatUtil::encodeMessage(line)) + "\n";
    return text;
}

void chatHistory(const uint8_t* data, std::size_t size)
{
    constexpr int kPlayerUid = 501;
    DataManager* store = DataManager::getInstance();
    store->init();
    store->getUser()->uid = kPlayerUid;
    store->getUser()->name = "Ann";
    store->getPrivateChatMap().clear();
    ChatUtil::reset();
    fuzz::writeFile(ChatUtil::filePath(), data, size);

    ChatUtil::loadMessages();
    std::size_t stored = 0;
    for (const ChatUtil::Conversation& c : ChatUtil::getConversations()) {
        if (c.lines.empty() || c.lines.size() > ChatUtil::kMaxLinesPerPartner)
            fuzz::fail("a partner holds no lines or more than the limit");
        stored += c.lines.size();
    }
    if (ChatUtil::getConversations().size() > ChatUtil::kMaxPartners || ChatUtil::getLoadedMessages().size() != stored)
        fuzz::fail("the loaded history passes its limits");
    std::size_t handed = 0;
    for (const auto& partner : store->getPrivateChatMap())
        handed += partner.second.size();
    if (handed != stored)
        fuzz::fail("the chat lists did not get every stored line");

    const std::string loaded = storeText();
    ChatUtil::saveMessage();
    ChatUtil::loadLocalMessage();
    if (storeText() != loaded)
        fuzz::fail("the chat history read back differs from what was written");

    // A new line after the load is written with what was there.
    MemChatMessageItem line;
    line.uid = kPlayerUid + 1;
    line.userName = "fuzz partner";
    line.targetName = "Ann";
    line.chatMessage = "after load";
    line.chatTime = 0;
    for (const MemChatMessageItem& held : ChatUtil::getLoadedMessages())
        line.chatTime = std::max(line.chatTime, held.chatTime);
    line.storeLocally = true;
    ChatUtil::addMessage(line, false);
    const std::map<std::string, std::string> written = linesByPartner();
    ChatUtil::loadLocalMessage();
    if (linesByPartner() != written)
        fuzz::fail("the write after loading was lost");
    ChatUtil::reset();
    store->getPrivateChatMap().clear();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::beginInput();
    if (size > 0) {
        if (data[0] % 2 == 0)
            preferenceFiles(data + 1, size - 1);
        else
            chatHistory(data + 1, size - 1);
    }
    fuzz::endInput();
    return 0;
}
