#include "View/Social/ChatUtil.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include <json/json.h>

#include "Service/ChatHistoryWriter.h"
#include "Service/HandlerHooks.h"
#include "Model/DataManager.h"
#include "Net/JsonRead.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

const char* const ChatUtil::kFileName = "PrivateMessage.json";

namespace {

// What this store writes is far smaller (100 lines); a larger file is not ours.
constexpr long kMaxFileBytes = 4L * 1024 * 1024;
// A file with more lines than this is cut: at most 100 are kept, and the rest of an oversized
// array would only cost memory.
constexpr Json::ArrayIndex kMaxFileLines = 1000;

struct Store {
    ChatUtil::Conversations conversations;
    std::list<MemChatMessageItem> loaded;
    // The account whose history the store holds: the one of the last load or the last text.
    bool hasOwner = false;
    int ownerUid = 0;
    // How long a wait for the writer goes on.
    std::chrono::milliseconds saveWait = ChatHistoryWriter::kLeaveWait;
    // Puts the file on disk off the game thread; it goes with the store.
    std::unique_ptr<ChatHistoryWriter> writer = std::make_unique<ChatHistoryWriter>();
};

Store& store()
{
    static Store instance;
    return instance;
}

int currentUid()
{
    return DataManager::getInstance()->getUser()->uid;
}

const std::string& partnerOf(const MemChatMessageItem& item, int uid)
{
    return item.uid == uid ? item.targetName : item.userName;
}

ChatUtil::Conversation* findConversation(const std::string& partner)
{
    for (ChatUtil::Conversation& c : store().conversations)
        if (c.partner == partner)
            return &c;
    return nullptr;
}

std::string styledText(const Json::Value& root);

// A line as the file holds it inside its list; a line the server has not confirmed is not kept.
// JSON text has no raw line breaks inside strings, so the breaks are the writer's own.
std::string fileText(const MemChatMessageItem& item)
{
    if (!item.storeLocally)
        return std::string();
    std::string text = styledText(ChatUtil::encodeMessage(item));
    std::string indented;
    indented.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        indented += c;
        if (c == '\n')
            indented += "      ";
    }
    return indented;
}

void appendLine(ChatUtil::Conversation& c, MemChatMessageItem item)
{
    c.texts.push_back(fileText(item));
    c.lines.push_back(std::move(item));
}

ChatUtil::Conversation conversationOf(const std::string& partner, MemChatMessageItem item)
{
    ChatUtil::Conversation c{partner, {}, {}};
    appendLine(c, std::move(item));
    return c;
}

// Loading gives lines newest first: each goes before the first later line, so a partner's lines
// end oldest first and lines of the same time keep the order they came in.
void insertByTime(ChatUtil::Conversation& c, const MemChatMessageItem& item)
{
    const auto at = std::find_if(c.lines.begin(), c.lines.end(),
                                 [&](const MemChatMessageItem& held) { return held.chatTime > item.chatTime; });
    c.texts.insert(c.texts.begin() + (at - c.lines.begin()), fileText(item));
    c.lines.insert(at, item);
}

// The partner whose newest line is oldest; the first met wins a tie.
void dropStalestPartner(ChatUtil::Conversations& conversations)
{
    auto stalest = conversations.end();
    for (auto it = conversations.begin(); it != conversations.end(); ++it) {
        if (it->lines.empty())
            continue;
        if (stalest == conversations.end() || it->lines.back().chatTime < stalest->lines.back().chatTime)
            stalest = it;
    }
    if (stalest != conversations.end())
        conversations.erase(stalest);
}

// A shared tile id y * 1000 + x; the parts come from anywhere, so the sum is kept in range.
int tileIdOf(const MemChatMessageItem& item)
{
    const int64_t id = int64_t(item.sharedX) + int64_t(item.sharedY) * 1000;
    return static_cast<int>(std::clamp<int64_t>(id, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max()));
}

std::string styledText(const Json::Value& root)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    // Text goes out byte for byte: escaping would rewrite bytes that are not UTF-8, and a
    // reload would then give other text than was stored.
    builder["emitUTF8"] = true;
    return Json::writeString(builder, root);
}

