/*
 * Runs ProgressQueueController against a hand-set clock and hand-written server answers. Queues go
 * into DataManager with an end time, checkPerFrame sends a completion request for those that are
 * due, and handleCompleteQueue is then called as if the reply had come. An answer of "not
 * finished" starts a growing wait before the next request; a finished one updates the stored data,
 * raises events and shows a toast. The fixture collects outgoing messages, toasts and events in
 * separate places, so their order is checked within each kind but not between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/GameController.h"
#include "Base/LocalStoreManager.h"
#include "Service/ProgressQueueController.h"
#include "Service/ServiceHooks.h"
#include "Model/DataManager.h"
#include "Net/NetSocketManager.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/UserMessages.h"
#include "Util/LocalizationManager.h"
#include "common/GameFixture.h"

namespace varnhelm::test {
namespace {

using PQ = ProgressQueueController;

constexpr int kCity = 1012;
// Time passed in per frame. Waits are counted down by this and not by the clock argument, so ten
// frames make one second even when nowSeconds stands still.
constexpr double kFrameMillis = 100.0;

class ProgressQueueTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The observer and the toast sink below capture this and are installed before the
        // controller is initialised, so whatever init() sends or shows is collected as well.
        NetSocketManager::getInstance()->setSendObserver(
            [this](const std::shared_ptr<AppMessage>& m) { sent.push_back(m); });
        ServiceHooks::toastSink.install([this](int type, const std::string& text) {
            toasts.push_back(std::to_string(type) + ":" + text);
        });
        recorder = std::make_unique<EventRecorder>(bus());
        queues = controller()->getProgressQueueController();
        queues->init();
        data = DataManager::getInstance();
        // Completion and building state requests carry this city id, and the helpers below check
        // it on every such message they find.
        data->getCity()->cid = kCity;
    }
    void TearDown() override {
        // The recorder was built on the bus the fixture provides, so it goes first, while the
        // fixture is still up.
        recorder.reset();
        GameFixture::TearDown();
    }

    void addBuildingQueue(int id, int state, int endSeconds, int bid = 6, int level = 1) {
        MemBuilding b;
        b.id = id;
        b.bid = bid;
        b.level = level;
        b.state = state;
        b.stateEndtime = endSeconds;
        data->refreshBuildingQueue(&b, true);
        // The building is stored along with its queue, because finishing the work changes or
        // removes the building itself.
        data->addBuilding(b);
    }
    void addBarrack(int qid, int endSeconds, int sid = 3, int count = 20, const char* name = "Pikeman") {
        MemBarrackQueue q;
        q.qid = qid;
        q.sid = sid;
        q.count = count;
        q.sname = name;
        q.stateEndTime = endSeconds;
        data->refreshBarrackQueue(&q, true);
    }
    void addDefence(int qid, int endSeconds, int did = 14, int count = 5, const char* name = "Spikes") {
        MemDefenceQueue q;
        q.qid = qid;
        q.did = did;
        q.count = count;
        q.dname = name;
        q.stateEndTime = endSeconds;
        data->refreshDefenceQueue(&q, true);
    }
    void addResearch(int id, int endSeconds, int tid = 31) {
        MemTechnicQueue q;
        q.id = id;
        q.tid = tid;
        q.cid = kCity;
        q.level = 2;
        q.stateEndtime = endSeconds;
        data->refreshTechnicQueue(&q, true);
    }
    void addTroop(int id, int state, int64_t endSeconds) {
        MemReportTroop t;
        t.troop.id = id;
        t.troop.state = state;
        t.troop.endtime = endSeconds;
        data->refreshTroopQueue(&t, true);
    }

    // The completion requests sent since the last call, as "type:id".
    std::vector<std::string> asked() {
        std::vector<std::string> out;
        for (const auto& m : sent) {
            auto* r = dynamic_cast<Protocol::User::CompleteQueueRequest*>(m.get());
            if (!r) continue;
            EXPECT_EQ(r->cityId, kCity);
            out.push_back(std::to_string(r->queueType) + ":" + std::to_string(r->queueId));
        }
        sent.clear();
        return out;
    }
    // Unlike asked(), this leaves the list as it is, so a second call counts the same messages
    // again.
    int buildingStateRequests() {
        int n = 0;
        for (const auto& m : sent) {
            auto* r = dynamic_cast<Protocol::Building::GetBuildingStateRequest*>(m.get());
            if (r) {
                EXPECT_EQ(r->cityId, kCity);
                ++n;
            }
        }
        return n;
    }
    void frame(int64_t nowSeconds) { queues->checkPerFrame(nowSeconds, kFrameMillis); }

    std::vector<std::shared_ptr<AppMessage>> sent;
    std::vector<std::string> toasts;
    std::unique_ptr<EventRecorder> recorder;
    ProgressQueueController* queues = nullptr;
    DataManager* data = nullptr;
};

// Queues are added in the reverse of the expected order, so the result shows that requests go by
// kind (building, defence, training, research, troop) and not by insertion. The numbers before the
// colon are the queue types, here 3, 2, 1, 4, 5.
TEST_F(ProgressQueueTest, DueQueuesAreAskedOnceInKindOrder) {
    addTroop(9, 1, 100);
    addResearch(8, 100);
    addBarrack(7, 100);
    addDefence(6, 100);
    addBuildingQueue(5, 1, 100);
    addBuildingQueue(4, 1, 101);  // not due yet
    frame(99);
    EXPECT_TRUE(asked().empty());
    // A queue whose end time is this very second is asked about in this frame.
    frame(100);
    EXPECT_EQ(asked(), (std::vector<std::string>{"3:5", "2:6", "1:7", "4:8", "5:9"}));
    frame(100);
    EXPECT_TRUE(asked().empty()) << "a request on its way is not repeated";
    frame(101);
    EXPECT_EQ(asked(), (std::vector<std::string>{"3:4"}));
}

TEST_F(ProgressQueueTest, EqualIdsOfDifferentKindsAreIndependent) {
    addBuildingQueue(5, 1, 100);
    addBarrack(5, 100);
    frame(100);
    EXPECT_EQ(asked(), (std::vector<std::string>{"3:5", "1:5"}));
    // The answer is for training alone: its request is no longer pending and it now waits 1000 ms,
    // while the building with the same id 5 is still waiting for its reply. Bookkeeping keyed by
    // id without the kind would mix the two up.
    queues->handleCompleteQueue(PQ::QueueTraining, 5, true, nullptr, nullptr);
    EXPECT_TRUE(queues->isRequested(PQ::QueueBuilding, 5));
    EXPECT_FALSE(queues->isRequested(PQ::QueueTraining, 5));
    EXPECT_EQ(queues->getWait(PQ::QueueBuilding, 5), 0);
    EXPECT_EQ(queues->getWait(PQ::QueueTraining, 5), 1000);
}

TEST_F(ProgressQueueTest, TroopInStateFourIsNeverAsked) {
    addTroop(41, 4, 50);
    // Equally overdue but in state 3, this one shows that the missing request for troop 41 is due
    // to its state and not to troops being skipped in general.
    addTroop(42, 3, 50);
    frame(100);
    EXPECT_EQ(asked(), (std::vector<std::string>{"5:42"}));
}

// After the n-th "not yet" the next ask follows (2^n - 1) s later: 1 s, 3 s, 7 s.
TEST_F(ProgressQueueTest, UnfinishedAnswersBackOffOneThreeSevenSeconds) {
    addBuildingQueue(5, 1, 100);
    addDefence(6, 100);
    addBarrack(7, 100);
    addResearch(8, 100);
    addTroop(9, 1, 100);
    // Indexed by queueType - 1: type 1 is training queue 7, type 2 defence queue 6, type 3
    // building queue 5, then research 8 and troop 9.
    const int ids[] = {7, 6, 5, 8, 9};
    for (int queueType = 1; queueType <= 5; ++queueType) {
        SCOPED_TRACE(queueType);
        const int id = ids[queueType - 1];
        // In the first pass this sends the requests for the five queues together. Queues not being
        // answered stay pending and silent from then on, so inside the loop just the one under
        // test can ask.
        frame(100);
        sent.clear();
        std::vector<int> waitedFrames;
        for (int round = 0; round < 3; ++round) {
            // A troop still on its way comes back in the reply with its state unchanged.
            MemReportTroop stillMarching = *data->getTroopQueue(9);
            queues->handleCompleteQueue(queueType, id, true, queueType == PQ::QueueTroop ? &stillMarching : nullptr,
                                        nullptr);
            int frames = 0;
            // The counter holds the frames that passed without a request. After the first answer
            // the wait is 1000 ms, used up in ten frames of 100 ms, and the request goes out in
            // the eleventh, when frames is 10.
            for (;; ++frames) {
                frame(100);
                std::vector<std::string> a = asked();
                if (!a.empty()) {
                    EXPECT_EQ(a, (std::vector<std::string>{std::to_string(queueType) + ":" + std::to_string(id)}));
                    break;
                }
                // Stops the test if the request never comes; the longest wait expected here is 70
                // frames.
                ASSERT_LT(frames, 1000);
            }
            waitedFrames.push_back(frames);
        }
        EXPECT_EQ(waitedFrames, (std::vector<int>{10, 30, 70}));
    }
    // The same rule for later answers: 2^4 - 1 = 15 s and 2^5 - 1 = 31 s.
    EXPECT_EQ(PQ::getWaitMillis(4), 15000);
    EXPECT_EQ(PQ::getWaitMillis(5), 31000);
}

TEST_F(ProgressQueueTest, ReconnectionForgetsRequestsAndBackOff) {
    addBuildingQueue(5, 1, 100);
    frame(100);
    queues->handleCompleteQueue(PQ::QueueBuilding, 5, true, nullptr, nullptr);
    asked();
    // The unfinished answer had set a wait of 1000 ms. After the reset the next frame asks at
    // once, with no need for the ten frames to pass.
    queues->reset();
    EXPECT_EQ(queues->getRetryCount(PQ::QueueBuilding, 5), 0);
    frame(100);
    EXPECT_EQ(asked(), (std::vector<std::string>{"3:5"}));
}

TEST_F(ProgressQueueTest, FinishedTrainingAddsSoldiersAndToasts) {
    LocalizationManager::getInstance()->loadData(R"({"toast_message_army_training_complete":"<0> trained"})");
    MemSoldierOwned owned;
    owned.sid = 3;
    owned.count = 100;
    // Starts from 100 soldiers of the type being trained, so the 20 in the queue must be added to
    // them and not replace them.
    data->refreshSoldierOwneds({owned});
    addBarrack(7, 100, 3, 20, "Pikeman");
    recorder->listen({BarrackQueueRemoved, BarrackQueueCompleted});
    frame(100);
    asked();
    // Two answers in a row: the first says not finished and may change nothing but the retry
    // bookkeeping, the second completes the queue. Soldiers, toast and events must therefore
    // appear once, and the retry count and wait left by the first must be gone.
    queues->handleCompleteQueue(PQ::QueueTraining, 7, true, nullptr, nullptr);
    queues->handleCompleteQueue(PQ::QueueTraining, 7, false, nullptr, nullptr);
    EXPECT_EQ(data->getSoldierOwned(3)->count, 120);
    EXPECT_EQ(toasts, (std::vector<std::string>{"1:Pikeman trained"}));
    EXPECT_EQ(data->getBarrackQueue(7), nullptr);
    // For training the removal is announced before the completion; research does it the other way
    // round.
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"BarrackQueueRemoved(7)", "BarrackQueueCompleted()"}));
    // asked() emptied the list before the answers came, so this one request was sent while they
    // were handled.
    EXPECT_EQ(buildingStateRequests(), 1);
    EXPECT_EQ(queues->getRetryCount(PQ::QueueTraining, 7), 0);
    EXPECT_EQ(queues->getWait(PQ::QueueTraining, 7), 0);
    EXPECT_FALSE(queues->isRequested(PQ::QueueTraining, 7));
}

TEST_F(ProgressQueueTest, FinishedBuildingToastsByNewLevel) {
    LocalizationManager::getInstance()->loadData(
        R"({"toast_message_building_build_success":"<0> built","toast_message_building_upgrade_success":"<0> up",
            "common_building_name":["B1","B2","B3","B4","B5","B6","B7","B8","B9"]})");
    struct Case {
        int newLevel;
        const char* toast;
    };
    for (const Case& c : {Case{1, "1:B9 built"}, Case{4, "1:B9 up"}}) {
        toasts.clear();
        // The building is stored one level below the reply. Going from 0 to 1 must give the text
        // for a new building, and from 3 to 4 the one for an upgrade.
        addBuildingQueue(5, 1, 100, 9, c.newLevel - 1);
        recorder->listen({BuildingWorkFinished, BuildingQueueRemoved});
        MemBuilding reply;
        reply.id = 5;
        reply.bid = 9;
        reply.level = c.newLevel;
        queues->handleCompleteQueue(PQ::QueueBuilding, 5, false, nullptr, &reply);
        EXPECT_EQ(toasts, (std::vector<std::string>{c.toast}));
        ASSERT_NE(data->getBuilding(5), nullptr);
        EXPECT_EQ(data->getBuilding(5)->level, c.newLevel);
        EXPECT_EQ(data->getBuildingQueue(5), nullptr);
        EXPECT_EQ(recorder->take(), (std::vector<std::string>{"BuildingWorkFinished(1, ptr)", "BuildingQueueRemoved(5)"}));
        // listen() is called again in the next pass. Dropping the registrations here keeps events
        // from being recorded twice, since the bus calls a target once per registration.
        bus()->removeTriggers(recorder.get());
    }
}

TEST_F(ProgressQueueTest, RatingPromptFollowsTheStoredFlags) {
    struct Case {
        int level;
        bool firstStep, firstStepValue, secondStep;
        std::vector<std::string> events;
    };
    // At level 3 the first prompt appears while score_first_step is unset and stays away once it
    // is set. At level 5 the second needs score_first_step_value and score_second_step both false;
    // the rows after the successful one flip one of these at a time. The last row shows that level
    // 4 raises neither, even with every flag false.
    const Case cases[] = {
        {3, false, true, false, {"RatePromptFirstStep()"}},
        {3, true, true, false, {}},
        {5, true, false, false, {"RatePromptSecondStep()"}},
        {5, true, true, false, {}},
        {5, true, false, true, {}},
        {4, false, false, false, {}},
    };
    for (const Case& c : cases) {
        // The three flags are written in every pass because the store keeps what the previous case
        // left there.
        LocalStoreManager::getInstance()->setBoolean("score_first_step", c.firstStep);
        LocalStoreManager::getInstance()->setBoolean("score_first_step_value", c.firstStepValue);
        LocalStoreManager::getInstance()->setBoolean("score_second_step", c.secondStep);
        addBuildingQueue(5, 1, 100, 6, c.level - 1);
        recorder->listen({RatePromptFirstStep, RatePromptSecondStep});
        MemBuilding reply;
        reply.id = 5;
        reply.bid = 6;
        reply.level = c.level;
        queues->handleCompleteQueue(PQ::QueueBuilding, 5, false, nullptr, &reply);
        EXPECT_EQ(recorder->take(), c.events) << "level " << c.level;
        bus()->removeTriggers(recorder.get());
    }
}

TEST_F(ProgressQueueTest, WallDemolitionClearsDefenceQueuesWithOneEventEach) {
    addBuildingQueue(20, 2, 100, 20, 1);
    // Their end times lie well ahead and no frame is run, so these queues go because the building
    // with bid 20 is demolished and not because they are finished.
    addDefence(61, 500);
    addDefence(62, 600);
    recorder->listen({BuildingWorkFinished, DefenceQueueRemoved, BuildingQueueRemoved});
    MemBuilding reply;
    reply.id = 20;
    reply.bid = 20;
    // Level 0 in the reply means that the building no longer stands, so it is removed from the
    // data and not stored at level 0.
    reply.level = 0;
    queues->handleCompleteQueue(PQ::QueueBuilding, 20, false, nullptr, &reply);
    EXPECT_TRUE(data->getDefenceQueueTable().empty());
    EXPECT_EQ(data->getBuilding(20), nullptr);
    // The order is part of the contract: the finished work is announced first, then one removal
    // for each defence queue, and the building's own queue last.
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"BuildingWorkFinished(2, ptr)", "DefenceQueueRemoved(61)",
                                                          "DefenceQueueRemoved(62)", "BuildingQueueRemoved(20)"}));
}

TEST_F(ProgressQueueTest, BuildingGoneFromTheReplyIsRemovedAsDemolished) {
    addBuildingQueue(5, 1, 100, 9, 2);
    recorder->listen({BuildingWorkFinished});
    // A finished answer with no building in it is treated like a demolition: the event carries 2
    // as its first argument, where completed construction gives 1, although the queue was added in
    // state 1 like those for construction.
    queues->handleCompleteQueue(PQ::QueueBuilding, 5, false, nullptr, nullptr);
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"BuildingWorkFinished(2, ptr)"}));
    EXPECT_EQ(data->getBuilding(5), nullptr);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ProgressQueueTest, FinishedResearchIsRecorded) {
    LocalizationManager::getInstance()->loadData(R"({"toast_message_technic_upgrade_success":"<0> done"})");
    // The research toast takes its name from this lookup, so the tid 31 turns up in the text as
    // "T31".
    queues->setTechnicNameLookup([](int tid) { return "T" + std::to_string(tid); });
    addResearch(8, 100, 31);
    recorder->listen({TechnicQueueCompleted, TechnicQueueRemoved});
    queues->handleCompleteQueue(PQ::QueueResearch, 8, false, nullptr, nullptr);
    EXPECT_EQ(toasts, (std::vector<std::string>{"1:T31 done"}));
    ASSERT_NE(data->getSysTechnisById(31), nullptr);
    // The recorded level is the one the queue carried, since the answer itself brings no level.
    EXPECT_EQ(data->getSysTechnisById(31)->level, 2);
    EXPECT_EQ(recorder->take(), (std::vector<std::string>{"TechnicQueueCompleted()", "TechnicQueueRemoved(8)"}));
}

TEST_F(ProgressQueueTest, TroopAnswersMoveTheTroopOn) {
    addTroop(9, 1, 100);
    recorder->listen({TroopMarchChanged, TroopQueueChanged, TroopQueueRemoved});
    // Not finished and the same state: wait and try again.
    MemReportTroop same;
    same.troop.id = 9;
    same.troop.state = 1;
    queues->handleCompleteQueue(PQ::QueueTroop, 9, true, &same, nullptr);
    EXPECT_EQ(queues->getWait(PQ::QueueTroop, 9), 1000);
    // A new state counts as progress even while the server says to try again.
    MemReportTroop back;
    back.troop.id = 9;
    back.troop.state = 3;
    back.troop.endtime = 200;
    // The flag is still true, as in the answer before, yet the state went from 1 to 3. That clears
    // the wait of 1000 ms and the retry count, and the stored troop takes the new state.
    queues->handleCompleteQueue(PQ::QueueTroop, 9, true, &back, nullptr);
    EXPECT_EQ(queues->getWait(PQ::QueueTroop, 9), 0);
    EXPECT_EQ(queues->getRetryCount(PQ::QueueTroop, 9), 0);
    EXPECT_EQ(data->getTroopQueue(9)->troop.state, 3);
    queues->handleCompleteQueue(PQ::QueueTroop, 9, false, nullptr, nullptr);
    EXPECT_EQ(data->getTroopQueue(9), nullptr);
    // Three answers give two events each. Even the unchanged answer announces the troop, and in
    // the last pair the second argument is null because the troop has gone.
    EXPECT_EQ(recorder->take(),
              (std::vector<std::string>{"TroopMarchChanged(ptr, ptr)", "TroopQueueChanged(ptr)",
                                        "TroopMarchChanged(ptr, ptr)", "TroopQueueChanged(ptr)",
                                        "TroopMarchChanged(ptr, null)", "TroopQueueRemoved(9)"}));
}

TEST_F(ProgressQueueTest, ReplyForAQueueNoLongerStoredStillClearsBookkeeping) {
    addDefence(6, 100);
    frame(100);
    asked();
    queues->handleCompleteQueue(PQ::QueueDefence, 6, true, nullptr, nullptr);
    // Removed straight from the data, past the controller, which therefore still holds a retry
    // count and a wait for queue 6 when the finished answer arrives.
    data->removeDefenceQueue(6);
    queues->handleCompleteQueue(PQ::QueueDefence, 6, false, nullptr, nullptr);
    EXPECT_EQ(queues->getRetryCount(PQ::QueueDefence, 6), 0);
    EXPECT_EQ(queues->getWait(PQ::QueueDefence, 6), 0);
    // With the queue gone there is nothing left to take a name or an amount from, so the
    // completion passes without a toast.
    EXPECT_TRUE(toasts.empty());
    queues->handleCompleteQueue(99, 6, false, nullptr, nullptr);  // unknown kinds change nothing
}

TEST_F(ProgressQueueTest, StoreWrappersRaiseAddedOrChanged) {
    recorder->listen({BarrackQueueAdded, BarrackQueueChanged, TechnicQueueAdded, TechnicQueueChanged,
                      AllQueuesRefreshed});
    MemBarrackQueue q;
    q.qid = 7;
    EXPECT_TRUE(queues->refreshBarrackQueue(&q, true));
    // The result tells whether the queue is new: the same qid a second time is a change, giving
    // false and a Changed event in place of Added.
    EXPECT_FALSE(queues->refreshBarrackQueue(&q, true));
    MemTechnicQueue t;
    t.id = 8;
    EXPECT_TRUE(queues->refreshTechnicQueue(&t, true));
    EXPECT_FALSE(queues->refreshTechnicQueue(&t, false));
    // The four refresh calls above send two building state requests between them, not one each.
    EXPECT_EQ(buildingStateRequests(), 2);
    // No research with this tid is stored, so nothing is removed and the result is false.
    EXPECT_FALSE(queues->removeTechnicQueueByTid(999));

    addBuildingQueue(5, 1, 100);
    frame(100);
    // Leaves a wait and a retry count behind, so that the full refresh below has something to
    // clear.
    queues->handleCompleteQueue(PQ::QueueBuilding, 5, true, nullptr, nullptr);
    // An empty object stands for a server state without queues: barrack queue 7 disappears, the
    // back-off of building queue 5 is forgotten, and a single AllQueuesRefreshed is raised.
    queues->refreshAllQueues(Json::Value(Json::objectValue));
    EXPECT_EQ(queues->getWait(PQ::QueueBuilding, 5), 0);
    EXPECT_EQ(queues->getRetryCount(PQ::QueueBuilding, 5), 0);
    EXPECT_EQ(data->getBarrackQueue(7), nullptr);
    EXPECT_EQ(recorder->take(),
              (std::vector<std::string>{"BarrackQueueAdded(ptr)", "BarrackQueueChanged(ptr)", "TechnicQueueAdded(ptr)",
                                        "TechnicQueueChanged(ptr)", "AllQueuesRefreshed()"}));
}

}  // namespace
}  // namespace varnhelm::test
