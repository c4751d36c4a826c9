#include "Handler/SchoolHandler.h"

#include <gtest/gtest.h>

#include "Handler/ReplyTable.h"

namespace varnhelm::test {
namespace {

// The drill ground's replies travel under the wire type "Ground".
class SchoolHandlerTest : public ReplyTableTest {
protected:
    const char* file() const override { return "ground_replies.json"; }
    void prepare() override {
        MemReportTroop marching;
        marching.troop.id = 9;
        marching.troop.state = 1;
        marching.troop.endtime = 1500;
        store()->refreshTroopQueue(&marching, true);
        events->take();
    }
    // The troop queue as "id:state:endtime" in id order.
    std::string probe() override {
        std::string line;
        for (const auto& entry : store()->getTroopQueueTable()) {
            const MemTroop& troop = entry.second->troop;
            line += (line.empty() ? "" : " ") + std::to_string(troop.id) + ":" + std::to_string(troop.state) + ":" +
                    std::to_string(troop.endtime);
        }
        return line;
    }
};

TEST_P(SchoolHandlerTest, ReplyLeavesItsEffects) {
    runCase();
}

const std::string kMarching = "9:1:1500";
const std::string kStartSound = "music/troop_start.ogg";

INSTANTIATE_TEST_SUITE_P(
    Table, SchoolHandlerTest,
    ::testing::Values(
        ReplyCase{"getWoundedSoldier", kMarching, {}, {}, {}},
        // Curing changes soldiers and resources: the city is asked for both before the toast.
        ReplyCase{"cureWoundedSoldier", kMarching, {}, {kSync, kBuildingState, kSoldierInfo}, {"1:cured"}},
        // A refusal reaches only the error handler: no success toast, nothing asked.
        ReplyCase{"cureRefused", kMarching, {}, {}, {"2:no gold"}},
        ReplyCase{"dismissWoundedSoldier", kMarching, {}, {kBuildingState}, {}},
        // A troop that sets out joins the troop queue before the soldiers and resources are asked.
        ReplyCase{"startTroop", kMarching + " 41:1:1600", {"TroopQueueAdded(ptr)"}, {kSoldierInfo, kSync}, {}, {},
                  {kStartSound}},
        // The server's record of a troop already held replaces the held one.
        ReplyCase{"startTroopAgain", "9:1:1300", {"TroopQueueChanged(ptr)"}, {kSoldierInfo, kSync}, {}, {},
                  {kStartSound}},
        ReplyCase{"getResistTactics", kMarching, {}, {}, {}},
        ReplyCase{"getAttackTactics", kMarching, {}, {}, {}},
        ReplyCase{"getStartTroopInfo", kMarching, {}, {}, {}},
        ReplyCase{"getBattleOperation", kMarching, {}, {}, {}},
        ReplyCase{"setBattleOperation", kMarching, {}, {}, {}},
        ReplyCase{"getStartTroopInfoByXY", kMarching, {}, {}, {}},
        ReplyCase{"getEscapeSoldier", kMarching, {}, {}, {}},
        ReplyCase{"callbackEscapeSoldier", kMarching, {}, {kSync}, {}},
        ReplyCase{"dismissEscapeSoldier", kMarching, {}, {}, {}}),
    replyCaseName);

TEST_F(SchoolHandlerTest, TheAddedTroopIsTheServersRecord) {
    MemReportTroop* seen = nullptr;
    EventProbe probe(bus(), TroopQueueAdded, [&seen](const TriggerArgs& args) { seen = args.getPointer<MemReportTroop>(0); });
    feedFixture("handlers/ground_replies.json", "startTroop");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen, store()->getTroopQueue(41));
    EXPECT_EQ(seen->troop.targetcid, 206031);
    EXPECT_EQ(seen->troop.heroname, "Ulf");
}

TEST_F(SchoolHandlerTest, TheGroundRepliesAreNotTakenUnderTheSchoolType) {
    Json::Value reply = loadReply("handlers/ground_replies.json", "cureWoundedSoldier");
    reply["type"] = "School";
    feedReply(reply);
    EXPECT_EQ(sent->take(), std::vector<std::string>{});
    EXPECT_EQ(toasts, std::vector<std::string>{});
    EXPECT_EQ(controller()->getNetMessageController()->getNetHandler("School"), nullptr);
    EXPECT_NE(controller()->getNetMessageController()->getNetHandler("Ground"), nullptr);
}

} // namespace
} // namespace varnhelm::test
