#pragma once
// The lines the kill test's child adds, one call per line number: the test replays the same
// numbers to know every state the child's store went through. Line n is the n-th line, at
// time n, so the newest line of a saved file names how many lines its state held.

#include <string>

#include "Model/ChatRecords.h"

namespace varnhelm::test {

constexpr int kKillPlayerUid = 501;
// Thirteen partners take turns, so partners are dropped as well as lines.
constexpr int kKillPartners = 13;

inline MemChatMessageItem killLine(int n) {
    const int partner = (n * 7) % kKillPartners;
    const bool sent = n % 3 == 0;
    MemChatMessageItem m;
    const std::string name = "Partner" + std::to_string(partner);
    m.uid = sent ? kKillPlayerUid : 600 + partner;
    m.userName = sent ? "Ann" : name;
    m.targetName = sent ? name : "Ann";
    m.targetUid = sent ? 600 + partner : kKillPlayerUid;
    m.chatTime = n;
    // Long enough that a write takes a while, so kills land inside writes as well as between.
    m.chatMessage = "line " + std::to_string(n) + " " + std::string(200, 'a' + n % 26);
    m.id = "k" + std::to_string(n);
    m.channel = ChatChannelPrivate;
    m.shareType = ChatShareText;
    m.storeLocally = true;
    return m;
}

} // namespace varnhelm::test
