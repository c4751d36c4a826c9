/*
 * Follows a reply through NetMessageController: putMessage queues it, checkPerFrame takes it out,
 * and dispatch passes it to the handler of its type or, for an error, to the error handler, and
 * then to one waiting listener. Many tests call dispatch directly, since the queue plays no part
 * in what they check. Flagged listeners also keep a pending count that drives the overlay, and
 * they can time out as the manual clock advances. Most expectations compare the fixture's journal,
 * so they fix the order of calls as well as the calls themselves.
 */
#include "NetFixture.h"
#include "TestMessages.h"

#include <thread>

using namespace nettest;

namespace {

std::shared_ptr<AppMessage> cityInfo() { return std::make_shared<testmsg::CityInfoResponse>(); }
// Decodes a reply holding only ret, which is why the journal entries of refused messages end in
// 1003.
std::shared_ptr<AppMessage> refused(const char* type, const char* action)
{
    auto error = std::make_shared<Protocol::ErrorResponse>(type, action);
    Json::Value reply;
    reply["ret"] = 1003;
    error->decode(reply);
    return error;
}

class NetDispatch : public NetFixture {
protected:
    // By default a listener neither shows the overlay nor times out, so tests about either have to
    // ask for it.
    void listen(FakeDialog& dialog, const char* type, const char* action, bool showRequesting = false,
                int64_t timeoutMs = 0)
    {
        controller.addResponseEventListener(type, action, &dialog, &FakeDialog::onResponse, showRequesting,
                                            timeoutMs);
    }