// Reads the current player's history into root; false when there is none to load (a damaged
// file is logged, another account's file is not an error).
bool readHistory(const std::string& path, int uid, Json::Value& root)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path))
        return false;
    const long size = files->getFileSize(path);
    if (size < 0 || size > kMaxFileBytes) {
        engine::log("private chat history: %s is too large, ignored", ChatUtil::kFileName);
        return false;
    }
    if (!JsonRead::parseNetwork(files->getStringFromFile(path), root) || !root.isObject()) {
        engine::log("private chat history: %s is not a JSON object, ignored", ChatUtil::kFileName);
        return false;
    }
    const Json::Value& owner = JsonRead::member(root, "uid");
    if (!owner.isInt() || owner.asInt() != uid)
        return false; // another account's history (or none): nothing to show
    if (!JsonRead::member(root, "msg").isArray()) {
        engine::log("private chat history: %s has no message list, ignored", ChatUtil::kFileName);
        return false;
    }
    return true;
}

// A shared record as the "data" object of a saved message.
template <class Record>
Json::Value encodedData(const Record& record)
{
    Json::Value data(Json::objectValue);
    record.encode(data);
    return data;
}

} // namespace

void ChatUtil::addMessage(MemChatMessageItem item, bool loading)
{
    if (item.userName.empty() || item.targetName.empty())
        return;
    const std::string partner = partnerOf(item, currentUid());
    Conversations& conversations = store().conversations;

    if (Conversation* held = findConversation(partner)) {
        if (loading) {
            if (held->lines.size() < kMaxLinesPerPartner)
                insertByTime(*held, item);
            return;
        }
        appendLine(*held, std::move(item));
        if (held->lines.size() > kMaxLinesPerPartner) {
            held->lines.erase(held->lines.begin());
            held->texts.erase(held->texts.begin());
        }
        saveMessage();
        return;
    }

    if (loading) {
        if (conversations.size() < kMaxPartners)
            conversations.push_back(conversationOf(partner, std::move(item)));
        return;
    }
    conversations.push_back(conversationOf(partner, std::move(item)));
    if (conversations.size() > kMaxPartners)
        dropStalestPartner(conversations);
    saveMessage();
}

void ChatUtil::saveMessage()
{
    // The styled form of encodeHistory(), put together from the lines' kept texts.
    std::string text = "{\n   \"msg\" : [";
    bool first = true;
    for (const Conversation& c : store().conversations)
        for (const std::string& line : c.texts) {
            if (line.empty())
                continue;
            text += first ? "\n      " : ",\n      ";
            text += line;
            first = false;
        }
    text += first ? "],\n" : "\n   ],\n";
    const int uid = currentUid();
    text += "   \"uid\" : " + std::to_string(uid) + "\n}";
    Store& s = store();
    s.hasOwner = true;
    s.ownerUid = uid;
    // The writer thread puts it through a temporary file renamed into place, so a crash never
    // leaves half a history; a text still waiting is replaced by this newer one.
    s.writer->write(filePath(), std::move(text));
}

bool ChatUtil::waitForSave()
{
    return store().writer->writeBeforeLeaving(store().saveWait);
}

void ChatUtil::stopSaving()
{
    store().writer->stop(store().saveWait);
}

const ChatHistoryWriter& ChatUtil::historyWriter()
{
    return *store().writer;
}

Json::Value ChatUtil::encodeHistory()
{
    Json::Value lines(Json::arrayValue);
    for (const Conversation& c : store().conversations)
        for (const MemChatMessageItem& line : c.lines)
            if (line.storeLocally) // a line the server has not confirmed yet is not kept
                lines.append(encodeMessage(line));
    Json::Value root(Json::objectValue);
    root["msg"] = std::move(lines);
    root["uid"] = currentUid();
    return root;
}

void ChatUtil::loadLocalMessage()
{
    Store& s = store();
    const int uid = currentUid();
    // A text of the last account still on its way lands first, so this read sees the last
    // state and no later write of that account's text follows the new account's load.
    const bool onDisk = s.writer->waitUntilWritten(s.saveWait);
    // When the file is behind the store (its last write failed, or is still running), the same
    // account's history is taken from the store as the file would give it back; reading the
    // older file would drop the newest lines from the screen and, at the next write, from disk.
    const bool keep = !onDisk && s.hasOwner && s.ownerUid == uid;
    Json::Value root;
    bool found = true;
    if (keep) {
        root = encodeHistory();
    } else {
        // Another account's text that did not reach the disk is not tried again over this one's.
        if (!onDisk)
            s.writer->dropUnwritten();
        found = readHistory(filePath(), uid, root);
    }
    s.conversations.clear();
    // Emptied even when nothing loads, so no earlier account's lines stay on show.
    s.loaded.clear();
    s.hasOwner = true;
    s.ownerUid = uid;
    if (!found)
        return;

    const Json::Value& lines = root["msg"];
    if (lines.size() > kMaxFileLines)
        engine::log("private chat history: %u lines, only the first %u are read", lines.size(), kMaxFileLines);
    std::list<MemChatMessageItem> read;
    const Json::ArrayIndex count = std::min(lines.size(), kMaxFileLines);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        read.emplace_back();
        read.back().decode(lines[i]);
    }
    sortMessages(read);
    for (const MemChatMessageItem& line : read)
        addMessage(line, true);

    // The lines kept, newest first, in the order the file will hold them: a save and a
    // reload give the same list.
    for (const Conversation& c : s.conversations)
        s.loaded.insert(s.loaded.end(), c.lines.begin(), c.lines.end());
    sortMessages(s.loaded);
    // The kept history goes to disk again without waiting for the next line.
    if (keep)
        saveMessage();
}

