#pragma once
// Handler tests as tables: one reply of a fixture file under tests/fixtures/handlers and all
// it leaves behind, namely the store (through the suite's probe), every game event with its
// arguments, the requests in the order sent (resource syncs included), the toasts, the
// tutorial signals, the sounds and the analytics events.

#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Audio/AudioStandIn.h"
#include "Base/AudioManager.h"
#include "Handler/ReplyHandlerFixture.h"
#include "Java/JavaCallHelper.h"
#include "Java/JavaClasses.h"

namespace varnhelm::test {

struct ReplyCase {
    const char* reply; // the reply's name in the suite's fixture file
    std::string store; // the probe after the reply
    std::vector<std::string> events;
    std::vector<std::string> requests;
    std::vector<std::string> toasts;
    std::vector<std::string> signals = {};
    std::vector<std::string> sounds = {};
    std::vector<std::string> analytics = {};
};

inline void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.reply; }

inline std::string replyCaseName(const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.reply; }

// Every plain counter and flag of the store, the player, city and resource records and the
// sizes of the queues, as one line: what a reply that only its screen reads must leave alone.
inline std::string storeSnapshot() {
    DataManager* d = DataManager::getInstance();
    std::ostringstream line;
#define VARNHELM_SNAPSHOT_VALUE(type, member, suffix, initial) line << #member << "=" << d->get##suffix() << " ";
    VARNHELM_DATA_VALUES(VARNHELM_SNAPSHOT_VALUE)
#undef VARNHELM_SNAPSHOT_VALUE
    line << d->getUser()->describe() << d->getCity()->describe() << d->getCityResource()->describe();
    line << " queues " << d->getBuildingQueueTable().size() << "/" << d->getDefenceQueueTable().size() << "/"
         << d->getBarrackQueueTable().size() << "/" << d->getTechnicQueueTable().size() << "/"
         << d->getTroopQueueTable().size() << " events " << d->getEventTimeList().size();
    return line.str();
}

class ReplyTableTest : public ReplyHandlerFixture, public ::testing::WithParamInterface<ReplyCase> {
protected:
    void SetUp() override {
        ReplyHandlerFixture::SetUp();
        ASSERT_TRUE(AudioManager::getInstance()->init());
#define VARNHELM_LISTEN_ALL(id, name) bus()->regTrigger(name, events.get(), &EventRecorder::onTriggerEvent);
        VARNHELM_LOGIC_TRIGGER_EVENTS(VARNHELM_LISTEN_ALL)
#undef VARNHELM_LISTEN_ALL
        JavaCallHelper::registerStatic(java::kCountlyUtilClass, "recordEvent", "(Ljava/lang/String;I)V",
                                       [](const JavaCall&) { return JavaValue(); });
        JavaCallHelper::clearCallLog();
    }

    // The fixture file of the suite, under tests/fixtures/handlers.
    virtual const char* file() const = 0;
    // The store the suite's replies write, as one line.
    virtual std::string probe() = 0;
    // The state a case starts from, set before the reply arrives.
    virtual void prepare() {}

    // Feeds the case's reply and checks every column.
    void runCase() {
        const ReplyCase& c = GetParam();
        std::set<int> playing;
        for (const audio::ChannelInfo& channel : audio::StandIn::channels()) playing.insert(channel.id);
        events->take();
        sent->take();
        toasts.clear();
        signals.clear();
        prepare();
        const std::string probedBefore = probe();
        const std::string wholeBefore = storeSnapshot();
        ASSERT_NE(feedFixture(std::string("handlers/") + file(), c.reply), nullptr) << "the factory dropped the reply";
        EXPECT_EQ(probe(), c.store);
        // A reply that leaves the probed part alone leaves the rest of the store alone too.
        if (c.store == probedBefore) {
            EXPECT_EQ(storeSnapshot(), wholeBefore);
        }
        EXPECT_EQ(events->take(), c.events);
        EXPECT_EQ(sent->take(), c.requests);
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_EQ(signals, c.signals);
        std::vector<std::string> sounds;
        for (const audio::ChannelInfo& channel : audio::StandIn::channels())
            if (!playing.count(channel.id)) sounds.push_back(channel.sound);
        EXPECT_EQ(sounds, c.sounds);
        std::vector<std::string> analytics;
        for (const JavaCallRecord& record : JavaCallHelper::callsTo("recordEvent"))
            analytics.push_back(record.args[0].asString());
        EXPECT_EQ(analytics, c.analytics);
    }
};

// The follow-up requests, as the recorder writes them, for the logged-in city 205030.
inline const std::string kSync = R"(City.synchCityResource {"cityId":205030})";
inline const std::string kBuildingState = R"(Building.getBuildingState {"cityId":205030})";
inline const std::string kSoldierInfo = R"(City.getCitySoldierInfo {"cityId":205030})";
inline const std::string kUnreadCount = "Mail.getUnreadCount";

} // namespace varnhelm::test
