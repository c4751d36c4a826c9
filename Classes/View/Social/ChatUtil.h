#pragma once
// The player's recent private conversations, kept on the device in "PrivateMessage.json" so that
// the private chat tab and the bottom chat strip show them again after a restart or a new login.
// One static store: conversations by partner (at most 10 partners, 10 lines each), plus the lines
// of the last load, newest first. Game thread only; the file is written by a writer thread the
// store owns, which gets the whole file's text on every change.

#include <chrono>
#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include <json/value.h>

#include "Model/ChatRecords.h"
#include "Service/ChatHistoryWriter.h"

class DataManager;

class ChatUtil {
public:
    static constexpr std::size_t kMaxPartners = 10;
    static constexpr std::size_t kMaxLinesPerPartner = 10;
    static const char* const kFileName;

    // One partner's lines, oldest first.
    struct Conversation {
        std::string partner;
        std::vector<MemChatMessageItem> lines;
        // Each line as the file writes it (empty for a line not written), beside its line, so a
        // rewrite encodes only the line that came.
        std::vector<std::string> texts;
    };
    // In the order partners were filed; that order breaks ties when a partner is dropped and
    // is the order of the file.
    using Conversations = std::vector<Conversation>;

    // Files a copy under its partner (the target when the player sent it, else the sender);
    // lines with an empty sender or target name are ignored. Not loading: the limits apply
    // (oldest line, then the partner whose newest line is oldest, go first) and the file is
    // rewritten. Loading: the line goes into its partner's lines by time, and what passes the
    // limits is not kept (the loader gives lines newest first, so the newest are kept).
    static void addMessage(MemChatMessageItem item, bool loading);
    // Rewrites the file from the confirmed lines of the store: the text is handed to the writer
    // thread and this returns at once. A failed write leaves the old file; the next one tries again.
    static void saveMessage();
    // Waits, bounded, until the last text handed over is on disk (leaving the game, the move to
    // the background); a text whose write failed is tried once more. False, with a log line,
    // when it is not on disk.
    static bool waitForSave();
    // waitForSave, then the writer's thread ends (the game is destroyed); a later save starts it again.
    static void stopSaving();
    // Its counts and times, for measurements.
    static const ChatHistoryWriter& historyWriter();
    // Waits for the last save, empties the store and the loaded lines, then reads the file back
    // when it belongs to the current player. When that wait gave up or the last write failed,
    // the store's own history of the same player is read back instead of the older file, and
    // handed to the writer again.
    static void loadLocalMessage();
    // loadLocalMessage, then a copy of every stored line to the data store, none counted unread.
    static void loadMessages();
    static void loadMessages(DataManager& store);
    // The player's new name in the lines the player sent or received; then the file is rewritten.
    static void onChangeUserName(const std::string& newName);

    static Json::Value encodeMessage(const MemChatMessageItem& item);
    // What the file holds: {"msg": every confirmed line, partners in filing order, "uid": the
    // current player}.
    static Json::Value encodeHistory();
    // Newest first; lines of the same time keep their order.
    static void sortMessages(std::list<MemChatMessageItem>& messages);
    // The newest and second-newest loaded lines; shareType -1 in an output that gets none.
    static void getInitMainBottomMessage(MemChatMessageItem& newest, MemChatMessageItem& second);

    static const Conversations& getConversations();
    // Null when nothing is stored for the partner.
    static const std::vector<MemChatMessageItem>* getMessagesOf(const std::string& partner);
    static const std::list<MemChatMessageItem>& getLoadedMessages();
    // Writable path + kFileName.
    static std::string filePath();

    // Makes the handlers and the data store call this store: new private lines, the player's
    // rename, and the history read at each login.
    static void installHooks();
    // An empty store (a fresh run in tests) with a writer of its own, whose waits give up after
    // saveWait, once the old writer has written its last text and ended; the file stays.
    static void reset(std::chrono::milliseconds saveWait = ChatHistoryWriter::kLeaveWait);
};
