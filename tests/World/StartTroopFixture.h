#pragma once
// Troop dispatch tests: the world fixture's logged-in store (Ann, uid 501, city 205030 at
// (30, 205)) with soldier kinds 1 (foot, speed 100, food 10, carry 50), 3 (scout, speed 1000,
// food 1, carry 5), 4 (speed 80) and 22 configured, the dispatch opened through the manager and
// the replies of "handlers/dispatch_replies.json".

#include <string>

#include <json/json.h>

#include "Protocol/SchoolMessages.h"
#include "World/WorldFixture.h"

class StartTroopDialog;

namespace varnhelm::test {

class StartTroopFixture : public WorldFixture {
protected:
    static constexpr int kNearTarget = 206031; // (31, 206), √2 tiles away
    static constexpr const char* kReplies = "handlers/dispatch_replies.json";

    void SetUp() override;

    // Opens the dispatch through the manager and lets the slide end (the two requests go out).
    StartTroopDialog* open(StartTroopOrder order, int target = kNearTarget);
    // The info reply, changed by the caller when it likes.
    static Json::Value infoReply();
    void feedInfo(const Json::Value& reply = infoReply());
    void feedTarget(const char* name = "unionCity");
    // Both replies, then the first recomputation.
    StartTroopDialog* openFilled(StartTroopOrder order, int target = kNearTarget, const char* targetReply = "unionCity");
    // Past the 0.3 s fold.
    void settle() { stepFor(0.35); }
    // Every dialog off the stack, for the next case of a table.
    void closeAll();
    std::string label(StartTroopDialog* dialog, const char* which);
};

} // namespace varnhelm::test