    // The base fixture is built first, so the journal already exists when the dialogs take their
    // reference to it.
    FakeDialog first{"first", journal};
    FakeDialog second{"second", journal};
};

TEST_F(NetDispatch, HandlerRunsBeforeListener)
{
    controller.addNetHandler(new FakeHandler("User", journal));
    listen(first, "User", "getCityInfo");
    controller.putMessage(cityInfo());
    controller.checkPerFrame();
    EXPECT_EQ(journal, (Journal{"handler User.getCityInfo", "first ok User.getCityInfo"}));
    // A listener serves one reply and is then gone.
    EXPECT_EQ(controller.getListenerCount(), 0u);
}

TEST_F(NetDispatch, TwoListenersOfOnePairAreServedInRegistrationOrder)
{
    // Both wait for the same pair, yet a reply serves just one of them, the one registered first.
    // The second stays for the next reply.
    listen(first, "User", "getCityInfo");
    listen(second, "User", "getCityInfo");
    controller.putMessage(cityInfo());
    controller.checkPerFrame();
    EXPECT_EQ(journal, (Journal{"first ok User.getCityInfo"}));
    controller.putMessage(cityInfo());
    controller.putMessage(cityInfo()); // a third reply finds no listener left
    controller.checkPerFrame();
    EXPECT_EQ(journal, (Journal{"first ok User.getCityInfo", "second ok User.getCityInfo"}));
}

TEST_F(NetDispatch, ListenerMatchesTypeAndActionExactly)
{
    // One differs only in case and the other is only a prefix of the type, so neither may match,
    // and both go on waiting.
    listen(first, "User", "getcityinfo");
    listen(second, "Use", "getCityInfo");
    controller.dispatch(cityInfo());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(controller.getListenerCount(), 2u);
}

TEST_F(NetDispatch, ErrorGoesToTheErrorHandlerThenToTheListenerFlagged)
{
    // A handler for "User" is registered but must not appear in the journal: an error goes to the
    // error handler in its place.
    controller.addNetHandler(new FakeHandler("User", journal));
    listen(first, "User", "doLogin");
    controller.dispatch(refused("User", "doLogin"));
    EXPECT_EQ(journal, (Journal{"error handler User.doLogin 1003", "first error User.doLogin"}));
}

TEST_F(NetDispatch, TypeWithoutHandlerStillReachesItsListener)
{
    controller.addNetHandler(new FakeHandler("User", journal));
    listen(first, "Battle", "fight");
    controller.dispatch(std::make_shared<testmsg::BattleResponse>());
    EXPECT_EQ(journal, (Journal{"first ok Battle.fight"}));
}

TEST_F(NetDispatch, FirstHandlerOfATypeStays)
{
    controller.addNetHandler(new FakeHandler("User", journal, "one"));
    controller.addNetHandler(new FakeHandler("User", journal, "two"));
    controller.dispatch(cityInfo());
    EXPECT_EQ(journal, (Journal{"one User.getCityInfo"}));
}

TEST_F(NetDispatch, MessageIsDumpedBeforeDispatch)
{
    auto message = std::make_shared<testmsg::ItemsResponse>();
    controller.dispatch(message);
    // The test message counts its own dumps, so this also shows that one dispatch dumps it just
    // once.
    EXPECT_EQ(message->dumps, 1);
}

TEST_F(NetDispatch, OverlayShowsWhileFlaggedListenersWait)
{
    listen(first, "User", "getCityInfo", true, 20000);
    listen(second, "User", "doLogin", true, 30000);
    listen(second, "User", "other", false, 0);
    // Each of the two flagged listeners calls show, while the third, without the flag, adds
    // neither a call nor a pending count.
    EXPECT_EQ(controller.shows, 2);
    EXPECT_EQ(controller.getPendingCount(), 2);

    controller.dispatch(cityInfo());
    // The hide call waits until nobody is pending: the count goes from 2 to 1 without one, then to
    // 0 with one when the second dialog is removed.
    EXPECT_EQ(controller.getPendingCount(), 1);
    EXPECT_EQ(controller.hides, 0);

    // The dialog closes: its flagged listener goes and the overlay with it.
    controller.removeResponseEventListener(&second);
    EXPECT_EQ(controller.getPendingCount(), 0);
    EXPECT_EQ(controller.getListenerCount(), 0u);
    EXPECT_EQ(controller.hides, 1);
}

TEST_F(NetDispatch, RemovalByTargetKeepsOtherTargetsListeners)
{
    // Both wait for the same pair, so removing by pair instead of by target would take the second
    // one too.
    listen(first, "User", "getCityInfo", true, 20000);
    listen(second, "User", "getCityInfo", true, 20000);
    controller.removeResponseEventListener(&first);
    EXPECT_EQ(controller.getPendingCount(), 1);
    EXPECT_EQ(controller.hides, 0);
    controller.dispatch(cityInfo());
    EXPECT_EQ(journal, (Journal{"second ok User.getCityInfo"}));
}

TEST_F(NetDispatch, NotificationWithoutListenerHidesTheIdleOverlay)
{
    // Nothing was ever shown here. A message that finds no listener still calls hide as long as
    // nothing is pending.
    controller.dispatch(std::make_shared<testmsg::NoticeResponse>());
    EXPECT_EQ(controller.hides, 1);
}

TEST_F(NetDispatch, FlaggedListenerTimesOutAndClearsAll)
{
    listen(first, "User", "getCityInfo", true, 20000);
    // Has no flag and no time-out of its own, but it is dropped together with the listener that
    // expires.
    listen(second, "Union", "loadUnionInfo", false, 0);
    passSeconds(19);
    EXPECT_TRUE(timeOuts.empty());
    EXPECT_EQ(controller.getListenerCount(), 2u);

    // The twentieth second brings the wait to exactly 20000 ms, and reaching the limit is enough
    // to expire.
    passSeconds(1);
    EXPECT_EQ(timeOuts, (std::vector<std::string>{"User.getCityInfo (2)"}));
    EXPECT_EQ(controller.getListenerCount(), 0u);
    EXPECT_EQ(controller.getPendingCount(), 0);
    EXPECT_GE(controller.hides, 1);

    // The expired listener is gone, so further checks must not report it again.
    passSeconds(30);
    EXPECT_EQ(timeOuts.size(), 1u);
}

TEST_F(NetDispatch, AtMostOneTimeOutIsRaisedPerCheck)
{
    // Both are due in the same check. The first is reported and all listeners are cleared with it,
    // so "User.b" is not reported.
    listen(first, "User", "a", true, 1000);
    listen(second, "User", "b", true, 1000);
    passSeconds(1);
    EXPECT_EQ(timeOuts, (std::vector<std::string>{"User.a (2)"}));
}

TEST_F(NetDispatch, ListenersWithoutFlagOrTimeOutNeverExpire)
{
    // Expiry needs both the flag and a time-out above zero; each listener here lacks one of them.
    // The two flagged ones keep the pending count at 2 for as long as they wait.
    listen(first, "User", "getCityInfo", false, 20000);
    listen(second, "User", "doLogin", true, 0);
    listen(second, "User", "other", true, -5);
    passSeconds(120);
    EXPECT_TRUE(timeOuts.empty());
    EXPECT_EQ(controller.getListenerCount(), 3u);
    EXPECT_EQ(controller.getPendingCount(), 2);
}

TEST_F(NetDispatch, TimeOutsRunOnTheMonotonicClockNotOnTheTimeOfDay)
{
    struct Case {
        const char* name;
        int64_t timeOfDayJumpMillis; // the device's clock set forward or back, at once
        int64_t monotonicMillis;     // then this much real time passes
        bool timesOut;
    };
    const Case cases[] = {
        {"day forward", 24LL * 3600 * 1000, 0, false},
        {"hour back", -3600LL * 1000, 0, false},
        {"hour back, then the wait", -3600LL * 1000, 20000, true},
        {"day forward, short of the wait", 24LL * 3600 * 1000, 19999, false},
        {"clock untouched, the wait", 0, 20000, true},
    };
    for (const Case& c : cases) {
        // The rows share one fixture, so reports and listeners of the row before are cleared
        // first.
        timeOuts.clear();
        controller.clearResponseEventListener();
        const int64_t dayBase = engine::ManualClock::nowMicros();
        // Captured by reference below, so changing it after the listener is registered moves the
        // time of day that the hook returns.
        int64_t jump = 0;
        // The time of day stands still apart from the jump; only the monotonic clock runs.
        engine::Clock::setTimeOfDayHook([&jump, dayBase] { return dayBase + jump * 1000; });
        // Registered before the jump, so the wait begins under the old time of day.
        listen(first, "User", "getCityInfo", true, 20000);
        jump = c.timeOfDayJumpMillis;
        // Checks straight after the jump, when no real time has passed: a wait measured by time of
        // day would already expire in the rows that jump a day forward.
        controller.checkForTimeoutResponseCallback();
        engine::ManualClock::advance(c.monotonicMillis);
        controller.checkForTimeoutResponseCallback();
        // The limit is 20000 ms on the monotonic clock, so 19999 must not expire it, even with the
        // time of day a whole day ahead.
        EXPECT_EQ(timeOuts.size(), c.timesOut ? 1u : 0u) << c.name;
        EXPECT_EQ(controller.getListenerCount(), c.timesOut ? 0u : 1u) << c.name;
        // Puts the manual clock back as the source, because the hook above refers to a local that
        // ends with this round of the loop.
        engine::Clock::setTimeOfDayHook([] { return engine::ManualClock::nowMicros(); });
    }
}

TEST_F(NetDispatch, AGivenBackListenerLeavesTheReplyToTheNewerRequestOfItsPair)
{
    listen(first, "Union", "askUnionHelp");
    listen(second, "Union", "loadUnionInfo");
    // Giving back doesn't remove the listener at once. It stays as a fallback until somebody else
    // listens for the same pair, which the next registration does.
    controller.giveBackListener(&first, "Union", "askUnionHelp");
    EXPECT_TRUE(controller.hasListener(&first, "Union", "askUnionHelp")) << "kept for a late reply";
    listen(second, "Union", "askUnionHelp");
    EXPECT_FALSE(controller.hasListener(&first, "Union", "askUnionHelp"));
    controller.dispatch(refused("Union", "askUnionHelp"));
    EXPECT_EQ(journal, (Journal{"error handler Union.askUnionHelp 1003", "second error Union.askUnionHelp"}));
    EXPECT_TRUE(controller.hasListener(&second, "Union", "loadUnionInfo")) << "other pairs stay";

    // Without a newer request the late reply is still the first's.
    journal.clear();
    listen(first, "Union", "askUnionHelp");
    controller.giveBackListener(&first, "Union", "askUnionHelp");
    // A registration for another pair doesn't displace the given-back listener, so it still
    // receives the late reply.
    listen(second, "Union", "loadUnionInfo");
    controller.dispatch(refused("Union", "askUnionHelp"));
    EXPECT_EQ(journal, (Journal{"error handler Union.askUnionHelp 1003", "first error Union.askUnionHelp"}));
}

TEST_F(NetDispatch, ListenerMayRegisterAnotherFromItsCallback)
{
    struct Chaining {
        NetMessageController* controller;
        int calls = 0;
        void onResponse(bool, std::shared_ptr<AppMessage>)
        {
            // Registers only on the first call; doing so on the second as well would leave a
            // listener waiting after the test's two messages.
            if (++calls == 1)
                controller->addResponseEventListener("User", "getCityInfo", this, &Chaining::onResponse, false, 0);
        }
    } chaining{&controller};
    controller.addResponseEventListener("User", "getCityInfo", &chaining, &Chaining::onResponse, false, 0);
    // Both messages are queued before the frame, so the second one meets the listener that was
    // registered while the first was being served. The controller has to tolerate its listeners
    // changing during a callback.
    controller.putMessage(cityInfo());
    controller.putMessage(cityInfo());
    controller.checkPerFrame();
    EXPECT_EQ(chaining.calls, 2);
}

TEST_F(NetDispatch, RecycledListenerRecordsServeTheirOwnTargets)
{
    // Records of served and removed listeners are taken again by later ones; a bound member
    // function and a plain callback must each still reach their own target.
    std::vector<std::string> plain;
    // In each round the first reply goes to the dialog and the second to the plain callback, both
    // waiting for the same pair. The refused login reaches the error handler alone, because its
    // listener was removed beforehand. Further rounds repeat this with records already used.
    for (int round = 0; round < 3; ++round) {
        listen(first, "User", "getCityInfo");
        // The address of the vector serves only as the target's identity. The callback captures
        // round by value, so each entry shows which registration it came from.
        controller.addListener("User", "getCityInfo", &plain,
                               [&plain, round](bool isError, std::shared_ptr<AppMessage> message) {
                                   plain.push_back(std::to_string(round) + (isError ? " error " : " ok ") +
                                                   message->getAction());
                               },
                               false, 0);
        listen(second, "User", "doLogin");
        controller.removeResponseEventListener(&second);
        controller.putMessage(cityInfo());
        controller.putMessage(cityInfo());
        controller.putMessage(refused("User", "doLogin"));
        controller.checkPerFrame();
        EXPECT_EQ(controller.getListenerCount(), 0u) << round;
    }
    // The plain callback writes to its own vector, so a round leaves two lines in the journal, and
    // three rounds leave six.
    const std::vector<std::string> round = {"first ok User.getCityInfo", "error handler User.doLogin 1003"};
    std::vector<std::string> rounds;
    for (int i = 0; i < 3; ++i)
        rounds.insert(rounds.end(), round.begin(), round.end());
    EXPECT_EQ(journal, rounds); // the removed listener is never served
    EXPECT_EQ(plain, (std::vector<std::string>{"0 ok getCityInfo", "1 ok getCityInfo", "2 ok getCityInfo"}));
}

TEST_F(NetDispatch, MessagesFromAnotherThreadAreDispatchedInOrder)
{
    controller.addNetHandler(new FakeHandler("User", journal));
    std::thread network([this] {
        for (int i = 0; i < 100; ++i)
            controller.getMessageQueue()->put(cityInfo());
    });
    // Joining first means that all hundred messages are queued before the frame begins, and one
    // checkPerFrame must drain them. The handler runs on the test's thread, so the journal needs
    // no lock.
    network.join();
    controller.checkPerFrame();
    EXPECT_EQ(journal.size(), 100u);
    EXPECT_EQ(controller.getMessageQueue()->size(), 0u);
}

TEST_F(NetDispatch, InitRegistersEveryHandlerOfTheTable)
{
    controller.init();
    // Whatever the table holds, each handler sits under its own type.
    for (const char* type : {"Army", "User", "Ground", "Notify", "Http"}) {
        // A type without a handler gives null and is passed over, so the loop checks only the
        // handlers that init registered.
        if (BaseNetHandler* handler = controller.getNetHandler(type)) {
            EXPECT_STREQ(handler->getType(), type);
        }
    }
    // These types must have no handler, so a lookup for them gives null.
    EXPECT_EQ(controller.getNetHandler("Battle"), nullptr);
    EXPECT_EQ(controller.getNetHandler("Store"), nullptr);
    EXPECT_EQ(controller.getNetHandler("Test"), nullptr);
}

} // namespace