void ChatUtil::loadMessages()
{
    loadMessages(*DataManager::getInstance());
}

void ChatUtil::loadMessages(DataManager& data)
{
    loadLocalMessage();
    for (const Conversation& c : store().conversations)
        for (const MemChatMessageItem& line : c.lines) {
            auto* copy = new MemChatMessageItem(line);
            copy->storeLocally = true;
            data.addPrivateChatItem(copy, true);
        }
}

void ChatUtil::onChangeUserName(const std::string& newName)
{
    const int uid = currentUid();
    for (Conversation& c : store().conversations)
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            MemChatMessageItem& line = c.lines[i];
            if (line.uid == uid)
                line.userName = newName;
            if (line.targetUid == uid)
                line.targetName = newName;
            c.texts[i] = fileText(line);
        }
    saveMessage();
}

Json::Value ChatUtil::encodeMessage(const MemChatMessageItem& item)
{
    // The record writes its common keys; the channel stays only where the share type wants it.
    Json::Value obj(Json::objectValue);
    item.encode(obj);
    obj.removeMember("channel");

    // The shared kinds carry their channel, the invitation text and what they share.
    const auto share = [&](Json::Value data) {
        obj["data"] = std::move(data);
        obj["channel"] = item.channel;
        obj["inviteContent"] = item.inviteContent;
    };
    switch (item.shareType) {
    case ChatShareText:
        if (item.channel != ChatChannelNone)
            obj["channel"] = item.channel;
        break;
    case ChatShareReport:
        share(encodedData(item.sharedReport));
        break;
    case ChatShareHero:
        share(encodedData(item.sharedHero));
        break;
    case ChatShareUnion:
        share(encodedData(item.sharedUnion));
        break;
    case ChatShareCity:
        share(tileIdOf(item));
        break;
    default:
        // Notices, reinforcement requests and anything else keep only the common keys.
        break;
    }
    return obj;
}

void ChatUtil::sortMessages(std::list<MemChatMessageItem>& messages)
{
    // std::list::sort is stable: equal times keep their order, which keeps a reload's order.
    messages.sort([](const MemChatMessageItem& a, const MemChatMessageItem& b) { return a.chatTime > b.chatTime; });
}

void ChatUtil::getInitMainBottomMessage(MemChatMessageItem& newest, MemChatMessageItem& second)
{
    newest.shareType = -1;
    second.shareType = -1;
    const Store& s = store();
    if (s.conversations.empty() || s.loaded.empty())
        return;
    auto it = s.loaded.begin();
    newest = *it;
    if (++it != s.loaded.end())
        second = *it;
}

const ChatUtil::Conversations& ChatUtil::getConversations()
{
    return store().conversations;
}

const std::vector<MemChatMessageItem>* ChatUtil::getMessagesOf(const std::string& partner)
{
    const Conversation* c = findConversation(partner);
    return c ? &c->lines : nullptr;
}

const std::list<MemChatMessageItem>& ChatUtil::getLoadedMessages()
{
    return store().loaded;
}

std::string ChatUtil::filePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

void ChatUtil::installHooks()
{
    HandlerHooks::privateHistoryAdded.install([](const MemChatMessageItem& line) { addMessage(line, false); });
    HandlerHooks::userRenamed.install([](const std::string& newName) { onChangeUserName(newName); });
    DataManager::privateHistoryLoader.install([](DataManager& data) { loadMessages(data); });
}

void ChatUtil::reset(std::chrono::milliseconds saveWait)
{
    // The old writer ends before the new one may write the same temporary file.
    store().writer->join();
    store() = Store();
    store().saveWait = saveWait;
}
