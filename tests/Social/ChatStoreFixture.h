#pragma once
// The private chat store tests: player "Ann" (uid 501) in a fresh data store, an empty chat
// store, lines made in one call, and the history file read back.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Model/ChatRecords.h"
#include "Model/DataManager.h"
#include "View/Social/ChatUtil.h"
#include "common/GameFixture.h"

namespace varnhelm::test {

constexpr int kAnnUid = 501;
constexpr int kOtherUid = 502;

// A confirmed private text line.
MemChatMessageItem chatLine(int senderUid, const std::string& from, const std::string& to, int time,
                            const std::string& text = "hi");
// From a partner to Ann, and from Ann to a partner.
inline MemChatMessageItem lineFrom(const std::string& partner, int time, const std::string& text = "hi") {
    return chatLine(kOtherUid, partner, "Ann", time, text);
}
inline MemChatMessageItem lineTo(const std::string& partner, int time, const std::string& text = "hi") {
    MemChatMessageItem m = chatLine(kAnnUid, "Ann", partner, time, text);
    m.targetUid = kOtherUid;
    return m;
}

// The store's conversations and loaded lines as comparable text (every encoded line).
std::string storeSnapshot();

// The file's bytes this moment, without waiting for the writer; empty when missing.
std::string bytesNow(const std::string& path);

// Reads a file of tests/fixtures/chat.
std::string chatFixture(const std::string& name);

class ChatStoreFixture : public GameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The file is written by the store's writer thread: each of these first waits for the last
    // text handed over, so they see the file as the store's last change left it.
    std::string historyPath() const { return ChatUtil::filePath(); }
    void writeHistory(const std::string& text);
    void removeHistory();
    bool historyExists() const;
    // The history file's bytes; empty when missing.
    std::string historyBytes() const;
    // The same this moment, without waiting for the writer.
    std::string historyBytesNow() const;
    // The history file parsed; null when missing or not JSON.
    Json::Value readHistory() const;
    // "sender>target:text" of every line of the file, in file order.
    std::vector<std::string> fileLines() const;

    // Partners in filing order, and one partner's line times, oldest first.
    static std::vector<std::string> partners();
    static std::vector<int> timesOf(const std::string& partner);
    // A line's "sender>target:text".
    static std::string said(const MemChatMessageItem& m) { return m.userName + ">" + m.targetName + ":" + m.chatMessage; }

    // What the stored-files fuzz target checks: the store read from the file gives, after a
    // save and a reload, exactly the same store and loaded lines.
    void expectSaveAndReloadKeepTheStore();
};

} // namespace varnhelm::test
